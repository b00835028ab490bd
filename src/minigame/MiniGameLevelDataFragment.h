#pragma once
// MiniGameLevelDataFragment: the weekly mini-game's saved state (a season of weeks counted from a
// fixed Monday; one level a week). A feature store (static cur, set when its asset loads); its
// record is saved as JSON under the store's key. This unit holds the record, Load / Save /
// ResetData and the week number, which the mini-game analytics events send (plus 1) as "week".
#include <array>
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

class MiniGameLevelDataFragment : public DataFragment {
 public:
  struct Data {
    int32_t lastWeekIndex = -1;
    int32_t levelCompleted = 0;
    engine::ArrayField<bool> prizeClaimStates = engine::ArrayField<bool>(3, false);
    int32_t freePlayLeft = 3;
    int32_t freeResetWeekMark = -1;
    int32_t firstTryIndex = -2710;
    bool isEverFirstPopUp = false;
    bool isBypassLevelCondition = false;
    VELORIM_FIELDS(Data, lastWeekIndex, levelCompleted, prizeClaimStates, freePlayLeft, freeResetWeekMark,
                   firstTryIndex, isEverFirstPopUp, isBypassLevelCondition)
  };

  /// Gifts of a season and free plays of a week.
  static constexpr size_t kPrizeCount = 3;
  static constexpr int32_t kFreePlays = 3;

  static inline engine::Ref<MiniGameLevelDataFragment> cur;
  Data gameData;
  /// Start of week 0 (local time, a Monday) and the season's end.
  const engine::DateTime startDate{2025, 10, 13};
  const engine::DateTime endDate{2025, 11, 17};
  const engine::TimeSpan weekSpan = engine::TimeSpan::FromDays(7);

  void OnLoaded() override { cur = this; }
  /// The stored record, or a fresh one when none is stored (or it does not read). A stored record
  /// with other than three gift flags keeps its first three (missing ones unclaimed), and its free
  /// plays are clamped to 0..3; each repair is logged.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  /// Whole weeks from startDate to the trusted local now: a week ends at Monday 00:00 inclusive,
  /// so that instant still belongs to the week before; 0 before the start; the count goes on past
  /// the season's end.
  int32_t GetCurrentWeekIndex() const;
};
