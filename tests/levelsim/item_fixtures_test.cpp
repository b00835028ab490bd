// Fixture levels with moulds, keys and locks, and tow ropes, played headless by the patient player
// with every invariant checked each frame: level 6 (asset index 5) is replaced by the fixture in a
// copy of the asset folder (the other files linked). No stored taps: the player leaves a lock
// vehicle alone until its key has flown, as the vehicle's tap entry does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board/items/ItemFixtureLevels.h"
#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/LotGeometry.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "levelsim/LevelSim.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

using namespace Game::Scripts::Bus;
using velorim::levelsim::LevelPlayer;
using velorim::levelsim::PlayResult;

constexpr const char* kLevel = "level_0006.json";

using itemstest::FiveColumns;
using itemstest::Mould;

void CountMold(BusLevelSO& l) { l.itemMoldDataList.push_back(Mould(ItemMoldType::RequireNumberOfCar, {5}, 2, 0, -10)); }
void ColorMold(BusLevelSO& l) {
  ItemMoldData d = Mould(ItemMoldType::RequireNumberOfColor, {9}, 2, 3, -10);
  d.targetColor = JunkColor::Red;
  l.itemMoldDataList.push_back(d);
}
void KeyMold(BusLevelSO& l) {
  ItemMoldData d = Mould(ItemMoldType::RequireKey, {8}, 0, 3, -8);
  d.keyIndexList = {6, 4};
  l.itemMoldDataList.push_back(d);
}
void KeyAndLock(BusLevelSO& l) { l.keyDatas = {{2, KeyType::key_1}, {3, KeyType::lock_1}}; }
void TowRope(BusLevelSO& l) { l.itemRopeDatas = {{0, 1}}; }

struct Fixture {
  const char* kind;
  std::function<void(BusLevelSO&)> make;
};

const Fixture kFixtures[] = {
    {"count mould", CountMold},
    {"colour mould", ColorMold},
    {"key mould", KeyMold},
    {"key and lock", KeyAndLock},
    {"tow rope", TowRope},
    {"all of them",
     [](BusLevelSO& l) {
       CountMold(l);
       ColorMold(l);
       l.itemMoldDataList.push_back(Mould(ItemMoldType::RequireKey, {8}, 0, 3, -8));
       l.itemMoldDataList.back().keyIndexList = {6};
       KeyAndLock(l);
       TowRope(l);
     }},
};

TEST(ItemFixtures, EachItemIsWonHeadless) {
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.kind);
    BusLevelSO level = FiveColumns();
    f.make(level);
    velorim::test::TempFolder root;
    itemstest::WriteAssetsWithLevel(root.path(), kLevel, engine::JsonConvert::SerializeObject(level, true));
    velorim::test::Harness h;
    engine::Resources::SetRoot(root.path());
    LevelPlayer player(h.engine());
    PlayResult r = player.Play(6);
    EXPECT_TRUE(r.won()) << velorim::levelsim::FormatLine(r);
    for (const auto& v : r.violations) ADD_FAILURE() << v;
    ASSERT_TRUE(BusLevelSO::active);
    EXPECT_EQ(BusLevelSO::active->itemMoldDataList.size(), level.itemMoldDataList.size()) << "the fixture was played";
    EXPECT_EQ(BusLevelSO::active->keyDatas.size(), level.keyDatas.size());
  }
}

// A colour link and a Red colour mould of 1: 0 Blue in front of 1 Pink, 2 Blue under the mould in
// front of 3 Red, 1 and 3 linked. 1 can leave only after 0 has, when the pair has swapped: it
// leaves Red, the mould opens and the level is won (the validator counts the pair by the colour it
// leaves in, not by its colours at load).
TEST(ItemFixtures, ALinkedVehicleOpensAColourMouldInTheColourItLeavesIn) {
  BusLevelSO level = FiveColumns();
  level.busPosDatas = {level.busPosDatas[0], level.busPosDatas[1], level.busPosDatas[4], level.busPosDatas[5]};
  level.busPosDatas[1].type = BusType::Car;
  level.busPosDatas[1].color = JunkColor::Pink;
  level.busPosDatas[2].type = BusType::Car;
  level.busPosDatas[2].color = JunkColor::Blue;
  level.busPosDatas[3].color = JunkColor::Red;
  LevelDerivation::WriteDerived(level, LotGeometry(), 5);
  ItemMoldData mould = Mould(ItemMoldType::RequireNumberOfColor, {2}, 1, 0, -8);
  mould.targetColor = JunkColor::Red;
  level.itemMoldDataList = {mould};
  level.colorLinkDatas = {{1, 3}};
  const LevelReport report = LevelValidator::Validate(level, {});
  ASSERT_TRUE(report.ok()) << report.Errors();
  EXPECT_TRUE(report.issues.empty()) << report.issues.front().what;

  velorim::test::TempFolder root;
  itemstest::WriteAssetsWithLevel(root.path(), kLevel, engine::JsonConvert::SerializeObject(level, true));
  velorim::test::Harness h;
  engine::Resources::SetRoot(root.path());
  LevelPlayer player(h.engine());
  PlayResult r = player.Play(6);
  EXPECT_TRUE(r.won()) << velorim::levelsim::FormatLine(r);
  for (const auto& v : r.violations) ADD_FAILURE() << v;
  EXPECT_EQ(r.tapped, (std::vector<int>{0, 1, 2, 3}));
}

// A lock standing free from the start (4, the Red Van in front at x 0; its key on 6): the player
// leaves it alone while it is locked, and taps it once its key has arrived.
TEST(ItemFixtures, AFreeLockIsTappedOnlyOnceItsKeyHasArrived) {
  BusLevelSO level = FiveColumns();
  level.keyDatas = {{6, KeyType::key_1}, {4, KeyType::lock_1}};
  velorim::test::TempFolder root;
  itemstest::WriteAssetsWithLevel(root.path(), kLevel, engine::JsonConvert::SerializeObject(level, true));
  velorim::test::Harness h;
  engine::Resources::SetRoot(root.path());
  LevelPlayer player(h.engine());
  PlayResult r = player.Play(6);
  EXPECT_TRUE(r.won()) << velorim::levelsim::FormatLine(r);
  const auto key = std::find(r.tapped.begin(), r.tapped.end(), 6);
  ASSERT_NE(key, r.tapped.end());
  for (size_t i = 0; i <= static_cast<size_t>(key - r.tapped.begin()); ++i)
    EXPECT_EQ(std::count(r.freeAtTap[i].begin(), r.freeAtTap[i].end(), 4), 0) << "the lock was offered at tap " << i;
  EXPECT_EQ(std::count(r.tapped.begin(), r.tapped.end(), 4), 1) << "a tap the lock refused";
}

}  // namespace
