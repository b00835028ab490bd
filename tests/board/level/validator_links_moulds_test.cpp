// The item elimination with a colour link and a colour mould: the link swaps its pair's colours at
// every other move-out, so which of the two brings the mould's colour depends on how many vehicles
// left before the first of them. Small boards of columns facing the slots (front z -8 blocks back
// z -10), mutated per case.
#include <gtest/gtest.h>

#include <functional>

#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/LevelValidator_ItemsPlay.h"

using namespace Game::Scripts::Bus;

namespace {

BusPosData At(float x, float z, JunkColor c) {
  BusPosData b;
  b.type = BusType::Car;
  b.color = c;
  b.position = {x, 0, z};
  return b;
}

/// 0 Blue at (-3, -8) in front of 1 Red; 2 Blue at (0, -8) under a Red colour mould of 1, in
/// front of 3 Pink; 1 and 3 linked. Vehicle 1 can leave only after 0, i.e. after one move-out, so
/// it leaves Pink and the Red goes to 3, which waits for the mould: no order finishes.
std::vector<BusPosData> Vehicles() {
  return {At(-3, -8, JunkColor::Blue), At(-3, -10, JunkColor::Red), At(0, -8, JunkColor::Blue),
          At(0, -10, JunkColor::Pink)};
}

std::unique_ptr<BusLevelSO> Level(std::vector<BusPosData> vehicles, const std::function<void(BusLevelSO&)>& items) {
  auto l = std::make_unique<BusLevelSO>();
  l->scaleSetting = {{0, 0, 0}, 1};
  l->scaleFactor = 1;
  l->busPosDatas = std::move(vehicles);
  LevelDerivation::WriteDerived(*l, LotGeometry(), 0);
  ItemMoldData mould;
  mould.itemMoldType = ItemMoldType::RequireNumberOfColor;
  mould.targetColor = JunkColor::Red;
  mould.numberOfBus = 1;
  mould.indexList = {2};
  l->itemMoldDataList = {mould};
  l->colorLinkDatas = {{1, 3}};
  items(*l);
  return l;
}

std::string Warnings(const LevelReport& r) {
  std::string out;
  for (const LevelIssue& i : r.issues)
    if (!i.error) out += i.what + "; ";
  return out;
}

TEST(LevelValidatorLinksAndMoulds, ALinkedVehicleCountsWithTheColourItLeavesIn) {
  struct Case {
    const char* what;
    std::vector<BusPosData> extra;  // vehicles 4...
    std::function<void(BusLevelSO&)> items;
    const char* error;    // expected in the errors, or null: accepted
    const char* warning;  // expected in the warnings, or null: none
  };
  const auto none = [](BusLevelSO&) {};
  const Case cases[] = {
      {"the linked Red can only leave after an odd count: refused",
       {},
       none,
       "mould 0 still needs 1; colour link 1/3: vehicle 1 can only leave Pink, which leaves Red on vehicle 3",
       nullptr},
      {"a free vehicle elsewhere lets the player choose: accepted, the wrong order reported",
       {At(3, -8, JunkColor::Green)},
       none,
       nullptr,
       "stalls the board: 2 vehicles never get out, first vehicle 2 (mould 0 still needs 1; colour link 1/3: when "
       "vehicle 1 leaves Pink, Red stays on vehicle 3)"},
      {"another Red outside the mould: accepted, no order stalls", {At(3, -8, JunkColor::Red)}, none, nullptr, nullptr},
      {"the Pink one leaves first after one move-out, so in Red: accepted",
       {},
       [](BusLevelSO& l) {
         l.busPosDatas[1].color = JunkColor::Pink;
         l.busPosDatas[3].color = JunkColor::Red;
       },
       nullptr,
       nullptr},
      {"a rope's pair leaves together, which does not change the count's parity: refused",
       {At(3, -8, JunkColor::Green), At(3, -10, JunkColor::Green)},
       [](BusLevelSO& l) {
         l.itemRopeDatas = {{4, 5}};
       },
       "mould 0 still needs 1; colour link 1/3: no order of play brings a mould's colour out before it opens",
       nullptr},
      {"the same with an auto-move vehicle, whose moment the board does not decide: reported, not refused",
       {At(3, -8, JunkColor::Green), At(3, -10, JunkColor::Green)},
       [](BusLevelSO& l) { l.busAutoMoveIndexList = {5}; },
       nullptr,
       "elimination with the items may fail"},
      {"a link of other colours than the target changes nothing: refused as before",
       {},
       [](BusLevelSO& l) {
         l.busPosDatas[1].color = JunkColor::Yellow;
         l.busPosDatas[3].color = JunkColor::Pink;
       },
       "elimination with the items fails: 2 vehicles never get out, first vehicle 2 (mould 0 still needs 1)",
       nullptr},
      {"the Red one under the mould itself, its partner free before any move-out: refused",
       {},
       [](BusLevelSO& l) {
         l.busPosDatas[0].color = JunkColor::Pink;  // 0 and 2 linked, 2 under the mould
         l.busPosDatas[1].color = JunkColor::Blue;
         l.busPosDatas[2].color = JunkColor::Red;
         l.colorLinkDatas = {{0, 2}};
       },
       "vehicle 0 can only leave Pink, which leaves Red on vehicle 2",
       nullptr},
      {"the same after one move-out elsewhere: accepted",
       {At(3, -8, JunkColor::Green)},
       [](BusLevelSO& l) {
         l.busPosDatas[0].color = JunkColor::Pink;
         l.busPosDatas[1].color = JunkColor::Blue;
         l.busPosDatas[2].color = JunkColor::Red;
         l.colorLinkDatas = {{0, 2}};
       },
       nullptr,
       "when vehicle 0 leaves Pink, Red stays on vehicle 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<BusPosData> vehicles = Vehicles();
    vehicles.insert(vehicles.end(), c.extra.begin(), c.extra.end());
    auto l = Level(vehicles, c.items);
    LevelDerivation::WriteDerived(*l, LotGeometry(), 0);  // after colour changes: the rows
    const LevelReport r = LevelValidator::Validate(*l, {});
    if (c.error) {
      EXPECT_FALSE(r.ok());
      EXPECT_NE(r.Errors().find(c.error), std::string::npos) << r.Errors();
    } else {
      EXPECT_TRUE(r.ok()) << r.Errors();
    }
    if (c.warning) {
      EXPECT_NE(Warnings(r).find(c.warning), std::string::npos) << Warnings(r);
    } else if (!c.error) {
      EXPECT_EQ(Warnings(r), "");
    }
  }
}

// The search state by state (a rope's pair leaves together) decides within its budget and says
// nothing beyond it.
TEST(LevelValidatorLinksAndMoulds, TheSearchBeyondItsBudgetDecidesNothing) {
  std::vector<BusPosData> vehicles = Vehicles();
  vehicles.push_back(At(3, -8, JunkColor::Green));
  vehicles.push_back(At(3, -10, JunkColor::Green));
  auto l = Level(vehicles, [](BusLevelSO& level) { level.itemRopeDatas = {{4, 5}}; });
  const itemplay::Board board = itemplay::BoardOf(*l);
  const itemplay::Outcome decided = itemplay::Play(board);
  EXPECT_EQ(decided.finishes, itemplay::Verdict::No);
  EXPECT_GT(decided.states, 1);
  EXPECT_EQ(itemplay::Play(board, 1).finishes, itemplay::Verdict::Unknown);
}

}  // namespace
