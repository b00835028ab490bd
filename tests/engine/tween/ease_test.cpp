/*
 * Samples easing curves at five points and compares them with a table of reference values. Each
 * table row becomes a test of its own, which also checks the exact ends, the clamping of time
 * outside 0 to 1, and that the ease's name parses back to the same ease. A separate test covers
 * the default ease and names that the parser refuses. The tests share no mutable state, so they
 * can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One row is one test parameter, so a new ease needs just a new row in the table.
struct EaseRow {
  Ease ease;
  // The index must match the ts array in the test: at[3] belongs to t = 0.75, which for InQuad is
  // 0.75 * 0.75 = 0.5625.
  float at[5];  // t = 0, 0.25, 0.5, 0.75, 1 from the standard formulas
};

// Reference values computed independently (double precision) from the published Penner formulas.
const EaseRow kEaseTable[] = {
    {Ease::Linear, {0.0000000f, 0.2500000f, 0.5000000f, 0.7500000f, 1.0000000f}},
    {Ease::InSine, {0.0000000f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0000000f}},
    {Ease::OutSine, {0.0000000f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0000000f}},
    {Ease::InOutSine, {0.0000000f, 0.1464466f, 0.5000000f, 0.8535534f, 1.0000000f}},
    {Ease::InQuad, {0.0000000f, 0.0625000f, 0.2500000f, 0.5625000f, 1.0000000f}},
    {Ease::OutQuad, {0.0000000f, 0.4375000f, 0.7500000f, 0.9375000f, 1.0000000f}},
    {Ease::InOutQuad, {0.0000000f, 0.1250000f, 0.5000000f, 0.8750000f, 1.0000000f}},
    {Ease::InCubic, {0.0000000f, 0.0156250f, 0.1250000f, 0.4218750f, 1.0000000f}},
    {Ease::OutCubic, {0.0000000f, 0.5781250f, 0.8750000f, 0.9843750f, 1.0000000f}},
    {Ease::InOutCubic, {0.0000000f, 0.0625000f, 0.5000000f, 0.9375000f, 1.0000000f}},
    {Ease::InQuart, {0.0000000f, 0.0039062f, 0.0625000f, 0.3164062f, 1.0000000f}},
    {Ease::OutQuart, {0.0000000f, 0.6835938f, 0.9375000f, 0.9960938f, 1.0000000f}},
    {Ease::InOutQuart, {0.0000000f, 0.0312500f, 0.5000000f, 0.9687500f, 1.0000000f}},
    {Ease::InQuint, {0.0000000f, 0.0009766f, 0.0312500f, 0.2373047f, 1.0000000f}},
    {Ease::OutQuint, {0.0000000f, 0.7626953f, 0.9687500f, 0.9990234f, 1.0000000f}},
    {Ease::InOutQuint, {0.0000000f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
    {Ease::InExpo, {0.0000000f, 0.0055243f, 0.0312500f, 0.1767767f, 1.0000000f}},
    {Ease::OutExpo, {0.0000000f, 0.8232233f, 0.9687500f, 0.9944757f, 1.0000000f}},
    {Ease::InOutExpo, {0.0000000f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
    {Ease::InCirc, {0.0000000f, 0.0317542f, 0.1339746f, 0.3385622f, 1.0000000f}},
    {Ease::OutCirc, {0.0000000f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0000000f}},
    {Ease::InOutCirc, {0.0000000f, 0.0669873f, 0.5000000f, 0.9330127f, 1.0000000f}},
    {Ease::InBack, {0.0000000f, -0.0641366f, -0.0876975f, 0.1825903f, 1.0000000f}},
    {Ease::OutBack, {0.0000000f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0000000f}},
    {Ease::InOutBack, {0.0000000f, -0.0996818f, 0.5000000f, 1.0996818f, 1.0000000f}},
    {Ease::InElastic, {0.0000000f, -0.0055243f, -0.0156250f, 0.0883883f, 1.0000000f}},
    {Ease::OutElastic, {0.0000000f, 0.9116117f, 1.0156250f, 1.0055243f, 1.0000000f}},
    {Ease::InOutElastic, {0.0000000f, 0.0119694f, 0.5000000f, 0.9880306f, 1.0000000f}},
    {Ease::InBounce, {0.0000000f, 0.0273438f, 0.2343750f, 0.5273438f, 1.0000000f}},
    {Ease::OutBounce, {0.0000000f, 0.4726562f, 0.7656250f, 0.9726562f, 1.0000000f}},
    {Ease::InOutBounce, {0.0000000f, 0.1171875f, 0.5000000f, 0.8828125f, 1.0000000f}},
};

class EaseTable : public ::testing::TestWithParam<EaseRow> {};

// The inner points get a small tolerance for float arithmetic, but the ends are compared exactly.
// That matters for curves whose formula misses its end: 2^(10(t - 1)) is about 0.001 at t = 0, not
// 0.
TEST_P(EaseTable, MatchesStandardFormulaAtQuarterSteps) {
  const EaseRow& row = GetParam();
  const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(EaseValue(row.ease, ts[i]), row.at[i], 2e-6f) << EaseName(row.ease) << " t=" << ts[i];
  // Ends are exact, and out-of-range time is clamped.
  EXPECT_EQ(EaseValue(row.ease, 0.0f), 0.0f);
  EXPECT_EQ(EaseValue(row.ease, 1.0f), 1.0f);
  // Without clamping, a square such as InQuad would give 9 at t = -3.
  EXPECT_EQ(EaseValue(row.ease, -3.0f), 0.0f);
  EXPECT_EQ(EaseValue(row.ease, 7.0f), 1.0f);
  // Names round-trip (asset data names eases).
  Ease parsed = Ease::Linear;
  // A failed parse must stop the test here, because parsed starts as Linear and would match the
  // Linear row by accident.
  ASSERT_TRUE(ParseEase(EaseName(row.ease), parsed));
  EXPECT_EQ(parsed, row.ease);
}

// The ease name becomes the test's suffix. GoogleTest wants these suffixes unique and made of
// letters, digits or underscores, so two rows for one ease would clash.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable, ::testing::ValuesIn(kEaseTable),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

TEST(Ease, DefaultIsOutQuadAndUnknownNamesAreRefused) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  // InBack is neither the default nor the first ease in the table, so a parser that wrote a
  // fallback on failure would show in the last check.
  Ease e = Ease::InBack;
  EXPECT_FALSE(ParseEase("OutWobble", e));
  EXPECT_FALSE(ParseEase(nullptr, e));
  EXPECT_EQ(e, Ease::InBack);
}

}  // namespace
