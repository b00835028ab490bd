#include "server/LeaderboardDataFragment.h"

#include <cmath>

#include "board/LevelDataFragment.h"
#include "engine/time/Time.h"
#include "framework/UnbiasedTime.h"
#include "server/PlayerMindControl.h"

using engine::DateTime;

void LeaderboardDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.weeklyLastResetTimePointLong, gameData.weeklyLastResetTimePoint, "Leaderboard",
                      "weeklyLastResetTimePoint");
}

void LeaderboardDataFragment::Save() {
  gameData.weeklyLastResetTimePointLong = gameData.weeklyLastResetTimePoint.ToBinary();
  SaveData(gameData, key);
}

void LeaderboardDataFragment::ResetData() {
  gameData = Data();
  gameData.weeklyLastResetTimePoint = GetLastBeginOfWeekDateGMT_7();
  gameData.weeklyLastResetTimePointLong = gameData.weeklyLastResetTimePoint.ToBinary();
}

DateTime LeaderboardDataFragment::GetGMT_7_DateTime() { return UnbiasedTime::TrueUtcDateTime().AddHours(7); }

DateTime LeaderboardDataFragment::GetLastBeginOfWeekDateGMT_7() {
  DateTime now = GetGMT_7_DateTime();
  // Days back to Monday: Sunday 6, Monday 0, Tuesday 1, ... Saturday 5.
  int back = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
  return now.Date().AddDays(-back);
}

const ServerJoinWeeklyRaceItem* LeaderboardDataFragment::OwnWeeklyRow() const {
  if (!PlayerMindControl::cur) return nullptr;
  const std::string& id = PlayerMindControl::cur->PlayerId();
  for (const auto& row : gameData.cachedJoinWeeklyRace.arr)
    if (row.id == id) return &row;
  return nullptr;
}

std::pair<std::string, std::string> LeaderboardDataFragment::GetWeeklyIdAndContestId() const {
  const auto* row = OwnWeeklyRow();
  if (!row) return {"", ""};
  return {std::to_string(row->wk), std::to_string(row->gr)};
}

std::pair<std::string, std::string> LeaderboardDataFragment::GetStartAndEndTime() const {
  const DateTime start = gameData.weeklyLastResetTimePoint;
  return {start.ToString("yyyy-MM-dd"), start.AddDays(7).ToString("yyyy-MM-dd")};
}

std::pair<int32_t, int32_t> LeaderboardDataFragment::GetCurrentScoreAndCurrentRank() const {
  const auto* row = OwnWeeklyRow();
  if (!row) return {-1, -1};
  return {row->sc, gameData.cachedJoinWeeklyRace.rk};
}

void LeaderboardDataFragment::MarkOpenWeeklyTimePoint() { openWeeklyTimePoint = engine::Time::unscaledTime; }

int32_t LeaderboardDataFragment::GetWeeklyViewTime() const {
  return static_cast<int32_t>(std::nearbyint(engine::Time::unscaledTime - openWeeklyTimePoint));
}

int32_t LeaderboardDataFragment::GetPlayerLeague() {
  const int level = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
  if (level < 500) return 0;
  if (level < 1000) return 1;
  return 2;
}
