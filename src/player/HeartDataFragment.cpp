/*
 * Counts hearts back by elapsed trusted time, spends them, and keeps an unlimited-heart period
 * that makes spending free. The mark heartFillTime is the moment the next heart falls due, and
 * CheckHeartRestoreTime turns the time passed since it into hearts. Load rebuilds the dates from
 * their 64-bit twins before it settles a pending spend, because the spend compares those dates
 * with the clock.
 */
#include "player/HeartDataFragment.h"

#include <algorithm>

#include "framework/UnbiasedTime.h"
#include "player/PlayerGameLinks.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {
DateTime Now() { return UnbiasedTime::TrueDateTime(); }
}  // namespace

void HeartDataFragment::RebuildDates() {
  RestoreDateFromTwin(gameData.heartFillTimeLong, gameData.heartFillTime, "Hearts", "heartFillTime");
  RestoreDateFromTwin(gameData.unlimitedTimeLong, gameData.unlimitedTime, "Hearts", "unlimitedTime");
}

void HeartDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RebuildDates();
  HandleConsumeMark();
  isUnlimitedHeartNow = CheckIsStillUnlimited();
}

void HeartDataFragment::Save() {
  gameData.heartFillTimeLong = gameData.heartFillTime.ToBinary();
  gameData.unlimitedTimeLong = gameData.unlimitedTime.ToBinary();
  SaveData(gameData, key);
}

// A heart is due once the mark has passed, and the mark moves on one step per heart. With 2 hearts
// and a mark 1500 s ago, the passes leave 300 s and then -900 s: 4 hearts, and 900 s until the
// next.
TimeSpan HeartDataFragment::CheckHeartRestoreTime() {
  TimeSpan late = Now() - gameData.heartFillTime;
  const TimeSpan step = TimeSpan::FromSeconds(HEART_RESTORE_TIME);
  for (int i = 0; i < 5 && gameData.heartNum != MAX_HEART; ++i) {
    engine::Debug::Log("CALL CALL HEART 3  " + std::to_string(late.TotalSeconds()));
    if (late < TimeSpan()) break;
    gameData.heartNum = std::min(gameData.heartNum + 1, MAX_HEART);
    late = late - step;
    gameData.heartFillTime += step;
    if (gameData.heartNum == MAX_HEART) {
      SetRestoreMark();
      late = TimeSpan();
      break;
    }
  }
  return TimeSpan() - late;
}

void HeartDataFragment::AddHeart(int num) { gameData.heartNum = std::min(gameData.heartNum + num, MAX_HEART); }

void HeartDataFragment::SetRestoreMark() { gameData.heartFillTime = Now() + TimeSpan::FromSeconds(HEART_RESTORE_TIME); }

bool HeartDataFragment::BelowLevelFive() {
  auto& f = PlayerGameLinks::Get().savedLevel;
  std::optional<int> level = f ? f() : std::nullopt;
  return level && *level < 5;
}

// Unlike the overload without arguments, this one also stores the date check in
// isUnlimitedHeartNow and answers true below level 5, where timeLeft can be negative.
bool HeartDataFragment::CheckIsStillUnlimited(TimeSpan& timeLeft) {
  timeLeft = gameData.unlimitedTime - Now();
  isUnlimitedHeartNow = timeLeft >= TimeSpan();
  return isUnlimitedHeartNow || BelowLevelFive();
}

bool HeartDataFragment::CheckIsStillUnlimited() { return gameData.unlimitedTime - Now() >= TimeSpan(); }

bool HeartDataFragment::IsHeartValid() {
  CheckHeartRestoreTime();
  TimeSpan left;
  return CheckIsStillUnlimited(left) || gameData.heartNum > 0;
}

bool HeartDataFragment::IsReplayableWithHeart() {
  TimeSpan left;
  return CheckIsStillUnlimited(left) || gameData.heartNum > 1;
}

bool HeartDataFragment::ConsumeHeart(bool isCheckBeforeConsume) {
  if (isCheckBeforeConsume) CheckHeartRestoreTime();
  TimeSpan left;
  if (CheckIsStillUnlimited(left)) return true;
  if (gameData.heartNum <= 0) return false;
  // Only a spend from full starts a countdown; from fewer hearts the running one must keep its
  // progress.
  if (gameData.heartNum == MAX_HEART) SetRestoreMark();
  gameData.heartNum -= 1;
  PlayerGameLinks::Call(PlayerGameLinks::Get().cloudSave);
  return true;
}

void HeartDataFragment::RefilHeart() {
  CheckHeartRestoreTime();
  gameData.heartNum = MAX_HEART;
}

void HeartDataFragment::AddHeartOnAdsOrGold() {
  CheckHeartRestoreTime();
  AddHeart(1);
}

TimeSpan HeartDataFragment::GetUnlimitedHeartTimeSpan(UnlimitedHeartTime t) {
  static constexpr std::array<int, 5> seconds{900, 1800, 2700, 3600, 7200};
  auto i = static_cast<size_t>(t);
  return i < seconds.size() ? TimeSpan::FromSeconds(seconds[i]) : TimeSpan();
}

void HeartDataFragment::SetUnlimitedTime(UnlimitedHeartTime t, const std::string& placement) {
  SetUnlimitedTime(static_cast<float>(GetUnlimitedHeartTimeSpan(t).TotalSeconds()), placement);
}

void HeartDataFragment::SetUnlimitedTime(float second, const std::string&) {
  TimeSpan d = TimeSpan::FromSeconds(second);
  // The date-only check is used, so the low-level allowance does not make an expired period look
  // running and extend a past date.
  if (CheckIsStillUnlimited())
    gameData.unlimitedTime += d;
  else
    gameData.unlimitedTime = Now() + d;
}

void HeartDataFragment::HandleConsumeMark() {
  if (!gameData.isConsumeHeartOnLoad) return;
  gameData.isConsumeHeartOnLoad = false;
  ConsumeHeart(false);
}

void HeartDataFragment::OverrideData(int64_t fillTime, int64_t unlimitedTime, int heartNum) {
  gameData.heartFillTimeLong = fillTime;
  gameData.unlimitedTimeLong = unlimitedTime;
  // The dates come from the twins, so the twins are set first; hearts due since fillTime are
  // credited last.
  RebuildDates();
  gameData.heartNum = heartNum;
  CheckHeartRestoreTime();
}
