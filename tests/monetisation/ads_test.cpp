// The advertising facade and the mediation wrapper on the ads stand-in: the rewarded outcome
// table, the interstitial gates, load retries on game time, the banner, and the pacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/media/AudioListener.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameHelper.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AdsRewardPossibleForThatCamp.h"
#include "monetisation/AppOpenAdsManager.h"
#include "monetisation/CanvasNoAdsAvailableNoff.h"
#include "monetisation/CheckAdsReward.h"
#include "monetisation/MaxManager.h"
#include "monetisation/UINoAdsAvailableTrigger.h"
#include "monetisation/VipPassDataFragment.h"
#include "platform/ads/ForwardingAds.h"
#include "platform/ads/LocalAds.h"
#include "platform/analytics/LocalAnalytics.h"
#include "player/DataManager.h"
#include "player/PlayerFixture.h"
#include "player/ResourcesDataFragment.h"
#include "scenes/Scenes.h"
#include "services/CheckinCounter.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

using namespace engine;
using platform::AdFormat;
using platform::LocalAds;
using platform::ShowOutcome;

namespace {

// The stand-in, except that its full-screen show throws.
class ThrowingShowAds final : public platform::ForwardingAds {
 public:
  // The throw comes out of the show call itself, so the facade has to deal with an exception
  // rather than with a display-failed event. Loading still works through `inner`, which is the
  // LocalAds that Boot puts the script on.
  void ShowFullScreen(AdFormat, const std::string&, const std::string&) override {
    throw std::runtime_error("show failed");
  }
};

// A fresh engine whose store lives in this test's own folder, emptied.
std::unique_ptr<velorim::test::Harness> NewHarness(const player_test::TempFolder& folder) {
  // The engine comes first, then the folder, then the wipe: DeleteAll clears whatever store is
  // current, so it has to follow SetDataFolder. A test that needs records to survive a restart
  // cannot use this helper; DayRecordsFollowTheLocalClock builds its second engine by hand for
  // that reason.
  auto h = std::make_unique<velorim::test::Harness>();
  PlayerPrefs::SetDataFolder(folder.path());
  PlayerPrefs::DeleteAll();
  return h;
}

// Boot is called by each test rather than by SetUp, because server values, stored records and SDK
// scripts must be in place before the managers exist. Every pointer below belongs to the engine or
// the SDK, so it dangles once `h` is reset and is valid again only after the next Boot.
struct Ads : ::testing::Test {
  player_test::TempFolder folder;
  // Declared after `folder` because it is initialised from it. Members are destroyed in reverse
  // order, so the engine also goes away before the folder it stores into.
  std::unique_ptr<velorim::test::Harness> h = NewHarness(folder);
  AdsManager* ads = nullptr;
  MaxManager* max = nullptr;
  GameObject* panel = nullptr;
  LevelDataFragment* level = nullptr;

  // The no-ads flag is static and outlives the harness, so it is cleared on both sides of a test;
  // a value left at true would turn away the interstitials of the next one.
  void SetUp() override { AdsManager::isNoAds = false; }
  void TearDown() override { AdsManager::isNoAds = false; }

  /// Managers with the SDK started (or not, with `start` false); the counters past both gaps.
  void Boot(LocalAds::Script script = {}, bool start = true, ThrowingShowAds* throwing = nullptr) {
    if (throwing) {
      throwing->inner.SetScript(script);
    } else {
      platform::Ads::Install(std::make_unique<LocalAds>());
      platform::Ads::Local()->SetScript(script);
    }
    level = Resources::Keep(std::make_unique<LevelDataFragment>());
    // Level 20 is above the default interstitial gate of 10. Tests that depend on the gate or on a
    // fresh game set their own level after Boot.
    level->gameData.level = 20;
    LevelDataFragment::cur = level;
    auto* g = GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    max = g->AddComponent<MaxManager>();
    g->AddComponent<AppOpenAdsManager>();
    g->AddComponent<FirebaseManager>();
    g->AddComponent<ConfigHolder>();
    g->AddComponent<GrandManager>();
    panel = GameObject::Create("Blocker");
    panel->SetActive(false);
    ads->panelBlockControl = panel;
    ads->canShowAds = true;
    // The interstitial gate compares both counters with its gaps. In InterstitialGateTable 15
    // passes and 10 does not, so 100 leaves plenty of room.
    ads->_timeWatchAds = ads->_timeWatchAdsInter = 100;
    if (start) {
      // This starts the mediation directly instead of waiting for the boot routine of AdsManager.
      // With `start` false, a test either calls Setup itself or runs frames until the boot routine
      // gets there.
      max->Setup({});
      h->RunFor(1.0);  // started and loaded
    }
  }
  int EventCount(const char* name) { return static_cast<int>(platform::Analytics::Local()->EventsNamed(name).size()); }
};

// Each case must end in exactly one of the two callbacks, with the blocker panel gone and the
// showing flag cleared. A reward that arrives after the advertisement was hidden counts as a
// failure: by then the show is settled, so the late reward must not run `finished` as well.
TEST_F(Ads, RewardedOutcomeTableRunsExactlyOneCallback) {
  struct Case {
    const char* name;
    std::vector<ShowOutcome> shows;
    std::vector<bool> loads;
    bool rewarded;
  };
  const Case cases[] = {
      {"reward before hide", {ShowOutcome::RewardThenHide}, {}, true},
      {"hide before reward", {ShowOutcome::HideThenReward}, {}, false},
      {"no reward", {ShowOutcome::NoReward}, {}, false},
      {"display failed", {ShowOutcome::DisplayFailed}, {}, false},
      {"not loaded", {}, {false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset before the new harness is made: a plain assignment would build the second engine while
    // the first is still alive.
    h.reset();
    h = NewHarness(folder);
    LocalAds::Script s;
    s.rewarded.shows = c.shows;
    s.rewarded.loads = c.loads;
    Boot(s);
    int finished = 0, failed = 0;
    ads->ShowRewardedAd(
        "REVIVE", [&] { ++finished; }, [&] { ++failed; });
    h->RunFor(10.0);  // past every scripted event, and the blocker's own 2 s
    EXPECT_EQ(finished, c.rewarded ? 1 : 0);
    EXPECT_EQ(failed, c.rewarded ? 0 : 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(max->showingVideoAds);
    EXPECT_EQ(ads->RewardPlacement, "REVIVE");
  }
}

TEST_F(Ads, ARewardedShowCountsForTheCheckInOnlyWhileALevelIsPlayed) {
  Boot();
  // A static counter that no harness resets, so it is zeroed here and again at the end. The first
  // show leaves it at 0 because IsGame is false; the second, with IsGame true, takes it to 1.
  CheckinCounter::AdsRewardIngameCount = 0;
  auto show = [&] {
    ads->ShowRewardedAd(
        "REVIVE", [] {}, [] {});
    h->RunFor(10.0);
  };
  show();  // at home
  EXPECT_EQ(CheckinCounter::AdsRewardIngameCount, 0);
  GrandManager::ins->IsGame = true;
  show();
  EXPECT_EQ(CheckinCounter::AdsRewardIngameCount, 1);
  CheckinCounter::AdsRewardIngameCount = 0;
}

TEST_F(Ads, ARewardedShowThatThrowsFailsOnceAndUnblocks) {
  auto sdk = std::make_unique<ThrowingShowAds>();
  // Taken before the move, since Install takes over the unique_ptr. The raw pointer is good only
  // while this SDK stays installed.
  ThrowingShowAds* raw = sdk.get();
  platform::Ads::Install(std::move(sdk));
  Boot({}, true, raw);
  // Makes sure an advertisement is ready; otherwise the failure below could come from the
  // not-loaded path, and the throw would never be reached.
  ASSERT_TRUE(max->isRewardedVideoAvailable());
  int finished = 0, failed = 0;
  ads->ShowRewardedAd(
      "LIVES", [&] { ++finished; }, [&] { ++failed; });
  // The failure callback has already run when ShowRewardedAd returns, with no frame in between.
  // The 5 s that follow are there to catch a second callback or a blocker left up.
  EXPECT_EQ(failed, 1);
  h->RunFor(5.0);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Ads, MarketingModeFinishesRewardedAndInterstitialAtOnce) {
  Boot();
  // In this mode both calls finish before they return, so `finished` is 2 with no frame run: one
  // from the rewarded request and one from the interstitial. The recorder then proves that the SDK
  // was never asked to show anything.
  ads->isMkt = true;
  int finished = 0, failed = 0;
  ads->ShowRewardedAd(
      "SPIN", [&] { ++finished; }, [&] { ++failed; });
  ads->ShowInterstitial("WIN_NEXT", [&] { ++finished; });
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(failed, 0);
  for (const auto& call : platform::Ads::Local()->Calls()) EXPECT_NE(call.what, "Show");
}

// A refused interstitial still runs its callback, because the caller continues the game from
// there. Only the case where the advertisement is not ready is reported as ads_inter_missing; a
// gap or the no-ads pack refuses without that event.
TEST_F(Ads, InterstitialGateTable) {
  struct Case {
    const char* name;
    float sinceRewarded, sinceInter;
    bool noAds;
    bool loaded;
    bool shows;
    int missing;
  };
  const Case cases[] = {
      {"both gaps passed, ready", 15, 15, false, true, true, 0},
      {"10 s after a rewarded ad", 10, 100, false, true, false, 0},
      {"10 s after an interstitial", 100, 10, false, true, false, 0},
      {"no-ads pack", 100, 100, true, true, false, 0},
      {"not ready", 100, 100, false, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h.reset();
    h = NewHarness(folder);
    LocalAds::Script s;
    if (!c.loaded) s.interstitial.loads = {false};
    Boot(s);
    // Set after Boot, which puts both counters at 100; the values of the case replace them just
    // before the request.
    AdsManager::isNoAds = c.noAds;
    ads->_timeWatchAds = c.sinceRewarded;
    ads->_timeWatchAdsInter = c.sinceInter;
    int finished = 0;
    ads->ShowInterstitial("WIN_NEXT", [&] { ++finished; });
    // A refused request finishes inside the call, so the count is 1 at once. A shown one is still
    // 0 here and reaches 1 when the advertisement is dismissed, within the 5 s below. Either way
    // the final count is exactly 1.
    EXPECT_EQ(finished, c.shows ? 0 : 1);
    EXPECT_EQ(platform::Ads::Local()->OnScreen().fullScreen, c.shows);
    h->RunFor(5.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(EventCount("ads_inter_missing"), c.missing);
    EXPECT_EQ(EventCount("ads_inter_show"), c.shows ? 1 : 0);
    EXPECT_FALSE(panel->activeSelf());
    AdsManager::isNoAds = false;
  }
}

TEST_F(Ads, AStrayHiddenAfterADisplayFailureFinishesNothingTwice) {
  LocalAds::Script s;
  s.interstitial.shows = {ShowOutcome::DisplayFailed};
  Boot(s);
  int finished = 0;
  ads->ShowInterstitial("LOSE_BACK", [&] { ++finished; });
  h->RunFor(3.0);
  EXPECT_EQ(finished, 1);
  // The finish callback is dropped once it has run. A hidden event that follows the display
  // failure therefore finds nothing to call, which is what keeps the count at 1.
  EXPECT_FALSE(max->OnInter_Finish);
}

TEST_F(Ads, LoadRetriesGrowOnGameTimeAndWaitWhilePaused) {
  LocalAds::Script s;
  // The single false covers every load in this test: the sixth retry below only happens because
  // the loads before it failed. With a load delay of 0, the time between two loads is the retry
  // wait alone.
  s.rewarded.loads = {false};
  s.rewarded.loadDelay = 0.0;
  Boot(s, false);
  max->Setup({});
  auto loadsAt = [&] {
    std::vector<double> t;
    // Other formats load on the same recorder, so only calls whose detail begins with REWARDED are
    // taken; rfind with position 0 is a prefix test.
    for (const auto& c : platform::Ads::Local()->Calls())
      if (c.what == "Load" && c.detail.rfind("REWARDED", 0) == 0) t.push_back(c.time);
    return t;
  };
  h->RunFor(0.5);
  ASSERT_EQ(loadsAt().size(), 1u);
  // The first load comes close to 0 s, so the retries fall near 2, 6, 14, 30 and 46 s: the wait
  // doubles up to 16 s and then stays there. The run ends at 47 s, well before the next retry at
  // about 62 s, which gives six loads.
  h->RunFor(2 + 4 + 8 + 16 + 16 + 0.5);
  auto t = loadsAt();
  ASSERT_EQ(t.size(), 6u);
  const double expected[] = {2, 4, 8, 16, 16};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.1) << i;
  // About 1 s of the current 16 s wait has passed when game time stops. The 40 s at scale 0 add
  // nothing to it; the 17 s after the restart bring it to about 18 s, enough for the seventh load
  // but not for an eighth.
  Time::timeScale = 0;
  h->RunFor(40);
  EXPECT_EQ(loadsAt().size(), 6u);
  Time::timeScale = 1;
  h->RunFor(17);
  EXPECT_EQ(loadsAt().size(), 7u);
}

TEST_F(Ads, ABannerRequestedBeforeItsLoadShowsAfterIt) {
  LocalAds::Script s;
  s.banner.loadDelay = 2.0;
  Boot(s, false);
  max->Setup({});
  h->RunFor(0.5);
  ads->ShowBanner();
  // The request comes at 0.5 s, while the load takes 2 s, so it is kept as pending instead of
  // being lost. At 1.5 s there is still no banner; by 3.0 s the load has finished and the pending
  // request shows it without a second call.
  EXPECT_TRUE(max->pendingBannerShow());
  h->RunFor(1.0);
  EXPECT_FALSE(max->isBannerShowing);
  h->RunFor(1.5);
  EXPECT_TRUE(max->isBannerShowing);
  EXPECT_TRUE(platform::Ads::Local()->OnScreen().banner);
  EXPECT_EQ(EventCount("ad_impression"), 1);

  // A VIP pass hides it through the check; the no-ads pack keeps it hidden.
  auto* vip = Resources::Keep(std::make_unique<VipPassDataFragment>());
  VipPassDataFragment::cur = vip;
  vip->SetVip_3();
  ads->CheckBanner();
  EXPECT_FALSE(max->isBannerShowing);
  EXPECT_FALSE(platform::Ads::Local()->OnScreen().banner);
}

// The consent step before the mediation SDK starts: an update that fails starts it at once;
// otherwise the game slows while the consent form (when one is required) is on screen, and the
// SDK starts once the form is closed or fails to load.
TEST_F(Ads, ConsentFlowStartsTheSdkOnceTheFormIsDone) {
  struct Case {
    const char* what;
    const char* updateError;
    bool formRequired;
    const char* formError;
    bool startedWhileFormWouldShow;  // 0.8 s after the request
  };
  // In the first row a form is required but never appears, because the update itself failed. In
  // the last row the form fails to load, so it holds nothing up and the SDK has started by 0.8 s.
  // Only the third row is still waiting for the player at that point.
  const Case cases[] = {
      {"the update failed", "offline", true, "", true},
      {"no form required", "", false, "", true},
      {"a required form is answered", "", true, "", false},
      {"the required form fails to load", "", true, "no form", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.reset();
    h = NewHarness(folder);
    LocalAds::Script s;
    s.consent.updateError = c.updateError;
    s.consent.formRequired = c.formRequired;
    s.consent.formError = c.formError;
    Boot(s, false);
    ads->SetEnabled(false);  // no boot routine: the consent step alone starts the SDK
    auto* local = platform::Ads::Local();
    // Hands the result of the update to the facade, which decides between starting the SDK and
    // asking for the form. Failure arrives as a non-empty error text.
    local->RequestConsentInfoUpdate([this](const std::string& error) { ads->OnConsentInfoUpdated(error); });
    h->RunFor(0.8);
    const bool updated = std::string(c.updateError).empty();
    // A successful update slows the game even when no form is required, so three of the four rows
    // expect the slow scale; the failed update leaves it at 1.
    EXPECT_FLOAT_EQ(Time::timeScale, updated ? 0.0912f : 1.0f);
    EXPECT_EQ(local->OnScreen().consentForm, !c.startedWhileFormWouldShow);
    // Counts the start calls rather than asking whether the SDK is started, so that a second start
    // after the form closes would show up as 2.
    auto initialized = [local] {
      return std::count_if(local->Calls().begin(), local->Calls().end(),
                           [](const LocalAds::Call& call) { return call.what == "Initialize"; });
    };
    EXPECT_EQ(initialized(), c.startedWhileFormWouldShow ? 1 : 0);
    h->RunFor(1.5);
    EXPECT_EQ(initialized(), 1);
    EXPECT_TRUE(ads->IsMaxInitialize);
    EXPECT_FALSE(local->OnScreen().consentForm);
    // Starting the SDK and being allowed to request advertisements are separate: after a failed
    // update or a failed form the SDK is started, yet this stays false.
    EXPECT_EQ(local->CanRequestAds(), updated && std::string(c.formError).empty());
    Time::timeScale = 1.0f;
  }
}

TEST_F(Ads, PrivacyOptionsAndTheConsentFlowForAnExistingUser) {
  for (bool required : {true, false}) {
    SCOPED_TRACE(required ? "privacy options required" : "not required");
    h.reset();
    h = NewHarness(folder);
    LocalAds::Script s;
    s.consent.privacyOptionsRequired = required;
    Boot(s);
    auto* local = platform::Ads::Local();
    EXPECT_FALSE(ads->IsPrivacyOptionRequired()) << "nothing is known before the update";
    // No callback is needed: the SDK keeps the result of the update, and IsPrivacyOptionRequired
    // reads it from there.
    local->RequestConsentInfoUpdate({});
    h->RunFor(0.5);
    EXPECT_EQ(ads->IsPrivacyOptionRequired(), required);
    auto* button = GameObject::Create("PrivacyButton");
    // The button starts in the opposite of its expected final state, so the last check of the loop
    // proves that it was changed: hidden to shown when the options are required, shown to hidden
    // when they are not.
    button->SetActive(!required);
    ads->ShowPrivacyOptionsForm(button);
    ads->ShowPrivacyOptionsForm(nullptr);  // no button: only the form
    h->RunFor(0.5);
    EXPECT_EQ(local->OnScreen().consentForm, required);
    if (required) {
      EXPECT_FALSE(button->activeSelf()) << "the button waits for the form";
    }
    h->RunFor(1.0);
    EXPECT_EQ(button->activeSelf(), required);
  }
  // Runs on the engine of the last pass, where the privacy options are not required, and still
  // puts the form on screen: this flow does not depend on that answer.
  ads->LoadAndShowCmpFlow();
  h->RunFor(0.5);
  EXPECT_TRUE(platform::Ads::Local()->OnScreen().consentForm);
  h->RunFor(1.0);
  EXPECT_FALSE(platform::Ads::Local()->OnScreen().consentForm);
  EXPECT_EQ(platform::Ads::Local()->Calls().back().what, "ShowCmpForExistingUser");

  std::string error;
  auto parsed = LocalAds::ParseScript(
      R"({"consent": {"updateDelay": 1, "formRequired": true, "privacyOptionsRequired": true, "cmpError": "x"}})",
      error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_DOUBLE_EQ(parsed->consent.updateDelay, 1.0);
  EXPECT_TRUE(parsed->consent.formRequired && parsed->consent.privacyOptionsRequired);
  EXPECT_EQ(parsed->consent.cmpError, "x");
  // The parser is strict about types as well as key names: a string where a boolean belongs
  // rejects the whole script instead of falling back to a default.
  EXPECT_FALSE(LocalAds::ParseScript(R"({"consent": {"formRequired": "yes"}})", error));
  EXPECT_FALSE(LocalAds::ParseScript(R"({"consent": {"formRequried": true}})", error)) << "a typo is refused";
}

// The SDK leaves the game's audio as it found it; the wrapper un-pauses the listener at full volume
// when a full-screen advertisement is dismissed, and when the application resumes or regains focus.
TEST_F(Ads, AudioIsRestoredAfterAFullScreenAdvertisementAndOnResume) {
  Boot();
  auto muffle = [] {
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.2f);
  };
  auto restored = [] { return !AudioListener::pause() && AudioListener::volume() == 1.0f; };
  muffle();
  int finished = 0;
  ads->ShowRewardedAd("REVIVE", [&] { ++finished; }, {});
  h->RunFor(1.0);
  EXPECT_FALSE(restored()) << "on screen: nothing restores it yet";
  h->RunFor(3.0);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(restored()) << "rewarded dismissed";

  muffle();
  // Both counters are put past their gaps again, because an interstitial is refused soon after a
  // rewarded advertisement and the one above has only just closed.
  ads->_timeWatchAds = ads->_timeWatchAdsInter = 100;
  int closed = 0;
  ads->ShowInterstitial("WIN_NEXT", [&] { ++closed; });
  h->RunFor(4.0);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(restored()) << "interstitial dismissed";

  muffle();
  Engine::Get().SetApplicationPause(true);
  EXPECT_FALSE(restored()) << "pausing restores nothing";
  Engine::Get().SetApplicationPause(false);
  EXPECT_TRUE(restored()) << "resumed";
  muffle();
  Engine::Get().SetApplicationFocus(false);
  Engine::Get().SetApplicationFocus(true);
  EXPECT_TRUE(restored()) << "focus regained";
}

// The blocker releases itself after 2 s. The blocks at 0 s and 1 s would do so at 2 s and 3 s; the
// unlock at 1 s must cancel both. The run goes on to 4 s, past either moment, and the panel raised
// by other code has to be up still.
TEST_F(Ads, TwoBlocksAndOneUnlockLeaveNothingPending) {
  Boot();
  ads->BlockControl();
  h->RunFor(1.0);
  ads->BlockControl();
  EXPECT_TRUE(panel->activeSelf());
  ads->UnlockControl();
  EXPECT_FALSE(panel->activeSelf());
  panel->SetActive(true);  // shown by something else: no automatic unlock may hide it
  h->RunFor(3.0);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(Ads, IsTabletOrSame) {
  Boot();
  // 1080 by 1920 has a ratio of about 1.78 and counts as a tablet or the like, but only while
  // isCheckTablet is set. 1080 by 2400, about 2.22, is too tall and does not count even with the
  // flag.
  Screen::SetResolution(1080, 1920);
  EXPECT_FALSE(ads->IsTabletOrSame());
  ads->isCheckTablet = true;
  EXPECT_TRUE(ads->IsTabletOrSame());
  Screen::SetResolution(1080, 2400);
  EXPECT_FALSE(ads->IsTabletOrSame());
}

TEST_F(Ads, ConsentIsNotGivenUntilThePlayerAgreed) {
  // Consent is passed on inside Setup, so no frame is needed before the checks. Without a stored
  // answer it is an explicit refusal, not an unset value, and do-not-sell is on. A second Setup
  // reads the key again and turns both round.
  Boot({}, false);
  max->Setup({});
  EXPECT_EQ(platform::Ads::Local()->ConsentGiven(), std::optional<bool>(false));
  EXPECT_TRUE(platform::Ads::Local()->DoNotSell());
  PlayerPrefs::SetInt(MaxManager::kConsentKey, 1);
  max->Setup({});
  EXPECT_EQ(platform::Ads::Local()->ConsentGiven(), std::optional<bool>(true));
  EXPECT_FALSE(platform::Ads::Local()->DoNotSell());
}

// ---- pacing ----

struct Pacing : Ads {
  int done = 0;
  int asked = 0;
  GrandManager* gm = nullptr;
  void SetUp() override {
    Ads::SetUp();
    Boot();
    // The boot routine has to be over first, so that its own steps do not run in the middle of a
    // scenario.
    ASSERT_TRUE(h->RunUntil([&] { return ads->IsAdsSetupDone(); }, 5.0));
    gm = GrandManager::ins.get();
    gm->interTimePoint = static_cast<float>(Time::time) - 200;  // as if 200 s had passed since start
    gm->FetchConfig("");
  }
  // Lets the time pass first, then reports a win or a loss. The result says whether an
  // interstitial was asked for; `done` grows in both cases, at once after a refusal and later when
  // an advertisement has to be dismissed.
  bool Result(bool lose, double afterSeconds) {
    h->RunFor(afterSeconds);
    bool r = gm->RequireInter(lose, lose ? "LOSE_BACK" : "WIN_NEXT", [this] { ++done; });
    asked += r;
    return r;
  }
};

TEST_F(Pacing, Scenarios) {
  // Level 9 is below the default win gate of 10, so the win is refused despite the long wait and
  // is not even added to the run of wins.
  level->gameData.level = 9;
  EXPECT_FALSE(Result(false, 200));
  EXPECT_EQ(gm->WinConcurrentNum, 0);
  level->gameData.level = 12;
  EXPECT_TRUE(Result(false, 0));  // > 120 s since start
  EXPECT_EQ(gm->WinConcurrentNum, 0);
  // One win 30 s after the last interstitial is too soon. The next, at 60 s, asks although the
  // capping of 120 s has not passed, because it is the second win in a row; the run of wins then
  // starts over.
  EXPECT_FALSE(Result(false, 30));
  EXPECT_TRUE(Result(false, 30));  // two wins within the capping time
  // A win, then a loss 150 s later: let off once; the next loss past the capping asks.
  EXPECT_FALSE(Result(false, 10));
  // 160 s have passed since the last interstitial, 10 plus 150, which is past the capping of 120
  // s; only the one-time let-off holds this one back. It is then used up, so the next loss 121 s
  // later asks.
  EXPECT_FALSE(Result(true, 150));
  EXPECT_FALSE(gm->FlagIsFirstLose);
  EXPECT_TRUE(Result(true, 121));
  // Three losses within the capping time ask on the third.
  EXPECT_FALSE(Result(true, 1));
  EXPECT_FALSE(Result(true, 1));
  EXPECT_TRUE(Result(true, 1));
  h->RunFor(5);
  // Ten requests were made above, four that asked and six that did not. The 5 s give the last
  // advertisement time to close.
  EXPECT_EQ(done, 10);  // onDone once per request
}

TEST_F(Pacing, TheAdsConfigurationMarksTheCheckInOnlyWhenACampaignIsKnown) {
  CheckinCounter::IsRemoteSet = false;
  // Boot adds no DataManager, and the campaign name read by FetchConfig lives there. It is made
  // only when there is none, so that the singleton is not created twice.
  if (!DataManager::ins) engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  ASSERT_TRUE(DataManager::ins);
  DataManager::ins->gameData.campName.clear();
  gm->FetchConfig("");
  EXPECT_FALSE(CheckinCounter::IsRemoteSet);
  DataManager::ins->gameData.campName = "summer";
  gm->FetchConfig(R"({"interLevelIndex": 5})");
  EXPECT_TRUE(CheckinCounter::IsRemoteSet);
  CheckinCounter::IsRemoteSet = false;
}

TEST_F(Pacing, RemoteGatesPenaltyMalformedTextAndVip) {
  gm->FetchConfig(R"({"interLevelIndex": 5})");
  level->gameData.level = 7;
  // The remote value 5 moves the gate for wins only. At level 7 a loss is still under its gate of
  // 10, while the win that follows, with no more time passing, is above 5 and asks.
  EXPECT_FALSE(Result(true, 200));
  EXPECT_EQ(gm->LoseConcurrentNum, 1);  // counted, but the loss gate is 10
  EXPECT_TRUE(Result(false, 0));        // the win gate is 5

  h->RunFor(10);
  gm->TriggerPenalty();
  // The last interstitial request set the time point 10 s ago, and the penalty moves it 45 s
  // forward: 10 minus 45 is -35. The time point now lies in the future, so the usual capping takes
  // 35 s longer to pass.
  EXPECT_NEAR(Time::time - gm->interTimePoint, -35, 0.1);

  // Text that cannot be parsed brings the defaults back, not the last good configuration: the win
  // gate returns from 5 to 10.
  gm->FetchConfig("not json");
  EXPECT_EQ(ads->Ads_Capping, 120);
  EXPECT_EQ(ads->Ads_Penalty, 45);
  EXPECT_EQ(gm->adsConfig.interLevelIndex, 10);

  auto* vip = Resources::Keep(std::make_unique<VipPassDataFragment>());
  VipPassDataFragment::cur = vip;
  vip->SetVip_7();
  level->gameData.level = 30;
  const int before = done;
  // 300 s and level 30 would pass every other gate, so the refusal is due to the VIP pass. The
  // callback has run by the time the call returns, and the win is left out of the run of wins.
  EXPECT_FALSE(Result(false, 300));
  EXPECT_EQ(done, before + 1);
  EXPECT_EQ(gm->WinConcurrentNum, 0);
}

}  // namespace

namespace {

// ---- boot ----

TEST_F(Ads, BootRaisesSetupDoneLastAfterTheMediationStartWithItsRecords) {
  Boot({}, false);
  EXPECT_FALSE(ads->IsAdsSetupDone());
  ASSERT_TRUE(h->RunUntil([&] { return ads->IsAdsSetupDone(); }, 5.0));
  EXPECT_TRUE(ads->IsMaxInitialize);
  EXPECT_EQ(PlayerPrefs::GetInt("FirstGame", 0), 2710);
  EXPECT_EQ(PlayerPrefs::GetInt("daysPlayed", -1), 0);
  // The install time is written at the very start of boot. The seconds the engine has run since
  // are taken off the current time to get back to that moment.
  EXPECT_EQ(PlayerPrefs::GetInt("timeInstall", 0),
            static_cast<int>(GameHelper::CurrentTimeInSecond() - static_cast<int64_t>(Time::unscaledTime)));
  EXPECT_EQ(EventCount("get_remote_config"), 1);
}

TEST_F(Ads, BootGivesUpOnTheMediationAfter10_478Seconds) {
  LocalAds::Script s;
  s.initDelay = -1;  // never starts
  Boot(s, false);
  h->RunFor(3.5);  // past the remote-configuration wait at the latest
  const double waitFrom = Time::unscaledTime;
  ASSERT_TRUE(h->RunUntil([&] { return ads->IsAdsSetupDone(); }, 20.0));
  // The remote configuration takes at most 3 s, so at 3.5 s the mediation wait is already running,
  // for an unknown part of those 3.5 s. What remains is therefore between 6.978 and 10.478 s, with
  // 0.1 s allowed for frame steps.
  EXPECT_LT(Time::unscaledTime - waitFrom, 10.478 + 0.1);
  EXPECT_GT(Time::unscaledTime - waitFrom, 10.478 - 3.5);
  EXPECT_FALSE(platform::Ads::Local()->IsInitialized());
}

TEST_F(Ads, StartGoldGoesToANewWalletOnly) {
  for (bool isNew : {true, false}) {
    SCOPED_TRACE(isNew ? "new wallet" : "existing wallet");
    h.reset();
    h = NewHarness(folder);
    auto* wallet = Resources::Keep(std::make_unique<ResourcesDataFragment>());
    ResourcesDataFragment::cur = wallet;
    wallet->gameData.gold = 50;
    wallet->isNewRecord = isNew;
    // Wallet and server values have to be there before Boot, since the boot routine fetches the
    // configuration and looks for the wallet by itself. 777 and 50 differ, so the gold at the end
    // tells whether the start value replaced the old one.
    platform::Analytics::Local()->SetServerValues({{"START_RESOURCES_CONFIG", R"({"gold": 777})"}});
    Boot({}, false);
    // Boot sets level 20; this puts it back to a game not yet played before any frame has run.
    level->gameData.level = 0;
    ASSERT_TRUE(h->RunUntil([&] { return ads->IsAdsSetupDone(); }, 5.0));
    EXPECT_EQ(wallet->gameData.gold, isNew ? 777 : 50);
  }
}

}  // namespace

namespace {

TEST_F(Ads, BootWaitsAtMost3SecondsForTheRemoteConfiguration) {
  platform::LocalAnalytics::Options slow;
  // A fetch far longer than the limit: if boot waited for the answer, setup would not be done
  // within 6 s. The start of the SDK at about 3 s shows that the wait was cut off, and -1 would
  // remain if it had never started.
  slow.fetchDelay = 30.0;
  platform::Analytics::Local()->SetOptions(slow);
  Boot({}, false);
  ASSERT_TRUE(h->RunUntil([&] { return ads->IsAdsSetupDone(); }, 6.0));
  double initAt = -1;
  for (const auto& c : platform::Ads::Local()->Calls())
    if (c.what == "Initialize") initAt = c.time;
  EXPECT_NEAR(initAt, 3.0, 0.3);
}

TEST_F(Ads, BootOrderOverTheRecorders) {
  PlayerPrefs::SetInt("dayLastOpen", GameHelper::GetDayNow() - 1);
  Boot({}, false);
  ASSERT_TRUE(h->RunUntil([&] { return ads->IsAdsSetupDone(); }, 5.0));
  EXPECT_EQ(PlayerPrefs::GetInt("daysPlayed", -1), 1);  // a start on a later day than the first
  std::vector<std::string> calls;
  for (const auto& c : platform::Ads::Local()->Calls()) calls.push_back(c.what);
  // The attribution install id as user id, consent, then the start.
  const std::vector<std::string> expected = {"SetUserId", "SetHasUserConsent", "SetDoNotSell", "Initialize"};
  // The size is checked with ASSERT first, because the next line copies four entries and would
  // read past the end of a shorter list.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4), expected);
  // The banner is asked for after the start (step 12), and shows once loaded.
  h->RunFor(1.0);
  EXPECT_TRUE(max->isBannerShowing);
  // The user properties (step 19) come before the configuration report (step 26).
  auto* local = platform::Analytics::Local();
  double lastProperty = 0;
  for (const auto& p : local->UserProperties()) lastProperty = std::max(lastProperty, p.time);
  ASSERT_EQ(local->EventsNamed("get_remote_config").size(), 1u);
  EXPECT_LE(lastProperty, local->EventsNamed("get_remote_config")[0].time);
  ads->RewardAdsNum = 4;  // the installed provider reads the facade
  AdsRewardPossibleForThatCamp::RefreshNewAdsNum();
  EXPECT_EQ(AdsRewardPossibleForThatCamp::data().adsRewardNumLeft, 4);
}

TEST_F(Ads, BootShowsNoBannerWithTheNoAdsFlagStored) {
  // Stored before Boot, while SetUp has left the static flag false. The flag being true later
  // therefore comes from the record, and boot must have read it before the banner step.
  PlayerPrefs::SetInt(AdsManager::NO_ADS_KEY, 1);
  Boot({}, false);
  ASSERT_TRUE(h->RunUntil([&] { return ads->IsAdsSetupDone(); }, 5.0));
  h->RunFor(2.0);
  EXPECT_TRUE(AdsManager::isNoAds);
  for (const auto& c : platform::Ads::Local()->Calls()) EXPECT_NE(c.what, "ShowBanner");
  int finished = 0;
  ads->ShowInterstitial("WIN_NEXT", [&] { ++finished; });
  EXPECT_EQ(finished, 1);
}

// Two starts of the game on one store, at local wall-clock times in a zone: the install and open
// records count local seconds, and a day is the player's local calendar day.
TEST_F(Ads, DayRecordsFollowTheLocalClock) {
  struct LocalTime {
    int year, month, day, hour, minute;
  };
  struct Case {
    const char* what;
    int offsetMinutes;
    LocalTime first, second;
    int32_t timeInstall;  // of the first start: local seconds since 1970-01-01
    int32_t dayLastOpen;  // its local day
    int32_t daysPlayed;   // after the second start
  };
  // Local 2024-06-01 00:00 is 1717200000 local seconds, day 19875.
  const Case cases[] = {
      {"UTC+7: a start later on the install day",
       7 * 60,
       {2024, 6, 1, 10, 0},
       {2024, 6, 1, 23, 59},
       1717236000,
       19875,
       0},
      {"UTC+7: a start after local midnight is a new day",
       7 * 60,
       {2024, 6, 1, 23, 30},
       {2024, 6, 2, 0, 30},
       1717284600,
       19875,
       1},
      {"UTC+7: universal midnight (local 07:00) is no new day",
       7 * 60,
       {2024, 6, 2, 6, 30},
       {2024, 6, 2, 7, 30},
       1717309800,
       19876,
       0},
      {"UTC-5: a start after local midnight is a new day",
       -5 * 60,
       {2024, 6, 1, 23, 30},
       {2024, 6, 2, 0, 30},
       1717284600,
       19875,
       1},
      {"UTC-5: universal midnight (local 19:00) is no new day",
       -5 * 60,
       {2024, 6, 1, 18, 30},
       {2024, 6, 1, 19, 30},
       1717266600,
       19875,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both starts run through the same steps; only the way the engine is made differs. The pointer
    // comparison tells which start it is.
    for (const LocalTime* at : {&c.first, &c.second}) {
      if (at == &c.first) {
        h.reset();
        h = NewHarness(folder);  // a fresh install
      } else {
        // Saved before the engine goes, as the next one reads the records from the folder.
        // NewHarness would empty that folder, so the second engine is made by hand.
        PlayerPrefs::Save();  // the next start of the game on the same store
        h.reset();
        h = std::make_unique<velorim::test::Harness>();
        PlayerPrefs::SetDataFolder(folder.path());
      }
      h->SetUtcOffsetMinutes(c.offsetMinutes);
      // Turns the local time of the case into the universal time the device clock expects: 10:00
      // at UTC+7 becomes 03:00, and 23:30 at UTC-5 becomes 04:30 on the next day. The clock must
      // be right before Boot, since the first step writes the records.
      h->SetDeviceUtcTicks(TicksFromCivil(at->year, at->month, at->day, at->hour, at->minute) -
                           c.offsetMinutes * 60 * kTicksPerSecond);
      Boot({}, false);
      h->RunFrames(1);  // the boot routine's first step writes the records
    }
    EXPECT_EQ(PlayerPrefs::GetInt("timeInstall", 0), c.timeInstall);
    EXPECT_EQ(PlayerPrefs::GetInt("timeLastOpen", 0), c.timeInstall);  // kept from the first start
    // The stored day stays that of the first start, also after a start on a later day. In the
    // second case the second start falls on day 19876 against the stored 19875, which gives
    // daysPlayed 1.
    EXPECT_EQ(PlayerPrefs::GetInt("dayLastOpen", 0), c.dayLastOpen);
    EXPECT_EQ(PlayerPrefs::GetInt("daysPlayed", -1), c.daysPlayed);
    EXPECT_EQ(ads->daysPlayed, c.daysPlayed);
  }
}

TEST(AdsReward, TheAllowanceCountsDownAndACorruptRecordStartsFresh) {
  player_test::TempFolder folder;
  auto h = NewHarness(folder);
  // The broken text is stored before anything reads the data, so the first read has to cope with
  // it. It yields an empty record, hence 0 and not the 7 of the provider, which is asked only on a
  // refresh.
  PlayerPrefs::SetString(AdsRewardPossibleForThatCamp::DATA_KEY, "{broken");
  AdsRewardPossibleForThatCamp::SetEveryThingNeeded([] { return 7; }, nullptr, nullptr);
  EXPECT_EQ(AdsRewardPossibleForThatCamp::data().adsRewardNumLeft, 0);
  AdsRewardPossibleForThatCamp::MarkAdsRewardWatched();
  // Watching takes one off without stopping at zero, so the count can go negative; the refresh
  // sets it to 7 and does not add to it.
  EXPECT_EQ(AdsRewardPossibleForThatCamp::data().adsRewardNumLeft, -1);
  AdsRewardPossibleForThatCamp::RefreshNewAdsNum();
  EXPECT_EQ(AdsRewardPossibleForThatCamp::data().adsRewardNumLeft, 7);
  // The first call notes the day it was made on, so the same question a moment later is answered
  // with no. A caller gets the yes only once a day.
  EXPECT_TRUE(AdsRewardPossibleForThatCamp::CheckIfNewDay());
  EXPECT_FALSE(AdsRewardPossibleForThatCamp::CheckIfNewDay());
  EXPECT_TRUE(AdsRewardPossibleForThatCamp::CheckIfAdsAble());
}

}  // namespace

namespace {

TEST_F(Ads, BlockControlAOAPausesAndReleasesOnRealTime) {
  LocalAds::Script s;
  s.configuration.consentGeography = platform::ConsentGeography::Gdpr;
  Boot(s);
  EXPECT_TRUE(ads->IsConsentRequired());
  ads->BlockControlAOA(1.5f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Time::timeScale, 0.0f);
  // Game time stands still during the block, so a release timed on it would never come. On real
  // time the 1.5 s are not over after 1.0 s and are over after 1.7 s.
  h->RunFor(1.0);
  EXPECT_TRUE(panel->activeSelf());
  h->RunFor(0.7);
  EXPECT_FALSE(panel->activeSelf());
  Time::timeScale = 1.0f;
}

}  // namespace

namespace {

TEST_F(Ads, ARewardedButtonFollowsReadinessOneTickLateAndStaysGreyOffline) {
  LocalAds::Script s;
  s.rewarded.loadDelay = 2.0;
  Boot(s, false);
  max->Setup({});
  auto* button = GameObject::CreateWith<RectTransform>("Button");
  auto* icon = GameObject::CreateWith<RectTransform>("Icon");
  icon->transform()->SetParent(button->transform());
  auto* check = button->AddComponent<CheckAdsReward>();
  check->imgIconAds = icon->AddComponent<Image>();
  // The test never assigns this field; the component provides its own canvas group when it is
  // added.
  ASSERT_TRUE(check->canvasGroup);
  h->RunFor(0.6);
  EXPECT_FALSE(check->canvasGroup->interactable);  // greyed out at start, spinning
  h->RunFor(0.5);
  EXPECT_NE(icon->transform()->localRotation().z, 0.0f);
  h->RunFor(2.0);  // loaded at ~2.2 s: sampled, then applied one tick later
  EXPECT_TRUE(check->canvasGroup->interactable);
  EXPECT_EQ(icon->transform()->localRotation().z, 0.0f);

  Network::SetInternetReachability(NetworkReachability::NotReachable);
  // A change takes one tick to be sampled and another to be applied, and 1.1 s covers both. The
  // advertisement is still loaded here, so it is the lost connection alone that greys the button.
  h->RunFor(1.1);
  EXPECT_FALSE(check->canvasGroup->interactable);
  Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ads->isMkt = true;  // marketing mode: available without an advertisement
  h->RunFor(1.1);
  EXPECT_TRUE(check->canvasGroup->interactable);
}

}  // namespace

namespace {

// The shipped notice screen: listed in the screen template list, built from its registered
// template by the screen manager, opened by a rewarded button's click while no advertisement is
// ready, 96 canvas units above the button.
TEST_F(Ads, TheNoAdsNoticeRisesHoldsAndFadesAboveTheButton) {
  LocalAds::Script s;
  // With no rewarded advertisement ever ready, the click has to lead to the notice.
  s.rewarded.loads = {false};
  Boot(s);
  Resources::SetRoot(VELORIM_ASSETS_DIR);
  velorim::scenes::RegisterAdsTemplates();
  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  GameObject* g = GameObject::Create("UIManager");
  // Kept inactive while its template list and canvas parent are filled in, so that the manager
  // wakes up with both already set.
  g->SetActive(false);
  auto* manager = g->AddComponent<UIManager>();
  manager->uiRefSO = Resources::Load<UIRefSO>("ui/UIRefSO");
  manager->uiCanvasParentTrans = GameObject::CreateWith<RectTransform>("Canvas")->transform();
  g->SetActive(true);

  auto* button = GameObject::CreateWith<RectTransform>("RewardButton");
  button->transform()->SetPosition({Screen::width() / 2.0f, Screen::height() / 4.0f, 0});  // overlay: pixels
  auto* trigger = button->AddComponent<UINoAdsAvailableTrigger>();
  trigger->OnAdsButtonClicked();
  auto* screen = CanvasNoAdsAvailableNoff::cur.get();
  ASSERT_TRUE(screen);
  EXPECT_EQ(UIManager::GetUICanvas<CanvasNoAdsAvailableNoff>(), screen);
  ASSERT_TRUE(screen->canvasRect);  // the copy's references point into the copy
  EXPECT_EQ(screen->canvasRect.get(), screen->outOfSlotNoffRect->transform()->parent());
  EXPECT_EQ(screen->outOfSlotNoffObject.get(), screen->outOfSlotCg->gameObject());
  EXPECT_TRUE(screen->IsOpening());
  const Vector2 start = screen->outOfSlotNoffRect->anchoredPosition();
  EXPECT_NEAR(start.x, 0.0f, 1e-3);
  // On the canvas of 1920 units with its origin in the middle, a quarter of the height is 480 -
  // 960 = -480; the 96 units above the button make it -384.
  EXPECT_NEAR(start.y, 1920 * 0.25f - 960 + 96, 1e-3) << "a quarter up the full-screen canvas, plus 96";
  EXPECT_EQ(screen->outOfSlotCg->alpha, 0.0f);
  const float rise = screen->outOfSlotMoveOffset;
  EXPECT_GT(rise, 0.0f);
  // Read as a timeline from the click: fully visible and risen by 0.45 s, still there at 1.45 s,
  // gone by 2.15 s. The rise is taken from the screen's own setting, so changing it there does not
  // break the test.
  h->RunFor(0.45);
  EXPECT_NEAR(screen->outOfSlotCg->alpha, 1.0f, 1e-3);
  EXPECT_NEAR(screen->outOfSlotNoffRect->anchoredPosition().y - start.y, rise, 1e-3);
  h->RunFor(1.0);
  EXPECT_NEAR(screen->outOfSlotCg->alpha, 1.0f, 1e-3);  // held
  h->RunFor(0.7);
  EXPECT_NEAR(screen->outOfSlotCg->alpha, 0.0f, 1e-3);
  // Fading out only brings the alpha to 0 and leaves the object active; it is Close that switches
  // it off.
  EXPECT_TRUE(screen->outOfSlotNoffObject->activeSelf());
  screen->Close();
  EXPECT_FALSE(screen->outOfSlotNoffObject->activeSelf());
}

}  // namespace
