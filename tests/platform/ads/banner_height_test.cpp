// The adaptive banner's height and the screen density that screens lift their backgrounds by.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "platform/ads/Ads.h"
#include "support/Harness.h"

namespace {

TEST(BannerHeight, FollowsTheScreenWidthInDpWithin50To90) {
  velorim::test::Harness h;
  engine::Screen::SetDevice(engine::ScreenDevice{});  // 1080 px at 420 DPI: 411 dp wide
  EXPECT_FLOAT_EQ(platform::Ads::GetScreenDensity(), 2.625f);
  EXPECT_FLOAT_EQ(platform::Ads::GetAdaptiveBannerHeight(), 64.0f);
  engine::Screen::SetDevice(engine::ScreenDevice::Tablet());  // 931 dp wide
  EXPECT_FLOAT_EQ(platform::Ads::GetAdaptiveBannerHeight(), 90.0f);
  engine::Screen::SetDevice({480, 800, engine::Rect(0, 0, 480, 800), 320.0f});  // 240 dp wide
  EXPECT_FLOAT_EQ(platform::Ads::GetAdaptiveBannerHeight(), 50.0f);
}

}  // namespace
