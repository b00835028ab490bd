/*
 * Checks the geometry of rects and canvases, from anchors up to screen points. Table-driven cases
 * place a child in a known parent, scale a canvas to different devices and convert screen points
 * on three kinds of canvas. Single tests cover reparenting, edge insets, the safe area and rays
 * that miss. Most expectations are read straight after a write, with no frame run in between, so
 * the getters have to be up to date at once.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;
using namespace uitest;

namespace {

// Parent: 400 x 200 with its pivot at the lower-left corner, so its rect is (0, 0, 400, 200).
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Its origin is relative to the pivot: x and y are minus pivot times size, so a 100 x 50 rect
  // with a centred pivot starts at (-50, -25).
  Rect expectRect;         // local rect
  // The anchor reference point, taken at the pivot's fraction between the anchors, plus
  // anchoredPosition.
  Vector2 expectLocalPos;  // local position in the parent
  // Distances from the lower anchor to the lower-left corner and from the upper anchor to the
  // upper-right corner. Min is anchoredPosition - pivot * sizeDelta, and max is min + sizeDelta.
  Vector2 expectOffsetMin, expectOffsetMax;
};

// Worked through for stretched_pivot_corner: the anchors span x from 100 to 300, so the width is
// 200 + 10 = 210 and the height 200 - 10 = 190. The pivot (1, 0) picks the reference (300, 0), and
// adding (5, 5) gives (305, 5). The offsets are (5 - 10, 5) and (5, 5 - 10).
const LayoutCase kLayouts[] = {
    {"fixed_centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, -20},
     {100, 50},
     {-50, -25, 100, 50},
     {210, 80},
     {-40, -45},
     {60, 5}},
    {"fixed_corner_pivot",
     {0, 1},
     {0, 1},
     {0, 1},
     {15, -5},
     {60, 40},
     {0, -40, 60, 40},
     {15, 195},
     {15, -45},
     {75, -5}},
    {"stretched_inset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -40},
     {-190, -80, 380, 160},
     {200, 100},
     {10, 20},
     {-10, -20}},
    {"stretched_width_top_bar",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -10},
     {0, 30},
     {-200, -30, 400, 30},
     {200, 190},
     {0, -40},
     {0, -10}},
    {"stretched_pivot_corner",
     {0.25f, 0},
     {0.75f, 1},
     {1, 0},
     {5, 5},
     {10, -10},
     {-210, 0, 210, 190},
     {305, 5},
     {-5, 5},
     {5, -5}},
};

// The harness is a member because gtest builds a new fixture for each parameter, so every layout
// case runs in its own.
class RectLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  velorim::test::Harness h;
};

TEST_P(RectLayout, PlacesAgainstTheParentRect) {
  const LayoutCase& c = GetParam();
  GameObject* pg = GameObject::CreateWith<RectTransform>("Parent");
  auto* parent = static_cast<RectTransform*>(pg->transform());
  parent->SetPivot({0, 0});
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = MakeRect("Child", parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
  EXPECT_EQ(rt->rect(), c.expectRect);
  EXPECT_EQ(Vector2(rt->localPosition()), c.expectLocalPos);
  EXPECT_EQ(rt->offsetMin(), c.expectOffsetMin);
  EXPECT_EQ(rt->offsetMax(), c.expectOffsetMax);

  // Writing the offsets back reproduces the same layout.
  RectTransform* copy = MakeRect("Copy", parent, c.anchorMin, c.anchorMax, c.pivot, {0, 0}, {0, 0});
  // Moving one corner must leave the opposite one in place. For fixed_centre the first write gives
  // a size of (40, 45), the second (100, 50), and the position comes out as (-40 + 50, -45 + 25) =
  // (10, -20).
  copy->SetOffsetMin(c.expectOffsetMin);
  copy->SetOffsetMax(c.expectOffsetMax);
  EXPECT_EQ(copy->rect(), c.expectRect);
  EXPECT_EQ(copy->anchoredPosition(), c.anchoredPosition);

  // Growing the parent moves and stretches the child by its anchors.
  parent->SetSizeDelta({800, 400});
  // The parent grows by 400 x 200 and the child takes the share between its anchors: a span of 0
  // keeps its size, a span of 0.5 in x adds 200.
  Vector2 span = c.anchorMax - c.anchorMin;
  EXPECT_NEAR(rt->rect().width, c.expectRect.width + 400 * span.x, 1e-3f);
  EXPECT_NEAR(rt->rect().height, c.expectRect.height + 200 * span.y, 1e-3f);
  // The reference point is recomputed for the grown parent; the offset from it stays the same. For
  // stretched_pivot_corner it is 800 * 0.75 = 600, so the child lands at x = 605.
  Vector2 ref{800 * Mathf::LerpUnclamped(c.anchorMin.x, c.anchorMax.x, c.pivot.x),
              400 * Mathf::LerpUnclamped(c.anchorMin.y, c.anchorMax.y, c.pivot.y)};
  EXPECT_EQ(Vector2(rt->localPosition()), ref + c.anchoredPosition);
}

// The case name becomes part of the test name, so names in the table must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Anchors, RectLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, LocalPositionWritesAndReparentingKeepAnchoredPositionInStep) {
  velorim::test::Harness h;
  GameObject* pg = GameObject::CreateWith<RectTransform>("Parent");
  auto* parent = static_cast<RectTransform*>(pg->transform());
  parent->SetPivot({0, 0});
  parent->SetSizeDelta({400, 200});
  // Created under a parent whose pivot is not its centre: placed at its anchors at once.
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Child", parent)->transform());
  // The default anchors sit at the centre of the parent rect (0, 0, 400, 200), which is (200, 100)
  // from its lower-left pivot.
  EXPECT_EQ(Vector2(rt->localPosition()), Vector2(200, 100));
  rt->SetLocalPosition({250, 90, 3});
  // Anchored position is the local position less that reference: (250 - 200, 90 - 100).
  EXPECT_EQ(rt->anchoredPosition(), Vector2(50, -10));
  rt->SetPosition({10, 20, 0});  // parent at the origin: world = local
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-190, -80));

  GameObject* other = GameObject::CreateWith<RectTransform>("Other");
  auto* o = static_cast<RectTransform*>(other->transform());
  o->SetSizeDelta({100, 100});
  o->SetLocalPosition({1000, 0, 0});
  rt->SetParent(o, true);  // world position kept: anchored position follows
  EXPECT_EQ(rt->position(), Vector3(10, 20, 0));
  // The new parent's pivot is its centre, so the anchor reference is its origin at (1000, 0), and
  // 10 - 1000 = -990.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-990, 20));
  rt->SetParent(parent, false);  // layout kept
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-990, 20));
  // The kept anchored position is now measured from (200, 100) again, so this time it is the world
  // position that changes.
  EXPECT_EQ(Vector2(rt->localPosition()), Vector2(-790, 120));
}

TEST(RectTransform, EdgeInsetsAndWorldCorners) {
  velorim::test::Harness h;
  GameObject* pg = GameObject::CreateWith<RectTransform>("Parent");
  auto* parent = static_cast<RectTransform*>(pg->transform());
  parent->SetSizeDelta({400, 200});
  parent->SetLocalScale({2, 2, 1});
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Bar", parent)->transform());
  // Insets and sizes are in the parent's local units, before its scale. The top edge lies at 100 -
  // 10 = 90 and the bottom at 60; the left edge at -200 + 20 = -180 and the right at -80.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
  auto c = rt->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right.
  EXPECT_EQ(c[0], Vector3(-360, 120, 0));  // parent rect (-200,-100)-(200,100), doubled
  EXPECT_EQ(c[2], Vector3(-160, 180, 0));
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_FLOAT_EQ(rt->rect().width, 50);
}

// A canvas of a 1080 x 2340 phone at reference 1080 x 1920.
struct ScaleCase {
  const char* name;
  ScreenDevice device;
  // Weight between the width ratio (0) and the height ratio (1) of screen to reference.
  float match;
  float expect;
};

// The blend is geometric, not linear: halfway between the phone's ratios 1 and 1.21875 is their
// root, about 1.104, where a plain average would give 1.109.
const ScaleCase kScales[] = {
    {"phone_match_width", ScreenDevice::PhoneNotch(), 0.0f, 1.0f},
    {"phone_match_height", ScreenDevice::PhoneNotch(), 1.0f, 2340.0f / 1920.0f},
    {"phone_half", ScreenDevice::PhoneNotch(), 0.5f, std::sqrt(2340.0f / 1920.0f)},
    {"tablet_match_width", ScreenDevice::Tablet(), 0.0f, 1536.0f / 1080.0f},
    {"tablet_match_height", ScreenDevice::Tablet(), 1.0f, 2048.0f / 1920.0f},
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {
 protected:
  velorim::test::Harness h;
};

TEST_P(CanvasScale, ScaleFactorAndRectFollowTheScreen) {
  const ScaleCase& c = GetParam();
  Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay, nullptr, {1080, 1920}, c.match);
  // Set after the canvas was made, so the scale and rect read below must follow a device change
  // and not keep what creation computed.
  Screen::SetDevice(c.device);
  EXPECT_NEAR(canvas->scaleFactor(), c.expect, 1e-4f);
  Rect r = canvas->rectTransform()->rect();
  // The rect is in canvas units: the phone at match 1 gives 1080 / 1.21875, about 886 wide, and
  // 1920 high.
  EXPECT_NEAR(r.width * c.expect, c.device.width, 1e-2f);
  EXPECT_NEAR(r.height * c.expect, c.device.height, 1e-2f);
  EXPECT_EQ(canvas->rectTransform()->position(), Vector3(c.device.width / 2.0f, c.device.height / 2.0f, 0));
}

INSTANTIATE_TEST_SUITE_P(Devices, CanvasScale, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SafeArea, InsetsInCanvasUnitsLineUpWithTheSafeEdges) {
  velorim::test::Harness h;
  Screen::SetDevice(ScreenDevice::PhoneNotch());
  Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay, nullptr, {1080, 1920}, 1.0f);
  const float s = canvas->scaleFactor();
  const Rect safe = Screen::safeArea();
  // Screen y runs upwards, so the top band is what remains above the safe rect. Dividing by the
  // scale turns pixels into canvas units: 110 / 1.21875 is about 90.3.
  const float top = (Screen::height() - safe.y - safe.height) / s;
  const float bottom = safe.y / s;
  EXPECT_NEAR(top, 110 / s, 1e-3f);
  // A panel stretched over the canvas, its top edge lowered by the top band and its bottom raised.
  RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The anchors cover the whole canvas, so a negative max offset pulls the top edge down and a
  // positive min offset lifts the bottom.
  panel->SetOffsetMax({0, -top});
  panel->SetOffsetMin({0, bottom});
  auto corners = panel->GetWorldCorners();  // overlay: world units are screen pixels
  EXPECT_NEAR(corners[1].y, safe.yMax(), 1e-2f);
  EXPECT_NEAR(corners[0].y, safe.yMin(), 1e-2f);
  // A header anchored to the top and moved down by the band starts at the safe top.
  RectTransform* header = MakeRect("Header", canvas->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
  header->SetAnchoredPosition(header->anchoredPosition() - Vector2{0, top});
  EXPECT_NEAR(header->GetWorldCorners()[1].y, safe.yMax(), 1e-2f);
  // The tablet has no unsafe band.
  Screen::SetDevice(ScreenDevice::Tablet());
  EXPECT_FLOAT_EQ(Screen::height() - Screen::safeArea().yMax(), 0.0f);
}

// Screen point -> local point, the same on an overlay canvas and on camera canvases.
struct ConvCase {
  // The points are in pixels of the 1080 x 2340 phone screen, two of them on its very corners.
  const char* name;
  Vector2 screen;
};
const ConvCase kPoints[] = {
    {"centre", {540, 1170}}, {"lower_left", {0, 0}}, {"upper_right", {1080, 2340}}, {"off_centre", {123, 2001}}};

class ScreenToLocal : public ::testing::TestWithParam<ConvCase> {
 protected:
  velorim::test::Harness h;
};

TEST_P(ScreenToLocal, OverlayAndCameraCanvasesAgree) {
  Screen::SetDevice(ScreenDevice::PhoneNotch());
  const Vector2 sp = GetParam().screen;
  Canvas* overlay = MakeCanvas("Overlay");
  Camera* persp = MakeMainCamera(false, {0, 12, -9}, {50, 10, 0});
  Canvas* camCanvas = MakeCanvas("CamCanvas", RenderMode::ScreenSpaceCamera, persp);
  GameObject* og = GameObject::Create("Ortho");
  auto* ortho = og->AddComponent<Camera>();
  ortho->orthographic = true;
  ortho->orthographicSize = 10.5f;
  og->transform()->SetPositionAndRotation({3, 30, 0}, Quaternion::Euler(90, 0, 0));
  Canvas* orthoCanvas = MakeCanvas("OrthoCanvas", RenderMode::ScreenSpaceCamera, ortho);

  // One scale serves the three canvases, as they share reference, match and screen.
  const float s = overlay->scaleFactor();
  // The canvas rect is centred: local = (screen - screen centre) / scale.
  const Vector2 expect = (sp - Vector2{540, 1170}) / s;
  for (Canvas* c : {overlay, camCanvas, orthoCanvas}) {
    Vector2 local;
    // Asserted, because the checks below would compare a meaningless point if the conversion
    // failed.
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(c->rectTransform(), sp, c->eventCamera(), local))
        << c->name();
    EXPECT_NEAR(local.x, expect.x, 1e-2f) << c->name();
    EXPECT_NEAR(local.y, expect.y, 1e-2f) << c->name();
    // A child rect under the point contains it; world to screen returns the point.
    RectTransform* child = MakeRect("Probe", c->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, local, {4, 4});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, sp, c->eventCamera())) << c->name();
    // Twenty pixels are about 16.4 canvas units, well past the probe's half width of 2.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, sp + Vector2{20, 0}, c->eventCamera()));
    Vector2 back = RectTransformUtility::WorldToScreenPoint(c->eventCamera(), child->position());
    EXPECT_NEAR(back.x, sp.x, 0.05f) << c->name();
    EXPECT_NEAR(back.y, sp.y, 0.05f) << c->name();
  }
}

INSTANTIATE_TEST_SUITE_P(Points, ScreenToLocal, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

// The camera stands at the origin looking along +z and the point is meant as the screen centre, so
// the ray runs straight ahead. A rect that the ray cannot meet in front of the camera must give
// false.
TEST(RectTransformUtility, FailsWhenTheRectFacesAwayOrLiesBehindTheCamera) {
  velorim::test::Harness h;
  Camera* cam = MakeMainCamera(false, {0, 0, 0}, {0, 0, 0});
  GameObject* g = GameObject::CreateWith<RectTransform>("World");
  auto* rt = static_cast<RectTransform*>(g->transform());
  Vector2 local;
  rt->SetPosition({0, 0, -10});  // behind
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {540, 1170}, cam, local));
  rt->SetPosition({0, 0, 10});
  rt->SetRotation(Quaternion::Euler(0, 90, 0));  // edge-on: the centre ray runs in its plane
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {540, 1170}, cam, local));
  rt->SetRotation(Quaternion::identity());
  // The same rect turned back to face the camera is hit at its pivot, which shows that the
  // rotation alone caused the miss.
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {540, 1170}, cam, local));
  EXPECT_EQ(local, Vector2(0, 0));
}

}  // namespace
