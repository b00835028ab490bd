/*
 * Starts an engine, runs three frames and checks the frame counter.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"

using namespace engine;

TEST(EngineSmoke, RunsFrames) {
  velorim::test::Harness h;
  h.RunFrames(3);
  EXPECT_EQ(Time::frameCount, 3);
}
