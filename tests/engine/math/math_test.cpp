// Maths with the engine's conventions: Euler order Z, X, Y in degrees; left-handed, y up.
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Yaw.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, RotatesVectorsLeftHanded) {
  // Positive yaw turns forward towards right; positive pitch turns forward down; positive roll
  // turns right towards up.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // Z is applied first, then X, then Y.
  Quaternion q = Quaternion::Euler(30, 40, 50);
  Quaternion manual = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                      Quaternion::AngleAxis(50, Vector3::forward());
  EXPECT_TRUE(q == manual);
}

TEST(Quaternion, EulerRoundTripTable) {
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 5, 180}, {45, 270, 0}, {80, 120, 300}, {0, 0, 359}};
  for (const Vector3& e : cases) {
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e.ToString() << " -> " << back.ToString();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(Quaternion, LookRotationSlerpAngle) {
  Quaternion q = Quaternion::LookRotation(Vector3::right());
  ExpectNear(q * Vector3::forward(), Vector3::right());
  ExpectNear(q * Vector3::up(), Vector3::up());
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());  // up parallel
  Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), half), 45.0f, 1e-3f);
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
  ExpectNear(Quaternion::Inverse(Quaternion::Euler(10, 70, 5)) * (Quaternion::Euler(10, 70, 5) * Vector3(1, 2, 3)),
             {1, 2, 3});
}

TEST(Matrix4x4, TrsInverseAndProjection) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), {3, 2, 3});
  ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6});
  ExpectNear(m.MultiplyVector(Vector3::forward()), {2, 0, 0});
  Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
  // A point on the near plane straight ahead (camera looks down -z in view space) maps to z = -1.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint({1, 0, -1}).x, 1.0f, 1e-5f);  // 90 degrees: edge at x = z
  EXPECT_EQ(Matrix4x4::zero().inverse().m[0][0], 0.0f);     // singular: zero matrix
}

TEST(Mathf, EngineSemantics) {
  EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
  EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
}

TEST(Yaw, HeadingOfDirectionsAndRotationsTable) {
  // A rotation's heading is its forward axis's: the same number for a yaw of d degrees and for the
  // direction that yaw faces, whatever the pitch and roll that keep the forward in its vertical plane.
  struct Case {
    const char* what;
    Vector3 dir;
    float yawDeg;
    float radians;
  };
  const Case cases[] = {
      {"forward is 0", Vector3::forward(), 0, 0},
      {"right is a quarter turn", Vector3::right(), 90, Mathf::PI / 2},
      {"left is minus a quarter turn", Vector3::left(), -90, -Mathf::PI / 2},
      {"back is a half turn", Vector3::back(), 180, Mathf::PI},
      {"the length does not count", {3, 0, 3}, 45, Mathf::PI / 4},
  };
  // Headings compared as turns: PI and -PI are the same heading.
  auto turn = [](float a, float b) { return std::remainder(a - b, 2 * Mathf::PI); };
  for (const Case& c : cases) {
    EXPECT_NEAR(YawOf(c.dir), c.radians, 1e-6f) << c.what;
    EXPECT_NEAR(turn(YawOf(Quaternion::Euler(0, c.yawDeg, 0)), c.radians), 0, 1e-5f) << c.what;
    EXPECT_NEAR(turn(YawOf(Quaternion::Euler(30, c.yawDeg, 0)), c.radians), 0, 1e-5f) << c.what;
  }
  EXPECT_EQ(YawOf(Vector3::zero()), 0.0f);
  EXPECT_EQ(YawOf(Vector3::up()), 0.0f);
}

TEST(Vectors, Basics) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
  EXPECT_EQ(Vector3(0, 0, 1e-7f).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
  Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_EQ(r.center(), Vector2(5, 2.5f));
}

TEST(Colors, HtmlAndHsv) {
  EXPECT_EQ(Color::ParseHtml("#FF8000").value(), Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(Color::ParseHtml("00ff0080").value().a, 128 / 255.0f);
  EXPECT_FALSE(Color::ParseHtml("#12345").has_value());
  EXPECT_FALSE(Color::ParseHtml("#GG0000").has_value());
  EXPECT_EQ(Color(1, 0.5f, 0).ToHtmlRGB(), "FF8000");
  float h, s, v;
  Color::RGBToHSV(Color(0, 0, 1), h, s, v);
  EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);
  EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0, 0, 1));
}

}  // namespace
