/*
 * Picks a camera profile for a screen size, applies it through ResolutionFitter and checks the
 * resulting camera size, level label and banner answers. FitScene builds the camera, label and
 * fitter; a test then sets the screen and calls Apply, in that order, since the layout is worked
 * out from the screen as it is at that call. Whether the banner layout is active also depends on
 * AdsManager and on static state that outlives a scene, so the rule table sets that state for each
 * case and puts it back at the end.
 */
#include <gtest/gtest.h>

#include "board/LevelDataFragment.h"
#include "board/level/ResolutionFitter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "monetisation/AdsManager.h"
#include "platform/analytics/LocalAnalytics.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
using engine::Resources;

namespace {

// The shipped profile asset's sizes: phones with room for a banner, phones without a banner, tablets.
constexpr float kBannerSize = 14.2f;
// The same number as the tablet size, so the camera size alone does not tell a phone without a
// banner from a tablet.
constexpr float kNoBannerSize = 12.5f;
constexpr float kTabletSize = 12.5f;

TEST(CameraFit, ProfileChoiceTable) {
  velorim::test::Harness h;
  Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* so = Resources::Load<ResolutionProfileSO>(ResolutionProfileSO::kAssetName);
  ASSERT_NE(so, nullptr);
  struct Case {
    const char* what;
    int w, h;
    const char* profile;
  };
  // An unlisted size goes to the nearest aspect: 1170 x 2532 is 0.462, close to the 0.45 of 1080 x
  // 2400, so it gets PhoneTall. A width of 0 gives no usable aspect and ends at Default.
  const Case cases[] = {
      {"exact phone", 1080, 2400, "PhoneTall"},
      {"either orientation", 2400, 1080, "PhoneTall"},
      {"exact tablet", 1536, 2048, "Tablet"},
      {"nearest aspect, tall phone", 1170, 2532, "PhoneTall"},
      {"nearest aspect, tablet", 2048, 2732, "Tablet"},
      {"nearest aspect, 16:9", 900, 1600, "Phone16x9"},
      {"no size", 0, 2400, "Default"},
  };
  for (const Case& c : cases) EXPECT_EQ(so->GetBestProfileForScreen(c.w, c.h).name, c.profile) << c.what;

  ResolutionProfileSO tie;
  ResolutionProfileSO::Profile a, b, empty;
  a.name = "A";
  // Aspect 0.5, against 1.5 for the other profile: both are 0.5 away from the square 1 x 1 screen,
  // which makes a true tie.
  a.resolutions = {{1, 2}};
  b.name = "B";
  b.resolutions = {{3, 2}};
  empty.name = "Empty";
  // The profile without resolutions stands first, so taking the first entry of the list by default
  // would show up as a wrong name.
  tie.profiles = {empty, a, b};
  EXPECT_EQ(tie.GetBestProfileForScreen(1, 1).name, "A") << "equally near: the earlier keeps its place";
  tie.profiles = {empty};
  EXPECT_EQ(tie.GetBestProfileForScreen(1, 1).name, "Default") << "a profile without resolutions is never chosen";
}

struct FitScene {
  // Declared first, so it is set up before the constructor creates objects and torn down after the
  // other members.
  velorim::test::Harness h;
  ResolutionFitter* fitter = nullptr;
  engine::Camera* cam = nullptr;
  engine::GameObject* label = nullptr;
  FitScene() {
    Resources::SetRoot(VELORIM_ASSETS_DIR);
    auto* c = engine::GameObject::Create("Main Camera");
    // The fitter is handed its profiles and its label but not this camera; the tag is what marks
    // it as the main one.
    c->tag = "MainCamera";
    cam = c->AddComponent<engine::Camera>();
    cam->orthographic = true;
    label = engine::GameObject::Create("LevelLabel");
    fitter = engine::GameObject::Create("Fitter")->AddComponent<ResolutionFitter>();
    fitter->profiles = Resources::Load<ResolutionProfileSO>(ResolutionProfileSO::kAssetName);
    fitter->levelObject = label;
  }
};

TEST(CameraFit, AppliesThePhoneAndTabletLayouts) {
  FitScene s;
  // Its presence is enough to make the banner layout active here; without it the same phone would
  // get the no-banner size, as the next test shows.
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  (void)ads;
  engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
  engine::Screen::SetResolution(1080, 2400);
  s.fitter->Apply();
  ASSERT_NE(platform::Analytics::Local(), nullptr);
  EXPECT_EQ(platform::Analytics::Local()->UserProperty("resolution"), "1080x2400");
  EXPECT_FLOAT_EQ(s.cam->orthographicSize, kBannerSize);
  EXPECT_NEAR(s.cam->transform()->eulerAngles().x, 60, 1e-3f);
  EXPECT_TRUE(s.label->activeSelf());
  EXPECT_TRUE(s.fitter->IsCanShowBannerOnThisResolution());
  EXPECT_FLOAT_EQ(s.fitter->GetCameraTF().first.z, -19.3f);

  engine::Screen::SetDevice(engine::ScreenDevice::Tablet());
  // The same fitter is applied a second time, so the tablet layout has to replace everything the
  // phone layout had set.
  s.fitter->Apply();
  EXPECT_FLOAT_EQ(s.cam->orthographicSize, kTabletSize);
  EXPECT_TRUE(s.label->activeSelf()) << "the tablet's top has room for the level label";
  EXPECT_FALSE(s.fitter->IsCanShowBannerOnThisResolution());
}

TEST(CameraFit, NoBannerFallbackWithoutTheFacade) {
  FitScene s;  // no advertising facade: the banner layout is not active
  engine::Screen::SetResolution(1080, 2340);
  s.fitter->Apply();
  EXPECT_FLOAT_EQ(s.cam->orthographicSize, kNoBannerSize) << "the profile's no-banner layout";
  // A copy, so that switching the fallback off does not alter the loaded asset. Without the
  // fallback the profile keeps its own 14.2 even when no banner is active.
  ResolutionProfileSO::Profile p = s.fitter->profiles->profiles[0];
  p.useNoBannerFallback = false;
  EXPECT_FLOAT_EQ(p.GetEffectiveLayout(false).cameraOrthoSize, kBannerSize);
  EXPECT_TRUE(s.fitter->HasAspectChanged() == false);
  // The screen changes from an aspect of 0.46 to 0.75 and Apply is not called, so the fitter still
  // remembers the old one and must report the change.
  engine::Screen::SetResolution(1536, 2048);
  EXPECT_TRUE(s.fitter->HasAspectChanged());
}

// The banner layout follows the facade's banner rule; on the 1080 x 2340 profile (room for the
// banner, with a no-banner fallback) it decides the layout applied.
TEST(CameraFit, BannerLayoutRuleTable) {
  struct Case {
    const char* what;
    bool facade, noAds, mkt, belowBannerLevel, fitterMatched;
    bool active;
  };
  const Case cases[] = {
      {"no facade", false, false, false, false, true, false},
      {"facade, nothing matched yet", true, false, false, false, false, true},
      {"facade, profile leaves room for the banner", true, false, false, false, true, true},
      {"the no-ads pack is owned", true, true, false, false, true, false},
      {"marketing build", true, false, true, false, true, false},
      {"player level below the banner level", true, false, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Static, so it is written for each case; otherwise the value from the no-ads case would reach
    // the cases after it.
    AdsManager::isNoAds = c.noAds;
    FitScene s;
    if (c.facade) {
      auto* g = engine::GameObject::Create("Managers");
      auto* ads = g->AddComponent<AdsManager>();
      ads->isMkt = c.mkt;
      auto* level = Resources::Keep(std::make_unique<LevelDataFragment>());
      level->gameData.level = 3;
      LevelDataFragment::cur = level;
      // The player's level is 3, so a banner level of 3 allows the banner and 4 does not: the
      // banner level itself already counts.
      g->AddComponent<GrandManager>()->adsConfig.bannerLevelIndex = c.belowBannerLevel ? 4 : 3;
    }
    engine::Screen::SetResolution(1080, 2340);
    // Before any Apply there is no profile to forbid the banner, so the facade alone decides. No
    // layout was applied either, which leaves no camera size to compare.
    if (!c.fitterMatched) {
      EXPECT_EQ(ResolutionFitter::IsBannerLayoutActive(), c.active);
      continue;
    }
    s.fitter->Apply();
    EXPECT_EQ(ResolutionFitter::IsBannerLayoutActive(), c.active);
    EXPECT_FLOAT_EQ(s.cam->orthographicSize, c.active ? kBannerSize : kNoBannerSize)
        << "the profile's own layout or its fallback";
    // Two separate questions: this one is about the resolution's profile alone and stays true even
    // where the rule turns the banner layout off.
    EXPECT_TRUE(s.fitter->IsCanShowBannerOnThisResolution()) << "the resolution itself still has room";
  }
  // Both statics outlive the scenes, so they are put back before the tablet check below and any
  // later test.
  AdsManager::isNoAds = false;
  LevelDataFragment::cur = nullptr;

  // With the no-ads flag cleared and a facade present, the tablet profile is the only thing left
  // that can turn the layout off.
  FitScene tablet;  // a matched profile without room for the banner
  engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  engine::Screen::SetDevice(engine::ScreenDevice::Tablet());
  tablet.fitter->Apply();
  EXPECT_FALSE(ResolutionFitter::IsBannerLayoutActive());
}

TEST(CameraFit, LabelPointBetweenMapTopAndSafeTop) {
  FitScene s;
  engine::Screen::SetResolution(1080, 2400);
  s.fitter->Apply();
  // Starts away from zero, so the check after the failed call shows that the output is reset and
  // not just left alone.
  engine::Vector2 pos{5, 5};
  EXPECT_FALSE(s.fitter->TryGetMidAnchoredPosBetweenUpperMapLimitAndSafeTop(nullptr, pos));
  EXPECT_EQ(pos.x, 0.0f);
  auto* limit = engine::GameObject::Create("UpperMapLimit");
  s.fitter->upperMapLimit = limit->transform();
  auto* canvasObj = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvasObj->AddComponent<engine::Canvas>();
  auto* rect = canvasObj->GetComponent<engine::RectTransform>();
  // Five units against the viewing direction: a point behind the camera has no usable place on the
  // screen, so the call must refuse it.
  limit->transform()->SetPosition(s.cam->transform()->position() - s.cam->transform()->forward() * 5);
  EXPECT_FALSE(s.fitter->TryGetMidAnchoredPosBetweenUpperMapLimitAndSafeTop(rect, pos)) << "behind the camera";
  limit->transform()->SetPosition({0, 0, 4.2f});
  EXPECT_TRUE(s.fitter->TryGetMidAnchoredPosBetweenUpperMapLimitAndSafeTop(rect, pos));
}

}  // namespace
