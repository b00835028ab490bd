/*
 * Keeps three timed passes, their daily claims and the ad block they give. Load restores the
 * dates, then leaves the day and pass checks to a task that waits for a valid clock. Each pass
 * check goes through CheckPass, which writes the saved active flag and recomputes the ad block. In
 * play the date fields are the working values; their 64-bit twins matter between Save and Load.
 */
#include "monetisation/VipPassDataFragment.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasFloatingStuff.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {
DateTime Now() { return UnbiasedTime::TrueDateTime(); }
}  // namespace

void VipPassDataFragment::RebuildDates() {
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "VIP pass", "baseOpenTime");
  RestoreDateFromTwin(gameData.baseOpenTimeLong_3, gameData.baseOpenTime_3, "VIP pass", "baseOpenTime_3");
  RestoreDateFromTwin(gameData.baseOpenTimeLong_7, gameData.baseOpenTime_7, "VIP pass", "baseOpenTime_7");
  RestoreDateFromTwin(gameData.baseOpenTimeLong_15, gameData.baseOpenTime_15, "VIP pass", "baseOpenTime_15");
}

void VipPassDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  // After a reset the twins hold the same root date as the dates, so the rebuild changes nothing.
  RebuildDates();
  // The checks compare dates with the clock, so run too early they could move the VIP day or
  // expire a pass on a wrong time.
  Timer::ScheduleCondition([] { return UnbiasedTime::IsValidTime(); }, Timer::Task(this, [this] {
                             CheckNewDay();
                             CheckGrandAdsStatePrime();
                             if (AdsManager::Ins) AdsManager::Ins->CheckBanner();
                           }));
}

void VipPassDataFragment::Save() {
  // The twins must be refreshed before writing: Load overwrites the dates from them, so a stale
  // twin would undo a purchase time.
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  gameData.baseOpenTimeLong_3 = gameData.baseOpenTime_3.ToBinary();
  gameData.baseOpenTimeLong_7 = gameData.baseOpenTime_7.ToBinary();
  gameData.baseOpenTimeLong_15 = gameData.baseOpenTime_15.ToBinary();
  SaveData(gameData, key);
}

void VipPassDataFragment::UpdateNoAdsState() {
  isBlockAds_ = gameData.isVip_3_Active || gameData.isVip_7_Active || gameData.isVip_15_Active;
}

bool VipPassDataFragment::CheckPass(const DateTime& boughtAt, int lengthSeconds, bool& active, TimeSpan& timeLeft) {
  const double elapsed = (Now() - boughtAt).TotalSeconds();
  // At exactly the full length the pass is still active, with zero left. A 3-day pass bought
  // 100000 s ago has 259200 - 100000 = 159200 s left.
  if (elapsed > lengthSeconds) {
    timeLeft = TimeSpan();
    active = false;
  } else {
    timeLeft = TimeSpan::FromSeconds(lengthSeconds - elapsed);
    active = true;
  }
  UpdateNoAdsState();
  return active;
}

bool VipPassDataFragment::CheckVip_3(TimeSpan& timeLeft) {
  return CheckPass(gameData.baseOpenTime_3, TIME_SPACE_3_DAY, gameData.isVip_3_Active, timeLeft);
}
bool VipPassDataFragment::CheckVip_7(TimeSpan& timeLeft) {
  return CheckPass(gameData.baseOpenTime_7, TIME_SPACE_7_DAY, gameData.isVip_7_Active, timeLeft);
}
bool VipPassDataFragment::CheckVip_15(TimeSpan& timeLeft) {
  return CheckPass(gameData.baseOpenTime_15, TIME_SPACE_15_DAY, gameData.isVip_15_Active, timeLeft);
}

void VipPassDataFragment::SetVip_3() {
  gameData.baseOpenTime_3 = Now();
  TimeSpan left;
  CheckVip_3(left);
}
void VipPassDataFragment::SetVip_7() {
  gameData.baseOpenTime_7 = Now();
  TimeSpan left;
  CheckVip_7(left);
}
void VipPassDataFragment::SetVip_15() {
  gameData.baseOpenTime_15 = Now();
  TimeSpan left;
  CheckVip_15(left);
}

bool VipPassDataFragment::CheckNewDay() {
  bool moved = false;
  for (;;) {
    const double diff = (Now() - gameData.baseOpenTime).TotalSeconds();
    if (diff < 86400) break;
    // Whole days keep the day's starting hour. At 2.5 days, diff is 216000, the date moves 2 days,
    // and the remaining 43200 ends the loop on the next turn.
    auto next = gameData.baseOpenTime.TryAddDays(std::floor(diff / 86400));
    // Without this exit, a date that cannot be advanced would repeat the same difference forever.
    if (!next) break;
    gameData.baseOpenTime = *next;
    moved = true;
  }
  if (!moved) return false;
  gameData.isVip_3_DailyClaimed = false;
  gameData.isVip_7_DailyClaimed = false;
  gameData.isVip_15_DailyClaimed = false;
  Save();
  return true;
}

bool VipPassDataFragment::CheckGrandAdsStatePrime() {
  TimeSpan left;
  CheckVip_3(left);
  CheckVip_7(left);
  // Only after this last check does the ad block rest on three fresh flags.
  CheckVip_15(left);
  return isBlockAds_;
}

void VipPassDataFragment::Claim(bool& claimed, const char* placement) {
  claimed = true;
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->AddGold(VIP_TICKET_NUM, placement, false);
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(FloatingEffectType::GoldSplash, 0, 0, {}, 0.76f);
}

void VipPassDataFragment::ClaimDaily_3() { Claim(gameData.isVip_3_DailyClaimed, "VIP_DAILY_3"); }
void VipPassDataFragment::ClaimDaily_7() { Claim(gameData.isVip_7_DailyClaimed, "VIP_DAILY_7"); }
void VipPassDataFragment::ClaimDaily_15() { Claim(gameData.isVip_15_DailyClaimed, "VIP_DAILY_15"); }
