#pragma once
// DailyRewardDataFragment: the daily reward screen's store (a feature store; static cur, set when
// its asset loads): the start of the prize chain's 12-hour window (beside its 64-bit form, which
// Load restores the date from), the last free gift (seconds from 2020-01-01 on the trusted clock)
// and the four prize flags.
//
// This unit holds the record, its load, save and reset, and the cloud-copy restore (OverrideDate).
// The gifts, their clocks and the screen belong to the daily reward screen.
#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

class DailyRewardDataFragment : public DataFragment {
 public:
  static constexpr int kItemCount = 4;

  struct Data {
    /// Start of the chain's window (far future: no window runs), and its 64-bit form.
    engine::DateTime baseOpenTime{2222, 1, 1};
    int64_t baseOpenTimeLong = engine::DateTime(2222, 1, 1).ToBinary();
    double lastFreeTime = 0.0;
    /// Prize i of the chain claimed (ResetData gives four false flags; the constructor none).
    engine::ArrayField<bool> itemFlags;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, lastFreeTime, itemFlags)
  };

  static inline engine::Ref<DailyRewardDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  /// The stored record (or ResetData); the date from its twin; more than four flags become four
  /// false flags.
  void Load() override;
  void Save() override;
  void ResetData() override;

  /// The cloud copy's window start (64-bit date form) and free-gift time; `flags` replaces the
  /// prize flags only when it holds exactly four. Does not save.
  void OverrideDate(int64_t timeLong, double lastFreeTime, const std::vector<bool>* flags);
};
