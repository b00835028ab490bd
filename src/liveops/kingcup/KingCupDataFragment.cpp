/*
 * Derives the contest's state from saved flags plus two live conditions, the weekday and the
 * player's level. Nothing stores whether the event is open, so a started contest stops counting as
 * in progress once the day closes, with its flags untouched. Changes that make the cached table
 * stale raise a fetch request that the next look picks up.
 */
#include "liveops/kingcup/KingCupDataFragment.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"
#include "liveops/EventOpenDays.h"

int64_t KingCupDataFragment::Data::NowSecondsByDeviceClock() {
  return Marrowick::Utilities::GetTimeSpawnFrom1970(engine::DateTime::Now(), Marrowick::TimeUnit::Seconds);
}

bool KingCupDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  LiveOps::ReadOpenDays(j, openDays);
  // A missing or non-boolean entry leaves the field at its default instead of failing the load.
  auto flag = [&j](const char* name, bool& field) {
    if (auto it = j.find(name); it != j.end() && it->is_boolean()) field = it->get<bool>();
  };
  flag("IsAllwaysFetch", IsAllwaysFetch);
  flag("IsFakePlayerCanOvercomeUser", IsFakePlayerCanOvercomeUser);
  flag("isShowDebug", isShowDebug);
  return true;
}

void KingCupDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  countDownStarted = false;
  _isNeedToFetchData = false;
}

bool KingCupDataFragment::IsEventOpen() const {
  const engine::DayOfWeek today = UnbiasedTime::TrueDateTime().DayOfWeek();
  if (std::find(openDays.begin(), openDays.end(), today) == openDays.end()) return false;
  // A saved level of 44 is still closed and 45 opens; without the level store the event counts as
  // closed.
  return LevelDataFragment::cur && LevelDataFragment::cur->gameData.level > LEVEL_OPEN - 1;
}

bool KingCupDataFragment::IsEventInprogress() const {
  return gameData.hasStartedEvent && !gameData.hasFinishedEvent && IsEventOpen();
}

bool KingCupDataFragment::IsEventFinished() const {
  return gameData.hasStartedEvent && gameData.hasFinishedEvent && IsEventOpen();
}

void KingCupDataFragment::ResetProperty() {
  countDownStarted = false;
  _isNeedToFetchData = false;
}

void KingCupDataFragment::CheckPlayerEngagement() {
  [[maybe_unused]] const int64_t day =
      Marrowick::Utilities::GetTimeSpawnFrom1970(UnbiasedTime::TrueDateTime(), Marrowick::TimeUnit::Days);
}

void KingCupDataFragment::ResetEvent() {
  Data& d = gameData;
  d.hasStartedEvent = d.hasFinishedEvent = d.hasEndedEvent = false;
  d.levelPlayed = 0;
  d.cachedResponseJoinKingCup = ResponseJoinKingCup();
  // The oldest possible time also makes the next look count as overdue.
  d.lastTimeFetchResponse = engine::DateTime::MinValue;
  d.fakePlayers.clear();
  d.timeEndEvent = Data::NowSecondsByDeviceClock();
  _isNeedToFetchData = true;
  Save();
}

void KingCupDataFragment::OnUserWin(int score) {
  if (!IsEventInprogress()) return;
  engine::Ref<KingCupDataFragment> self(this);
  // The score counts only after a good reply: with 30 saved, a pushed 5 makes 35, while a failed
  // push leaves 30.
  TryPushKingCupScore(score, [self, score] {
    if (!self) return;
    self->_isNeedToFetchData = true;
    self->gameData.lastGainScore = score;
    self->gameData.levelPlayed += score;
    self->Save();
  });
}
