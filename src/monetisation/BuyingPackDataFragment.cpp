/*
 * Loads and saves the offer record, raises the flags that unlock offers and tests how long ago an
 * offer was last shown. OnLoaded publishes the object through cur, which the static helpers use.
 * Load repairs the dates before it updates flags and sales, and Save does the reverse step by
 * writing the binary twins first. Values outside gameData last for the current run only.
 */
#include "monetisation/BuyingPackDataFragment.h"

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "framework/UnbiasedTime.h"

void BuyingPackDataFragment::OnLoaded() {
  cur = this;
  ResetStuff();
  gameData.consecutiveLoseNum = 0;
}

void BuyingPackDataFragment::Load() {
  // A failed load falls back to a default record, and the steps below then run on it just the
  // same.
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "offer scheduler", "baseOpenTime");
  RestoreDateFromTwin(gameData.neverGiveUpTimeLong, gameData.neverGiveUpTime, "offer scheduler", "neverGiveUpTime");
  RestoreDateFromTwin(gameData.eventTimeLong, gameData.eventTime, "offer scheduler", "eventTime");
  RestoreDateFromTwin(gameData.extraBoosterPackTimeLong, gameData.extraBoosterPackTime, "offer scheduler",
                      "extraBoosterPackTime");
  RestoreDateFromTwin(gameData.extraRevivePackTimeLong, gameData.extraRevivePackTime, "offer scheduler",
                      "extraRevivePackTime");
  UpdateShowFlag();
  TryRefreshRemoveAdsSaleState();
  TryRefreshStarterSaleState();
  // A fresh record holds code 0, so it also passes through here and takes the current code. The
  // change reaches storage with the next Save.
  if (gameData.currentEventCode != EVENT_CODE) {
    gameData.eventPackBuyIndex = 0;
    gameData.currentEventCode = EVENT_CODE;
  }
}

void BuyingPackDataFragment::Save() {
  // Load trusts the twins over the dates, so a twin left unwritten would bring the old date back
  // at the next start.
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  gameData.neverGiveUpTimeLong = gameData.neverGiveUpTime.ToBinary();
  gameData.eventTimeLong = gameData.eventTime.ToBinary();
  gameData.extraBoosterPackTimeLong = gameData.extraBoosterPackTime.ToBinary();
  gameData.extraRevivePackTimeLong = gameData.extraRevivePackTime.ToBinary();
  SaveData(gameData, key);
}

void BuyingPackDataFragment::ResetData() { gameData = Data(); }

void BuyingPackDataFragment::ResetStuff() {
  IsJustInter = false;
  InterShowedNum = 0;
  // The lowest float makes the time since the last pop huge, so the first test passes; with 0 the
  // 480 s welcome-back gap would block it early in a run.
  welcomeBackTimePoint = std::numeric_limits<float>::lowest();
  staterPackCappingTimePoint = std::numeric_limits<float>::lowest();
  adsBundleTimePoint = std::numeric_limits<float>::lowest();
  happyBirthdayTimePoint = std::numeric_limits<float>::lowest();
  isEventShowedSinceOpen = false;
}

void BuyingPackDataFragment::SetInterFlag() {
  if (!cur) return;
  cur->InterShowedNum += 1;
  cur->IsJustInter = true;
  engine::Debug::Log("Just Inter");
}

// Without level data this gives 0, which is below all the unlock thresholds.
int BuyingPackDataFragment::Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }

void BuyingPackDataFragment::UpdateShowFlag() {
  const int level = Level();
  // Levels count from 0, so the first one to pass is a saved 7, the eighth level. The flags are
  // only ever raised here, so an unlock stays if the level later reads lower.
  if (level > 6) gameData.isShowStarterPack = true;
  if (level > 16) gameData.isShowRemoveAdsBundle = true;
  if (level > 12) gameData.isShowNeverGiveUp = true;
  if (level > 9) gameData.isShowEventPack = true;
  if (IsJustInter && !gameData.isShowRemoveAds) {
    gameData.isShowRemoveAds = true;
    InterShowedNum = MARKER;  // the first remove-ads offer does not wait for 5 interstitials
  }
  CheckDefaultEventIndexAndResetIfNeed();
  TryRefreshRemoveAdsSaleState();
  TryRefreshStarterSaleState();
}

void BuyingPackDataFragment::CheatCapping() {
  staterPackCappingTimePoint -= 60.0f;
  adsBundleTimePoint -= 60.0f;
}

int64_t BuyingPackDataFragment::Elapsed(int64_t now, int64_t then) {
  int64_t out = 0;
  // Overflow is possible only when the operands have opposite signs, so the sign of then gives the
  // direction: then = INT64_MIN with a positive now yields INT64_MAX, long ago.
  if (__builtin_sub_overflow(now, then, &out)) return then < 0 ? INT64_MAX : INT64_MIN;
  return out;
}

int64_t BuyingPackDataFragment::UnixTime() { return UnbiasedTime::TrueUnixTimeSeconds(); }

int64_t BuyingPackDataFragment::GetUnixTime(engine::DateTime dateTime) {
  return UnbiasedTime::ToUnixTimeSecondsSafe(dateTime);
}

bool BuyingPackDataFragment::IsRemoveAdsCapping() {
  const int64_t now = UnixTime();
  // True means the offer may show. A stamp of 0 passes at once, a gap of exactly 3600 s does not,
  // and a stamp in the future gives a negative gap and is refused.
  if (Elapsed(now, gameData.lastRemoveAdsShowTimeLong) <= 3600) return false;
  gameData.lastRemoveAdsShowTimeLong = now;
  Save();
  return true;
}

bool BuyingPackDataFragment::IsCappingStarter() {
  const int64_t now = UnixTime();
  if (Elapsed(now, gameData.lastStarterPackShowTimeLong) <= TIME_SPACE_THIRTY_MINUTES) return false;
  // Passing uses up the turn: an immediate second call returns false until more than 1800 s have
  // gone by.
  gameData.lastStarterPackShowTimeLong = now;
  Save();
  return true;
}

bool BuyingPackDataFragment::IsCappingRemoveAdsBundle() {
  const int64_t now = UnixTime();
  // Here a gap of exactly 3600 s already passes, unlike in IsRemoveAdsCapping.
  if (Elapsed(now, gameData.lastRemoveAdsBundleShowTimeLong) < 3600) return false;
  gameData.lastRemoveAdsBundleShowTimeLong = now;
  Save();
  return true;
}
