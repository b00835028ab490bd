// The offer scheduler on chosen trusted dates: the home queue's offer tests, the remove-ads and
// starter sales, the saved record, and the timed pack windows.
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "features/PuzzleBreakDataFragment.h"
#include "monetisation/CanvasTravelOffer.h"
#include "monetisation/IapFixture.h"

using namespace iap_test;

namespace {

// Each case boots the scheduler on its own data folder, writes levels, flags and dates straight
// into the live records, and then makes a home visit or asks about an offer directly. A visit is
// not a plain query: it records what it queued, so a later visit depends on the earlier ones and
// on the clock moved in between. Sales and timed windows work the same way, since asking for them
// may open, expire or repeat them. For this reason the steps inside a test cannot be reordered.
// Most limits are probed one second either side, which pins down whether a bound is inclusive.
constexpr int64_t kHour = 3600;

/// The scheduler booted on a data folder at 2026-05-04 12:00 UTC, with no store.
struct Offers {
  // Declared before the shop because the shop is built from these paths; members are destroyed in
  // reverse order, so the folders also outlive it.
  Folders f;
  Shop s{f.data.path(), f.store.path()};
  BuyingPackDataFragment* o = nullptr;
  Offers() {
    // Boot has to come before `s.offers` is read. The treasure is then marked opened, because
    // otherwise the unlock level would hold back the whole queue.
    s.Boot(false);
    o = s.offers;
    s.treasure->gameData.isTreasureOpened = true;
    At(0);
  }
  void Level(int level) { s.level->gameData.level = level; }
  /// The device (and so the trusted) clock `seconds` after the fixture's start.
  void At(int64_t seconds) {
    // The offset is absolute, not added to the previous one: At(3600) after At(3599) moves the
    // clock by one second.
    s.h->SetDeviceUtcTicks(engine::TicksFromCivil(2026, 5, 4, 12, 0, 0) + seconds * engine::TimeSpan::TicksPerSecond);
  }
  // Jumps to a calendar day regardless of earlier At() calls; a later At() would go back to
  // counting from the fixture's start.
  void Date(int y, int mo, int d, int h = 12) { s.h->SetDeviceUtc(y, mo, d, h, 0, 0); }
  /// One home arrival: the names of the queued pop-ups' flags that are set, in queue order.
  size_t Home() {
    // A fresh list on every call, so the size counts this visit alone. The visit still uses up
    // show caps and auto-open points, so calling it twice at one moment can give different
    // results.
    BuyingPackDataFragment::HomeQueue list;
    o->CheckShowOnHome(list);
    return list.size();
  }
};

TEST(OfferScheduler, OnTheTreasureUnlockLevelNothingIsQueuedUntilTheTreasureIsOpened) {
  Offers t;
  // Taken from the game's configuration so the test follows a change of the unlock level. The
  // final count of one relies on that level being below the bundle's level 17.
  const int unlock = t.s.game->EventConfigData().treasureUnlockLevelIndex;
  t.Level(unlock);
  t.s.treasure->gameData.isTreasureOpened = false;
  EXPECT_EQ(t.Home(), 0u);
  EXPECT_FALSE(t.o->IsShowingRemoveAdsBundle);
  t.s.treasure->gameData.isTreasureOpened = true;
  EXPECT_EQ(t.Home(), 1u) << "the starter (the bundle waits for level 17)";
}

TEST(OfferScheduler, TheBundleIsQueuedHourlyAndKeepsTheRemoveAdsPackOff) {
  Offers t;
  t.Level(20);
  BuyingPackDataFragment::SetInterFlag();
  EXPECT_EQ(t.Home(), 2u);
  EXPECT_TRUE(t.o->IsShowingRemoveAdsBundle);
  EXPECT_TRUE(t.o->IsShowingStarter);
  EXPECT_FALSE(t.o->IsShowingRemoveAds) << "never on the same visit as the bundle";
  EXPECT_TRUE(t.o->gameData.isShowRemoveAds) << "the interstitial unlocked it";
  // The bundle was shown at 0 and is one second short of its hour, while the starter's half hour
  // is long over. With the bundle out of the way, the remove-ads pack gets its turn.
  t.At(3599);
  // Sets the "just before this visit" flag without adding to the interstitial count; the single
  // earlier interstitial is still enough, as the first visit did not show the pack.
  t.o->IsJustInter = true;
  EXPECT_EQ(t.Home(), 2u) << "an hour has not passed for the bundle: starter and remove-ads pack";
  EXPECT_FALSE(t.o->IsShowingRemoveAdsBundle);
  EXPECT_TRUE(t.o->IsShowingRemoveAds);
  // Exactly 3600 s after the bundle's last show is enough, so this bound is inclusive. The starter
  // was queued one second ago and stays capped, which leaves a count of one.
  t.At(3600);
  EXPECT_EQ(t.Home(), 1u);
  EXPECT_TRUE(t.o->IsShowingRemoveAdsBundle);
  AdsManager::isNoAds = true;
  t.At(3 * kHour);
  EXPECT_EQ(t.Home(), 1u) << "no-ads owned: only the starter pack";
  EXPECT_TRUE(t.o->IsShowingStarter);
}

// An empty component, needed only because coroutines are started on a MonoBehaviour.
struct Host : engine::MonoBehaviour {};

TEST(OfferScheduler, AQueuedPopupThatCannotOpenClearsItsFlagAndTheQueueMovesOn) {
  Offers t;
  t.Level(20);
  BuyingPackDataFragment::HomeQueue list;
  t.o->CheckShowOnHome(list);
  // Queue entries are functions that create a routine, in opening order: the bundle at 0, the
  // starter at 1. The assertion also guards the two index accesses below.
  ASSERT_EQ(list.size(), 2u);
  ASSERT_TRUE(t.o->IsShowingRemoveAdsBundle);
  auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  engine::Coroutine first = host->StartCoroutine(list[0]());  // no screen manager: nothing can open
  // The routine itself must clear its flag when its pop-up fails to open; two frames are enough
  // for it to finish.
  t.s.h->RunFrames(2);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_FALSE(t.o->IsShowingRemoveAdsBundle);
  engine::Coroutine second = host->StartCoroutine(list[1]());
  t.s.h->RunFrames(2);
  EXPECT_FALSE(second.IsRunning());
  EXPECT_FALSE(t.o->IsShowingStarter);
}

TEST(OfferScheduler, TheTravelOfferComesFirstWhenItPopsByItselfOrHasPrizesLeftAfterABoughtWindow) {
  Offers t;
  t.Level(70);
  t.Date(2026, 3, 7);  // a window day
  TravelOfferDataFragment& travel = *t.s.travel;
  ASSERT_TRUE(travel.CheckTime());
  travel.ModifyLevelPassed(1);  // an auto-open point before buying
  // Cleared first so that a true value afterwards can only come from the visit.
  CanvasTravelOffer::IsNeedToAutoScroll = false;
  BuyingPackDataFragment::HomeQueue list;
  t.o->CheckShowOnHome(list);
  ASSERT_EQ(list.size(), 3u) << "the travel offer, then the bundle and the starter";
  EXPECT_TRUE(t.o->IsShowingTravelOffer);
  EXPECT_TRUE(CanvasTravelOffer::IsNeedToAutoScroll);
  EXPECT_EQ(t.Home(), 0u) << "the same point opens the travel offer once; the bundle and the starter wait";
  EXPECT_FALSE(t.o->IsShowingTravelOffer);

  // The window closed on a bought pack with a reached, unclaimed milestone: queued to claim.
  travel.OnPackBought();
  // Brings the wins to at least the first milestone's requirement, so a prize can be claimed after
  // the window has closed.
  travel.ModifyLevelPassed(travel.levelRequirementList[0]);
  t.Date(2026, 3, 12);
  ASSERT_FALSE(travel.CheckTime());
  ASSERT_TRUE(travel.IsAnyClaimablePrize());
  CanvasTravelOffer::IsNeedToAutoClaim = false;
  EXPECT_EQ(t.Home(), 3u) << "the travel offer, the bundle and the starter (their caps have passed)";
  EXPECT_TRUE(t.o->IsShowingTravelOffer);
  EXPECT_TRUE(CanvasTravelOffer::IsNeedToAutoClaim);
  // These flags are static and outlive the fixture, so they are put back for the tests that
  // follow.
  CanvasTravelOffer::IsNeedToAutoClaim = false;
  CanvasTravelOffer::IsNeedToAutoScroll = false;
}

TEST(OfferScheduler, TheUncalledWelcomeBackTestQueuesThePackEveryEightMinutesOfEngineTime) {
  Offers t;
  BuyingPackDataFragment::HomeQueue list;
  EXPECT_FALSE(t.o->IsWelcomeBackPack(list)) << "no pack on offer";
  WelcomeBackDataFragment::Data& w = t.s.welcome->gameData;
  w.isPackAvailable = true;
  w.isPackBought = false;
  w.packDate = UnbiasedTime::TrueDateTime();
  ASSERT_TRUE(t.s.welcome->CheckShowingWelcomeBackPack());
  EXPECT_TRUE(t.o->IsWelcomeBackPack(list));
  EXPECT_TRUE(t.o->IsShowingWelcomeBack);
  EXPECT_EQ(list.size(), 1u);
  // 479 s is one short of the eight minutes (480 s), and 2 s more make 481. The refused call in
  // between does not restart the wait. The list is never emptied, so its final size of two counts
  // both queued packs.
  t.s.h->RunFor(479.0);
  EXPECT_FALSE(t.o->IsWelcomeBackPack(list));
  t.s.h->RunFor(2.0);
  EXPECT_TRUE(t.o->IsWelcomeBackPack(list));
  EXPECT_EQ(list.size(), 2u);
}

TEST(OfferScheduler, StarterCapsAreHalfAnHourAndFortyFiveMinutesDuringItsSale) {
  Offers t;
  t.Level(10);
  struct Case {
    int64_t at;
    bool queued;
  };
  EXPECT_EQ(t.Home(), 1u);
  // The half-hour bound is exclusive: 1800 s after the show at 0 is refused, 1801 s is accepted.
  // That show restarts the cap, so at 3000 only 1199 s have passed.
  for (Case c : {Case{1800, false}, Case{1801, true}, Case{3000, false}}) {
    t.At(c.at);
    t.Home();
    EXPECT_EQ(t.o->IsShowingStarter, c.queued) << c.at;
  }
  // Level 75: the flash sale starts and its cap is 2700 s (the start clears the last show). No-ads
  // is owned here, so the bundle stays out of the count.
  AdsManager::isNoAds = true;
  t.Level(75);
  // Only 2199 s after the show at 1801, which is less than the sale's own cap; the pop-up is
  // queued because starting the sale forgets that show.
  t.At(4000);
  EXPECT_EQ(t.Home(), 1u);
  EXPECT_TRUE(t.o->HasActiveStarterSale());
  for (Case c : {Case{4000 + 2700, false}, Case{4000 + 2701, true}}) {
    t.At(c.at);
    t.Home();
    EXPECT_EQ(t.o->IsShowingStarter, c.queued) << c.at;
  }
  t.o->gameData.isStarterPackBought = true;
  // 13299 s after the last show, well past either cap, so only the purchase can keep the starter
  // out.
  t.At(20000);
  EXPECT_EQ(t.Home(), 0u);
  EXPECT_FALSE(t.o->IsShowingStarter);
}

TEST(OfferScheduler, RemoveAdsPopsRightAfterAnInterstitialFirstAtOnceThenEveryFiveHourly) {
  Offers t;
  t.Level(12);  // below the bundle level, so the pack is tested on every visit
  t.o->gameData.isStarterPackBought = true;
  EXPECT_EQ(t.Home(), 0u) << "locked until the first interstitial";
  BuyingPackDataFragment::SetInterFlag();
  EXPECT_EQ(t.Home(), 1u) << "the first interstitial unlocks it with the marker 2710";
  EXPECT_EQ(t.o->InterShowedNum, 0);
  EXPECT_FALSE(t.o->IsJustInter);
  t.At(2 * kHour);
  EXPECT_EQ(t.Home(), 0u) << "no interstitial just before this visit";
  // The refused visit keeps the count, so these four and the single one after it add up to the
  // five required.
  for (int i = 0; i < 4; ++i) BuyingPackDataFragment::SetInterFlag();
  EXPECT_EQ(t.Home(), 0u) << "four interstitials are not enough";
  BuyingPackDataFragment::SetInterFlag();
  EXPECT_EQ(t.Home(), 1u) << "the fifth, right before the visit";
  EXPECT_EQ(t.o->InterShowedNum, 0);
  for (int i = 0; i < 5; ++i) BuyingPackDataFragment::SetInterFlag();
  // Exactly 3600 s after the show at two hours is still refused; unlike the bundle's, this hourly
  // cap needs one second more.
  t.At(3 * kHour);
  EXPECT_EQ(t.Home(), 0u) << "at most once an hour";
  BuyingPackDataFragment::SetInterFlag();
  t.At(3 * kHour + 1);
  EXPECT_EQ(t.Home(), 1u);
}

TEST(OfferScheduler, RemoveAdsSaleTiersWindowsAndRepeats) {
  Offers t;
  t.Level(60);
  t.o->gameData.isStarterPackBought = true;
  // Marks the bundle as just shown. Were it due, it would take the visit and keep the remove-ads
  // pack off.
  t.o->gameData.lastRemoveAdsBundleShowTimeLong = BuyingPackDataFragment::UnixTime();  // not due this visit
  BuyingPackDataFragment::SetInterFlag();
  EXPECT_EQ(t.Home(), 1u) << "the sale pop-up on the same visit";
  EXPECT_TRUE(t.o->IsShowingRemoveAds);
  RemoveAdsOfferPresentation p = t.o->GetRemoveAdsOfferPresentation();
  EXPECT_EQ(p.offerType, static_cast<int>(OfferType::Sale));
  EXPECT_EQ(p.iapProductId, "com.velorim.removeads.sale");
  EXPECT_TRUE(p.showSaleCountdown);
  EXPECT_EQ(p.saleTimeRemaining.TotalSeconds(), 86400);
  // Records the tier reached, not the player's level: level 60 stores 50, which leaves tier 80
  // free to start its own sale later.
  EXPECT_EQ(t.o->gameData.removeAdsHighestMilestoneTriggered, 50);

  t.Level(79);
  t.At(10 * kHour);
  EXPECT_EQ(t.o->GetRemoveAdsOfferPresentation().offerType, static_cast<int>(OfferType::Sale));
  // Reaching 80 changes the product of the running sale but not its end: 24 h less the 10 h
  // elapsed leaves 14 h.
  t.Level(80);
  p = t.o->GetRemoveAdsOfferPresentation();
  EXPECT_EQ(p.iapProductId, "com.velorim.removeads.supersale") << "the same sale, now super";
  EXPECT_EQ(p.saleTimeRemaining.TotalSeconds(), 14 * kHour);

  t.At(24 * kHour);
  EXPECT_EQ(t.o->GetRemoveAdsOfferPresentation().iapProductId, "com.velorim.removeads") << "expired";
  // Starting a remove-ads sale needs an interstitial just before, so the flag is set to leave the
  // 48-hour gate as the only obstacle.
  t.o->IsJustInter = true;
  t.At(48 * kHour);
  t.o->TryRefreshRemoveAdsSaleState();
  EXPECT_FALSE(t.o->HasActiveRemoveAdsSale()) << "none within 48 h of the last start";
  t.At(48 * kHour + 1);
  t.o->TryRefreshRemoveAdsSaleState();
  EXPECT_TRUE(t.o->HasActiveRemoveAdsSale()) << "tier 80 starts once 48 h are over";
  EXPECT_EQ(t.o->gameData.removeAdsHighestMilestoneTriggered, 80);

  // Expiry of the top tier enables repeats from max(level, 80) + 50.
  t.At(100 * kHour);
  t.o->TryRefreshRemoveAdsSaleState();
  EXPECT_TRUE(t.o->gameData.removeAdsRepeatSaleEnabled);
  EXPECT_EQ(t.o->gameData.removeAdsNextRepeatSaleLevel, 130);
  EXPECT_FALSE(t.o->HasActiveRemoveAdsSale());
  t.Level(130);
  // 52 h after the last start, so the gate is open; starting the repeat moves the next level on by
  // 50, from 130 to 180.
  t.o->TryRefreshRemoveAdsSaleState();
  EXPECT_TRUE(t.o->HasActiveRemoveAdsSale());
  EXPECT_EQ(t.o->gameData.removeAdsNextRepeatSaleLevel, 180);

  AdsManager::isNoAds = true;
  t.o->IsJustInter = false;
  t.o->TryRefreshRemoveAdsSaleState();
  EXPECT_FALSE(t.o->HasActiveRemoveAdsSale()) << "no-ads clears a running sale without an interstitial";
  EXPECT_EQ(t.o->gameData.removeAdsSaleEndTimeLong, 0);
}

TEST(OfferScheduler, StarterFlashSaleNeedsNoInterstitialAndRepeatsEvery35Levels) {
  Offers t;
  t.Level(74);
  t.o->TryRefreshStarterSaleState();
  EXPECT_FALSE(t.o->HasActiveStarterSale());
  t.Level(75);
  // Asking for the presentation is enough to start the sale; no refresh call comes before it at
  // level 75.
  StarterOfferPresentation p = t.o->GetStarterOfferPresentation();
  EXPECT_EQ(p.offerType, 1);
  EXPECT_EQ(p.iapProductId, "com.velorim.starterpack.flashsale");
  EXPECT_EQ(p.saleTimeRemaining.TotalSeconds(), 43200);
  t.At(12 * kHour);
  EXPECT_EQ(t.o->GetStarterOfferPresentation().iapProductId, "com.velorim.starterpack");
  EXPECT_TRUE(t.o->gameData.starterRepeatSaleEnabled) << "expiry is handled before the 36 h gate";
  // The next repeat is 35 levels on, 75 + 35 = 110, and starting that one moves it to 145.
  EXPECT_EQ(t.o->gameData.starterNextRepeatSaleLevel, 110);
  t.Level(110);
  t.At(36 * kHour);
  t.o->TryRefreshStarterSaleState();
  EXPECT_FALSE(t.o->HasActiveStarterSale());
  t.At(36 * kHour + 1);
  t.o->TryRefreshStarterSaleState();
  EXPECT_TRUE(t.o->HasActiveStarterSale());
  EXPECT_EQ(t.o->gameData.starterNextRepeatSaleLevel, 145);
}

TEST(OfferScheduler, TheRecordRoundTripsWithItsTwinsAndAnOldEventCodeRestartsTheBuyCount) {
  Folders f;
  const engine::DateTime ngu(2026, 5, 4, 9, 30, 0);
  {
    // Scoped so that this shop is gone before the next one opens the same folders and loads what
    // was saved.
    Shop s(f.data.path(), f.store.path());
    s.Boot(false);
    auto& d = s.offers->gameData;
    d.neverGiveUpTime = ngu;
    d.extraRevivePackTime = ngu;
    d.consecutiveLoseNum = 4;
    d.eventPackBuyIndex = 2;
    d.removeAdsSaleEndTimeLong = 1234;
    s.offers->Save();
    // Saving fills the numeric twin from the date; the second boot has to restore the date from
    // the stored record.
    EXPECT_EQ(d.neverGiveUpTimeLong, ngu.ToBinary());
  }
  {
    Shop s(f.data.path(), f.store.path());
    s.Boot(false);
    const auto& d = s.offers->gameData;
    EXPECT_EQ(d.neverGiveUpTime.Ticks(), ngu.Ticks());
    EXPECT_EQ(d.extraRevivePackTime.Ticks(), ngu.Ticks());
    EXPECT_EQ(d.consecutiveLoseNum, 4) << "the creation-time zero does not survive the load";
    EXPECT_EQ(d.eventPackBuyIndex, 2);
    EXPECT_EQ(d.starterPackMiniDate.Ticks(), engine::DateTime(2022, 1, 1).Ticks());
  }
  // A record of an older event code.
  Shop s(f.data.path(), f.store.path());
  std::string text = engine::PlayerPrefs::GetString("BuyingPackDataFragment_Data");
  // Must match the text the current event code is saved as. When EVENT_CODE changes, the assertion
  // below fails until this literal is updated too.
  const std::string code = "\"currentEventCode\":2262026";
  ASSERT_NE(text.find(code), std::string::npos);
  text.replace(text.find(code), code.size(), "\"currentEventCode\":1112025");
  engine::PlayerPrefs::SetString("BuyingPackDataFragment_Data", text);
  s.Boot(false);
  EXPECT_EQ(s.offers->gameData.eventPackBuyIndex, 0);
  EXPECT_EQ(s.offers->gameData.currentEventCode, BuyingPackDataFragment::EVENT_CODE);
}

TEST(OfferWindows, NeverGiveUpOpensForFifteenMinutesAndReopensAfterTwoHoursOrEightAfterABuy) {
  Offers t;
  engine::TimeSpan left;
  // The check opens the window itself, so calling it changes the record. This one runs from 0 to
  // 900 s.
  EXPECT_TRUE(t.o->CheckNeverGiveUpAvailable(left)) << "a fresh record opens a window";
  EXPECT_EQ(left.TotalSeconds(), 900);
  t.At(899);
  EXPECT_TRUE(t.o->CheckNeverGiveUpAvailable(left));
  t.At(900 + 7200 - 1);
  EXPECT_FALSE(t.o->CheckNeverGiveUpAvailable(left));
  EXPECT_FALSE(t.o->gameData.isNeverGiveUpEnable);
  t.At(900 + 7200 + 60);  // 2 h 1 min after the unbought window ended
  EXPECT_TRUE(t.o->CheckNeverGiveUpAvailable(left));
  // 8220 s, one minute into the window opened at 8160 s, so the refusal below comes from the
  // purchase and not from expiry. The eight hours count from this moment, and their last second is
  // inclusive.
  const int64_t bought = 900 + 7200 + 120;
  t.At(bought);
  t.o->OnBuyNGUPackTimeHandle();
  EXPECT_FALSE(t.o->CheckNeverGiveUpAvailable(left)) << "a buy closes the window at once";
  t.At(bought + 8 * kHour - 1);
  EXPECT_FALSE(t.o->CheckNeverGiveUpAvailable(left));
  t.At(bought + 8 * kHour);
  EXPECT_TRUE(t.o->CheckNeverGiveUpAvailable(left));
  EXPECT_EQ(left.TotalSeconds(), 900);
}

TEST(OfferWindows, ExtraPacksOpenHalfAnHourOnAPlainBuyAndLockTwelveHoursAfterAnExtraBuy) {
  Offers t;
  engine::TimeSpan left;
  EXPECT_FALSE(t.o->CheckExtraBoosterPackAvailable(left)) << "closed until the first trigger";
  t.o->TriggerExtraBoosterPack();
  t.At(1000);
  t.o->TriggerExtraBoosterPack();  // a second plain buy within 30 minutes
  EXPECT_TRUE(t.o->CheckExtraBoosterPackAvailable(left));
  EXPECT_NEAR(left.TotalSeconds(), 800, 0.5) << "the window did not restart";
  // The end is exclusive: at exactly 1800 s the window is already closed.
  t.At(1800);
  EXPECT_FALSE(t.o->CheckExtraBoosterPackAvailable(left));
  t.o->TriggerExtraRevivePack();
  t.At(1900);
  t.o->OnBuyExtraRevivePack();
  EXPECT_FALSE(t.o->CheckExtraRevivePackAvailable(left)) << "bought";
  t.At(1900 + 12 * kHour - 1);
  // A trigger during the lockout opens nothing and is not remembered; a new one is needed once the
  // twelve hours are over.
  t.o->TriggerExtraRevivePack();
  EXPECT_FALSE(t.o->CheckExtraRevivePackAvailable(left)) << "locked out";
  t.At(1900 + 12 * kHour);
  t.o->TriggerExtraRevivePack();
  EXPECT_TRUE(t.o->CheckExtraRevivePackAvailable(left));
}

TEST(OfferWindows, TheEventPackRotatesWeeklyAfterTheSeasonAndStepsAsideForTheJigsawEvent) {
  Offers t;
  auto* puzzle = engine::Resources::Load<PuzzleBreakDataFragment>("features/PuzzleBreakDataFragment");
  puzzle->ResetData();
  t.Level(10);
  t.o->UpdateShowFlag();
  t.Date(2026, 3, 12, 10);
  t.o->gameData.defaultPackIndex = 0;  // the record as it stood before the season's end
  // With the earliest possible date stored, a rotation is overdue as soon as the default period
  // begins.
  t.o->gameData.defaultPackTime = engine::DateTime::MinValue;
  t.o->gameData.eventPackBuyIndex = 3;
  EXPECT_FALSE(t.o->IsEventPackAvailable()) << "a fourth bundle is never offered";
  t.o->CheckDefaultEventIndexAndResetIfNeed();
  EXPECT_EQ(t.o->gameData.defaultPackIndex, 0) << "the season still runs";
  t.Date(2026, 3, 13, 0);
  EXPECT_TRUE(t.o->IsEventPackEndedSoCanSwitchToDefault());
  t.o->CheckDefaultEventIndexAndResetIfNeed();
  EXPECT_EQ(t.o->gameData.defaultPackIndex, 1) << "the first check of the default period rotates at once";
  EXPECT_EQ(t.o->gameData.eventPackBuyIndex, 0);
  EXPECT_EQ(t.o->gameData.defaultPackTime.Ticks(), engine::DateTime(2026, 3, 9).Ticks()) << "that week's Monday";
  EXPECT_TRUE(t.o->IsEventPackAvailable());
  // The jigsaw event runs from 2026-03-13 for a player past level 24 at its first check.
  t.Level(30);
  // Clears both traces of an earlier unlock, so the next check is the event's first and sees level
  // 30.
  puzzle->gameData.isUnlock = false;
  engine::PlayerPrefs::DeleteKey(PuzzleBreakDataFragment::UNLOCK_KEY);
  EXPECT_FALSE(t.o->IsEventPackAvailable());
  // A Sunday, six days after the stored Monday. The 16th completes the week, so the pack rotates
  // and the used-up buy count returns to 0.
  t.Date(2026, 3, 15);
  t.o->gameData.eventPackBuyIndex = 3;
  t.o->CheckDefaultEventIndexAndResetIfNeed();
  EXPECT_EQ(t.o->gameData.eventPackBuyIndex, 3) << "less than a week since the rotation";
  t.Date(2026, 3, 16);
  t.o->CheckDefaultEventIndexAndResetIfNeed();
  EXPECT_EQ(t.o->gameData.defaultPackIndex, 2);
  EXPECT_EQ(t.o->gameData.eventPackBuyIndex, 0);
  t.Date(2026, 3, 30, 0);
  t.o->gameData.eventTime = engine::DateTime(2026, 3, 29, 23, 58, 0);
  EXPECT_FALSE(t.o->IsEventPackAvailable()) << "three minutes after the last buy";
  t.o->gameData.eventTime = engine::DateTime(2026, 3, 29, 23, 56, 0);
  EXPECT_TRUE(t.o->IsEventPackAvailable()) << "the jigsaw event is over";
}

TEST(OfferWindows, TheStarterMiniWindowOpensOnceAtLevelFiftyForTwoHours) {
  Offers t;
  engine::TimeSpan left;
  // A check below level 50 must not use up the single opening.
  t.Level(49);
  EXPECT_FALSE(t.o->CheckStaterPackMini(left));
  t.Level(50);
  EXPECT_TRUE(t.o->CheckStaterPackMini(left));
  EXPECT_EQ(left.TotalSeconds(), 7200);
  // The last second is inclusive here, unlike the extra packs' windows: 7200 s is still open and
  // 7201 s is closed.
  t.At(7200);
  EXPECT_TRUE(t.o->CheckStaterPackMini(left));
  t.At(7201);
  EXPECT_FALSE(t.o->CheckStaterPackMini(left));
  t.At(20000);
  EXPECT_FALSE(t.o->CheckStaterPackMini(left)) << "never again at level 50";
}

}  // namespace
