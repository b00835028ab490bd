// Fixture levels with moulds, keys and locks, and tow ropes, played headless by the patient player
// with every invariant checked each frame: level 6 (asset index 5) is replaced by the fixture in a
// copy of the asset folder (the other files linked). No stored taps: the player leaves a lock
// vehicle alone until its key has flown, as the vehicle's tap entry does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LotGeometry.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "levelsim/LevelSim.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Scripts::Bus;
using velorim::levelsim::LevelPlayer;
using velorim::levelsim::PlayResult;

constexpr const char* kLevel = "level_0006.json";

void WriteRoot(const std::string& root, const std::string& level) {
  const fs::path assets(VELORIM_ASSETS_DIR);
  for (const auto& e : fs::directory_iterator(assets))
    if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), fs::path(root) / e.path().filename());
  fs::create_directory(fs::path(root) / "levels");
  for (const auto& e : fs::directory_iterator(assets / "levels"))
    if (e.path().filename() != kLevel) {
      if (e.is_directory())
        fs::create_directory_symlink(e.path(), fs::path(root) / "levels" / e.path().filename());
      else
        fs::create_symlink(e.path(), fs::path(root) / "levels" / e.path().filename());
    }
  std::ofstream(fs::path(root) / "levels" / kLevel) << level;
}

// Five columns facing the slots, two vehicles each (front at z -8, back at z -10):
//   x -3: 0 Car Blue, 1 Van Blue;   x -1.5: 2 Car Red, 3 Car Green;   x 0: 4 Van Red, 5 Car Green;
//   x 1.5: 6 Car Blue, 7 Car Red;   x 3: 8 Van Green, 9 Car Red.
BusLevelSO Board() {
  struct V {
    float x, z;
    BusType t;
    JunkColor c;
  };
  const V vs[] = {{-3, -8, BusType::Car, JunkColor::Blue},   {-3, -10, BusType::Van, JunkColor::Blue},
                  {-1.5f, -8, BusType::Car, JunkColor::Red}, {-1.5f, -10, BusType::Car, JunkColor::Green},
                  {0, -8, BusType::Van, JunkColor::Red},     {0, -10, BusType::Car, JunkColor::Green},
                  {1.5f, -8, BusType::Car, JunkColor::Blue}, {1.5f, -10, BusType::Car, JunkColor::Red},
                  {3, -8, BusType::Van, JunkColor::Green},   {3, -10, BusType::Car, JunkColor::Red}};
  BusLevelSO l;
  l.loopType = MapLoopType::Ellipse;
  l.scaleSetting.scale = 1;
  l.scaleFactor = 1;
  for (const V& v : vs) {
    BusPosData d;
    d.position = {v.x, 0, v.z};
    d.type = v.t;
    d.color = v.c;
    l.busPosDatas.push_back(d);
  }
  LevelDerivation::WriteDerived(l, LotGeometry(), 5);
  return l;
}

ItemMoldData Mold(ItemMoldType kind, std::vector<int32_t> covered, int number, float x) {
  ItemMoldData d;
  d.itemMoldType = kind;
  d.indexList = std::move(covered);
  d.numberOfBus = number;
  d.coverPosition = {x, 0, -10};
  d.coverScale = {1, 1, 1};
  return d;
}

void CountMold(BusLevelSO& l) { l.itemMoldDataList.push_back(Mold(ItemMoldType::RequireNumberOfCar, {5}, 2, 0)); }
void ColorMold(BusLevelSO& l) {
  ItemMoldData d = Mold(ItemMoldType::RequireNumberOfColor, {9}, 2, 3);
  d.targetColor = JunkColor::Red;
  l.itemMoldDataList.push_back(d);
}
void KeyMold(BusLevelSO& l) {
  ItemMoldData d = Mold(ItemMoldType::RequireKey, {8}, 0, 3);
  d.coverPosition.z = -8;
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
       l.itemMoldDataList.push_back(Mold(ItemMoldType::RequireKey, {8}, 0, 3));
       l.itemMoldDataList.back().keyIndexList = {6};
       l.itemMoldDataList.back().coverPosition.z = -8;
       KeyAndLock(l);
       TowRope(l);
     }},
};

TEST(ItemFixtures, EachItemIsWonHeadless) {
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.kind);
    BusLevelSO level = Board();
    f.make(level);
    velorim::test::TempFolder root;
    WriteRoot(root.path(), engine::JsonConvert::SerializeObject(level, true));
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

// A lock standing free from the start (4, the Red Van in front at x 0; its key on 6): the player
// leaves it alone while it is locked, and taps it once its key has arrived.
TEST(ItemFixtures, AFreeLockIsTappedOnlyOnceItsKeyHasArrived) {
  BusLevelSO level = Board();
  level.keyDatas = {{6, KeyType::key_1}, {4, KeyType::lock_1}};
  velorim::test::TempFolder root;
  WriteRoot(root.path(), engine::JsonConvert::SerializeObject(level, true));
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
