#pragma once
// LeaderboardDataFragment: the saved store behind the leaderboards and the weekly contest. A
// feature store (static cur, set when its asset loads); its record is saved as JSON under the
// store's key, each date beside its 64-bit stamp (the stamp is what Load restores the date from).
//
// Boards: the last reply of each of the four boards (global, country, top month, weekly contest)
// is kept with the time it was read; a prepare reads a board again only when its copy is more
// than 600 s old (trusted local clock). A read that cannot go out (no server session) or fails
// leaves the cache as it was, resets the board's time point, hides the loading object and runs
// onLoadFail. Rows beyond kBoardRows and months beyond kTopMonthHistory of a reply are dropped
// (logged).
//
// Points: every won level from the 40th on is one top-month and one weekly point. Points the
// server has not received wait in the stash. A push takes the whole stash into its request and
// keeps it, with the request's Idempotency-Key, as the points in flight (saved); a good reply
// clears them, a failed one gives them back to the stash. Points in flight left by an earlier run
// are sent again, under the same key, before anything else: every point counts once.
//
// Calendar: contest weeks start on Monday 00:00 of a UTC+7 clock. A week roll clears the claim,
// makes the weekly board due and marks the cached reply as older than the roll: last week's
// result is offered only from a reply read after it, and never for a week already paid
// (lastPaidWeek). The player's own row is the first row whose id is PlayerMindControl's id.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Core.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"
#include "server/ResponseJoinWeeklyRace.h"
#include "server/ResponseReadLeaderboardData.h"
#include "server/ResponseTopMonthData.h"

class LeaderboardDataFragment : public DataFragment {
 public:
  static constexpr double TIME_TO_RENEW = 600.0;
  static constexpr int LEADERBOARD_UNLOCK_LEVEL = 39;
  static constexpr int TIME_SPACE_ONE_WEEK = 604800;
  static constexpr int TIME_SPACE_ONE_MINUTE = 60;
  /// Rows a board screen holds; a reply's rows beyond are dropped.
  static constexpr size_t kBoardRows = 100;
  /// Earlier months the top-month screen holds; a reply's months beyond are dropped.
  static constexpr size_t kTopMonthHistory = 12;

  /// Points not yet acknowledged by the server, and the key their request travels under.
  struct InFlight {
    int32_t score = 0;
    std::string key;
    VELORIM_FIELDS(InFlight, score, key)
  };

  struct Data {
    engine::DateTime baseOpenTime;
    int64_t baseOpenTimeLong = 0;
    engine::DateTime globalTimePoint, countryTimePoint, topMonthTimePoint, weeklyTimePoint;
    int64_t globalTimePointLong = 0, countryTimePointLong = 0, topMonthTimePointLong = 0, weeklyTimePointLong = 0;
    ResponseReadLeaderboardData cachedGlobalData;
    ResponseReadLeaderboardData cachedCountryData;
    int32_t stashTopMonthScore = 0;
    ResponseTopMonthData cachedTopMonthData;
    int32_t stashWeeklyScore = 0;
    ResponseJoinWeeklyRace cachedJoinWeeklyRace;
    /// Last week's result has been dealt with (claimed, acknowledged, or there was none).
    bool isClaimWeekly = false;
    bool isJoinWeekly = false;
    /// Start of the current contest week (UTC+7 clock), and its stamp.
    engine::DateTime weeklyLastResetTimePoint;
    int64_t weeklyLastResetTimePointLong = 0;
    bool isNeedToFireStartWeeklyFirebaseEvent = false;
    InFlight topMonthInFlight;
    InFlight weeklyInFlight;
    /// The cached weekly reply was read before the last week roll.
    bool isWeeklyReplyBeforeRoll = false;
    /// Week id (wk) of the last weekly result paid; -1 for none.
    int32_t lastPaidWeek = -1;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, globalTimePoint, countryTimePoint, topMonthTimePoint,
                   weeklyTimePoint, globalTimePointLong, countryTimePointLong, topMonthTimePointLong,
                   weeklyTimePointLong, cachedGlobalData, cachedCountryData, stashTopMonthScore, cachedTopMonthData,
                   stashWeeklyScore, cachedJoinWeeklyRace, isClaimWeekly, isJoinWeekly, weeklyLastResetTimePoint,
                   weeklyLastResetTimePointLong, isNeedToFireStartWeeklyFirebaseEvent, topMonthInFlight, weeklyInFlight,
                   isWeeklyReplyBeforeRoll, lastPaidWeek)
  };

  using Callback = std::function<void()>;

  static inline engine::Ref<LeaderboardDataFragment> cur;
  Data gameData;
  bool IsNeedToResortGlobal = false, IsNeedToResortCountry = false, IsNeedToResortTopMonth = false,
       IsNeedToResortWeekly = false;
  /// A push of the kind is waiting for its reply (this run only).
  bool topMonthPushActive = false, weeklyPushActive = false;
  /// Unscaled engine time at which the weekly panel was last shown.
  double openWeeklyTimePoint = 0.0;

  void OnLoaded() override { cur = this; }
  /// The stored record (ResetData when none is stored or it does not read); dates from stamps;
  /// then, once the trusted clock is valid (polled per frame), CheckWeeklyTime.
  void Load() override;
  /// Stamps from dates, then the record.
  void Save() override;
  /// A fresh record: time points at 2022-01-01, the week at GetLastBeginOfWeekDateGMT_7().
  void ResetData() override;

  // ---- boards ----
  /// The saved 0-based level is above 38 (the 40th level on).
  static bool IsLeaderboardUnlock();
  engine::Routine PrepareGlobalLeaderboardData(engine::Ref<engine::GameObject> loadingObject, Callback onSmtChange,
                                               Callback onLoadFail);
  engine::Routine PrepareCountryLeaderboardData(engine::Ref<engine::GameObject> loadingObject, Callback onSmtChange,
                                                Callback onLoadFail);
  engine::Routine PrepareTopMonthLeaderboardData(engine::Ref<engine::GameObject> loadingObject, Callback onSmtChange,
                                                 Callback onLoadFail);
  engine::Routine PrepareWeeklyLeaderboardData(engine::Ref<engine::GameObject> loadingObject, Callback onSmtChange,
                                               Callback onLoadFail);
  /// More than 600 s since the board's time point; when true the time point is set to now.
  bool IsNeedToRenewGlobalData() { return IsDue(gameData.globalTimePoint); }
  bool IsNeedToRenewCountryData() { return IsDue(gameData.countryTimePoint); }
  bool IsNeedToRenewTopMonthData() { return IsDue(gameData.topMonthTimePoint); }
  bool IsNeedToRenewWeeklyData() { return IsDue(gameData.weeklyTimePoint); }
  void NullifyTimePointGlobal() { gameData.globalTimePoint = BaseTime(); }
  void NullifyTimePointCountry() { gameData.countryTimePoint = BaseTime(); }
  void NullifyTimePointTopMonth() { gameData.topMonthTimePoint = BaseTime(); }
  void NullifyTimePointWeekly() { gameData.weeklyTimePoint = BaseTime(); }
  /// Sets the four re-sort flags (the won level calls it: the own row follows the win).
  void OnPlayerWin();
  /// The player's own board row built on the device (sc = saved 0-based level + 1).
  static ServerLeaderboardProfileData GetLocalPlayerData();
  /// Replaces the first own row of data.arr by GetLocalPlayerData(), keeping its time.
  static void FetchLocalPlayerDataToCache(ResponseReadLeaderboardData& data);
  /// Lifts the own row above rows of equal score in arr and pArr; rk and pRk from the positions.
  void MoveWeeklyPlayerToHighest();
  /// The player's contest league from the saved 0-based level: below 500 league 0, below 1000
  /// league 1, else 2.
  static int32_t GetPlayerLeague();

  // ---- points ----
  static int32_t GetTopMonthScore(int32_t) { return 1; }
  static int32_t GetWeeklyScore(int32_t) { return 1; }
  int32_t GetStashedTopMonthScore() const { return gameData.stashTopMonthScore; }
  int32_t GetStashedWeeklyScore() const { return gameData.stashWeeklyScore; }
  /// Adds score to the stash and saves ("TOP MONTH STASHED" / "WEEKLY STASHED"). No point is ever
  /// dropped, however close together the wins.
  void StashTopMonthScore(int32_t score);
  void StashWeeklyScore(int32_t score);
  void ReleaseStashedTopMonthScore();
  void ReleaseStashedWeeklyScore();
  /// +1 to the own row's sc in the cached weekly group (when the player is in it).
  void AddWeeklyScoreToCached(int32_t level);
  /// The won-level step (from the 40th level): both pushes, the cached own weekly row, the
  /// re-sort flags, then the "weekly_contest_progress" event.
  void OnLevelWon(int32_t level);

  // ---- calendar ----
  /// Trusted UTC time plus 7 hours.
  static engine::DateTime GetGMT_7_DateTime();
  /// The Monday 00:00 on or before GetGMT_7_DateTime().
  static engine::DateTime GetLastBeginOfWeekDateGMT_7();
  /// Moves the week mark forward in whole weeks; timeLeft = seconds to the next roll (0 while the
  /// trusted clock is not valid). True after a roll (claim cleared, board due, store saved).
  bool CheckWeeklyTime(double& timeLeft);
  /// Last week's result may be offered: a reply read after the last roll places the player in
  /// last week's group, and that week has not been paid.
  bool IsLastWeekResultPending() const;
  /// Records last week's result as paid (its week id is kept) and the claim as dealt with.
  void MarkLastWeekPaid();

  // ---- analytics read-outs ----
  /// (week id, contest group id) of the player's own weekly row, as decimal text; ("", "") when
  /// the group is empty or the player is not in it.
  std::pair<std::string, std::string> GetWeeklyIdAndContestId() const;
  /// (week start, week start + 7 days), "yyyy-MM-dd".
  std::pair<std::string, std::string> GetStartAndEndTime() const;
  /// (the player's own score, cached rank); (-1, -1) when the group is empty or lacks the player.
  std::pair<int32_t, int32_t> GetCurrentScoreAndCurrentRank() const;
  /// Last week's place (0 = none).
  int32_t GetFinalRank() const { return gameData.cachedJoinWeeklyRace.pRk; }
  void MarkOpenWeeklyTimePoint();
  /// Whole seconds since MarkOpenWeeklyTimePoint (unscaled engine time), rounded half to even.
  int32_t GetWeeklyViewTime() const;
  /// Diagnostic: logs whether the top-month history is missing and its count.
  void TestNull() const;

  static engine::DateTime BaseTime() { return engine::DateTime(2022, 1, 1); }

 private:
  friend struct LeaderboardPrepare;
  static bool IsDue(engine::DateTime& timePoint);
  const ServerJoinWeeklyRaceItem* OwnWeeklyRow() const;
  const ServerJoinWeeklyRaceItem* OwnLastWeekRow() const;
};
