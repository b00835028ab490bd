// The validator's checks of moulds, vehicle keys and locks, and tow ropes: a small board with every
// item accepted, then one mutation per error.
#include <gtest/gtest.h>

#include <functional>

#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"

using namespace Game::Scripts::Bus;

namespace {

// Makes a vehicle on the ground plane, where x picks the column and z the depth in it. Its place
// in busPosDatas becomes the index that ropes, keys and moulds refer to.
BusPosData At(float x, float z, BusType t = BusType::Car, JunkColor c = JunkColor::Blue) {
  BusPosData b;
  b.type = t;
  b.color = c;
  b.position = {x, 0, z};
  return b;
}

/// Columns facing the slots: 0 in front of 1 (a rope: 0 tows 1); 2 in front of 3 (key_1 on 2,
/// lock_1 on 3); 4 alone, Red; 5 under a count mould of 2 and 6 under a key mould keyed by 4.
std::unique_ptr<BusLevelSO> Board() {
  auto l = std::make_unique<BusLevelSO>();
  l->scaleSetting = {{0, 0, 0}, 1};
  l->scaleFactor = 1;
  l->busPosDatas = {At(-3, -8),
                    At(-3, -10, BusType::Van),
                    At(-1.5f, -8),
                    At(-1.5f, -10),
                    At(0, -8, BusType::Car, JunkColor::Red),
                    At(1.5f, -8),
                    At(3, -8)};
  // Derived data is worked out from the vehicles, so this follows the filling of busPosDatas. A
  // case that moved vehicles would have to run it again.
  LevelDerivation::WriteDerived(*l, LotGeometry(), 0);
  l->itemRopeDatas = {{0, 1}};
  // The key is on the front vehicle, so it can leave before the locked one behind it.
  l->keyDatas = {{2, KeyType::key_1}, {3, KeyType::lock_1}};
  ItemMoldData count;
  count.itemMoldType = ItemMoldType::RequireNumberOfCar;
  count.indexList = {5};
  // Two is within reach, as several uncovered vehicles can leave first. Seven is not: the board
  // has seven vehicles and one of them, 5, waits under this mould.
  count.numberOfBus = 2;
  ItemMoldData keyed;
  keyed.itemMoldType = ItemMoldType::RequireKey;
  keyed.indexList = {6};
  // Vehicle 4 stands alone and uncovered, so this mould can be opened.
  keyed.keyIndexList = {4};
  // The order matters to the cases below, which reach the count mould as entry 0 and the key mould
  // as entry 1.
  l->itemMoldDataList = {count, keyed};
  return l;
}

TEST(LevelValidatorItems, AcceptsTheItemsAndRefusesBadUses) {
  {
    // The unchanged board must pass first; otherwise the refusals below could come from the
    // fixture.
    auto l = Board();
    LevelReport r = LevelValidator::Validate(*l, {});
    ASSERT_TRUE(r.ok()) << r.Errors();
  }
  struct Case {
    const char* what;
    std::function<void(BusLevelSO&)> mutate;
    const char* expect;
  };
  const Case cases[] = {
      {"a lock without its key",
       [](BusLevelSO& l) {
         l.keyDatas = {{3, KeyType::lock_1}};
       },
       "needs one key_1"},
      {"two keys of a pair",
       [](BusLevelSO& l) {
         // The board now has key_1 on both 2 and 4. The error is the same as for a missing key,
         // since a lock needs exactly one.
         l.keyDatas.push_back({4, KeyType::key_1});
       },
       "needs one key_1"},
      {"the key behind its lock",
       [](BusLevelSO& l) {
         // The key now sits on 3, which cannot leave until the locked vehicle 2 in front of it has
         // gone.
         l.keyDatas = {{3, KeyType::key_1}, {2, KeyType::lock_1}};
       },
       "is behind its lock"},
      {"a key type outside the pairs",
       [](BusLevelSO& l) {
         l.keyDatas.push_back({4, static_cast<KeyType>(9)});
       },
       "key type 9"},
      {"a gray lock", [](BusLevelSO& l) { l.grayBusIndexes = {3}; }, "a gray lock"},
      {"a lock on a rope",
       [](BusLevelSO& l) {
         // Vehicle 1 is already the towed end of the rope, so it now has both a rope and a lock.
         l.keyDatas = {{2, KeyType::key_1}, {1, KeyType::lock_1}};
       },
       "both"},
      {"a rope on a special vehicle",
       [](BusLevelSO& l) {
         l.busPosDatas[0].color = JunkColor::PoliceCar;
         // The police car gets a schedule of four positions, one for each of its rows, so that the
         // rope is what remains wrong.
         l.policeCarIndex = {2, 3, 4, 5};
       },
       "a special vehicle"},
      {"a vehicle on two ropes",
       [](BusLevelSO& l) {
         // Vehicle 1 is towed by 0 and would now also tow 4.
         l.itemRopeDatas.push_back({1, 4});
       },
       "on two ropes"},
      {"a towed vehicle not behind its tower",
       [](BusLevelSO& l) {
         // Vehicle 4 is level with vehicle 0 but in another column, so it is not behind its tower.
         l.itemRopeDatas = {{0, 4}};
       },
       "not right behind"},
      {"a rope out of range",
       [](BusLevelSO& l) {
         // Valid indexes run from 0 to 6.
         l.itemRopeDatas = {{0, 9}};
       },
       "not a vehicle"},
      {"a count mould of 0", [](BusLevelSO& l) { l.itemMoldDataList[0].numberOfBus = 0; }, "never opens"},
      {"a count mould asking more than can leave first", [](BusLevelSO& l) { l.itemMoldDataList[0].numberOfBus = 7; },
       "mould 0 still needs"},
      {"a colour mould short of its colour",
       [](BusLevelSO& l) {
         // The mould still asks for 2, but vehicle 4 is the only Red one, so 2 - 1 = 1 stays open.
         l.itemMoldDataList[0].itemMoldType = ItemMoldType::RequireNumberOfColor;
         l.itemMoldDataList[0].targetColor = JunkColor::Red;
       },
       "mould 0 still needs 1"},
      {"a special target colour",
       [](BusLevelSO& l) {
         l.itemMoldDataList[0].itemMoldType = ItemMoldType::RequireNumberOfColor;
         l.itemMoldDataList[0].targetColor = JunkColor::Ambulance;
       },
       "not a normal colour"},
      {"a key mould without keys", [](BusLevelSO& l) { l.itemMoldDataList[1].keyIndexList.clear(); }, "without keys"},
      {"a key under its own mould", [](BusLevelSO& l) { l.itemMoldDataList[1].keyIndexList = {6}; },
       "is under the mould"},
      {"a vehicle under two moulds", [](BusLevelSO& l) { l.itemMoldDataList[1].indexList = {5}; }, "under two moulds"},
      {"a mould over nothing", [](BusLevelSO& l) { l.itemMoldDataList[0].indexList.clear(); }, "covers no vehicle"},
      {"moulds keyed by each other",
       [](BusLevelSO& l) {
         // Vehicle 5 waits for 6 to leave and 6 waits for 5, so neither mould can open.
         l.itemMoldDataList[0].itemMoldType = ItemMoldType::RequireKey;
         l.itemMoldDataList[0].keyIndexList = {6};
         l.itemMoldDataList[1].keyIndexList = {5};
       },
       "never get out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new board for each case keeps one change from reaching the next.
    auto l = Board();
    c.mutate(*l);
    LevelReport r = LevelValidator::Validate(*l, {});
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.Errors().find(c.expect), std::string::npos) << r.Errors();
  }
}

}  // namespace
