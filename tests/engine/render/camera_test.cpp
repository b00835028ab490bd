/*
 * Checks how cameras map between world, viewport and screen, which camera counts as the main one,
 * and how the screen reports its size and safe area. The parameterized tests put every camera of
 * one table through round trips, a comparison with the matrices, and rays, while the later tests
 * use views simple enough to work out by hand. Screen points carry their depth in z, which the way
 * back to the world needs. Every test holds its own Harness, so cameras and screen settings start
 * afresh.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "support/Harness.h"

using namespace engine;

namespace {

struct CameraCase {
  const char* name;
  bool ortho;
  Vector3 position;
  Vector3 euler;
  // For a perspective camera this is the vertical field of view in degrees; for an orthographic
  // one it is half the height of the view in world units.
  float fovOrSize;
};

const CameraCase kCameras[] = {
    {"perspective_tilted", false, {0, 10, -10}, {45, 0, 0}, 60},
    {"perspective_yawed", false, {3, 2, -8}, {10, 30, 5}, 40},
    {"ortho_top_down", true, {0, 20, 0}, {90, 0, 0}, 10.5f},
    {"ortho_oblique", true, {-4, 15, -6}, {60, 45, 0}, 7},
};

Camera* MakeCamera(const CameraCase& c) {
  GameObject* g = GameObject::Create("Cam");
  // Camera::main() looks for this tag, so the camera made here can become the main one.
  g->tag = "MainCamera";
  auto* cam = g->AddComponent<Camera>();
  cam->orthographic = c.ortho;
  if (c.ortho)
    cam->orthographicSize = c.fovOrSize;
  else
    cam->fieldOfView = c.fovOrSize;
  g->transform()->SetPositionAndRotation(c.position, Quaternion::Euler(c.euler));
  return cam;
}

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  // A member is built before SetUp runs, so the engine already exists when the device is set.
  velorim::test::Harness h;
  void SetUp() override { Screen::SetDevice(ScreenDevice::PhoneNotch()); }
};

TEST_P(CameraTest, WorldToScreenAndBackRoundTrips) {
  Camera* cam = MakeCamera(GetParam());
  const Vector3 points[] = {{0, 0, 0}, {2.5f, 0, 4}, {-6, 1, 9}, {1, -0.5f, -3}, {0.1f, 3, 12}};
  for (const Vector3& p : points) {
    Vector3 s = cam->WorldToScreenPoint(p);
    // Later steps depend on a positive depth, so a point behind the camera ends the test here.
    ASSERT_GT(s.z, 0.0f) << "the table's points lie in front of every camera";
    ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f, "screen " + p.ToString());
    Vector3 v = cam->WorldToViewportPoint(p);
    ExpectNear(cam->ViewportToWorldPoint(v), p, 2e-3f, "viewport " + p.ToString());
    // Screen values are pixels running into the thousands, hence a coarser tolerance than for
    // world units.
    ExpectNear(cam->ViewportToScreenPoint(v), s, 1e-2f, "viewport to screen " + p.ToString());
  }
}

TEST_P(CameraTest, ViewportAgreesWithTheMatrices) {
  Camera* cam = MakeCamera(GetParam());
  // The matrices apply from right to left: world to camera first, then the projection.
  Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
  for (const Vector3& p : {Vector3{1, 2, 3}, Vector3{-3, 0, 8}, Vector3{0, 0, 0}}) {
    Vector4 clip = vp * Vector4(p, 1.0f);
    Vector3 v = cam->WorldToViewportPoint(p);
    // Dividing by w gives a range of -1 to 1, which is shifted to the viewport's 0 to 1, so a clip
    // value of 0 lands at 0.5.
    EXPECT_NEAR(v.x, (clip.x / clip.w + 1) / 2, 1e-4f);
    EXPECT_NEAR(v.y, (clip.y / clip.w + 1) / 2, 1e-4f);
    // Camera space looks down -z: the depth in front of the camera is -z there.
    EXPECT_NEAR(v.z, -cam->worldToCameraMatrix().MultiplyPoint3x4(p).z, 1e-3f);
  }
  const Transform* t = cam->transform();
  // Because the camera looks down its own -z, (0, 0, -5) must come out five units ahead of it in
  // the world.
  ExpectNear(cam->cameraToWorldMatrix().MultiplyPoint3x4({0, 0, -5}), t->position() + t->forward() * 5, 1e-4f,
             "camera to world");
}

TEST_P(CameraTest, ScreenRaysPassThroughTheScreenPoint) {
  Camera* cam = MakeCamera(GetParam());
  for (const Vector3& s : {Vector3{540, 1170, 0}, Vector3{0, 0, 0}, Vector3{1000, 2300, 0}}) {
    Ray r = cam->ScreenPointToRay(s);
    for (float z : {5.0f, 40.0f}) {
      Vector3 w = cam->ScreenToWorldPoint({s.x, s.y, z});
      Vector3 toW = w - r.origin;
      // With a direction of length 1, this cross product's length is the distance of w from the
      // ray. The bound grows with the distance from the origin, so it limits the angle of the
      // error.
      EXPECT_NEAR(Vector3::Cross(toW, r.direction).magnitude(), 0.0f, 2e-3f * toW.magnitude());
      // The cross product would also vanish for a point behind the origin; the positive dot
      // product rules that out.
      EXPECT_GT(Vector3::Dot(toW, r.direction), 0.0f);
    }
    // Rays start on the near plane, so the origin maps back to the same pixel with the near
    // distance as its depth.
    ExpectNear(cam->WorldToScreenPoint(r.origin), {s.x, s.y, cam->nearClipPlane}, 1e-2f, "ray origin");
    // Orthographic rays are all parallel to the view, whichever pixel they pass through.
    if (GetParam().ortho) ExpectNear(r.direction, cam->transform()->forward(), 1e-5f, "ortho direction");
  }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraTest, ::testing::ValuesIn(kCameras),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, EdgesOfTheView) {
  velorim::test::Harness h;
  Screen::SetResolution(1000, 2000);
  Camera* persp = MakeCamera({"p", false, {0, 0, 0}, {0, 0, 0}, 90});
  // fov 90: at depth 10 the view is 20 high and 10 wide (aspect 0.5).
  ExpectNear(persp->WorldToScreenPoint({0, 10, 10}), {500, 2000, 10}, 1e-2f, "top");
  ExpectNear(persp->WorldToScreenPoint({-5, -10, 10}), {0, 0, 10}, 1e-2f, "bottom-left");
  Camera* ortho = MakeCamera({"o", true, {0, 0, -10}, {0, 0, 0}, 4});
  // Half the height is 4 and the aspect 0.5, so half the width is 2 and (2, 4) is the top-right
  // corner. The depth is counted from the camera at z = -10.
  ExpectNear(ortho->WorldToViewportPoint({2, 4, 0}), {1, 1, 10}, 1e-5f, "ortho top-right");
  // Depth does not change the height on an orthographic screen: y = -4 is still the bottom edge at
  // depth 60.
  ExpectNear(ortho->WorldToViewportPoint({0, -4, 50}), {0.5f, 0, 60}, 1e-5f, "ortho bottom");
  // An aspect set by hand replaces the screen's 0.5, so half the width becomes 4 * 2 = 8.
  ortho->SetAspect(2.0f);
  ExpectNear(ortho->WorldToViewportPoint({8, 0, 0}), {1, 0.5f, 10}, 1e-5f, "set aspect");
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
  velorim::test::Harness h;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* untagged = GameObject::Create("A");
  untagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera({"b", false, {}, {}, 60});
  Camera* second = MakeCamera({"c", false, {}, {}, 60});
  // Both tagged cameras are enabled, and the one made first wins.
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // An inactive object takes its camera out of the choice, just as disabling the camera does.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  // What remains is the untagged camera: the first is destroyed and the second sits on an inactive
  // object.
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST(Screen, DevicesAndSafeArea) {
  velorim::test::Harness h;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 2340);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340));
  // Counts from here on: three devices and one resolution make four changes.
  int changes = 0;
  Screen::onChanged().Add([&] { ++changes; });
  Screen::SetDevice(ScreenDevice::PhoneNotch());
  EXPECT_EQ(Screen::safeArea(), Rect(0, 63, 1080, 2167));
  Screen::SetDevice(ScreenDevice::Tablet());
  EXPECT_EQ(Screen::width(), 1536);
  EXPECT_EQ(Screen::height(), 2048);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1536, 2048));
  // A safe area beyond the screen is clipped to it.
  Screen::SetDevice({800, 1600, Rect(-10, 100, 900, 1600), 300});
  // The given area spans x from -10 to 890 and y from 100 to 1700; cut to 800 by 1600, that leaves
  // 800 by 1500 starting at (0, 100).
  EXPECT_EQ(Screen::safeArea(), Rect(0, 100, 800, 1500));
  // A new resolution makes the whole screen the safe area again but keeps the device's dpi.
  Screen::SetResolution(720, 1280);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));
  EXPECT_FLOAT_EQ(Screen::dpi(), 300);
  EXPECT_EQ(changes, 4);
}

}  // namespace
