// The offer scheduler's two timed sales and what the offer screens show of them.
//
// Remove ads: a sale may start only on a refresh that follows an interstitial, at most every 48 h:
// tier 50 from level 50, tier 80 from level 80; once a tier-80 sale has expired, a repeated sale
// starts every 50 levels. Starter: tier 75 from level 75, then every 35 levels, at most every 36 h,
// with no interstitial needed. A start is not saved by itself (the next save writes it); an
// expiry is.
#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPPrime.h"

namespace {

/// Called only while now < end, so end - now cannot overflow.
engine::TimeSpan Remaining(int64_t end, int64_t now) {
  // The callers check for an active sale with one clock reading and pass a second one here. If the
  // end falls between the two, the difference is 0 or less and Zero is returned.
  return end - now > 0 ? engine::TimeSpan::FromSeconds(static_cast<double>(end - now)) : engine::TimeSpan::Zero;
}

}  // namespace

// Also restarts the clock of a sale that is still running, as happens when a tier-50 sale is
// raised to tier 80.
void BuyingPackDataFragment::StartRemoveAdsSale(int tier) {
  engine::Debug::Log("Remove Ads sale");
  const int64_t now = UnixTime();
  gameData.removeAdsSaleEndTimeLong = now + REMOVE_ADS_SALE_DURATION_SECONDS;
  gameData.removeAdsLastSaleTriggerTimeLong = now;
  gameData.lastRemoveAdsShowTimeLong = 0;  // the sale offer may pop at once
  // The milestone only rises, e.g. max(80, 50) stays 80. It marks which tiers have had their first
  // sale, so lowering it would let one start again.
  gameData.removeAdsHighestMilestoneTriggered = std::max(gameData.removeAdsHighestMilestoneTriggered, tier);
}

// Brings the sale state up to date: drops it for no-ads players, retires an expired sale, then
// starts at most one new one. The steps depend on their order, because the start rules read the
// end time that the expiry step clears.
void BuyingPackDataFragment::TryRefreshRemoveAdsSaleState() {
  Data& d = gameData;
  if (AdsManager::isNoAds) {
    d.removeAdsSaleEndTimeLong = 0;
    return;
  }
  // Without a fresh interstitial nothing changes, not even an expired end time. That is harmless
  // to readers, since HasActiveRemoveAdsSale compares the end with the clock.
  if (!IsJustInter) return;
  const int64_t now = UnixTime();
  const int64_t gap = static_cast<int64_t>(REMOVE_ADS_MIN_HOURS_BETWEEN_SALES * 3600);
  // A trigger time of 0 means no sale has started yet, so the first one skips the spacing. This
  // return also delays the expiry step below until the gap has passed.
  if (d.removeAdsLastSaleTriggerTimeLong != 0 && Elapsed(now, d.removeAdsLastSaleTriggerTimeLong) <= gap) return;
  const int level = Level();
  if (d.removeAdsSaleEndTimeLong != 0 && now >= d.removeAdsSaleEndTimeLong) {
    d.removeAdsSaleEndTimeLong = 0;
    // Reaching the super-sale level is enough, even if the expired sale was tier 50. Example: it
    // expires at level 85, so repeats are enabled with the next at 85 + 50 = 135, and the tier-80
    // rule below then starts its first sale.
    if (level >= REMOVE_ADS_LEVEL_SUPER_SALE || d.removeAdsHighestMilestoneTriggered >= REMOVE_ADS_LEVEL_SUPER_SALE) {
      d.removeAdsRepeatSaleEnabled = true;
      // A level already planned is kept; only an unset one is filled in.
      if (d.removeAdsNextRepeatSaleLevel <= 0)
        d.removeAdsNextRepeatSaleLevel =
            std::max(level, REMOVE_ADS_LEVEL_SUPER_SALE) + REMOVE_ADS_REPEAT_LEVEL_INTERVAL;
    }
    Save();
  }
  // A running sale is left alone, except that a player who has reached level 80 without a tier-80
  // sale gets it now, with a new end time.
  if (d.removeAdsSaleEndTimeLong != 0) {
    if (level >= REMOVE_ADS_LEVEL_SUPER_SALE && d.removeAdsHighestMilestoneTriggered < REMOVE_ADS_LEVEL_SUPER_SALE)
      StartRemoveAdsSale(REMOVE_ADS_LEVEL_SUPER_SALE);
    return;
  }
  // The highest tier is tried first. A player who gets to 80 without a tier-50 sale starts at tier
  // 80, and the milestone of 80 then rules tier 50 out.
  if (level >= REMOVE_ADS_LEVEL_SUPER_SALE && d.removeAdsHighestMilestoneTriggered < REMOVE_ADS_LEVEL_SUPER_SALE) {
    StartRemoveAdsSale(REMOVE_ADS_LEVEL_SUPER_SALE);
  } else if (level >= REMOVE_ADS_LEVEL_SALE && level < REMOVE_ADS_LEVEL_SUPER_SALE &&
             d.removeAdsHighestMilestoneTriggered < REMOVE_ADS_LEVEL_SALE) {
    StartRemoveAdsSale(REMOVE_ADS_LEVEL_SALE);
  } else if (d.removeAdsRepeatSaleEnabled && level >= d.removeAdsNextRepeatSaleLevel) {
    StartRemoveAdsSale(REMOVE_ADS_LEVEL_SUPER_SALE);
    // Counted from the current level, not the planned one: a repeat planned for 135 but started at
    // 142 sets the next to 192.
    d.removeAdsNextRepeatSaleLevel = level + REMOVE_ADS_REPEAT_LEVEL_INTERVAL;
  }
}

void BuyingPackDataFragment::StartStarterSale(int tier) {
  const int64_t now = UnixTime();
  gameData.starterSaleEndTimeLong = now + STARTER_SALE_DURATION_SECONDS;
  gameData.starterLastSaleTriggerTimeLong = now;
  // Zero lets StarterTest pass its 45-minute spacing at once.
  gameData.lastStarterPackShowTimeLong = 0;
  gameData.starterHighestMilestoneTriggered = std::max(gameData.starterHighestMilestoneTriggered, tier);
}

// Unlike the remove-ads refresh, expiry is handled before the spacing check, so an ended sale is
// cleared and saved on the first call after its end.
void BuyingPackDataFragment::TryRefreshStarterSaleState() {
  Data& d = gameData;
  const int64_t now = UnixTime();
  const int level = Level();
  if (d.starterSaleEndTimeLong != 0 && now >= d.starterSaleEndTimeLong) {
    d.starterSaleEndTimeLong = 0;
    if (d.starterHighestMilestoneTriggered >= STARTER_LEVEL_SALE) {
      d.starterRepeatSaleEnabled = true;
      // Example: a sale that expires at level 80 sets the next to 80 + 35 = 115. A level already
      // planned is kept.
      if (d.starterNextRepeatSaleLevel <= 0)
        d.starterNextRepeatSaleLevel = std::max(level, STARTER_LEVEL_SALE) + STARTER_REPEAT_LEVEL_INTERVAL;
    }
    Save();
  }
  const int64_t gap = static_cast<int64_t>(STARTER_MIN_HOURS_BETWEEN_SALES * 3600);
  if (d.starterLastSaleTriggerTimeLong != 0 && Elapsed(now, d.starterLastSaleTriggerTimeLong) <= gap) return;
  // A milestone of 74 or less means the first sale has not run. StartStarterSale raises it to 75,
  // so later sales come only from the repeat rule.
  if (!HasActiveStarterSale() && level >= STARTER_LEVEL_SALE && d.starterHighestMilestoneTriggered <= 74) {
    StartStarterSale(STARTER_LEVEL_SALE);
  } else if (d.starterRepeatSaleEnabled && level >= d.starterNextRepeatSaleLevel) {
    StartStarterSale(STARTER_LEVEL_SALE);
    // Counted from the level at the start: planned for 115, started at 120, next at 155.
    d.starterNextRepeatSaleLevel = level + STARTER_REPEAT_LEVEL_INTERVAL;
  }
}

// An end time of 0 means no sale, and the end second itself is already outside. This only reads:
// an expired end time stays until a refresh clears it.
bool BuyingPackDataFragment::HasActiveRemoveAdsSale() const {
  return gameData.removeAdsSaleEndTimeLong != 0 && UnixTime() < gameData.removeAdsSaleEndTimeLong;
}

bool BuyingPackDataFragment::HasActiveStarterSale() const {
  return gameData.starterSaleEndTimeLong != 0 && UnixTime() < gameData.starterSaleEndTimeLong;
}

engine::TimeSpan BuyingPackDataFragment::GetRemoveAdsSaleTimeRemaining() const {
  if (!HasActiveRemoveAdsSale()) return engine::TimeSpan::Zero;
  return Remaining(gameData.removeAdsSaleEndTimeLong, UnixTime());
}

engine::TimeSpan BuyingPackDataFragment::GetStarterSaleTimeRemaining() const {
  if (!HasActiveStarterSale()) return engine::TimeSpan::Zero;
  return Remaining(gameData.starterSaleEndTimeLong, UnixTime());
}

// Not a plain getter: the refresh can start, expire and save a sale, so a screen that polls this
// text also drives the sale state. With no active sale the text is that of a zero time span.
std::string BuyingPackDataFragment::GetRemoveAdsSaleCountdownText() {
  TryRefreshRemoveAdsSaleState();
  return ExtensionMethodUltimate::ToHhMmSsCountdown(GetRemoveAdsSaleTimeRemaining());
}

std::string BuyingPackDataFragment::GetStarterSaleCountdownText() {
  TryRefreshStarterSaleState();
  return ExtensionMethodUltimate::ToHhMmSsCountdown(GetStarterSaleTimeRemaining());
}

// The product follows the player's level now, not the tier that started the sale: one begun at
// level 60 is offered as a super sale once the player is at 80. The refresh comes first so that
// the offer type and the time left agree.
RemoveAdsOfferPresentation BuyingPackDataFragment::GetRemoveAdsOfferPresentation() {
  TryRefreshRemoveAdsSaleState();
  const int level = Level();
  if (HasActiveRemoveAdsSale() && level >= REMOVE_ADS_LEVEL_SALE) {
    if (level < REMOVE_ADS_LEVEL_SUPER_SALE)
      return {static_cast<int>(OfferType::Sale), IAPPrime::REMOVE_ADS_SALE, true, GetRemoveAdsSaleTimeRemaining()};
    return {static_cast<int>(OfferType::Supersale), IAPPrime::REMOVE_ADS_SUPER_SALE, true,
            GetRemoveAdsSaleTimeRemaining()};
  }
  return {static_cast<int>(OfferType::Normal), IAPPrime::REMOVE_ADS, false, engine::TimeSpan::Zero};
}

StarterOfferPresentation BuyingPackDataFragment::GetStarterOfferPresentation() {
  // This refresh needs no interstitial, so merely asking for the presentation can start a starter
  // sale, which the next lines then report.
  TryRefreshStarterSaleState();
  if (HasActiveStarterSale() && Level() > 74)
    return {1, IAPPrime::STARTER_PACK_FLASHSALE, true, GetStarterSaleTimeRemaining()};
  return {0, IAPPrime::STARTER_PACK, false, engine::TimeSpan::Zero};
}
