// The offer scheduler's timed pack windows, evaluated lazily whenever asked (none saves itself
// except the two purchase stamps that say so).
#include <cstdint>

#include "engine/core/Debug.h"
#include "features/PuzzleBreakDataFragment.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/BuyingPackDataFragment.h"

namespace {

double SecondsSince(engine::DateTime from) { return (UnbiasedTime::TrueDateTime() - from).TotalSeconds(); }

/// The extra booster and extra revive packs share one rule, each on its own fields.
bool ExtraPackAvailable(engine::DateTime start, bool bought, engine::TimeSpan& timeLeft, bool withLog) {
  // Example: 10 minutes after the start, an unbought pack has 20 minutes left. A purchase closes
  // the window at once, whatever time remains.
  const double elapsed = SecondsSince(start);
  if (elapsed < BuyingPackDataFragment::TIME_SPACE_THIRTY_MINUTES && !bought) {
    timeLeft = engine::TimeSpan::FromSeconds(BuyingPackDataFragment::TIME_SPACE_THIRTY_MINUTES - elapsed);
    if (withLog) engine::Debug::Log("CHECK TRUE " + timeLeft.ToString());
    return true;
  }
  timeLeft = engine::TimeSpan::Zero;
  if (withLog) engine::Debug::Log("CHECK FALSE");
  return false;
}

// Opens a new window unless one is running or a purchase still locks it. The buy handlers restamp
// the start, so the 12 hours count from the purchase, while an unbought window can reopen as soon
// as its 30 minutes are over. The references write straight into gameData.
void TriggerExtraPack(engine::DateTime& start, bool& bought) {
  const double elapsed = SecondsSince(start);
  const double lock =
      bought ? BuyingPackDataFragment::TIME_SPACE_TWELVE_HOURS : BuyingPackDataFragment::TIME_SPACE_THIRTY_MINUTES;
  if (elapsed < lock) return;
  bought = false;
  start = UnbiasedTime::TrueDateTime();
}

}  // namespace

// Runs a cycle from neverGiveUpTime: open for 15 minutes, closed for a while, then reopened by the
// first call after that. So it is not a pure check: asking late starts a new window. Ten minutes
// in, it reports five left.
bool BuyingPackDataFragment::CheckNeverGiveUpAvailable(engine::TimeSpan& timeLeft) {
  Data& d = gameData;
  const double elapsed = SecondsSince(d.neverGiveUpTime);
  if (elapsed < TIME_SPACE_FIFTEEN_MINUTES) {
    timeLeft = engine::TimeSpan::FromSeconds(TIME_SPACE_FIFTEEN_MINUTES - elapsed);
    d.isNeverGiveUpEnable = true;
    return true;
  }
  // Both limits count from the window's start and so include its 15 minutes: 8100 s is 2 h 15 min,
  // 29700 s is 8 h 15 min. Unbought, the pack stays closed for 2 hours after its window; bought,
  // for 8.
  const double closed = d.isBoughtNeverGiveUpLastTime ? 29700 : 8100;
  if (elapsed < closed) {
    timeLeft = engine::TimeSpan::Zero;
    d.isNeverGiveUpEnable = false;
    return false;
  }
  d.neverGiveUpTime = UnbiasedTime::TrueDateTime();
  d.isNeverGiveUpEnable = true;
  // The longer pause applies once per purchase; without this reset, later unbought windows would
  // keep it too.
  d.isBoughtNeverGiveUpLastTime = false;
  timeLeft = engine::TimeSpan::FromSeconds(TIME_SPACE_FIFTEEN_MINUTES);
  return true;
}

void BuyingPackDataFragment::OnBuyNGUPackTimeHandle() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  // Moving the start back by a full window makes the elapsed time 15 minutes at once, so the offer
  // closes on purchase and stays closed for 29700 - 900 = 28800 s, or 8 hours. If the subtraction
  // gives no value, the current time is used.
  gameData.neverGiveUpTime = now.TryAddSeconds(-TIME_SPACE_FIFTEEN_MINUTES).value_or(now);
  engine::Debug::Log("ON BUY " + now.ToString());
  gameData.isBoughtNeverGiveUpLastTime = true;
}

bool BuyingPackDataFragment::IsEventPackEndedSoCanSwitchToDefault() const {
  return UnbiasedTime::TrueDateTime().Ticks() >= kSeasonEnd.Ticks();
}

bool BuyingPackDataFragment::IsEventPackAvailable() {
  engine::TimeSpan puzzleLeft;
  // The puzzle event takes precedence: while it runs, this pack is unavailable. The time left is
  // required by the call but not used.
  if (PuzzleBreakDataFragment::cur && PuzzleBreakDataFragment::cur->CheckEventAvailable(puzzleLeft)) return false;
  return gameData.isShowEventPack && gameData.eventPackBuyIndex < EVENT_PACK_NUM &&
         SecondsSince(gameData.eventTime) > TIME_SPACE_THREE_MINUTES;
}

// Once the season has ended, starts a new round of default packs at most every seven days: the
// purchase index returns to 0 and the pack index moves on.
void BuyingPackDataFragment::CheckDefaultEventIndexAndResetIfNeed() {
  if (!IsEventPackEndedSoCanSwitchToDefault()) return;
  if (SecondsSince(gameData.defaultPackTime) < 7.0 * 86400) return;
  // Stamping the week's beginning and not the current time keeps rounds aligned to weeks: a reset
  // made three days into a week allows the next one four days later.
  gameData.defaultPackTime = ExtensionMethodUltimate::GetLastBeginOfWeekDate();
  gameData.eventPackBuyIndex = 0;
  // Stops at the maximum, because overflowing a signed int is undefined behaviour.
  if (gameData.defaultPackIndex < INT32_MAX) gameData.defaultPackIndex += 1;
}

void BuyingPackDataFragment::OnBuyingEventPackTimeHandle() {
  // Starts the three-minute pause that IsEventPackAvailable applies after a purchase.
  gameData.eventTime = UnbiasedTime::TrueDateTime();
  Save();
}

bool BuyingPackDataFragment::CheckExtraBoosterPackAvailable(engine::TimeSpan& timeLeft) {
  return ExtraPackAvailable(gameData.extraBoosterPackTime, gameData.isExtraBoosterPackBought, timeLeft, true);
}

void BuyingPackDataFragment::TriggerExtraBoosterPack() {
  TriggerExtraPack(gameData.extraBoosterPackTime, gameData.isExtraBoosterPackBought);
}

void BuyingPackDataFragment::OnBuyExtraBoosterPack() {
  gameData.isExtraBoosterPackBought = true;
  // Restamping makes the 12-hour lock in TriggerExtraPack run from the purchase instead of from
  // the window's start.
  gameData.extraBoosterPackTime = UnbiasedTime::TrueDateTime();
  Save();
}

bool BuyingPackDataFragment::CheckExtraRevivePackAvailable(engine::TimeSpan& timeLeft) {
  return ExtraPackAvailable(gameData.extraRevivePackTime, gameData.isExtraRevivePackBought, timeLeft, false);
}

void BuyingPackDataFragment::TriggerExtraRevivePack() {
  TriggerExtraPack(gameData.extraRevivePackTime, gameData.isExtraRevivePackBought);
}

void BuyingPackDataFragment::OnBuyExtraRevivePack() {
  gameData.isExtraRevivePackBought = true;
  gameData.extraRevivePackTime = UnbiasedTime::TrueDateTime();
  Save();
}

// A one-time window: the first call at level 50 or above stamps its start, and the unlock flag
// keeps later calls from stamping it again. It then runs for two hours, so 45 minutes in leaves 1
// h 15 min.
bool BuyingPackDataFragment::CheckStaterPackMini(engine::TimeSpan& timeLeft) {
  timeLeft = engine::TimeSpan::Zero;
  if (!gameData.isUnlockStarterPackMini && Level() >= 50) {
    gameData.starterPackMiniDate = UnbiasedTime::TrueDateTime();
    gameData.isUnlockStarterPackMini = true;
  }
  const engine::TimeSpan since = UnbiasedTime::TrueDateTime() - gameData.starterPackMiniDate;
  // Only more than two hours closes it; at exactly two hours the result is still true, with zero
  // time left.
  if (since.Ticks() > twoHoursSpan.Ticks()) return false;
  timeLeft = twoHoursSpan - since;
  return true;
}
