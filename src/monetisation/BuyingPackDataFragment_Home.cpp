// The offer scheduler's home step: which offer pop-ups a home arrival queues, and the queued
// routine that opens one and waits until it has closed.
//
// A queued pop-up that cannot be opened (no template) or that disappears without closing clears its
// showing flag with a log line, so the home queue always moves on.
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "features/PuzzleBreakDataFragment.h"
#include "features/TreasureDataFragment.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasHappyBirthdayOffer.h"
#include "monetisation/CanvasOfferHalloween.h"
#include "monetisation/CanvasOfferNeverGiveUp.h"
#include "monetisation/CanvasOfferRemoveAdsBundle.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "monetisation/CanvasOfferStarter.h"
#include "monetisation/CanvasOfferWelcomeback.h"
#include "monetisation/CanvasTravelOffer.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "shell/GrandManager.h"

namespace {

using Flag = bool BuyingPackDataFragment::*;

// One routine serves each offer type: flag is a pointer to the fragment's own showing flag, which
// the caller sets before queuing. While the flag stays set, the pop-up counts as showing, so each
// path that ends with a live self leaves it false.
template <class T>
engine::Routine QueuedOffer(engine::Ref<BuyingPackDataFragment> self, Flag flag, bool clearInter, const char* name) {
  if (!self) co_return;
  // Runs when the queue reaches this offer, not when it is queued. CheckShowOnHome skips
  // RemoveAdsTest while the bundle is queued, so without this line the same interstitial could
  // still trigger the remove-ads offer on a later home arrival.
  if (clearInter) self->IsJustInter = false;
  engine::Ref<T> screen(UIManager::OpenUI<T>());
  if (!screen) {
    self.get()->*flag = false;
    engine::Debug::LogWarning(std::string("offer pop-up ") + name + " could not open; the home queue moves on");
    co_return;
  }
  // An automatic pop for the offer pop-ups; the travel offer screen has no Pop and just opens.
  if constexpr (requires(T & t) { t.Pop(true); }) screen->Pop(true);
  // Waits for whichever comes first: the fragment is gone, its flag was cleared, the screen is
  // gone, or the screen no longer reports itself open. The test of self comes first because the
  // flag is read through it.
  engine::WaitUntil closed(
      [self, flag, screen] { return !self || !(self.get()->*flag) || !screen || !screen->IsOpening(); });
  co_await closed;
  // A flag still set here means the wait ended through the screen and not through the flag, so it
  // is cleared on the screen's behalf.
  if (self && self.get()->*flag) {
    self.get()->*flag = false;
    engine::Debug::LogWarning(std::string("offer pop-up ") + name + " went away without closing; flag cleared");
  }
}

template <class T>
void Append(BuyingPackDataFragment::HomeQueue& list, BuyingPackDataFragment* self, Flag flag, bool clearInter,
            const char* name) {
  // The list keeps factories that run later, so they hold a Ref, which QueuedOffer can test, and
  // not the raw pointer. The name is kept as a bare pointer too, so pass a string literal.
  engine::Ref<BuyingPackDataFragment> ref(self);
  list.push_back([ref, flag, clearInter, name] { return QueuedOffer<T>(ref, flag, clearInter, name); });
}

// Without a GrandManager only the no-ads state decides.
bool AdsPacksHidden() { return AdsManager::isNoAds || (GrandManager::ins && GrandManager::ins->IsHideAdsPack()); }

// The result is negative when the stored time lies ahead of the clock; the "<= spacing" tests
// below then hold the offer back.
double SecondsSince(engine::DateTime from) { return (UnbiasedTime::TrueDateTime() - from).TotalSeconds(); }

/// The travel offer asks for the home queue: while its window runs only when it pops by itself (the
/// screen then scrolls to the reached milestone); after a bought window while a prize is still
/// claimable (the screen then claims them).
bool TravelOfferTest() {
  TravelOfferDataFragment* travel = TravelOfferDataFragment::cur.get();
  if (!travel) return false;
  if (travel->CheckTime()) {
    if (!travel->IsNeedToAutoPop()) return false;
    // A static on the screen class, because the screen does not exist yet: the queue opens it
    // later.
    CanvasTravelOffer::IsNeedToAutoScroll = true;
    return true;
  }
  if (travel->IsPackBought() && travel->IsAnyClaimablePrize()) {
    CanvasTravelOffer::IsNeedToAutoClaim = true;
    return true;
  }
  return false;
}

}  // namespace

// Queues up to four pop-ups in a fixed order: travel, remove-ads bundle, starter, remove ads. The
// order matters because the tests have side effects: they stamp show times and use up IsJustInter,
// so calling one commits the offer and must be followed by Append.
void BuyingPackDataFragment::CheckShowOnHome(HomeQueue& list) {
  UpdateShowFlag();
  // At exactly the treasure unlock level, while the treasure is unopened, no offer is queued. The
  // return comes before the tests, so no show time is stamped and IsJustInter keeps its value for
  // the next arrival.
  if (GrandManager::ins && TreasureDataFragment::cur &&
      Level() == GrandManager::ins->EventConfigData().treasureUnlockLevelIndex &&
      !TreasureDataFragment::cur->gameData.isTreasureOpened)
    return;
  IsShowingTravelOffer = TravelOfferTest();
  if (IsShowingTravelOffer)
    Append<CanvasTravelOffer>(list, this, &BuyingPackDataFragment::IsShowingTravelOffer, false, "CanvasTravelOffer");
  IsShowingRemoveAdsBundle = RemoveAdsBundleTest();
  if (IsShowingRemoveAdsBundle)
    Append<CanvasOfferRemoveAdsBundle>(list, this, &BuyingPackDataFragment::IsShowingRemoveAdsBundle, true,
                                       "CanvasOfferRemoveAdsBundle");
  // Must run before RemoveAdsTest: when a starter sale is queued, StarterTest clears IsJustInter,
  // and RemoveAdsTest then returns false, so the two do not follow each other in one arrival.
  IsShowingStarter = StarterTest();
  if (IsShowingStarter)
    Append<CanvasOfferStarter>(list, this, &BuyingPackDataFragment::IsShowingStarter, false, "CanvasOfferStarter");
  // The bundle replaces the plain remove-ads offer. RemoveAdsTest is not even called then, so
  // InterShowedNum keeps its count.
  IsShowingRemoveAds = IsShowingRemoveAdsBundle ? false : RemoveAdsTest();
  if (IsShowingRemoveAds)
    Append<CanvasOfferRemoveAdsPack>(list, this, &BuyingPackDataFragment::IsShowingRemoveAds, true,
                                     "CanvasOfferRemoveAdsPack");
}

// Returning true also spends the hour: the time is stamped and saved when the offer is queued, not
// when it opens. A gap of 3599 s is refused, 3600 s passes.
bool BuyingPackDataFragment::RemoveAdsBundleTest() {
  if (AdsPacksHidden() || !gameData.isShowRemoveAdsBundle) return false;
  const int64_t now = UnixTime();
  if (Elapsed(now, gameData.lastRemoveAdsBundleShowTimeLong) < 3600) return false;
  gameData.lastRemoveAdsBundleShowTimeLong = now;
  Save();
  return true;
}

// An active sale above level 74 follows its own spacing of 45 minutes; otherwise the normal offer
// uses 30. A sale refused by its spacing returns false and does not fall through to the shorter
// one. Both limits are exclusive: a gap of exactly 45 or 30 minutes is still refused.
bool BuyingPackDataFragment::StarterTest() {
  if (!gameData.isShowStarterPack || gameData.isStarterPackBought) return false;
  const int64_t now = UnixTime();
  if (Level() > 74 && HasActiveStarterSale()) {
    // StartStarterSale sets this show time to 0, so the first test after a start passes at once.
    if (Elapsed(now, gameData.lastStarterPackShowTimeLong) > TIME_SPACE_45_MINUTE) {
      gameData.lastStarterPackShowTimeLong = now;
      IsJustInter = false;
      Save();
      return true;
    }
    engine::Debug::Log("Chua du capping de show sale starter");
    return false;
  }
  if (Elapsed(now, gameData.lastStarterPackShowTimeLong) <= TIME_SPACE_THIRTY_MINUTES) return false;
  gameData.lastStarterPackShowTimeLong = now;
  Save();
  return true;
}

// Past the first guard, each path leaves IsJustInter false, so one interstitial gives this offer
// one chance, whether or not it is shown.
bool BuyingPackDataFragment::RemoveAdsTest() {
  if (AdsPacksHidden() || !gameData.isShowRemoveAds) return false;
  // Must come before IsJustInter is cleared, since the refresh starts a sale only while it is set,
  // and before the sale check below, which reads the result.
  TryRefreshRemoveAdsSaleState();
  const int64_t now = UnixTime();
  if (Level() >= REMOVE_ADS_LEVEL_SALE && HasActiveRemoveAdsSale()) {
    if (Elapsed(now, gameData.lastRemoveAdsShowTimeLong) > 3600 && IsJustInter) {
      gameData.lastRemoveAdsShowTimeLong = now;
      IsJustInter = false;
      Save();
      return true;
    }
    IsJustInter = false;
    engine::Debug::Log("chua du capping de show remove ads");
    return false;
  }
  // The normal offer needs enough interstitials since its last show, one just seen, and the
  // capping test. Resetting the count to 0 makes the next show wait for a full new run of them.
  if (InterShowedNum >= REMOVE_ADS_INTER_SHOW_CAP && IsJustInter && IsRemoveAdsCapping()) {
    InterShowedNum = 0;
    IsJustInter = false;
    return true;
  }
  IsJustInter = false;
  return false;
}

// Reads like a question but also queues the pop-up and raises its flag. It takes at least three
// losses in a row. CheckNeverGiveUpAvailable may itself open a new window; the time left is not
// needed here.
bool BuyingPackDataFragment::IsNeverGiveUpPack(HomeQueue& list) {
  if (!gameData.isShowNeverGiveUp || gameData.consecutiveLoseNum <= 2) return false;
  if (SecondsSince(gameData.lastNeverGiveUpShowTime) <= TIME_SPACE_FIFTEEN_MINUTES) return false;
  gameData.lastNeverGiveUpShowTime = UnbiasedTime::TrueDateTime();
  engine::TimeSpan left;
  if (!CheckNeverGiveUpAvailable(left)) return false;
  IsShowingNeverGiveUp = true;
  Append<CanvasOfferNeverGiveUp>(list, this, &BuyingPackDataFragment::IsShowingNeverGiveUp, false,
                                 "CanvasOfferNeverGiveUp");
  return true;
}

// Shown at most once per run of the fragment through isEventShowedSinceOpen, which is set only
// after the other tests pass, so a refusal leaves the chance open.
bool BuyingPackDataFragment::IsEventPack(HomeQueue& list) {
  if (!gameData.isShowEventPack || gameData.eventPackBuyIndex > 2 || isEventShowedSinceOpen) return false;
  if (SecondsSince(gameData.lastSeasonEventShowTime) <= TIME_SPACE_THIRTY_MINUTES) return false;
  if (!IsEventPackAvailable()) return false;
  isEventShowedSinceOpen = true;
  gameData.lastSeasonEventShowTime = UnbiasedTime::TrueDateTime();
  IsShowingEventPack = true;
  Append<CanvasOfferHalloween>(list, this, &BuyingPackDataFragment::IsShowingEventPack, false, "CanvasOfferHalloween");
  return true;
}

bool BuyingPackDataFragment::IsHappyBirthdayPack(HomeQueue& list) {
  if (!PuzzleBreakDataFragment::cur || !PuzzleBreakDataFragment::cur->CheckEventPackAvailable()) return false;
  // Shares lastSeasonEventShowTime and IsShowingEventPack with IsEventPack, so showing either pack
  // holds the other back for 30 minutes.
  if (SecondsSince(gameData.lastSeasonEventShowTime) <= TIME_SPACE_THIRTY_MINUTES) return false;
  gameData.lastSeasonEventShowTime = UnbiasedTime::TrueDateTime();
  IsShowingEventPack = true;
  Append<CanvasHappyBirthdayOffer>(list, this, &BuyingPackDataFragment::IsShowingEventPack, false,
                                   "CanvasHappyBirthdayOffer");
  return true;
}

bool BuyingPackDataFragment::IsWelcomeBackPack(HomeQueue& list) {
  if (!WelcomeBackDataFragment::cur || !WelcomeBackDataFragment::cur->CheckShowingWelcomeBackPack()) return false;
  const float now = static_cast<float>(engine::Time::time);
  // Measured on engine time and kept outside gameData, unlike the other offers, which stamp
  // UnbiasedTime or Unix time.
  if (now - welcomeBackTimePoint <= WELCOME_BACK_POP_SPACE_SECONDS) return false;
  welcomeBackTimePoint = now;
  IsShowingWelcomeBack = true;
  Append<CanvasOfferWelcomeback>(list, this, &BuyingPackDataFragment::IsShowingWelcomeBack, false,
                                 "CanvasOfferWelcomeback");
  return true;
}
