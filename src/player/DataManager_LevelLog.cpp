// DataManager: the bookkeeping of one level attempt (start, win, loss) and its analytics events.
#include <cmath>
#include <string>
#include <tuple>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "services/AppsflyerEventRegister.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

namespace {

int PlayerLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }
// The level number used in the events is one above the saved level: saved level 4 is reported as
// 5, and without a level store it is 1.
int LevelNumber() { return PlayerLevel() + 1; }

std::string UpdateTime(int levelNumber) {
  std::string label;
  if (ConfigHolder::cur && ConfigHolder::cur->levelUpdateConfig.GetUpdateTime(levelNumber, label)) return label;
  return {};
}

// The difficulty assistance of the loaded level: its trigger counts before and after the
// hardness penalty and the colours colour casting removed.
struct Assistance {
  int pre = 0;
  int post = 0;
  std::string triggerType;
};
// Without a record store the counts are zero and the type is empty. The type is "color_removed_1"
// with only the first flag set and "color_removed_2" with both; the second flag alone leaves it
// empty.
Assistance ReadAssistance() {
  Assistance a;
  PlayerRecordDataFragment* records = PlayerRecordDataFragment::cur.get();
  if (!records) return a;
  std::tie(a.pre, a.post) = records->GetPreAndPostTriggerNum();
  if (records->IsRemoveOneColor)
    a.triggerType = std::string("color_removed_") + (records->IsRemoveAnotherColor ? "2" : "1");
  return a;
}

int WinStreak(bool atStart) {
  return PlayerRecordDataFragment::cur ? PlayerRecordDataFragment::cur->GetFirstWinWinStreak(atStart) : 0;
}

int HardnessBoost() {
  return PlayerRecordDataFragment::cur ? PlayerRecordDataFragment::cur->GetMixHardnessDueToWinStreak() : 0;
}

}  // namespace

// Tests for a different level, not a higher one, and leaves the mark alone, so LogStart can ask
// without using up the answer that the end of the attempt needs.
bool DataManager::IsFirstPlayOnStart() const { return PlayerLevel() != gameData.firstTryLevelMark; }

bool DataManager::IsFirstPlayLevel() {
  if (!IsFirstPlayOnStart()) return false;
  // With the mark at 3 and the player at level 4, the first call returns true and sets the mark to
  // 4; later calls at level 4 return false. A loss therefore uses up the first try, and a win on
  // the retry is reported as not first.
  gameData.firstTryLevelMark = PlayerLevel();
  return true;
}

int DataManager::GetPlayTime() const {
  // Dropping the fraction turns a start at 10.4 and a present time of 75.9 into 65 seconds. The
  // result means something only after LogStart has set the start point.
  int seconds = static_cast<int>(std::trunc(static_cast<float>(engine::Time::unscaledTime) - startPlayTimePoint));
  engine::Debug::Log("TIME " + std::to_string(seconds));
  return seconds;
}

void DataManager::LogStart() {
  FirebaseManager* analytics = FirebaseManager::Ins.get();
  int n = LevelNumber();
  // With the mark at 5, starting level number 5 sends the event and moves the mark to 6, so a
  // retry of 5 sends nothing. The mark moves even when there is no analytics manager.
  if (n >= gameData.levelCheckpointStart) {
    gameData.levelCheckpointStart = n + 1;
    if (analytics) analytics->checkpoint_level(n);
  }
  GrandManager* gm = GrandManager::ins.get();
  int campState = gm ? gm->GetCampNameState() : 0;
  int rmcfState = gm ? gm->GetRemoteConfigState() : 0;
  int action = gm ? gm->GetActionState() : 0;
  int startCount = 0;
  if (PlayerRecordDataFragment* records = PlayerRecordDataFragment::cur.get()) {
    // The attempt is added before the count is read, so the start event's count takes in this
    // attempt.
    records->AddPlayThisLevelTryNum();
    startCount = records->GetPlayThisLevelTryNum();
  }
  Assistance assist = ReadAssistance();
  int winstreak = WinStreak(true);
  std::string updateTime = UpdateTime(n);
  if (analytics) {
    analytics->g_game_start(std::to_string(n), IsFirstPlayOnStart(), campState, rmcfState, action, winstreak,
                            assist.pre, updateTime);
    analytics->adaptive_start(n, startCount, assist.pre - assist.post, assist.pre, assist.triggerType);
  }
  startPlayTimePoint = static_cast<float>(engine::Time::unscaledTime);
}

void DataManager::LogComplete() {
  FirebaseManager* analytics = FirebaseManager::Ins.get();
  // Read before the records are told of the win, so the event reports the boost as it stood during
  // the attempt. The win streak is read after that call and so takes the result into account.
  int boost = HardnessBoost();
  int n = LevelNumber();
  if (n >= gameData.levelCheckPointEnd) {
    gameData.levelCheckPointEnd = n + 1;
    if (analytics) analytics->check_point_end(n);
  }
  // Without the game manager all four counts are zero.
  auto [minionsOut, busesOut, minionsLeft, busesLeft] =
      GrandManager::ins ? GrandManager::ins->GetMinionAndBusOutNum() : std::tuple<int, int, int, int>{};
  if (GrandManager::ins && GrandManager::ins->IsIapCamp()) AppsflyerEventRegister::af_level_win();
  PlayerRecordDataFragment* records = PlayerRecordDataFragment::cur.get();
  if (records) {
    records->OnPlayerWin();
    records->CheckIsFirstWinOnGameEnd(true);
    records->MarkLastUsedBoosterLevelIndex();
  }
  int winstreak = WinStreak(false);
  std::string updateTime = UpdateTime(n);
  // Call this once per attempt end and keep the answer: it sets the mark, so a second call would
  // return false.
  bool firstTry = IsFirstPlayLevel();
  int duration = GetPlayTime();
  if (analytics)
    analytics->g_game_end(std::to_string(n), true, firstTry, duration, minionsOut, busesOut, minionsLeft, busesLeft,
                          winstreak, "win r ko tinh", boost, "", updateTime);
  // The attempt count and the assistance values are read before the counter is reset below;
  // resetting first would lose the count that the completion event reports.
  int startCount = records ? records->GetPlayThisLevelTryNum() : 0;
  Assistance assist = ReadAssistance();
  if (analytics) analytics->adaptive_complete(n, startCount, assist.pre - assist.post, assist.pre, assist.triggerType);
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  if (levels) {
    levels->ResetLoseNumAtCurrentLevel();
    levels->ResetHardnessPenaltyCount();
    levels->ResetFirstTruncateColorMilestoneAndRelated();
  }
  if (records) records->ResetPlayThisLevelTryNum();
  if (levels) levels->TryMarkBoosterUsedThisLevel();
  // The leaderboard receives the saved level as the level store holds it now, not the event number
  // n, and 0 when there is no level store.
  if (LeaderboardDataFragment::cur && LeaderboardDataFragment::IsLeaderboardUnlock())
    LeaderboardDataFragment::cur->OnLevelWon(levels ? levels->gameData.level : 0);
}

void DataManager::LogFail(const std::string& loseType) {
  FirebaseManager* analytics = FirebaseManager::Ins.get();
  // As on a win, the boost is taken before the records hear of the result and the streak after it.
  int boost = HardnessBoost();
  int n = LevelNumber();
  auto [minionsOut, busesOut, minionsLeft, busesLeft] =
      GrandManager::ins ? GrandManager::ins->GetMinionAndBusOutNum() : std::tuple<int, int, int, int>{};
  if (GrandManager::ins && GrandManager::ins->IsIapCamp()) AppsflyerEventRegister::af_level_lose();
  if (PlayerRecordDataFragment* records = PlayerRecordDataFragment::cur.get()) {
    records->OnPlayerLose(loseType);
    records->CheckIsFirstWinOnGameEnd(false);
  }
  int winstreak = WinStreak(false);
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  // Without a wallet store this is false, so the event says "false".
  bool noLifeLeft = wallet && wallet->IsLivesEmpty() && !wallet->IsLivesExits();
  std::string updateTime = UpdateTime(n);
  bool firstTry = IsFirstPlayLevel();
  int duration = GetPlayTime();
  if (analytics)
    analytics->g_game_end(std::to_string(n), false, firstTry, duration, minionsOut, busesOut, minionsLeft, busesLeft,
                          winstreak, loseType, boost, noLifeLeft ? "true" : "false", updateTime);
  // The loss counters are raised after the event is sent. The attempt counter is not reset here,
  // only in LogComplete, so it carries on into the retry.
  if (LevelDataFragment* levels = LevelDataFragment::cur.get()) {
    levels->IncreaseLoseNumAtCurrentLevel();
    levels->CheckHardnessPenaltyCount(busesOut, static_cast<float>(GetPlayTime()));
    levels->TryMarkBoosterUsedThisLevel();
  }
  if (WelcomeBackDataFragment::cur) WelcomeBackDataFragment::cur->MarkLose();
}
