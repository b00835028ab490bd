// The device settings: defaults per engine, values kept as set, the refresh-rate ratio.
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include "support/Harness.h"

using engine::Application;

// The first engine changes the settings and ends with its scope before the second is built, so
// values that leaked between engines would show in the last checks.
TEST(Application, SettingsStartFromTheDefaultsInEveryEngine) {
  {
    velorim::test::Harness h;
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::vSyncCount(), 1);
    EXPECT_TRUE(Application::multiTouchEnabled());
    EXPECT_TRUE(Application::fog());
    EXPECT_DOUBLE_EQ(Application::refreshRate().value(), 60.0);
    Application::SetTargetFrameRate(120);
    Application::SetVSyncCount(0);
    Application::SetMultiTouchEnabled(false);
    Application::SetFog(false);
    // The rate is a ratio: 120000 / 1001 is about 119.88, which a whole number could not express.
    Application::SetRefreshRate({120000, 1001});
    EXPECT_EQ(Application::targetFrameRate(), 120);
    EXPECT_NEAR(Application::refreshRate().value(), 119.88, 0.01);
    // A zero denominator must give 0.0, not infinity.
    Application::SetRefreshRate({60, 0});
    EXPECT_DOUBLE_EQ(Application::refreshRate().value(), 0.0);
  }
  velorim::test::Harness h;
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Application::vSyncCount(), 1);
  EXPECT_TRUE(Application::fog());
}
