#pragma once
// SpinDataFragment: the lucky spin's saved store. Passed levels fill a meter towards the next free
// spin; the ad spin comes back 12 hours after it was used. A feature store (static cur, set when
// its asset loads). This unit holds the saved record, its load, save and reset, the passed-level
// counter the level progression steps at every level up, the meter's requirement, the ad spin's
// 12-hour wait and the prize pick; the wheel and its granting live with the wheel (CanvasSpin).
//
// Saved record, in field order: the ad spin's last use with its 64-bit twin (the twin is set from
// the date before every save and is the copy trusted on load; a twin that is not a date keeps the
// date read from the text, logged), the levels passed since the last free spin, the free spins
// taken, and whether the ad spin is available.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

class SpinDataFragment : public DataFragment {
 public:
  struct Data {
    engine::DateTime baseOpenTime{2022, 1, 1};
    int64_t baseOpenTimeLong = engine::DateTime(2022, 1, 1).ToBinary();
    int32_t levelPassedNum = 0;
    int32_t spinRank = 0;
    bool isAdsAble = true;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, levelPassedNum, spinRank, isAdsAble)
  };

  static inline engine::Ref<SpinDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  /// The stored record (a fresh one when none), then the date rebuilt from its twin.
  void Load() override;
  /// The twin set from the date, then the record written under the key.
  void Save() override;
  void ResetData() override { gameData = Data(); }

  /// One more level passed towards the next free spin (the count stops at the largest int32, so a
  /// corrupt record never overflows it).
  void PassedLevel();

  static constexpr double kAdsWaitSeconds = 43200.0;
  /// 5 before the first free spin, 10 after.
  int32_t GetRequiredPassedLevel() const { return gameData.spinRank == 0 ? 5 : 10; }
  /// A free spin taken: the meter empties (levels past the requirement are not kept), spinRank
  /// rises, the record is saved and the home badge refreshes.
  void ConsumePassedLevel();
  /// False for a purchase-campaign player while the remote flag for their rewarded buttons is off;
  /// otherwise the saved flag.
  bool IsAdsAble() const;
  /// The ad spin's wait starts now (trusted clock).
  void MarkTime();
  /// While the trusted clock is not valid: left 0, false. Else left = 12 h minus the time since the
  /// ad spin's use; once that is over the ad spin is available again (saved) and the result true.
  bool CheckNewTimeSegment(engine::TimeSpan& timeLeft);
  /// The prize index for a draw r in 0..99: below 40 prize 0, below 60 prize 4, below 80 prize 1,
  /// below 90 prize 3, else prize 5; before the first free spin always prize 4.
  int GetPossiblityIndex(int r) const;
  /// The same with r drawn uniformly from 0..99.
  int GetPossiblityIndex() const;
};
