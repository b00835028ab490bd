// KingCupDataFragment's table: the fetch decision, the look at the table (fetched or cached), the
// simulated opponents that top a group up to 50 seats, and the order of a table.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/text/TextUtil.h"
#include "framework/UnbiasedTime.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/RandomPlayers.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "server/PlayerMindControl.h"

using engine::Ref;
using engine::Routine;

namespace {

void SetActive(const Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

// Without engagement data the level is 0, which gives simulated opponents the smallest chance and
// step in AddRandomScoreToFakeUser.
int KingCupDataFragment::EngagementLevel() {
  if (!EngagementDataFragment::cur) return 0;
  return static_cast<int>(EngagementDataFragment::cur->gameData.PlayerEngagementLevel());
}

// A true answer has side effects: it stamps the time and clears the one-shot flag, so ask once per
// fetch. The stamp is taken before the request goes out, so a failed fetch also starts a new
// TIME_TO_RENEW period.
bool KingCupDataFragment::IsNeedToFetchData() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  const bool due = (now - gameData.lastTimeFetchResponse).TotalSeconds() > TIME_TO_RENEW;
  if (!due && !IsAllwaysFetch && !_isNeedToFetchData) return false;
  gameData.lastTimeFetchResponse = now;
  _isNeedToFetchData = false;
  return true;
}

Routine KingCupDataFragment::PrepareKingCupData(int numberOfUsersToFetch, Ref<engine::GameObject> loadingObject,
                                                std::function<void(const Table&)> OnSuccess,
                                                std::function<void(const Table&)> OnDataUnchanged, Callback OnFail) {
  // After the wait the store may be gone, so members are reached through self, tested once the
  // routine resumes. While the store lives, one of the three callbacks is chosen; the cached path
  // leaves loadingObject alone.
  Ref<KingCupDataFragment> self(this);
  if (!IsNeedToFetchData()) {
    if (OnDataUnchanged) OnDataUnchanged(gameData.cachedResponseJoinKingCup);
    co_return;
  }
  SetActive(loadingObject, true);
  // Shared with the reply handler, which may still run after this routine's frame is gone.
  auto answer = std::make_shared<std::optional<Table>>();
  Routine join = TryJoinKingCup(numberOfUsersToFetch, [answer](std::optional<Table> d) { *answer = std::move(d); });
  co_await std::move(join);
  if (!self) co_return;
  if (!*answer) {
    if (OnFail) OnFail();
  } else {
    Table& d = **answer;
    // At most one list is topped up. With 20 rows in arr and none in pArr, arr gains 30 opponents
    // whose scores may rise; with 20 rows in pArr, only pArr gains 30, their scores unchanged.
    if (d.arr.size() < static_cast<size_t>(MAX_PLAYERS_PARTICIPATE) && d.pArr.empty())
      self->AddFakePlayers(MAX_PLAYERS_PARTICIPATE, d.arr, true);
    if (!d.pArr.empty() && d.pArr.size() < static_cast<size_t>(MAX_PLAYERS_PARTICIPATE))
      self->AddFakePlayers(MAX_PLAYERS_PARTICIPATE, d.pArr, false);
    // Cached after the top-up, so a later unchanged look shows the same opponents.
    self->gameData.cachedResponseJoinKingCup = d;
    self->Save();
    if (OnSuccess) OnSuccess(self->gameData.cachedResponseJoinKingCup);
  }
  SetActive(loadingObject, false);
}

KingCupDataFragment::Row KingCupDataFragment::NewFakePlayer(int avatar, int frame, const std::string& name) const {
  Row row;
  std::string guid = engine::Guid::NewGuid().ToString();
  // The unsigned char parameter matters, since tolower is undefined for negative values other than
  // EOF.
  std::transform(guid.begin(), guid.end(), guid.begin(), [](unsigned char c) { return std::tolower(c); });
  row.id = "fake_" + guid.substr(0, 8);
  row.n = name;
  row.cc = "US";
  row.sc = 0;
  row.a = avatar * 1000 + frame;
  // Decides the order only between rows with equal sc and ti.
  row.priority = engine::Random::Range(0, 50);
  return row;
}

void KingCupDataFragment::AddFakePlayers(int numberOfUsersToFetch, Rows& rs, bool addSteps) {
  const int need = numberOfUsersToFetch - static_cast<int>(rs.size());
  if (need <= 0) return;
  // Before the event has started, or with no pool, the pool is rebuilt with zero scores and
  // addSteps has no effect.
  if (!gameData.hasStartedEvent || gameData.fakePlayers.empty()) {
    gameData.fakePlayers.clear();
    for (const PlayerInfo& p : RandomPlayers::GenerateRandomPlayers(need)) {
      Row row = NewFakePlayer(p.avatarId, p.frameId, p.playerName);
      gameData.fakePlayers.push_back(row);
      rs.push_back(std::move(row));
    }
    return;
  }
  // The score to chase is the larger of the remembered one and the one in the player's own row, as
  // either may be behind.
  int64_t playerScore = gameData.currentPlayerData ? gameData.currentPlayerData->sc : 0;
  if (addSteps && PlayerMindControl::cur) {
    const std::string& id = PlayerMindControl::cur->PlayerId();
    for (const Row& r : rs)
      if (r.id == id) {
        playerScore = std::max(playerScore, r.sc);
        break;
      }
  }
  // The pool only grows here: 20 pooled with 30 needed adds 10, and earlier opponents keep their
  // ids and scores.
  if (static_cast<int>(gameData.fakePlayers.size()) < need) {
    const int more = need - static_cast<int>(gameData.fakePlayers.size());
    for (const PlayerInfo& p : RandomPlayers::GenerateRandomPlayers(more))
      gameData.fakePlayers.push_back(NewFakePlayer(p.avatarId, p.frameId, p.playerName));
  }
  const int engagement = EngagementLevel();
  const int take = std::min(need, static_cast<int>(gameData.fakePlayers.size()));
  for (int i = 0; i < take; ++i) {
    // A reference, so a raise lands in the pool first and the table gets a copy; progress then
    // carries over to the next fetch.
    Row& pooled = gameData.fakePlayers[static_cast<size_t>(i)];
    if (addSteps) AddRandomScoreToFakeUser(pooled, playerScore, engagement);
    rs.push_back(pooled);
  }
}

// Level 3 gives x = 0.5, a threshold of 0.175 and k = 2. Levels 0 and 1 give x = 0, 0.05 and k =
// 1; level 5 and above give x = 1, 0.3 and k = 2. Rows level with or ahead of the player do not
// move.
void KingCupDataFragment::AddRandomScoreToFakeUser(Row& row, int64_t playerScore, int engagementLevel) const {
  if (row.sc >= playerScore) return;
  const int e = std::min(engagementLevel, 5);
  const float x = std::clamp((e < 2 ? 0.0f : static_cast<float>(e - 1)) * 0.25f, 0.0f, 1.0f);
  if (engine::Random::value() > x * 0.25f + 0.05f) return;
  const int k = static_cast<int>(std::ceil(x + 1.0f));
  row.sc += engine::Random::Range(1, k + 1);
  // With the player at 10, a row at 9 that gains 2 is held at 9.
  if (!IsFakePlayerCanOvercomeUser) row.sc = std::min(row.sc, playerScore - 1);
}

// Higher score first, then smaller ti, then smaller priority; full ties keep their order. Ranks
// are positions, so scores 30, 30, 20 get 1, 2, 3.
void KingCupDataFragment::SortAndRecalculateRank(Rows& list) {
  if (list.empty()) return;
  std::stable_sort(list.begin(), list.end(), [](const Row& l, const Row& r) {
    if (l.sc != r.sc) return l.sc > r.sc;
    if (l.ti != r.ti) return l.ti < r.ti;
    return l.priority < r.priority;
  });
  for (size_t i = 0; i < list.size(); ++i) list[i].rank = static_cast<int32_t>(i) + 1;
}
