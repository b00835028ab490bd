/*
 * Keeps a local copy of four leaderboards, refreshes a copy from the server once it has aged, and
 * keeps the player's own row current as levels are won. A prepare asks IsDue, sends its request
 * through the player session and hands the reply to the cache. On the global, country and weekly
 * boards a win also raises a flag, so the next prepare re-sorts the cached rows even when no read
 * is due. CheckWeeklyTime moves the week mark and thereby decides whether the cached weekly reply
 * may still yield a result. What must outlive the run sits in gameData and is written by Save.
 */
#include "server/LeaderboardDataFragment.h"

#include <algorithm>
#include <cmath>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "player/ProfileDataFragment.h"
#include "server/LeaderboardUserInfo.h"
#include "server/PlayerMindControl.h"
#include "services/FirebaseManager.h"

using engine::DateTime;
using engine::Debug;
using engine::Ref;
using engine::Routine;

void LeaderboardDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  const char* owner = "Leaderboard";
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, owner, "baseOpenTime");
  RestoreDateFromTwin(gameData.globalTimePointLong, gameData.globalTimePoint, owner, "globalTimePoint");
  RestoreDateFromTwin(gameData.countryTimePointLong, gameData.countryTimePoint, owner, "countryTimePoint");
  RestoreDateFromTwin(gameData.topMonthTimePointLong, gameData.topMonthTimePoint, owner, "topMonthTimePoint");
  RestoreDateFromTwin(gameData.weeklyTimePointLong, gameData.weeklyTimePoint, owner, "weeklyTimePoint");
  RestoreDateFromTwin(gameData.weeklyLastResetTimePointLong, gameData.weeklyLastResetTimePoint, owner,
                      "weeklyLastResetTimePoint");
  // The week check compares against the trusted clock, so it waits until that clock is valid. The
  // remaining time is not needed here; the call is made for the roll it may perform.
  Timer::ScheduleCondition([] { return UnbiasedTime::IsValidTime(); }, Timer::Task(this, [this] {
                             double timeLeft = 0.0;
                             CheckWeeklyTime(timeLeft);
                           }));
}

void LeaderboardDataFragment::Save() {
  // Each stamp must be refreshed before SaveData, because Load takes the dates from the stamps: a
  // date changed without its stamp would come back with its old value.
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  gameData.globalTimePointLong = gameData.globalTimePoint.ToBinary();
  gameData.countryTimePointLong = gameData.countryTimePoint.ToBinary();
  gameData.topMonthTimePointLong = gameData.topMonthTimePoint.ToBinary();
  gameData.weeklyTimePointLong = gameData.weeklyTimePoint.ToBinary();
  gameData.weeklyLastResetTimePointLong = gameData.weeklyLastResetTimePoint.ToBinary();
  SaveData(gameData, key);
}

void LeaderboardDataFragment::ResetData() {
  gameData = Data();
  // The base time lies far more than 600 s back, so the first prepare of each board after a reset
  // finds it due.
  gameData.baseOpenTime = BaseTime();
  gameData.globalTimePoint = gameData.countryTimePoint = BaseTime();
  gameData.topMonthTimePoint = gameData.weeklyTimePoint = BaseTime();
  // The week mark starts at the current Monday and not at the base time, so a fresh record does
  // not begin with a roll.
  gameData.weeklyLastResetTimePoint = GetLastBeginOfWeekDateGMT_7();
  gameData.baseOpenTimeLong = gameData.globalTimePointLong = gameData.countryTimePointLong = BaseTime().ToBinary();
  gameData.topMonthTimePointLong = gameData.weeklyTimePointLong = BaseTime().ToBinary();
  gameData.weeklyLastResetTimePointLong = gameData.weeklyLastResetTimePoint.ToBinary();
}

// ---- boards ----

bool LeaderboardDataFragment::IsLeaderboardUnlock() {
  // Level 38 stays locked and 39, the 40th level counted from one, is the first that passes.
  // Without a level store the boards stay locked.
  return LevelDataFragment::cur && LevelDataFragment::cur->gameData.level > LEADERBOARD_UNLOCK_LEVEL - 1;
}

// Asking has a side effect: a true answer moves the time point to now, before any reply exists. A
// second prepare started while the first is still reading therefore finds the board not due and
// sends nothing. Exactly 600 s is not yet due. A read that fails must put the time point back,
// which Read does.
bool LeaderboardDataFragment::IsDue(DateTime& timePoint) {
  const DateTime now = UnbiasedTime::TrueDateTime();
  if ((now - timePoint).TotalSeconds() <= TIME_TO_RENEW) return false;
  timePoint = now;
  return true;
}

void LeaderboardDataFragment::OnPlayerWin() {
  IsNeedToResortGlobal = IsNeedToResortCountry = IsNeedToResortTopMonth = IsNeedToResortWeekly = true;
}

// Fields whose store or session is absent keep their defaults. The score is the saved level plus
// one, so a saved level of 39 gives 40. The row's time is not filled in here.
ServerLeaderboardProfileData LeaderboardDataFragment::GetLocalPlayerData() {
  ServerLeaderboardProfileData row;
  if (PlayerMindControl::cur) {
    row.id = PlayerMindControl::cur->PlayerId();
    row.cc = PlayerMindControl::cur->CountryCode();
  }
  if (ProfileDataFragment::cur) row.name = ProfileDataFragment::cur->gameData.userName;
  LeaderboardUserInfo info;
  info.Fetch();
  row.info = info.ToJson();
  row.ava = 0;
  row.sc = (LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0) + 1;
  return row;
}

void LeaderboardDataFragment::FetchLocalPlayerDataToCache(ResponseReadLeaderboardData& data) {
  if (!PlayerMindControl::cur) return;
  const std::string& id = PlayerMindControl::cur->PlayerId();
  for (auto& row : data.arr) {
    if (row.id != id) continue;
    // The row built on the device carries no time of its own, so the server's value is put back
    // after the replacement. A player who is not on the board is not added.
    const int64_t time = row.time;
    row = GetLocalPlayerData();
    row.time = time;
    return;
  }
}

namespace {

// Lifts the player's row above every row of equal score; the 1-based position of the player's
// (last) row, 0 when absent.
int32_t LiftOwnRow(std::vector<ServerJoinWeeklyRaceItem>& rows, const std::string& id) {
  // Walks from the last row to the second, carrying the own row up one place per step while the
  // score above is equal. With scores 9, 7, 7, 7 and the own row last, it moves to index 2, then
  // 1, and stops below the 9: rank 2. Equal scores must be adjacent, so the rows have to be in
  // score order already. With no rows or one, the loop body does not run.
  for (size_t i = rows.size(); i-- > 1;)
    if (rows[i].id == id && rows[i - 1].sc == rows[i].sc) std::swap(rows[i], rows[i - 1]);
  int32_t rank = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == id) rank = static_cast<int32_t>(i + 1);
  return rank;
}

template <class Row>
void SortByScore(std::vector<Row>& rows) {
  // The sort is stable, so rows of equal score keep the order they had. A fresh tie alone does not
  // move the player up; on the weekly board LiftOwnRow does that afterwards.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.sc > b.sc; });
}

template <class Row>
void DropRowsBeyond(std::vector<Row>& rows, size_t limit, const char* board) {
  // Cuts from the end in the order received, without sorting first, so the rows kept are the
  // leading ones of the reply.
  if (rows.size() <= limit) return;
  Debug::LogWarningFormat("Leaderboard reply: {} rows of the {} board, {} kept", rows.size(), board, limit);
  rows.resize(limit);
}

}  // namespace

void LeaderboardDataFragment::MoveWeeklyPlayerToHighest() {
  const std::string id = PlayerMindControl::cur ? PlayerMindControl::cur->PlayerId() : std::string();
  auto& race = gameData.cachedJoinWeeklyRace;
  // The ranks are recomputed from the row positions and replace the values the reply brought. 0
  // means the player is not in that group.
  race.rk = LiftOwnRow(race.arr, id);
  race.pRk = LiftOwnRow(race.pArr, id);
}

int32_t LeaderboardDataFragment::GetPlayerLeague() {
  // With no level store the level counts as 0, which gives league 0. The bounds belong to the
  // upper league: 499 gives 0, 500 gives 1 and 1000 gives 2.
  const int level = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
  if (level < 500) return 0;
  if (level < 1000) return 1;
  return 2;
}

// The four prepares share one shape: read when due (a read that cannot go out counts as failed),
// then the board's own re-sort step.
struct LeaderboardPrepare {
  using Self = Ref<LeaderboardDataFragment>;
  static void Show(const Ref<engine::GameObject>& loading, bool on) {
    if (loading) loading->SetActive(on);
  }

  // Sends one request, waits for it and routes the result to take or to the failure path. The
  // parameters are taken by value because a coroutine keeps its own copies across the suspension,
  // while references could dangle.
  template <class Result>
  static Routine Read(Self self, Ref<engine::GameObject> loading, DateTime LeaderboardDataFragment::Data::*timePoint,
                      std::function<Routine(PlayerMindControl&, PlayerMindControl::Done<Result>)> send,
                      std::function<void(LeaderboardDataFragment&, Result)> take,
                      LeaderboardDataFragment::Callback onSmtChange, LeaderboardDataFragment::Callback onLoadFail) {
    Show(loading, true);
    // Two layers tell three cases apart: the outer optional is empty when no callback ran, the
    // inner one when the callback reported failure, and both are filled when there is data. Shared
    // ownership keeps the slot alive for the callback independently of this routine's frame.
    auto outcome = std::make_shared<std::optional<std::optional<Result>>>();
    PlayerMindControl* session = PlayerMindControl::cur.get();
    if (session && session->IsSaveInThisSession()) {
      Routine read = send(*session, [outcome](std::optional<Result> r) { *outcome = std::move(r); });
      co_await std::move(read);
    }
    Show(loading, false);
    // The store may have gone during the wait. The loading object is hidden before this test, so
    // it does not stay on screen in that case.
    if (!self) co_return;
    // The cache is filled before onSmtChange runs, so the callback already sees the new rows.
    if (outcome->has_value() && outcome->value().has_value()) {
      take(*self, std::move(*outcome->value()));
      if (onSmtChange) onSmtChange();
    } else {
      if (!outcome->has_value()) Debug::Log("Leaderboard: no server session, the board is not read");
      (self->gameData.*timePoint) = LeaderboardDataFragment::BaseTime();
      if (onLoadFail) onLoadFail();
    }
  }

  // Serves both the global and the country board; the flag picks the time point, cache and re-sort
  // flag, which must all belong to the same board.
  static Routine Board(Self self, bool global, Ref<engine::GameObject> loading,
                       LeaderboardDataFragment::Callback onSmtChange, LeaderboardDataFragment::Callback onLoadFail) {
    if (!self) co_return;
    auto timePoint =
        global ? &LeaderboardDataFragment::Data::globalTimePoint : &LeaderboardDataFragment::Data::countryTimePoint;
    if (global ? self->IsNeedToRenewGlobalData() : self->IsNeedToRenewCountryData()) {
      Routine read = Read<ResponseReadLeaderboardData>(
          self, loading, timePoint,
          [global](PlayerMindControl& s, PlayerMindControl::Done<ResponseReadLeaderboardData> done) {
            return s.TryReadLeaderboard(global, static_cast<int32_t>(LeaderboardDataFragment::kBoardRows),
                                        std::move(done));
          },
          [global](LeaderboardDataFragment& store, ResponseReadLeaderboardData data) {
            DropRowsBeyond(data.arr, LeaderboardDataFragment::kBoardRows, global ? "global" : "country");
            (global ? store.gameData.cachedGlobalData : store.gameData.cachedCountryData) = std::move(data);
            (global ? store.IsNeedToResortGlobal : store.IsNeedToResortCountry) = false;
          },
          onSmtChange, onLoadFail);
      co_await std::move(read);
    }
    if (!self) co_return;
    // A successful read has just cleared this flag, so the routine ends here and onSmtChange is
    // not called twice. After a failed read the flag keeps its value, and the old cache is still
    // re-sorted for a recent win.
    bool& resort = global ? self->IsNeedToResortGlobal : self->IsNeedToResortCountry;
    if (!resort) co_return;
    resort = false;
    auto& cache = global ? self->gameData.cachedGlobalData : self->gameData.cachedCountryData;
    // The own row must receive its new score before the sort, or it would be placed by the old
    // one.
    LeaderboardDataFragment::FetchLocalPlayerDataToCache(cache);
    SortByScore(cache.arr);
    if (onSmtChange) onSmtChange();
  }

  static Routine TopMonth(Self self, Ref<engine::GameObject> loading, LeaderboardDataFragment::Callback onSmtChange,
                          LeaderboardDataFragment::Callback onLoadFail) {
    // This board has no re-sort step, so nothing happens at all while the copy is recent.
    if (!self || !self->IsNeedToRenewTopMonthData()) co_return;
    Routine read = Read<ResponseTopMonthData>(
        self, loading, &LeaderboardDataFragment::Data::topMonthTimePoint,
        [](PlayerMindControl& s, PlayerMindControl::Done<ResponseTopMonthData> done) {
          return s.TryLoadTopMonth(std::move(done));
        },
        [](LeaderboardDataFragment& store, ResponseTopMonthData data) {
          DropRowsBeyond(data.arr, LeaderboardDataFragment::kBoardRows, "top-month");
          // Surplus months go first, then each month that remains is cut to the row limit.
          DropRowsBeyond(data.h, LeaderboardDataFragment::kTopMonthHistory, "earlier months");
          for (auto& month : data.h) DropRowsBeyond(month, LeaderboardDataFragment::kBoardRows, "earlier month");
          store.gameData.cachedTopMonthData = std::move(data);
        },
        onSmtChange, onLoadFail);
    co_await std::move(read);
  }

  static Routine Weekly(Self self, Ref<engine::GameObject> loading, LeaderboardDataFragment::Callback onSmtChange,
                        LeaderboardDataFragment::Callback onLoadFail) {
    if (!self) co_return;
    if (self->IsNeedToRenewWeeklyData()) {
      Routine read = Read<ResponseJoinWeeklyRace>(
          self, loading, &LeaderboardDataFragment::Data::weeklyTimePoint,
          [](PlayerMindControl& s, PlayerMindControl::Done<ResponseJoinWeeklyRace> done) {
            return s.TryJoinWeeklyRace(std::move(done));
          },
          [](LeaderboardDataFragment& store, ResponseJoinWeeklyRace data) {
            store.gameData.cachedJoinWeeklyRace = std::move(data);
            // Set together with the new cache: from here on pArr describes the week before the
            // current mark, so IsLastWeekResultPending may consider it.
            store.gameData.isWeeklyReplyBeforeRoll = false;
            store.MoveWeeklyPlayerToHighest();
            store.IsNeedToResortWeekly = false;
          },
          onSmtChange, onLoadFail);
      co_await std::move(read);
    }
    if (!self || !self->IsNeedToResortWeekly) co_return;
    self->IsNeedToResortWeekly = false;
    // Sort first, then lift, since lifting relies on score order. If the own row goes from 6 to 7
    // below a rival with 7, the sort leaves it second and the lift makes it first.
    SortByScore(self->gameData.cachedJoinWeeklyRace.arr);
    self->MoveWeeklyPlayerToHighest();
    if (onSmtChange) onSmtChange();
  }
};

Routine LeaderboardDataFragment::PrepareGlobalLeaderboardData(Ref<engine::GameObject> loadingObject,
                                                              Callback onSmtChange, Callback onLoadFail) {
  return LeaderboardPrepare::Board(Ref<LeaderboardDataFragment>(this), true, loadingObject, std::move(onSmtChange),
                                   std::move(onLoadFail));
}

Routine LeaderboardDataFragment::PrepareCountryLeaderboardData(Ref<engine::GameObject> loadingObject,
                                                               Callback onSmtChange, Callback onLoadFail) {
  return LeaderboardPrepare::Board(Ref<LeaderboardDataFragment>(this), false, loadingObject, std::move(onSmtChange),
                                   std::move(onLoadFail));
}

Routine LeaderboardDataFragment::PrepareTopMonthLeaderboardData(Ref<engine::GameObject> loadingObject,
                                                                Callback onSmtChange, Callback onLoadFail) {
  return LeaderboardPrepare::TopMonth(Ref<LeaderboardDataFragment>(this), loadingObject, std::move(onSmtChange),
                                      std::move(onLoadFail));
}

Routine LeaderboardDataFragment::PrepareWeeklyLeaderboardData(Ref<engine::GameObject> loadingObject,
                                                              Callback onSmtChange, Callback onLoadFail) {
  return LeaderboardPrepare::Weekly(Ref<LeaderboardDataFragment>(this), loadingObject, std::move(onSmtChange),
                                    std::move(onLoadFail));
}

// ---- points ----

void LeaderboardDataFragment::StashTopMonthScore(int32_t score) {
  gameData.stashTopMonthScore += score;
  Debug::Log("TOP MONTH STASHED");
  // Saving at once lets the stashed points survive the end of the run.
  Save();
}

void LeaderboardDataFragment::StashWeeklyScore(int32_t score) {
  gameData.stashWeeklyScore += score;
  Debug::Log("WEEKLY STASHED");
  Save();
}

void LeaderboardDataFragment::ReleaseStashedTopMonthScore() {
  gameData.stashTopMonthScore = 0;
  Save();
}

void LeaderboardDataFragment::ReleaseStashedWeeklyScore() {
  gameData.stashWeeklyScore = 0;
  Save();
}

void LeaderboardDataFragment::AddWeeklyScoreToCached(int32_t) {
  if (!PlayerMindControl::cur) return;
  const std::string& id = PlayerMindControl::cur->PlayerId();
  for (auto& row : gameData.cachedJoinWeeklyRace.arr) {
    if (row.id != id) continue;
    // Adds one whatever level is passed. Order and rank stay as they were until a weekly prepare
    // acts on the flag that OnPlayerWin raises.
    ++row.sc;
    return;
  }
}

void LeaderboardDataFragment::OnLevelWon(int32_t level) {
  if (PlayerMindControl::cur) {
    PlayerMindControl::cur->TryPushTopMonth(level);
    PlayerMindControl::cur->TryPushWeeklyScore(level);
  }
  AddWeeklyScoreToCached(level);
  OnPlayerWin();
  if (FirebaseManager::Ins) FirebaseManager::Ins->weekly_contest_progress();
}

// ---- calendar ----

DateTime LeaderboardDataFragment::GetGMT_7_DateTime() { return UnbiasedTime::TrueUtcDateTime().AddHours(7); }

// Works on the shifted clock: Sunday 18:00 UTC is already Monday 01:00 there, so that Monday is
// returned.
DateTime LeaderboardDataFragment::GetLastBeginOfWeekDateGMT_7() {
  DateTime now = GetGMT_7_DateTime();
  // Days back to Monday: Sunday 6, Monday 0, Tuesday 1, ... Saturday 5.
  int back = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
  // Date() drops the time of day, so the result is midnight. For a Wednesday, (3 + 6) % 7 steps
  // back 2 days.
  return now.Date().AddDays(-back);
}

bool LeaderboardDataFragment::CheckWeeklyTime(double& timeLeft) {
  timeLeft = 0.0;
  if (!UnbiasedTime::IsValidTime()) return false;
  double elapsed = (GetGMT_7_DateTime() - gameData.weeklyLastResetTimePoint).TotalSeconds();
  bool rolled = false;
  for (;;) {
    timeLeft = TIME_SPACE_ONE_WEEK - elapsed;
    if (elapsed < TIME_SPACE_ONE_WEEK) break;
    // Only whole weeks are added, which keeps the mark on Monday 00:00. At 16.5 days elapsed, days
    // is 16 and the mark moves by 14; 2.5 days remain elapsed and timeLeft becomes 388800 s. An
    // elapsed time of exactly one week rolls too.
    const int days = static_cast<int>(elapsed / 86400.0);
    gameData.weeklyLastResetTimePoint = gameData.weeklyLastResetTimePoint.AddDays(days - days % 7);
    elapsed = (GetGMT_7_DateTime() - gameData.weeklyLastResetTimePoint).TotalSeconds();
    rolled = true;
  }
  if (!rolled) return false;
  // Several missed weeks count as one roll. The claim is reopened, but the cached reply is marked
  // old so that its previous-week rows are not taken for the week just ended. Saving keeps the
  // flags and the moved mark consistent after a restart.
  gameData.isClaimWeekly = false;
  gameData.isWeeklyReplyBeforeRoll = true;
  NullifyTimePointWeekly();
  Save();
  return true;
}

// The pointer refers into the cached vector, so it must not be kept once the reply is replaced.
const ServerJoinWeeklyRaceItem* LeaderboardDataFragment::OwnLastWeekRow() const {
  if (!PlayerMindControl::cur) return nullptr;
  const std::string& id = PlayerMindControl::cur->PlayerId();
  for (const auto& row : gameData.cachedJoinWeeklyRace.pArr)
    if (row.id == id) return &row;
  return nullptr;
}

bool LeaderboardDataFragment::IsLastWeekResultPending() const {
  if (gameData.isClaimWeekly || gameData.isWeeklyReplyBeforeRoll || gameData.cachedJoinWeeklyRace.pRk <= 0)
    return false;
  const auto* row = OwnLastWeekRow();
  // The week id guards against paying twice: a roll clears isClaimWeekly, yet a later reply may
  // still carry a week that was already paid.
  return row && row->wk != gameData.lastPaidWeek;
}

void LeaderboardDataFragment::MarkLastWeekPaid() {
  // Without an own row there is no week id to record, but the claim is still closed below.
  if (const auto* row = OwnLastWeekRow()) gameData.lastPaidWeek = row->wk;
  gameData.isClaimWeekly = true;
  Save();
}

// ---- analytics read-outs ----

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
  // The end date is the following Monday, the day on which the next week starts.
  return {start.ToString("yyyy-MM-dd"), start.AddDays(7).ToString("yyyy-MM-dd")};
}

std::pair<int32_t, int32_t> LeaderboardDataFragment::GetCurrentScoreAndCurrentRank() const {
  const auto* row = OwnWeeklyRow();
  if (!row) return {-1, -1};
  // The score includes wins added to the cache, while the rank dates from the last
  // MoveWeeklyPlayerToHighest.
  return {row->sc, gameData.cachedJoinWeeklyRace.rk};
}

void LeaderboardDataFragment::MarkOpenWeeklyTimePoint() { openWeeklyTimePoint = engine::Time::unscaledTime; }

int32_t LeaderboardDataFragment::GetWeeklyViewTime() const {
  // Under the default rounding mode 2.5 s gives 2 and 3.5 s gives 4.
  return static_cast<int32_t>(std::nearbyint(engine::Time::unscaledTime - openWeeklyTimePoint));
}

void LeaderboardDataFragment::TestNull() const {
  Debug::Log("DATA NULL false");
  Debug::Log("CUR DATA NULL " + std::to_string(gameData.cachedTopMonthData.h.size()));
}
