// The Doduz Orezuva rivals: 49 simulated rows made at enrolment that gain points in ticks every 3
// to 5 minutes. Per tick each rival has one chance, scaled by the player's engagement and by the
// rival's score relative to the leading rival; by default no rival passes the player. The live
// ticker is a per-frame routine on the save manager's object; the catch-up replays the ticks of
// the time away (at most 144, none past the event's end).
#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/text/TextUtil.h"
#include "engine/time/Time.h"
#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/RandomPlayers.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "player/DataManager.h"
#include "server/PlayerMindControl.h"

namespace {

constexpr float FAKE_SCORE_TICK_MIN_MINUTES = 3.0f;
constexpr float FAKE_SCORE_TICK_MAX_MINUTES = 5.0f;
// At 3 to 5 minutes a tick, 144 ticks cover between 7.2 and 12 hours of absence.
constexpr int FAKE_SCORE_CATCHUP_MAX_TICKS = 144;

// Maps levels 1 to 5 evenly onto 0 to 1, so level 3 gives 0.5; levels outside that range count as
// the nearest end.
float EngagementFactor(int level) {
  const int e = std::max(std::min(level, 5), 1);
  return std::clamp(static_cast<float>(e - 1) * 0.25f, 0.0f, 1.0f);
}

// Favours rivals near the lead: a score of 0 gives 0.45, half the top score 1.0 and the leader
// 1.55. While no rival has points there is nothing to compare, so the result is a neutral 1.
float PriorityMultiplier(int64_t fakeScore, int64_t topFakeScore) {
  if (topFakeScore <= 0) return 1.0f;
  const float t = std::clamp(static_cast<float>(fakeScore) / static_cast<float>(topFakeScore), 0.0f, 1.0f);
  return 0.45f + (1.55f - 0.45f) * t;
}

int EngagementLevelOrActive() {
  if (!EngagementDataFragment::cur) return 3;
  return static_cast<int>(EngagementDataFragment::cur->gameData.PlayerEngagementLevel());
}

/// The moment the event's day ends, on the trusted local clock's scale.
engine::DateTime EventEnd(int64_t timeEndEventSeconds) {
  return engine::DateTime(1970, 1, 1).AddSeconds(static_cast<double>(timeEndEventSeconds));
}

}  // namespace

bool OceanOdysseyDataFragment::IsRival(const PlayerResponseItemData& row) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The prefix is the one MakeFakePlayers writes, so the two must change together.
  return !row.isPlayer && row.id.rfind("fake_", 0) == 0;
}

OceanOdysseyDataFragment::Rows OceanOdysseyDataFragment::MakeFakePlayers(int count) {
  Rows made;
  if (count <= 0) return made;
  for (const PlayerInfo& info : RandomPlayers::GenerateRandomPlayers(count)) {
    PlayerResponseItemData row;
    row.id = "fake_" + engine::Guid::NewGuid().ToString().substr(0, 8);
    row.n = info.playerName;
    row.cc = "US";
    // Packs two ids into one number: avatar 12 with frame 7 becomes 12007. The parts stay
    // separable only while frame ids are below 1000.
    row.a = info.avatarId * 1000 + info.frameId;
    row.priority = RandomIntInclusive(0, 49);
    made.push_back(std::move(row));
  }
  return made;
}

// The count is the wanted size of the whole table, including rows already in rs. The random score
// flag matters only for rivals taken from the pool; new ones are added as made.
void OceanOdysseyDataFragment::AddFakePlayers(int numberOfUsersToFetch, Rows& rs, bool AddRandomScoreToFakeUser) {
  Data& d = data();
  if (d.hasStartedEvent && !d.fakePlayers.empty())
    GetFakePlayerDataFromPool(numberOfUsersToFetch, rs, AddRandomScoreToFakeUser);
  else
    GenerateNewFakePlayerData(numberOfUsersToFetch, rs);
}

void OceanOdysseyDataFragment::GenerateNewFakePlayerData(int n, Rows& rs) {
  Data& d = data();
  Rows made = MakeFakePlayers(n - static_cast<int>(rs.size()));
  // The pool and the table hold separate copies from here on, so a later score tick on the table
  // leaves fakePlayers unchanged.
  d.fakePlayers = made;
  rs.insert(rs.end(), made.begin(), made.end());
}

void OceanOdysseyDataFragment::GetFakePlayerDataFromPool(int n, Rows& rs, bool flag) {
  Data& d = data();
  SyncFakePlayersFromTable();
  // The score that caps the rivals is the higher of the player's own data and, when flag is set,
  // his row in rs.
  int64_t ps = d.CurrentPlayerData().sc;
  if (PlayerMindControl::cur && flag) {
    const std::string& id = PlayerMindControl::cur->PlayerId();
    for (const auto& row : rs)
      if (!id.empty() && row.id == id) ps = std::max(ps, row.sc);
  }
  const int k = n - static_cast<int>(rs.size());
  // Besides skipping a full table, this guarantees that picked has at least one row for front()
  // below.
  if (k <= 0) return;
  if (static_cast<int>(d.fakePlayers.size()) < k) {
    Rows extra = MakeFakePlayers(k - static_cast<int>(d.fakePlayers.size()));
    d.fakePlayers.insert(d.fakePlayers.end(), extra.begin(), extra.end());
  }
  Rows picked(d.fakePlayers.begin(), d.fakePlayers.begin() + k);
  std::stable_sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) { return a.sc > b.sc; });
  // Read before any rival scores, so all of them are weighed against the same leader.
  const int64_t top = picked.front().sc;
  const int engagement = EngagementLevelOrActive();
  for (auto& rival : picked) {
    if (flag)
      TryRandomAddScoreToFakePlayer(ps, &rival, engagement, IsFakePlayerCanOvercomeUser,
                                    PriorityMultiplier(rival.sc, top));
    rs.push_back(rival);
  }
}

// At level 3 the base chance is 0.05 + 0.25 * 0.5 = 0.175; the leader's 1.55 raises it to about
// 0.27 and a scoreless rival's 0.45 lowers it to about 0.08. A rival that scores gains steps times
// factor, with 1 step at level 1 and 1 or 2 at higher levels, so at most 200 points.
bool OceanOdysseyDataFragment::TryRandomAddScoreToFakePlayer(int64_t currentUserScore,
                                                             PlayerResponseItemData* fakePlayer,
                                                             int engagementLevelOfUser, bool fakePlayerOverComeUsers,
                                                             float chanceMultiplier) {
  if (!fakePlayer || fakePlayer->isPlayer) return false;
  const float g = EngagementFactor(engagementLevelOfUser);
  const float chance = std::clamp(std::max(chanceMultiplier, 0.01f) * (0.05f + 0.25f * g), 0.0f, 1.0f);
  if (RandomRange(0.0f, 1.0f) > chance) return false;
  const int steps = RandomIntInclusive(1, static_cast<int>(std::ceil(1.0f + g)));
  const int factor = RollFakePlayerMultiplier();
  int64_t next = fakePlayer->sc + static_cast<int64_t>(steps) * factor;
  // With the player at 100, a rival at 95 who rolls 20 points ends at 99. The cap is off while the
  // player has no points, as otherwise rivals would be pushed to -1.
  if (currentUserScore > 0 && !fakePlayerOverComeUsers) next = std::min(next, currentUserScore - 1);
  fakePlayer->sc = next;
  return true;
}

// The limits are cumulative: 50% give 1, 25% give 5, 15% give 10, 7% give 20 and 3% give 100,
// which averages 7.65.
int OceanOdysseyDataFragment::RollFakePlayerMultiplier() {
  const float v = RandomRange(0.0f, 1.0f);
  if (v < 0.5f) return 1;
  if (v < 0.75f) return 5;
  if (v < 0.9f) return 10;
  if (v < 0.97f) return 20;
  return 100;
}

float OceanOdysseyDataFragment::GetFakeScorePriorityMultiplier(int64_t fakeScore, int64_t topFakeScore) {
  return PriorityMultiplier(fakeScore, topFakeScore);
}

// The pointers refer to rows inside the table, so they hold only until it is resized or reordered.
std::vector<OceanOdysseyDataFragment::PlayerResponseItemData*>
OceanOdysseyDataFragment::CollectFakePlayersSortedByScore(Rows* players) {
  std::vector<PlayerResponseItemData*> rivals;
  if (!players) return rivals;
  for (auto& row : *players)
    if (IsRival(row)) rivals.push_back(&row);
  std::sort(rivals.begin(), rivals.end(), [](const auto* a, const auto* b) { return a->sc > b->sc; });
  return rivals;
}

void OceanOdysseyDataFragment::ApplyFakePlayerScoreTickToLeaderboard(bool advanceTickTimestamp) {
  Data& d = data();
  Rows& table = d.cachedResponseJoinOceanOdyssey.arr;
  if (!d.hasInitPlayerData || d.fakePlayers.empty() || table.empty()) return;
  const int64_t ps = GetCurrentUserLeaderboardScore();
  const int engagement = EngagementLevelOrActive();
  const std::vector<PlayerResponseItemData*> rivals = CollectFakePlayersSortedByScore(&table);
  const int64_t top = rivals.empty() ? 0 : rivals.front()->sc;
  for (PlayerResponseItemData* rival : rivals)
    TryRandomAddScoreToFakePlayer(ps, rival, engagement, IsFakePlayerCanOvercomeUser,
                                  PriorityMultiplier(rival->sc, top));
  // Sorting must wait until the loop is done, because it moves the rows that the rival pointers
  // refer to.
  SortAndRecalculateRank(&table);
  // The live ticker stamps each tick here; the catch-up passes false, since it replays many ticks
  // and sets the time itself at the end.
  if (advanceTickTimestamp) d.lastFakeScoreTickUtc = UnbiasedTime::TrueDateTime();
}

// MinValue means that no tick time was ever set. Without a starting point the catch-up would
// measure from that date and replay its full 144 ticks.
void OceanOdysseyDataFragment::EnsureFakeScoreTickBaseline() {
  if (data().lastFakeScoreTickUtc == engine::DateTime::MinValue)
    data().lastFakeScoreTickUtc = UnbiasedTime::TrueDateTime();
}

float OceanOdysseyDataFragment::RollNextFakeScoreTickIntervalSeconds() {
  return RandomRange(FAKE_SCORE_TICK_MIN_MINUTES, FAKE_SCORE_TICK_MAX_MINUTES) * 60.0f;
}

void OceanOdysseyDataFragment::BeginNextFakeScoreTickCycle() {
  fakeScoreTickCountdownLeft = fakeScoreTickIntervalSeconds = RollNextFakeScoreTickIntervalSeconds();
}

// Replays the missed ticks by stepping from the last tick time in random intervals. An hour away
// gives roughly 12 to 20 ticks.
void OceanOdysseyDataFragment::SyncFakePlayerScoresFromElapsedTime() {
  Data& d = data();
  // A finished table is final: its rivals score no more (the day clock moves timeEndEvent on).
  if (!d.hasInitPlayerData || d.fakePlayers.empty() || d.hasFinishedEvent) return;
  EnsureFakeScoreTickBaseline();
  // Ticks belong to the event's day: time after its end adds nothing.
  const engine::DateTime now = std::min(UnbiasedTime::TrueDateTime(), EventEnd(d.timeEndEvent));
  engine::DateTime t = d.lastFakeScoreTickUtc;
  int applied = 0;
  while (t < now && applied < FAKE_SCORE_CATCHUP_MAX_TICKS) {
    t = t.AddSeconds(RollNextFakeScoreTickIntervalSeconds());
    if (t > now) break;
    ApplyFakePlayerScoreTickToLeaderboard(false);
    ++applied;
  }
  // The base time moves to now, so time beyond the tick limit is dropped. When no tick fitted, the
  // old base stays and short absences add up towards the next one.
  if (applied > 0) {
    d.lastFakeScoreTickUtc = now;
    Save();
  }
  BeginNextFakeScoreTickCycle();
}

void OceanOdysseyDataFragment::StartFakePlayerScoreTicker() {
  Data& d = data();
  if (!IsEventInprogress() || !d.hasInitPlayerData || d.fakePlayers.empty() || !DataManager::ins) return;
  EnsureFakeScoreTickBaseline();
  _fakeScoreTickerRunning = true;
  // A stop leaves the countdown as it was, so a restarted ticker carries on with the remaining
  // time; a new interval is rolled only when none is left.
  if (fakeScoreTickCountdownLeft <= 0.0f || fakeScoreTickIntervalSeconds <= 0.0f) BeginNextFakeScoreTickCycle();
  // The handle guards against a second routine, which would count the shared countdown down twice
  // as fast.
  if (!_fakeScoreTickerCoroutine)
    _fakeScoreTickerCoroutine =
        DataManager::ins->StartCoroutine(FakeScoreTicker(engine::Ref<OceanOdysseyDataFragment>(this)));
}

void OceanOdysseyDataFragment::StopFakePlayerScoreTicker() {
  _fakeScoreTickerRunning = false;
  if (_fakeScoreTickerCoroutine && DataManager::ins) DataManager::ins->StopCoroutine(_fakeScoreTickerCoroutine);
  _fakeScoreTickerCoroutine = {};
}

engine::Routine OceanOdysseyDataFragment::FakeScoreTicker(engine::Ref<OceanOdysseyDataFragment> self) {
  while (self && self->_fakeScoreTickerRunning && self->IsEventInprogress() && self->data().hasInitPlayerData &&
         !self->data().fakePlayers.empty()) {
    // At most one tick is applied per frame, however long the frame took.
    if (self->fakeScoreTickCountdownLeft <= 0.0f) {
      self->ApplyFakePlayerScoreTickToLeaderboard(true);
      self->BeginNextFakeScoreTickCycle();
    }
    self->fakeScoreTickCountdownLeft = std::max(0.0f, self->fakeScoreTickCountdownLeft - engine::Time::deltaTime);
    co_yield nullptr;
  }
  if (!self) co_return;
  // When the loop ends by itself the handle must be cleared, or StartFakePlayerScoreTicker would
  // take the ticker for running and never start another.
  self->_fakeScoreTickerCoroutine = {};
  self->_fakeScoreTickerRunning = false;
}
