#pragma once
// LeaderboardDataFragment: the saved store behind the leaderboards and the weekly contest. A
// feature store (static cur, set when its asset loads); its record is saved as JSON under the
// store's key, each date beside its 64-bit stamp (the stamp is what Load restores the date from).
//
// This unit holds the contest week mark, the cached weekly-contest reply, the contest calendar
// (weeks start on Monday 00:00 of a UTC+7 clock) and the read-outs the weekly-contest analytics
// events use. The player's own row is the first row whose id is PlayerMindControl's player id.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"
#include "server/ResponseJoinWeeklyRace.h"

class LeaderboardDataFragment : public DataFragment {
 public:
  static constexpr int TIME_SPACE_ONE_WEEK = 604800;

  struct Data {
    ResponseJoinWeeklyRace cachedJoinWeeklyRace;
    /// Start of the current contest week (UTC+7 clock), and its stamp.
    engine::DateTime weeklyLastResetTimePoint;
    int64_t weeklyLastResetTimePointLong = 0;
    VELORIM_FIELDS(Data, cachedJoinWeeklyRace, weeklyLastResetTimePoint, weeklyLastResetTimePointLong)
  };

  static inline engine::Ref<LeaderboardDataFragment> cur;
  Data gameData;
  /// Unscaled engine time at which the weekly panel was last shown.
  double openWeeklyTimePoint = 0.0;

  void OnLoaded() override { cur = this; }
  /// The stored record (ResetData when none is stored or it does not read); dates from stamps.
  void Load() override;
  /// Stamps from dates, then the record.
  void Save() override;
  /// A fresh record whose contest week starts at GetLastBeginOfWeekDateGMT_7().
  void ResetData() override;

  /// Trusted UTC time plus 7 hours.
  static engine::DateTime GetGMT_7_DateTime();
  /// The Monday 00:00 on or before GetGMT_7_DateTime().
  static engine::DateTime GetLastBeginOfWeekDateGMT_7();

  /// (week id, contest group id) of the player's own weekly row, as decimal text; ("", "") when
  /// the group is empty or the player is not in it.
  std::pair<std::string, std::string> GetWeeklyIdAndContestId() const;
  /// (week start, week start + 7 days), "yyyy-MM-dd".
  std::pair<std::string, std::string> GetStartAndEndTime() const;
  /// (the player's own score, cached rank); (-1, -1) when the group is empty or lacks the player.
  std::pair<int32_t, int32_t> GetCurrentScoreAndCurrentRank() const;
  /// The player's contest league from the saved 0-based level: below 500 league 0, below 1000
  /// league 1, else 2.
  static int32_t GetPlayerLeague();
  /// Last week's place (0 = none).
  int32_t GetFinalRank() const { return gameData.cachedJoinWeeklyRace.pRk; }
  void MarkOpenWeeklyTimePoint();
  /// Whole seconds since MarkOpenWeeklyTimePoint (unscaled engine time), rounded half to even.
  int32_t GetWeeklyViewTime() const;

 private:
  const ServerJoinWeeklyRaceItem* OwnWeeklyRow() const;
};
