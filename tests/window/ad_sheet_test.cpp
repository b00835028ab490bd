// The ads stand-in's panels as the window draws them, offscreen (a software renderer on a
// surface): the banner strip, a full-screen advertisement answered by its buttons (close, reward,
// fail) and the consent form (accept, decline), each answer reaching the SDK's listeners.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/Ads.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAds.h"
#include "support/Harness.h"
#include "window/AdSheet.h"
#include "window/Script.h"
#include "window/TextCache.h"

namespace {

using platform::AdEventType;
using platform::AdFormat;
using platform::LocalAds;
using velorim::window::AdSheet;

class AdSheetTest : public ::testing::Test {
 protected:
  // Screen resolution, surface and every layout or pointer call share this size; a mismatch would
  // move the probes off what is drawn.
  static constexpr int kW = 300, kH = 600;
  void SetUp() override {
    engine::Screen::SetResolution(kW, kH);
    LocalAds::Script script;
    script.initDelay = 0;
    script.rewarded.loadDelay = script.interstitial.loadDelay = 0;
    script.rewarded.duration = script.interstitial.duration = 30;  // on screen until answered
    script.consent.updateDelay = 0;
    script.consent.formRequired = true;
    script.consent.formDuration = 30;
    // The script is set and the listener added before Initialize(), so start-up already runs under
    // the zero delays. Events from start-up and loading are recorded too; Show() drops them.
    platform::Ads::Install(std::make_unique<LocalAds>());
    ads = platform::Ads::Local();
    ads->SetScript(script);
    ads->Subscribe([this](const platform::AdEvent& e) { events.push_back(e.type); });
    ads->Initialize();
    h.RunFrames(2);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    texts_ = std::make_unique<velorim::window::TextCache>(sdl_);
  }
  // The order matters: the text cache was built on the renderer and the renderer draws into the
  // surface, so each goes before what it stands on.
  void TearDown() override {
    texts_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  // Loads and shows an ad, then clears `events` so that a test sees only what its answer causes.
  // The ASSERT leaves just this helper, not the calling test, which is why the loop below asserts
  // isOpen() again.
  void Show(AdFormat f) {
    ads->Load(f, "unit");
    h.RunFrames(2);
    ASSERT_TRUE(ads->IsReady(f, "unit"));
    ads->ShowFullScreen(f, "unit", "revive");
    h.RunFrames(2);
    events.clear();
  }
  /// Presses and releases a button of what is on screen; false when it is not there.
  bool Press(AdSheet::Button b) {
    // The layout is asked for at each press because its buttons depend on what is on screen at
    // that moment.
    for (const auto& [button, r] : AdSheet::LayoutFor(kW, kH).buttons)
      if (button == b) {
        EXPECT_TRUE(sheet.PointerDown(r.center(), kW, kH));
        EXPECT_TRUE(sheet.PointerUp(r.center(), kW, kH));
        // The answer reaches the listeners during these frames, so callers can compare `events` as
        // soon as Press() returns.
        h.RunFrames(2);
        return true;
      }
    return false;
  }
  /// The drawn pixel at a screen point (y up).
  uint32_t Drawn(engine::Vector2 p) {
    // Clearing to black first makes 0 mean that the sheet drew nothing at the point.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    sheet.Draw(sdl_, *texts_, kW, kH);
    uint32_t px = 0;
    // SDL counts rows from the top: y = 5 becomes row 600 - 1 - 5 = 594.
    SDL_Rect at{static_cast<int>(p.x), kH - 1 - static_cast<int>(p.y), 1, 1};
    SDL_RenderReadPixels(sdl_, &at, SDL_PIXELFORMAT_RGBA32, &px, 4);
    // Drops alpha. RGBA32 is a byte order, so on a little-endian machine red is the lowest byte: r
    // F5, g F5, b F7 reads as 0xF7F5F5.
    return px & 0xFFFFFF;
  }

  // Declared first, so the engine is up before the other members are built and goes after them.
  velorim::test::Harness h;
  LocalAds* ads = nullptr;
  std::vector<AdEventType> events;
  AdSheet sheet;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<velorim::window::TextCache> texts_;
};

TEST_F(AdSheetTest, AFullScreenAdIsDrawnAndEachButtonAnswersIt) {
  EXPECT_FALSE(AdSheet::isOpen());
  EXPECT_FALSE(sheet.PointerDown({150, 300}, kW, kH)) << "nothing on screen: the press is the game's";
  struct Case {
    AdFormat format;
    AdSheet::Button button;
    std::vector<AdEventType> then;
  };
  for (const Case& c : std::vector<Case>{
           {AdFormat::Rewarded, AdSheet::Button::Reward, {AdEventType::RewardReceived, AdEventType::Hidden}},
           {AdFormat::Rewarded, AdSheet::Button::Close, {AdEventType::Hidden}},
           {AdFormat::Interstitial, AdSheet::Button::Close, {AdEventType::Hidden}},
           {AdFormat::Rewarded, AdSheet::Button::Fail, {AdEventType::DisplayFailed}},
       }) {
    Show(c.format);
    ASSERT_TRUE(AdSheet::isOpen());
    const AdSheet::Layout l = AdSheet::LayoutFor(kW, kH);
    EXPECT_EQ(l.buttons.size(), c.format == AdFormat::Rewarded ? 3u : 2u) << "Reward only on a rewarded ad";
    EXPECT_NE(Drawn(l.panel.center()), 0u) << "the panel covers the game";
    EXPECT_TRUE(Press(c.button)) << AdSheet::LabelOf(c.button);
    EXPECT_EQ(events, c.then) << AdSheet::LabelOf(c.button);
    EXPECT_FALSE(AdSheet::isOpen());
    // One second past the scripted 30 s: an end still pending for the answered ad would add a
    // second event here.
    h.RunFor(31);
    EXPECT_EQ(events, c.then) << "the scripted end of the answered ad does not come";
  }
  // The back key closes an ad; with nothing on screen it is the game's.
  Show(AdFormat::Rewarded);
  EXPECT_TRUE(sheet.Back());
  h.RunFrames(2);
  EXPECT_EQ(events, std::vector<AdEventType>{AdEventType::Hidden});
  EXPECT_FALSE(sheet.Back());
}

TEST_F(AdSheetTest, TheConsentFormTakesAcceptOrDeclineAndTheBannerIsAStrip) {
  LocalAds::Script script = ads->script();
  script.consent.privacyOptionsRequired = true;
  ads->SetScript(script);
  ads->RequestConsentInfoUpdate([](const std::string&) {});
  h.RunFrames(2);
  // Decline goes first, then accept, so the second pass has to overwrite a stored answer.
  // Comparing with an optional also tells a refusal from no answer at all.
  for (const bool accept : {false, true}) {
    bool done = false;
    ads->ShowPrivacyOptionsForm([&done](const std::string&) { done = true; });
    h.RunFrames(1);
    ASSERT_TRUE(ads->OnScreen().consentForm);
    ASSERT_TRUE(AdSheet::isOpen());
    EXPECT_TRUE(Press(accept ? AdSheet::Button::Accept : AdSheet::Button::Decline));
    EXPECT_TRUE(done);
    EXPECT_EQ(ads->ConsentGiven(), std::optional<bool>(accept));
    EXPECT_FALSE(ads->OnScreen().consentForm);
  }
  ads->CreateBanner("banner", "home", 320);
  ads->ShowBanner("banner");
  h.RunFrames(30);
  ASSERT_TRUE(ads->OnScreen().banner);
  EXPECT_FALSE(AdSheet::isOpen()) << "a banner takes no input";
  const AdSheet::Layout l = AdSheet::LayoutFor(kW, kH);
  // The strip stands on the bottom edge, so half its height is its middle; the next probe, 10
  // pixels above its top, must still be the cleared black.
  EXPECT_NE(Drawn({l.banner.center().x, l.banner.height * 0.5f}), 0u) << "the strip";
  EXPECT_EQ(Drawn({150, l.banner.height + 10}), 0u) << "only the strip";
}

TEST_F(AdSheetTest, TheSecondNetworksAppOpenAdCoversTheGameUntilItCloses) {
  auto* net = dynamic_cast<platform::LocalAdNetwork*>(&platform::AdNetwork::Sdk());
  ASSERT_NE(net, nullptr);
  platform::LocalAdNetwork::Script script = net->script();
  script.appOpen.loadDelay = 0;
  script.appOpen.duration = 5;
  net->SetScript(script);
  const int ad = net->LoadFullScreen(platform::NetworkAdFormat::AppOpen, "app-open", {});
  h.RunFrames(2);
  ASSERT_TRUE(net->CanShowAd(ad));
  net->Show(ad);
  h.RunFrames(2);
  ASSERT_TRUE(net->OnScreen().fullScreen);
  EXPECT_TRUE(AdSheet::isOpen());
  const AdSheet::Layout l = AdSheet::LayoutFor(kW, kH);
  EXPECT_TRUE(l.buttons.empty()) << "it closes by itself";
  // 0.45 of the width right of the centre is 95% of the way across the panel, near its right edge.
  EXPECT_EQ(Drawn(l.panel.center() + engine::Vector2{l.panel.width * 0.45f, 0}), 0xF7F5F5u) << "the panel";
  EXPECT_NE(Drawn({5, 5}), 0u) << "the game covered";
  EXPECT_TRUE(sheet.PointerDown({150, 300}, kW, kH)) << "the press is the ad's, not the game's";
  EXPECT_TRUE(sheet.PointerUp({150, 300}, kW, kH));
  h.RunFor(6);
  EXPECT_FALSE(AdSheet::isOpen());
  EXPECT_EQ(Drawn(l.panel.center()), 0u);
}

TEST(AdScript, AdAndConsentLinesNameTheirAnswers) {
  velorim::window::Script script;
  std::string error;
  EXPECT_TRUE(script.Load("1 ad close\n2 ad reward\n3 ad fail\n4 consent accept\n5 consent decline\n", error)) << error;
  for (const char* bad : {"1 ad", "1 ad accept", "1 consent close", "1 consent maybe", "1 ad later"}) {
    EXPECT_FALSE(script.Load(std::string("0 back\n") + bad + "\n", error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
