// The level bookkeeping drives the play records and the assist in order: start, loss, retry, win.
#include <gtest/gtest.h>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "player/DataManager.h"
#include "shell/ShellGame.h"

namespace shell_test {

// One level is played through a loss and a win, and after each step the stores and the last event
// sent are compared. Some values are reported before the stores change and others after, so the
// order of the calls inside LogFail and LogComplete is what this test holds in place.
TEST_F(ShellGame, TheAssistFollowsTheLevelStartLossAndWinInOrder) {
  StartAt(25);
  // The references are taken after StartAt, because it boots the game twice and the stores of the
  // first run are gone.
  LevelDataFragment& levels = *LevelDataFragment::cur;
  ASSERT_TRUE(PlayerRecordDataFragment::cur) << "the play records are a registered store";
  PlayerRecordDataFragment& records = *PlayerRecordDataFragment::cur;
  // A start value other than 0 shows that the loss adds to it (30 + 10 = 40) and that the win
  // clears it.
  levels.gameData.hardnessPenaltyCount = 30;
  records.ResetPlayThisLevelTryNum();  // the first run's own level start counted one
  gm().InitLevel();
  EXPECT_EQ(levels.gameData.levelMark, 25) << "the lose threshold is drawn at level entry";
  EXPECT_EQ(LastParam("adaptive_start", "start_count"), "1");
  EXPECT_EQ(LastParam("adaptive_start", "total_trigger"), std::to_string(records.preTriggerNum));

  DataManager::ins->LogFail("OUT OF SLOT");
  EXPECT_EQ(LastParam("g_game_end", "winstreak_count"), "0") << "read after the loss is recorded";
  EXPECT_EQ(records.gameData.lastLoseLevelIndex, 25);
  EXPECT_EQ(records.gameData.loseDueToOutOfSlotNum, 1);
  EXPECT_EQ(levels.gameData.loseNumAtCurrentLevel, 1);
  EXPECT_EQ(levels.gameData.hardnessPenaltyCount, 40) << "a plain loss adds 10";

  gm().InToGame();  // a retry, with a booster this time
  EXPECT_EQ(LastParam("adaptive_start", "start_count"), "2");
  // Set before LogComplete, which reads it to mark the level as won with a booster.
  levels.IsUsedAnyBooster = true;
  DataManager::ins->LogComplete();
  EXPECT_EQ(LastParam("g_game_end", "winstreak_count"), "0") << "the lost level itself";
  EXPECT_EQ(LastParam("adaptive_complete", "start_count"), "2") << "read before the attempts are reset";
  // The store already counts this win, while the event above still reported 0.
  EXPECT_EQ(records.gameData.currentWinStreak, 1);
  EXPECT_EQ(records.gameData.firstTryWin, 0) << "the level had been lost";
  EXPECT_EQ(records.gameData.lastUsedBoosterLevelIndexMark, 25);
  EXPECT_EQ(records.gameData.playThisLevelTryNum, 0);
  EXPECT_EQ(levels.gameData.hardnessPenaltyCount, 0);
  EXPECT_EQ(levels.gameData.loseNumAtCurrentLevel, 0);
  EXPECT_EQ(levels.gameData.currentFirstTruncateColorMilestone, -10);
  EXPECT_TRUE(levels.gameData.isBoosterUsedThisLevel) << "marked after the reset: it carries to later levels";
}

}  // namespace shell_test
