#pragma once
// DailyRewardDataFragment: the daily reward screen's store (a feature store; static cur, set when
// its asset loads): the start of the prize chain's 12-hour window (beside its 64-bit form, which
// Load restores the date from), the last free gift (seconds from 2020-01-01 on the trusted clock)
// and the four prize flags.
//
// This unit holds the record, its load, save and reset, the two clocks (the free gift every 3 hours,
// the chain's 12-hour window), the chain's order, the amounts in force (GetConfig) and the cloud-copy
// restore (OverrideDate). The claims and the screen belong to CanvasDailyReward.
//
// Load repairs the flag list to exactly four (a longer one becomes four false flags, a shorter one
// is padded with false, logged), then once the trusted clock is valid checks the window once.
// GetConfig: the defaults, except for a purchase-campaign player, whose remote record is used when
// it has both amounts, none negative, and a chain of exactly four (else the defaults, logged).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"
#include "services/ConfigHolder.h"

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

  static constexpr double kFreeWaitSeconds = 10800.0;
  static constexpr double kWindowSeconds = 43200.0;
  /// The free gift is ready; timeLeft the wait left (0 when ready).
  bool CheckIfItsTimeToFree(engine::TimeSpan& timeLeft) const;
  /// The chain's window is over (then every flag is cleared and saved; the window start stays, so
  /// it stays over until prize 0 is claimed anew); timeLeft = 12 h minus the time since its start.
  bool CheckNewDailyDay(engine::TimeSpan& timeLeft);
  void OnNewDayRefresh() { gameData.itemFlags.assign(kItemCount, false); }
  /// The chain's window starts now.
  void PrepareCountDown();
  /// Seconds from 2020-01-01 to the trusted now (the free gift's clock).
  static double NowSeconds();
  bool IsClaimed(int index) const;
  /// Prize i is offered: i is 0 or prize i - 1 is claimed.
  bool CheckValid(int index) const;
  static ConfigHolder::DailyRewardForCampIapConfigData GetConfig();

  /// The cloud copy's window start (64-bit date form) and free-gift time; `flags` replaces the
  /// prize flags only when it holds exactly four. Does not save.
  void OverrideDate(int64_t timeLong, double lastFreeTime, const std::vector<bool>* flags);

 private:
  /// The campaign record text last refused (logged once).
  std::optional<std::string> refusedConfig_;
};
