// An assisted level played headless in the whole game: at penalty 70 on a colour- and
// trigger-truncate level a colour goes and every anchor point is cut, the start event says so,
// the patient player wins, and the win clears the assist. A remote hardness row (heavy rule,
// nerf flag) reaches the station and its level is won too.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "levelsim/LevelSim.h"
#include "monetisation/AdsManager.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "player/DataManager.h"
#include "shell/CanvasLose.h"
#include "shell/ShellGame.h"

namespace shell_test {

using Game::Scripts::Bus::BusLevelSO;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::TransportCenter;
using velorim::levelsim::LevelPlayer;

namespace {
constexpr int kLevel = 25;  // past the levels the assist leaves alone

std::set<int> BoardColours() {
  std::set<int> colours;
  for (const auto& b : BusStation::cur->activeBus) colours.insert(static_cast<int>(b->color));
  return colours;
}
}  // namespace

TEST_F(ShellGame, APenalisedLevelLosesAColourAndItsAnchorsAndIsStillWon) {
  StartAt(kLevel);
  LevelDataFragment& levels = *LevelDataFragment::cur;
  const int index = levels.GetLevelIndex();
  BusLevelSO* asset = levels.busLevelSoList[index].get();
  ASSERT_TRUE(asset);
  const int colours = asset->GetColorNum();
  ASSERT_GE(colours, 3);
  asset->anchorPoints = {{0, 3}, {1, 6}, {2, 9}, {3, 12}};  // the fixture: four anchors
  levels.colorTruncateConfigData.colorTruncateLevels = {index};
  levels.triggerTruncateConfigData.triggerTruncateLevels = {index};
  levels.gameData.hardnessPenaltyCount = 70;
  levels.gameData.currentFirstTruncateColorMilestone = -10;
  AdsManager::Ins->ChangeColorLevelThreshold = 0;  // casting on

  gm().InitLevel();
  EXPECT_EQ(static_cast<int>(BoardColours().size()), colours - 1);
  EXPECT_TRUE(BusStation::cur->anchorPoints.empty()) << "penalty 70 keeps no trigger";
  EXPECT_EQ(LastParam("adaptive_start", "trigger_remove_start"), "4");
  EXPECT_EQ(LastParam("adaptive_start", "total_trigger"), "4");
  EXPECT_EQ(LastParam("adaptive_start", "trigger_type"), "color_removed_1");
  EXPECT_EQ(levels.gameData.currentFirstTruncateColorMilestone, 70);

  CanvasLose::LoseType.clear();
  LevelPlayer player(h->engine());
  velorim::levelsim::PlayOptions options;
  while (!player.Ended() && engine::Time::time < 1200) player.Step(options);
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
  EXPECT_EQ(CanvasLose::LoseType, "") << "won, not lost";
  for (const auto& v : player.Violations()) ADD_FAILURE() << v;
  DataManager::ins->LogComplete();
  EXPECT_EQ(levels.gameData.hardnessPenaltyCount, 0);
  EXPECT_EQ(levels.gameData.currentFirstTruncateColorMilestone, -10);
}

TEST_F(ShellGame, ARemoteHardnessRowSetsTheHeavyRuleAndTheNerfFlag) {
  StartAt(kLevel);
  const int index = LevelDataFragment::cur->GetLevelIndex();
  AdsManager::Ins->HardnessConfigString("[[" + std::to_string(index) + ", 1, 3, 4, 2, true]]");
  gm().FetchHardnessConfig();
  gm().InitLevel();
  const auto& hw = BusStation::cur->highWeightConfig;
  EXPECT_EQ(hw.anchorPoint, 3);
  EXPECT_EQ(hw.minWeight, 4);
  EXPECT_EQ(hw.busCount, 2);
  EXPECT_TRUE(BusStation::cur->IsTriggerNerfUser);
  CanvasLose::LoseType.clear();
  LevelPlayer player(h->engine());
  velorim::levelsim::PlayOptions options;
  while (!player.Ended() && engine::Time::time < 1200) player.Step(options);
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
  EXPECT_EQ(CanvasLose::LoseType, "") << "won, not lost";
  for (const auto& v : player.Violations()) ADD_FAILURE() << v;
}

}  // namespace shell_test
