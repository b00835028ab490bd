#pragma once
// VipPassDataFragment: the VIP passes of 3, 7 and 15 days. A running pass blocks banner and
// interstitial ads (IsBlockAds), gives a daily gold claim and unlocks extra park slots. Passes run
// independently; a purchase restarts its pass from the purchase time (remaining time is not added).
//
// - Times are the trusted clock's local now (UnbiasedTime::TrueDateTime). A trusted clock earlier
//   than a purchase time counts as active, with more than the full length left.
// - The saved active flags and IsBlockAds change only when a pass is checked (CheckVip_*: by a
//   purchase, or by a shop box that shows the pass). IsBlockAds is false until the first check.
// - The VIP day starts at baseOpenTime (the root date at first), advanced in whole days by
//   CheckNewDay, which clears the three daily-claimed flags when it moves.
// - Saved record: every date with its 64-bit twin. Save writes the twins from the dates; Load
//   rebuilds the dates from the twins (a twin that is not a date keeps the date read from the
//   text, logged). A missing or unreadable record gives the reset record. Once the trusted clock
//   is valid after a load, CheckNewDay runs once, then every pass is checked
//   (CheckGrandAdsStatePrime) and the banner is re-checked, so a running pass blocks ads from
//   the start.
// - ClaimDaily_*: the pass's claimed flag and 125 gold at once ("VIP_DAILY_3", "_7", "_15") with
//   the top bar's gold effect after 0.76 s. Neither the flag nor the pass is tested: the shop box
//   offers the claim only when it is allowed.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "framework/Variables.h"
#include "player/DataFragment.h"

class VipPassDataFragment : public DataFragment {
 public:
  static constexpr int TIME_SPACE_3_DAY = 259200;
  static constexpr int TIME_SPACE_7_DAY = 604800;
  static constexpr int TIME_SPACE_15_DAY = 1296000;
  /// Gold of one daily claim.
  static constexpr int VIP_TICKET_NUM = 125;

  struct Data {
    bool isVip_3_Active = false;
    bool isVip_7_Active = false;
    bool isVip_15_Active = false;
    bool isVip_3_DailyClaimed = false;
    bool isVip_7_DailyClaimed = false;
    bool isVip_15_DailyClaimed = false;
    engine::DateTime baseOpenTime = Variables::rootDate;
    int64_t baseOpenTimeLong = Variables::rootDate.ToBinary();
    engine::DateTime baseOpenTime_3 = Variables::rootDate;
    int64_t baseOpenTimeLong_3 = Variables::rootDate.ToBinary();
    engine::DateTime baseOpenTime_7 = Variables::rootDate;
    int64_t baseOpenTimeLong_7 = Variables::rootDate.ToBinary();
    engine::DateTime baseOpenTime_15 = Variables::rootDate;
    int64_t baseOpenTimeLong_15 = Variables::rootDate.ToBinary();
    bool isEverBuyLargestPack = false;
    VELORIM_FIELDS(Data, isVip_3_Active, isVip_7_Active, isVip_15_Active, isVip_3_DailyClaimed, isVip_7_DailyClaimed,
                   isVip_15_DailyClaimed, baseOpenTime, baseOpenTimeLong, baseOpenTime_3, baseOpenTimeLong_3,
                   baseOpenTime_7, baseOpenTimeLong_7, baseOpenTime_15, baseOpenTimeLong_15, isEverBuyLargestPack)
  };

  static inline engine::Ref<VipPassDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override { gameData = Data(); }

  /// True while any pass is active, as of the last pass check.
  bool IsBlockAds() const { return isBlockAds_; }
  /// IsBlockAds = any of the three saved active flags.
  void UpdateNoAdsState();

  /// Refreshes the pass's active flag from its purchase time; `timeLeft` = the time left (0 once
  /// expired). Then UpdateNoAdsState. Returns whether the pass is active.
  bool CheckVip_3(engine::TimeSpan& timeLeft);
  bool CheckVip_7(engine::TimeSpan& timeLeft);
  bool CheckVip_15(engine::TimeSpan& timeLeft);
  /// The pass's purchase time = now, then its check (active for its full length).
  void SetVip_3();
  void SetVip_7();
  void SetVip_15();

  /// Advances the VIP day; true (flags cleared, record saved) when a new day was found.
  bool CheckNewDay();
  /// All three checks; returns IsBlockAds.
  bool CheckGrandAdsStatePrime();
  void ClaimDaily_3();
  void ClaimDaily_7();
  void ClaimDaily_15();
  /// Empty; no caller.
  void RefreshStuff() {}

 private:
  bool CheckPass(const engine::DateTime& boughtAt, int lengthSeconds, bool& active, engine::TimeSpan& timeLeft);
  void RebuildDates();
  void Claim(bool& claimed, const char* placement);
  bool isBlockAds_ = false;
};
