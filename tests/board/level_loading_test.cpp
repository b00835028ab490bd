/*
 * Loads levels into the running game scene and compares the resulting board with the level data.
 * GameFixture starts the scene, a test sets the player level in the store's gameData, and
 * LoadLevel validates the file, clears the old board and builds the new one. The results are then
 * read from the scene's shared objects, such as BusStation, JunkPile, ParkingLot and Conveyor.
 * Refused files, the reserved ground, saving a board back and the campaign queries without a save
 * system are covered as well.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "board/LevelDataFragment.h"
#include "board/level/JunkPile.h"
#include "board/level/MapLoader.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "passengers/TransportCenter.h"
#include "passengers/Tray.h"
#include "scenes/Scenes.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

// The harness is the first member, so it exists before the constructor body touches the engine and
// is destroyed last. The resource root has to be set before the scene loads, because scene and
// store read their assets from it. The two frames let the scene's objects start before a test uses
// them. The store pointer is not owned here, and tests check it for null where that matters.
struct GameFixture {
  velorim::test::Harness h;
  LevelDataFragment* store = nullptr;
  explicit GameFixture(const std::filesystem::path& root = VELORIM_ASSETS_DIR) {
    engine::Resources::SetRoot(root);
    velorim::scenes::RegisterGameScene();
    engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
    h.RunFrames(2);
    store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  }
};

// Turns vehicle references into positions within all, so they can be compared with the index lists
// of a file. A vehicle missing from all gives all.size(): with three vehicles that is 3, which
// matches no valid index, so the comparison fails instead of passing unnoticed.
std::vector<int32_t> Indexes(const std::vector<engine::Ref<Bus>>& list, const std::vector<engine::Ref<Bus>>& all) {
  std::vector<int32_t> out;
  for (const auto& b : list) out.push_back(static_cast<int32_t>(std::find(all.begin(), all.end(), b) - all.begin()));
  return out;
}

TEST(LevelLoading, EveryShippedLevelBuildsItsBoard) {
  GameFixture g;
  ASSERT_NE(g.store, nullptr);
  ASSERT_TRUE(ParkingLot::cur && JunkPile::ins && BusStation::cur && MapLoader::cur);
  // The booster tutorials place vehicles and rows of their own at level start: only the file's.
  g.store->gameData.isSwapCarTutShowed = g.store->gameData.isVipBusTutShowed = g.store->gameData.isSwapMinionTutShowed =
      true;
  for (size_t i = 0; i < g.store->busLevelSoList.size(); ++i) {
    g.store->gameData.level = static_cast<int>(i);
    ASSERT_TRUE(g.store->LoadLevel()) << "level " << i;
    BusLevelSO* level = g.store->currentLevel;
    ASSERT_EQ(BusLevelSO::active.get(), level);
    // The board's vehicles in the file's order, then the slide's.
    const auto& all = BusStation::cur->activeBus;
    // This has to hold before all[k] is read below. Slide vehicles come after the placed ones, so
    // k means the same vehicle in the file and on the board.
    ASSERT_EQ(all.size(), level->busPosDatas.size() + level->busSlideDataList.size());
    EXPECT_EQ(JunkPile::ins->activeBuses.size(), all.size()) << "the previous board went back to the pools";
    for (size_t k = 0; k < level->busPosDatas.size(); ++k) {
      const BusPosData& d = level->busPosDatas[k];
      EXPECT_EQ(Indexes(all[k]->nextNodeList, all), d.nodeIndexList) << "level " << i << " vehicle " << k;
      EXPECT_EQ(Indexes(all[k]->backTrackNodeList, all), d.backTrackList);
      // A vehicle under a mould weighs 1000 more until the mould opens.
      const bool covered =
          std::any_of(level->itemMoldDataList.begin(), level->itemMoldDataList.end(), [k](const ItemMoldData& m) {
            return std::find(m.indexList.begin(), m.indexList.end(), static_cast<int32_t>(k)) != m.indexList.end();
          });
      EXPECT_EQ(all[k]->Weight, d.weight + (covered ? 1000 : 0)) << "level " << i << " vehicle " << k;
      EXPECT_EQ(all[k]->color, d.color);
      EXPECT_EQ(all[k]->busType, d.type);
      // Files hold positions before the fit, so they go through FitPosition before being compared
      // with world positions.
      engine::Vector3 fitted = level->FitPosition(d.position);
      EXPECT_NEAR(all[k]->transform()->position().x, fitted.x, 1e-4f);
      EXPECT_NEAR(all[k]->transform()->localScale().x, level->scaleSetting.scale, 1e-5f);
    }
    // Off the ground list: a gray vehicle until its way out is free; the fresh kinds, the leader
    // vehicles and the special vehicles for good.
    std::set<int32_t> off(level->grayBusIndexes.begin(), level->grayBusIndexes.end());
    off.insert(level->busMultiDirectionIndexList.begin(), level->busMultiDirectionIndexList.end());
    off.insert(level->busAutoMoveIndexList.begin(), level->busAutoMoveIndexList.end());
    off.insert(level->leaderBusIndex.begin(), level->leaderBusIndex.end());
    for (const DoubleDeckData& d : level->doubleDeckDataList) off.insert(d.index);
    // The items' vehicles: locks until their key flies, both vehicles of a rope or a link.
    for (const KeyData& kd : level->keyDatas)
      if (IsLock(kd.keyType)) off.insert(kd.index);
    for (const ItemRopeData& r : level->itemRopeDatas) off.insert({r.indexXeKeo, r.indexXeFollow});
    for (const ColorLinkData& l : level->colorLinkDatas) off.insert({l.index, l.subIndex});
    for (size_t k = 0; k < level->busPosDatas.size(); ++k)
      if (!IsNormalColor(level->busPosDatas[k].color)) off.insert(static_cast<int32_t>(k));
    EXPECT_EQ(BusStation::cur->groundBus.size(), all.size() - off.size()) << "level " << i;
    // The file counts rows and the lot counts passengers, four to a row: 12 rows make 48.
    EXPECT_EQ(ParkingLot::cur->maxMinions(), level->totalMinionNum * 4);
    EXPECT_EQ(ParkingLot::cur->MapHardness, HardnessOfAssetIndex(static_cast<int>(i)));
    EXPECT_TRUE(ParkingLot::cur->isSingleLine);
    EXPECT_TRUE(TransportCenter::cur->IsGamePlaying);
    EXPECT_EQ(Conveyor::cur->trays.size(), 20u);
    EXPECT_EQ(LineupArea::cur->lineUps.size(), 3u);
  }
}

TEST(LevelLoading, BadFilesLeaveThePreviousBoardCleared) {
  // The process id in the name keeps test runs that happen at the same time out of each other's
  // folder. A leftover folder of that name is removed before copying.
  auto root = std::filesystem::temp_directory_path() / ("velorim_level_loading_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::copy(VELORIM_ASSETS_DIR, root, std::filesystem::copy_options::recursive);
  {
    std::ifstream in(root / "levels" / "level_0002.json");
    nlohmann::json j = nlohmann::json::parse(in);
    nlohmann::json wrong = j;
    // Text in a number field makes the file unreadable as a level, so Load itself returns null.
    wrong["totalMinionNum"] = "many";
    std::ofstream(root / "levels" / "wrong.json") << wrong.dump();
    nlohmann::json refused = j;
    // This file is well formed and loads, but a weight of 7 differs from the derived one, so it
    // fails later, in the validator.
    refused["busPosDatas"][1]["weight"] = 7;
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the fixture loads anything.
    std::ofstream(root / "levels" / "refused.json") << refused.dump();
  }
  GameFixture g(root);
  g.store->gameData.level = 1;
  ASSERT_TRUE(g.store->LoadLevel());
  // A copy of the references, because activeBus is emptied by the refused load and the old
  // vehicles are still checked afterwards.
  std::vector<engine::Ref<Bus>> previous = BusStation::cur->activeBus;
  ASSERT_FALSE(previous.empty());

  {
    // The inner scope ends this capture before the next one starts, so the count covers this one
    // load.
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<BusLevelSO>("levels/wrong"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "a wrong-typed file: one log line";
  }
  auto* refused = engine::Resources::Load<BusLevelSO>("levels/refused");
  ASSERT_NE(refused, nullptr) << "it reads; the validator refuses it";
  engine::LogCapture log;
  // The refusal must not leave the old board half in play: the lists are empty, the old vehicles
  // inactive and the game not running.
  EXPECT_FALSE(refused->LoadLevel(1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
  EXPECT_TRUE(BusStation::cur->activeBus.empty());
  EXPECT_TRUE(JunkPile::ins->activeBuses.empty());
  for (const auto& b : previous) EXPECT_FALSE(b->gameObject()->activeSelf()) << "the previous board is cleared";
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
  std::filesystem::remove_all(root);
}

// The same file is loaded twice with the same asset index 8; only the player level in gameData
// changes, from 8 to 9. It shows that LoadLevel passes the player level on to the validator, which
// prefers it to the asset index.
TEST(LevelLoading, TheGroundReservedAtThePlayerLevelRefusesTheFile) {
  GameFixture g;
  auto* ninth = engine::Resources::Load<BusLevelSO>("levels/level_0009");
  ASSERT_NE(ninth, nullptr);
  g.store->gameData.level = 8;
  ASSERT_TRUE(ninth->LoadLevel(8));
  // Played at the clear tutorial level, its bottom row stands where the tutorial's car goes.
  g.store->gameData.level = 9;
  engine::LogCapture log;
  EXPECT_FALSE(ninth->LoadLevel(8));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "on a reserved region"));
  EXPECT_TRUE(BusStation::cur->activeBus.empty());
  EXPECT_TRUE(JunkPile::ins->activeBuses.empty());
}

TEST(LevelLoading, SameMapKeepsTraysAndHardnessFollowsTheAssetIndex) {
  GameFixture g;
  g.store->gameData.level = 0;
  ASSERT_TRUE(g.store->LoadLevel());
  // Holding the reference lets the test see that the second load reuses this very tray instead of
  // building an equal one.
  engine::Ref<Tray> firstTray = Conveyor::cur->trays.front();
  g.store->gameData.level = 4;
  ASSERT_TRUE(g.store->LoadLevel());
  EXPECT_EQ(Conveyor::cur->trays.front(), firstTray) << "the same map keeps its trays";
  EXPECT_EQ(ParkingLot::cur->MapHardness, BusMapHardness::Hard);
  g.store->gameData.level = 9;
  ASSERT_TRUE(g.store->LoadLevel());
  EXPECT_EQ(ParkingLot::cur->MapHardness, BusMapHardness::SuperHard);
  // 323 - 300 = 23 and 150 + 23 = 173. File names count from 1, which makes it level_0174.
  g.store->gameData.level = 323;  // past the list of 300: cycles from asset index 150
  ASSERT_TRUE(g.store->LoadLevel());
  EXPECT_EQ(g.store->currentLevel->name, "levels/level_0174");
}

}  // namespace

namespace {

// SaveLevel is called on an empty level and fills it from the live board, not from the loaded
// asset. Lists and weights must survive the round trip unchanged. The positions do not, since the
// board holds them already fitted, so the file's z goes through FitPosition before the comparison.
TEST(LevelLoading, SaveLevelWritesTheBoardBack) {
  GameFixture g;
  g.store->gameData.level = 6;
  ASSERT_TRUE(g.store->LoadLevel());
  BusLevelSO* level = g.store->currentLevel;
  BusLevelSO copy;
  copy.SaveLevel();
  ASSERT_EQ(copy.busPosDatas.size(), level->busPosDatas.size());
  for (size_t k = 0; k < copy.busPosDatas.size(); ++k) {
    EXPECT_EQ(copy.busPosDatas[k].nodeIndexList, level->busPosDatas[k].nodeIndexList);
    EXPECT_EQ(copy.busPosDatas[k].backTrackList, level->busPosDatas[k].backTrackList);
    EXPECT_EQ(copy.busPosDatas[k].weight, level->busPosDatas[k].weight);
    EXPECT_NEAR(copy.busPosDatas[k].position.z, level->FitPosition(level->busPosDatas[k].position).z, 1e-4f)
        << "world positions, after the fit";
  }
}

TEST(LevelLoading, CampaignQueriesAnswerNoRowYet) {
  velorim::test::Harness h;
  auto* gm = engine::GameObject::Create("GrandManager")->AddComponent<GrandManager>();
  // The manager is created alone, without the game scene, so the queries have no campaign data to
  // draw on and must answer instead of failing.
  EXPECT_FALSE(gm->IsIapCamp()) << "no save system: no campaign";
  HighWeightConfig hw;
  EXPECT_FALSE(gm->TryGetHighWeightConfig(3, hw));
  MapConfigItem item;
  EXPECT_FALSE(gm->TryGetMapConfig(3, item));
  // With no row to read, the second argument comes back as the answer.
  EXPECT_EQ(gm->GetTriggerNumForNormalCamp(3, 6), 6);
  BusLevelSO level;
  // Three anchors give a default trigger number of 3, and then nothing is truncated.
  level.anchorPoints = {{0, 5}, {0, 2}, {0, 9}};
  EXPECT_EQ(level.GetTruncateNumber(), 0) << "the trigger number defaults to the anchors' count";
}

}  // namespace
