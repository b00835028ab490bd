// The Doduz Orezuva rank cheat of the hidden cheat panel: builds a table when there is none, then
// places the player at the asked rank with round scores around him, and ends the day's countdown
// about 10 seconds later.
#include <algorithm>

#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

void OceanOdysseyDataFragment::EnsureLeaderboardInitializedForCheat() {
  Data& d = *gameData;
  Rows& table = d.cachedResponseJoinOceanOdyssey.arr;
  if (d.hasInitPlayerData && !table.empty()) return;
  // Set before AddFakePlayers, which looks at hasStartedEvent to choose between the kept rival
  // pool and new rivals.
  d.hasStartedEvent = true;
  d.currentPlayerData.isPlayer = true;
  // The player's row goes in first because AddFakePlayers fills the table up to a total, counting
  // the rows already there.
  if (table.empty()) table.push_back(d.currentPlayerData);
  if (!d.hasInitPlayerData) {
    AddFakePlayers(MAX_PLAYERS_PARTICIPATE, table, true);
    d.hasInitPlayerData = true;
    SortAndRecalculateRank(&table);
  }
}

OceanOdysseyDataFragment::PlayerResponseItemData* OceanOdysseyDataFragment::ResolveCurrentPlayerInLeaderboard() {
  Data& d = *gameData;
  Rows& table = d.cachedResponseJoinOceanOdyssey.arr;
  PlayerResponseItemData* row = d.FindPlayerRowInTable();
  if (!row) {
    table.push_back(d.currentPlayerData);
    row = &table.back();
  }
  row->isPlayer = true;
  return row;
}

// Needs others sorted from best to worst and targetRank from 1 to n + 1. With 49 rivals and rank
// 5, t is 4, m is 10 and top is 1200: the first four get 1200 to 900, the player 850, and the rest
// 750, 650 and so on, stopping at 0.
void OceanOdysseyDataFragment::AssignCheatLeaderboardScores(Rows& others, PlayerResponseItemData& player,
                                                            int targetRank) {
  const int n = static_cast<int>(others.size());
  const int t = targetRank - 1;
  const int m = std::min(t <= 10 ? 10 : t, n);
  const int64_t top = static_cast<int64_t>(std::max(t, m) + 2) * 100;
  for (int i = 0; i < m; ++i) others[static_cast<size_t>(i)].sc = top - 100 * i;
  player.sc = t > 0 ? std::max<int64_t>(0, others[static_cast<size_t>(t - 1)].sc - 50) : top + 100;
  player.priority = 0;
  player.ti = 0;
  for (int i = t, step = 1; i < n; ++i, ++step)
    others[static_cast<size_t>(i)].sc = std::max<int64_t>(0, player.sc - 100 * step);
}

void OceanOdysseyDataFragment::CheatSetPlayerLeaderboardRank(int targetRank) {
  if (!gameData) return;
  EnsureLeaderboardInitializedForCheat();
  Rows& table = gameData->cachedResponseJoinOceanOdyssey.arr;
  if (table.empty()) return;
  // Taken as a copy, since the erase below shifts the rows and would leave a pointer into the
  // table stale.
  PlayerResponseItemData player = *ResolveCurrentPlayerInLeaderboard();
  table.erase(std::remove_if(table.begin(), table.end(), [](const auto& r) { return r.isPlayer; }), table.end());
  SortAndRecalculateRank(&table);
  const int n = static_cast<int>(table.size());
  // The player is out of the table here, so n rivals leave n + 1 possible places.
  targetRank = std::clamp(targetRank, 1, n + 1);
  AssignCheatLeaderboardScores(table, player, targetRank);
  table.push_back(player);
  SortAndRecalculateRank(&table);
  gameData->currentPlayerData = *gameData->FindPlayerRowInTable();
  playTimeLeft = 10;
  // DayCountdown rereads this end each second, so a running countdown follows without a restart;
  // timeEndEvent is unchanged.
  countDownEndSeconds_ = TrustedNowSeconds() + 10;
}
