/*
 * Checks how a curve turns keys into values: between keys, beyond the first and last key under the
 * wrap modes, and with no key or just one. Other tests edit the key list and read the returned
 * indices, then load curves from JSON text. A load either yields the described curve or gives back
 * the caller's fallback and logs one error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/curve/AnimationCurve.h"

using namespace engine;

namespace {

TEST(AnimationCurve, EvaluatesKeysAndHermitePiecesBetweenThem) {
  // 0 -> 2 over one second with slope 0 at both ends, then a linear piece 2 -> 0 over two seconds.
  AnimationCurve c{Keyframe(0, 0, 0, 0), Keyframe(1, 2, 0, -1), Keyframe(3, 0, -1, 0)};
  struct Row {
    float t, v;
  };
  const Row rows[] = {
      {0, 0},    {1, 2},           {3, 0},  // at the keys
      {0.5f, 1}, {0.25f, 0.3125f},          // smoothstep shape: 2 * (3t^2 - 2t^3)
      {2, 1},    {1.5f, 1.5f},              // matching slopes make the second piece a straight line
  };
  for (Row r : rows) EXPECT_NEAR(c.Evaluate(r.t), r.v, 1e-5f) << "t=" << r.t;
}

TEST(AnimationCurve, WrapModesOutsideTheKeyRange) {
  AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 4);  // 0 at t=1, 4 at t=3
  struct Row {
    WrapMode mode;
    float t, v;
  };
  // The keys span 1 to 3, a length of 2, with slope 2. Loop takes 3.5 back to 1.5, giving 1, and
  // 0.5 forward to 2.5, giving 3. PingPong repeats after 4: time 6 is 5 past the start, which
  // leaves 1, so it reads t=2 and gives 2.
  const Row rows[] = {
      {WrapMode::Clamp, -5, 0},   {WrapMode::Clamp, 10, 4},      {WrapMode::Loop, 3.5f, 1},
      {WrapMode::Loop, 0.5f, 3},  {WrapMode::Loop, 7, 0},        {WrapMode::PingPong, 3.5f, 3},
      {WrapMode::PingPong, 5, 0}, {WrapMode::PingPong, 0.5f, 1}, {WrapMode::PingPong, 6, 2},
  };
  for (Row r : rows) {
    // Both sides are set because the rows hold times before the first key as well as after the
    // last.
    c.preWrapMode = c.postWrapMode = r.mode;
    EXPECT_NEAR(c.Evaluate(r.t), r.v, 1e-5f) << "mode " << static_cast<int>(r.mode) << " t=" << r.t;
  }
}

TEST(AnimationCurve, PresetsAndEdgeCases) {
  EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 1).Evaluate(0.5f), 0.25f, 1e-6f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f);
  // A curve without keys gives 0; one with a single key gives that key's value at any distance.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve{Keyframe(2, 5)}.Evaluate(-100), 5.0f);
  // An infinite tangent makes a step that holds the left value.
  AnimationCurve step{Keyframe(0, 1, 0, INFINITY), Keyframe(1, 3, 0, 0)};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 3.0f);
}

TEST(AnimationCurve, KeyEditingKeepsKeysSortedAndUnique) {
  AnimationCurve c;
  // AddKey returns the index where the key lands after sorting, or -1 when its time is already
  // taken.
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(0.5f, 5), 1);
  EXPECT_EQ(c.AddKey(0.5f, 9), -1);
  // Moving can change the index: the keys at 0, 0.5 and 1 become 0.5, 1 and 2, so the moved key
  // ends at 2.
  EXPECT_EQ(c.MoveKey(0, Keyframe(2, 20)), 2);
  EXPECT_EQ(c.MoveKey(0, Keyframe(1, 0)), -1);  // time taken by another key
  // An index past the end is ignored, as the length check below confirms.
  c.RemoveKey(7);
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c[0].time, 0.5f);
  EXPECT_FLOAT_EQ(c[2].time, 2.0f);
}

TEST(AnimationCurve, LoadsFromAssetDataAndFallsBackOnBadData) {
  const AnimationCurve fallback = AnimationCurve::Linear(0, 0, 1, 1);
  // Slopes are accepted under either spelling, and a wrap mode by name or by number. With flat
  // slopes the midpoint between 1 and 3 is 2.
  AnimationCurve c = AnimationCurve::FromJsonText(
      R"({"keys":[{"time":0,"value":1,"outSlope":0},{"time":2,"value":3,"inTangent":0}],
          "preWrapMode":"PingPong","postWrapMode":2})",
      fallback);
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 2.0f);
  EXPECT_EQ(c.preWrapMode, WrapMode::PingPong);
  EXPECT_EQ(c.postWrapMode, WrapMode::Loop);

  const char* bad[] = {
      "not json",
      R"([1, 2])",
      R"({"keys": 3})",
      R"({"keys":[{"time":"soon","value":1}]})",
      R"({"keys":[{"time":0}]})",
      R"({"keys":[{"time":0,"value":1}],"postWrapMode":"Sideways"})",
  };
  for (const char* text : bad) {
    // A new capture per text, so the count of one error belongs to that text alone.
    LogCapture log;
    AnimationCurve got = AnimationCurve::FromJsonText(text, fallback);
    // Two keys mean the fallback came back whole. The last text has one valid key, so keeping it
    // and dropping just the bad wrap mode would give a length of 1.
    EXPECT_EQ(got.length(), 2) << text;
    EXPECT_FLOAT_EQ(got.Evaluate(0.5f), 0.5f) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
  }
}

}  // namespace
