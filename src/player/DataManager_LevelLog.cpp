// DataManager: the bookkeeping of one level attempt (start, win, loss) and its analytics events.
#include <cmath>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/AppsflyerEventRegister.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

namespace {

int PlayerLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }
int LevelNumber() { return PlayerLevel() + 1; }

std::string UpdateTime(int levelNumber) {
  std::string label;
  if (ConfigHolder::cur && ConfigHolder::cur->levelUpdateConfig.GetUpdateTime(levelNumber, label)) return label;
  return {};
}

// The difficulty assistance of the attempt (colour removal and trigger counts) joins with the
// play records' assistance; until then no colour is removed and no trigger is counted.
struct Assistance {
  int pre = 0;
  int post = 0;
  std::string triggerType;
};
Assistance ReadAssistance() { return {}; }

int WinStreak(bool atStart) {
  return PlayerRecordDataFragment::cur ? PlayerRecordDataFragment::cur->GetFirstWinWinStreak(atStart) : 0;
}

int HardnessBoost() {
  return PlayerRecordDataFragment::cur ? PlayerRecordDataFragment::cur->GetMixHardnessDueToWinStreak() : 0;
}

}  // namespace

bool DataManager::IsFirstPlayOnStart() const { return PlayerLevel() != gameData.firstTryLevelMark; }

bool DataManager::IsFirstPlayLevel() {
  if (!IsFirstPlayOnStart()) return false;
  gameData.firstTryLevelMark = PlayerLevel();
  return true;
}

int DataManager::GetPlayTime() const {
  int seconds = static_cast<int>(std::trunc(static_cast<float>(engine::Time::unscaledTime) - startPlayTimePoint));
  engine::Debug::Log("TIME " + std::to_string(seconds));
  return seconds;
}

void DataManager::LogStart() {
  FirebaseManager* analytics = FirebaseManager::Ins.get();
  int n = LevelNumber();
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
  int boost = HardnessBoost();
  int n = LevelNumber();
  if (n >= gameData.levelCheckPointEnd) {
    gameData.levelCheckPointEnd = n + 1;
    if (analytics) analytics->check_point_end(n);
  }
  auto [minionsOut, busesOut, minionsLeft, busesLeft] =
      GrandManager::ins ? GrandManager::ins->GetMinionAndBusOutNum() : std::tuple<int, int, int, int>{};
  if (GrandManager::ins && GrandManager::ins->IsIapCamp()) AppsflyerEventRegister::af_level_win();
  int winstreak = WinStreak(false);
  std::string updateTime = UpdateTime(n);
  bool firstTry = IsFirstPlayLevel();
  int duration = GetPlayTime();
  if (analytics)
    analytics->g_game_end(std::to_string(n), true, firstTry, duration, minionsOut, busesOut, minionsLeft, busesLeft,
                          winstreak, "win r ko tinh", boost, "", updateTime);
  PlayerRecordDataFragment* records = PlayerRecordDataFragment::cur.get();
  int startCount = records ? records->GetPlayThisLevelTryNum() : 0;
  Assistance assist = ReadAssistance();
  if (analytics) analytics->adaptive_complete(n, startCount, assist.pre - assist.post, assist.pre, assist.triggerType);
  if (records) records->ResetPlayThisLevelTryNum();
}

void DataManager::LogFail(const std::string& loseType) {
  FirebaseManager* analytics = FirebaseManager::Ins.get();
  int boost = HardnessBoost();
  int n = LevelNumber();
  auto [minionsOut, busesOut, minionsLeft, busesLeft] =
      GrandManager::ins ? GrandManager::ins->GetMinionAndBusOutNum() : std::tuple<int, int, int, int>{};
  if (GrandManager::ins && GrandManager::ins->IsIapCamp()) AppsflyerEventRegister::af_level_lose();
  int winstreak = WinStreak(false);
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  bool noLifeLeft = wallet && wallet->IsLivesEmpty() && !wallet->IsLivesExits();
  std::string updateTime = UpdateTime(n);
  bool firstTry = IsFirstPlayLevel();
  int duration = GetPlayTime();
  if (analytics)
    analytics->g_game_end(std::to_string(n), false, firstTry, duration, minionsOut, busesOut, minionsLeft, busesLeft,
                          winstreak, loseType, boost, noLifeLeft ? "true" : "false", updateTime);
}
