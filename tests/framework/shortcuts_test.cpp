// The tween, scene and screen shortcuts of ExtensionMethodUltimate, driven on the virtual clock.
#include <gtest/gtest.h>

#include "engine/media/Animator.h"
#include "engine/media/Rendering.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ExtensionMethodUltimate.h"
#include "support/Harness.h"

using namespace engine;
using EMU = ExtensionMethodUltimate;

namespace {

constexpr double kStep = 0.01;

// The harness is built directly in the caller's variable, so its type need not be copyable or
// movable for this to compile.
velorim::test::Harness MakeHarness() { return velorim::test::Harness(EngineOptions{.step = kStep}); }

float ScaleX(const Transform* t) { return t->localScale().x; }

TEST(Shortcuts, UnscaledFadeIgnoresTimeScaleTheTaskFormDoesNot) {
  auto h = MakeHarness();
  auto* a = GameObject::Create("a")->AddComponent<CanvasGroup>();
  auto* b = GameObject::Create("b")->AddComponent<CanvasGroup>();
  bool done = false;
  // At scale 0 only a fade on unscaled time can move. The first one gets 0.16 + 0.17 = 0.33 s and
  // finishes its 0.32 s; the second starts moving when the scale is back at 1 and then gets 0.36
  // s.
  Time::timeScale = 0.0f;
  EMU::Fade(a, true, 0.32f);
  EMU::Fade(
      b, true, [&done] { done = true; }, 0.32f);
  // Fading in sets alpha to 0 within the call, before a frame has run.
  EXPECT_FLOAT_EQ(a->alpha, 0.0f);
  EXPECT_FLOAT_EQ(b->alpha, 0.0f);
  h.RunFor(0.16);
  EXPECT_GT(a->alpha, 0.5f);  // sine-out: past half at half time
  h.RunFor(0.17);
  EXPECT_FLOAT_EQ(a->alpha, 1.0f);
  EXPECT_FLOAT_EQ(b->alpha, 0.0f);
  EXPECT_FALSE(done);
  Time::timeScale = 1.0f;
  EMU::Fade(a, false, 0.32f);
  EXPECT_FLOAT_EQ(a->alpha, 1.0f);
  h.RunFor(0.16);
  // Sine-in has covered 1 - cos(45) = 0.29 of the way at half time, which leaves alpha at about
  // 0.71.
  EXPECT_GT(a->alpha, 0.5f);  // sine-in: still above half at half time
  h.RunFor(0.2);
  EXPECT_FLOAT_EQ(a->alpha, 0.0f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(b->alpha, 1.0f);
}

TEST(Shortcuts, ColourFadeKeepsTheColourOfTheCallAndRunsItsTask) {
  auto h = MakeHarness();
  auto* image = GameObject::CreateWith<RectTransform>("img")->AddComponent<Image>();
  image->color = Color(0.2f, 0.4f, 0.6f, 0.9f);
  int tasks = 0;
  EMU::FadeColorAlpha(image, 1.0f, 0.25f, 0.1f, Ease::Linear, [&tasks] { ++tasks; });
  // The start value of the call replaces the image's own alpha of 0.9 at once.
  EXPECT_FLOAT_EQ(EMU::GetAlpha(image), 1.0f);
  h.RunFor(0.12);
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  // Red, green and blue are carried along by the fade, which changes only the alpha.
  EXPECT_FLOAT_EQ(image->color.g, 0.4f);
  EXPECT_EQ(tasks, 1);
  EMU::SetAlpha(image, 0.5f);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(image->color.b, 0.6f);
}

TEST(Shortcuts, PopupGrowsToTheGivenScaleThenSnapsToOneShrinkEndsAtZero) {
  auto h = MakeHarness();
  Transform* t = GameObject::Create("pop")->transform();
  Transform* s = GameObject::Create("shrink")->transform();
  EMU::Popup(t, 0.2f, 1.2f);
  EMU::Shrink(s, AnimationCurve::Linear(0, 0, 1, 1), 0.2f, 1.5f);
  EXPECT_FLOAT_EQ(ScaleX(t), 0.0f);
  // Shrink likewise sets its start scale within the call, 1.5 here, although the object was at 1.
  EXPECT_FLOAT_EQ(ScaleX(s), 1.5f);
  float peak = 0;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        // The peak has to be caught while frames pass, because the snap to 1 at the end hides that
        // the tween reached 1.2.
        peak = std::max(peak, ScaleX(t));
        return !Tweens::IsTweening(t);
      },
      1.0));
  EXPECT_NEAR(peak, 1.2f, 0.01f);
  EXPECT_EQ(t->localScale(), Vector3::one());
  EXPECT_EQ(s->localScale(), Vector3::zero());
}

TEST(Shortcuts, PressShrinksRunsTaskAndReturns) {
  auto h = MakeHarness();
  Transform* t = GameObject::Create("button")->transform();
  t->SetLocalScale({2, 2, 2});
  double taskAt = -1;
  double start = Time::time;
  Tween first = EMU::PopingCHange(t, [&] { taskAt = Time::time; });
  EXPECT_TRUE(first.IsActive());
  ASSERT_TRUE(h.RunUntil([&] { return taskAt >= 0; }, 1.0));
  EXPECT_NEAR(taskAt - start, 0.24, kStep * 1.5);
  // A press shrinks to 0.94 of the scale at rest, 2 * 0.94 = 1.88, in 0.24 s. Then the task runs
  // and the way back to 2 takes another 0.18 s.
  EXPECT_NEAR(ScaleX(t), 1.88f, 1e-4f);
  ASSERT_TRUE(h.RunUntil([&] { return !Tweens::IsTweening(t); }, 1.0));
  EXPECT_NEAR(Time::time - taskAt, 0.18, kStep * 1.5);
  EXPECT_FLOAT_EQ(ScaleX(t), 2.0f);
}

struct RepressCase {
  const char* name;
  double secondPressAfter;  // seconds after the first press
};
void PrintTo(const RepressCase& c, std::ostream* os) { *os << c.name; }
class Repress : public ::testing::TestWithParam<RepressCase> {};

// Presses the button again before it has come to rest. If a press took the current scale for the
// scale at rest, the button would end a little smaller after each interrupted press.
TEST_P(Repress, NeverShrinksForGood) {
  auto h = MakeHarness();
  Transform* t = GameObject::Create("button")->transform();
  t->SetLocalScale({2, 2, 2});
  int tasks = 0;
  EMU::PopingCHange(t, [&] { ++tasks; });
  h.RunFor(GetParam().secondPressAfter);
  EMU::PopingCHange(t, [&] { ++tasks; });
  h.RunFor(0.1);
  EMU::PopingCHange(t, [&] { ++tasks; });  // and once more, mid-shrink
  float lowest = 2;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        lowest = std::min(lowest, ScaleX(t));
        return !Tweens::IsTweening(t);
      },
      2.0));
  EXPECT_FLOAT_EQ(ScaleX(t), 2.0f);
  // The repeated presses must also aim at 0.94 of the scale at rest. Taken from an already
  // shrunken 1.88, the target would be about 1.77 and fall below this bound.
  EXPECT_GE(lowest, 1.88f - 1e-4f);
  // With a second press at 0.3 s the first one had passed 0.24 s and run its task, so the last
  // press makes it 2. With 0.12 s only the last of the three gets that far.
  EXPECT_EQ(tasks, GetParam().secondPressAfter > 0.24 ? 2 : 1);  // killed presses do not run their task
  EMU::PopingCHange(t);                                          // a later press starts from the scale at rest
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(ScaleX(t), 2.0f);
}

// 0.12 s falls inside the shrink, which lasts until 0.24 s; 0.3 s falls inside the return, which
// lasts until 0.42 s.
INSTANTIATE_TEST_SUITE_P(Shortcuts, Repress,
                         ::testing::Values(RepressCase{"MidShrink", 0.12}, RepressCase{"MidReturn", 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Shortcuts, DisappearScalesToZeroThenDeactivates) {
  auto h = MakeHarness();
  GameObject* g = GameObject::Create("icon");
  auto* c = g->AddComponent<CanvasGroup>();
  GameObject* other = GameObject::Create("other");
  bool ran = false;
  EMU::FuckingDisappearTask(
      c, [&] { ran = true; }, 0.1f);
  EMU::FuckingDisappear(c, other->transform(), other, 0.05f);
  // The 0.05 s call is over by now and the 0.1 s call is not. The short one was given the other
  // object to scale and switch off, so the group's own object must still be active.
  h.RunFor(0.07);
  EXPECT_FALSE(other->activeSelf());
  EXPECT_TRUE(g->activeSelf());
  h.RunFor(0.05);
  EXPECT_FALSE(g->activeSelf());
  EXPECT_TRUE(ran);
  EXPECT_EQ(g->transform()->localScale(), Vector3::zero());
}

TEST(Shortcuts, DropDownKeepsTheWidth) {
  auto h = MakeHarness();
  auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("list")->transform());
  rect->SetSizeDelta({300, 40});
  // The call takes the full target size, 300 x 400, from the width it finds now, and the tween
  // writes both parts of the size.
  EMU::DropDownTo(rect, 400, 0.1f);
  rect->SetSizeDelta({310, 40});  // the width of the call is kept
  h.RunFor(0.12);
  EXPECT_EQ(rect->sizeDelta(), Vector2(300, 400));
}

TEST(Shortcuts, FacingActsOnTheYawOnly) {
  auto h = MakeHarness();
  Transform* t = GameObject::Create("car")->transform();
  t->SetPosition({1, 5, 1});
  // The target is 1 to the right and 1 ahead, which makes the yaw 45. The height difference of -8
  // is dropped, so the pitch stays 0.
  EMU::LookAtSupreme(t, {2, -3, 2});  // 45 degrees, whatever the height
  EXPECT_NEAR(t->eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(t->eulerAngles().x, 0.0f, 1e-3f);
  EMU::LookAtSupremeDir(t, {-1, 0, 0});
  // A yaw of -90 may be read back as 270; DeltaAngle treats the two as equal.
  EXPECT_NEAR(Mathf::DeltaAngle(t->eulerAngles().y, -90.0f), 0.0f, 1e-3f);

  bool done = false;
  EMU::LookAtSupreme(t, t->position() + Vector3{0, 0, -1}, 0.1f, [&] { done = true; });
  h.RunFor(0.12);
  EXPECT_TRUE(done);
  EXPECT_NEAR(std::abs(Mathf::DeltaAngle(t->eulerAngles().y, 180.0f)), 0.0f, 1e-2f);
}

TEST(Shortcuts, PerFrameTurnsMoveTowardsTheTarget) {
  auto h = MakeHarness();
  h.RunFrames(1);  // a frame time to turn with
  Transform* t = GameObject::Create("car")->transform();
  const Vector3 target{10, 0, 0};          // 90 degrees to the right
  EMU::LookAtSupSLerp(t, target, 900.0f);  // 9 degrees in one 0.01 s frame
  EXPECT_NEAR(t->eulerAngles().y, 9.0f, 0.05f);
  // 1000 * 0.01 s is 10, which is limited to 1, so one call goes the whole way and does not
  // overshoot.
  EMU::LookAtSupremeLerp(t, target, 1000.0f);  // k = 1: straight at the target
  EXPECT_NEAR(t->eulerAngles().y, 90.0f, 0.05f);
  // A zero vector has no direction to turn from, so the wanted direction comes back unchanged.
  EXPECT_EQ(EMU::SlerpDirSupreme(Vector3::zero(), Vector3::forward(), 10), Vector3::forward());
}

TEST(Shortcuts, SetActiveAtIndexOutsideDeactivatesAll) {
  auto h = MakeHarness();
  std::vector<GameObject*> list{GameObject::Create("a"), GameObject::Create("b"), GameObject::Create("c")};
  // The same objects held as Refs, which can still be tested after one of them is destroyed; the
  // raw pointer at index 0 must not be used after that.
  std::vector<Ref<GameObject>> refs(list.begin(), list.end());
  EMU::SetActiveAtIndex(list, 1);
  EXPECT_EQ((std::vector<bool>{list[0]->activeSelf(), list[1]->activeSelf(), list[2]->activeSelf()}),
            (std::vector<bool>{false, true, false}));
  // Index 7 matches none of the three entries, so the object that was active goes off and nothing
  // is switched on.
  EMU::SetActiveAtIndex(refs, 7);
  for (GameObject* g : list) EXPECT_FALSE(g->activeSelf());
  Object::DestroyImmediate(list[0]);
  EMU::SetActive(refs, true);  // a destroyed entry is skipped
  EXPECT_TRUE(list[2]->activeSelf());
}

TEST(Shortcuts, ClearAllChildAndCopyPose) {
  auto h = MakeHarness();
  Transform* root = GameObject::Create("root")->transform();
  for (int i = 0; i < 3; ++i) GameObject::Create("child", root);
  EMU::ClearAllChild(root);
  // The search includes the root itself, so 1 means that no child is left, and true makes it count
  // inactive ones too. No frame runs in between, so the children have to be gone at once.
  EXPECT_EQ(root->GetComponentsInChildren<Transform>(true).size(), 1u);
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  b->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 30, 0));
  EMU::SetPositionAndRotation(a, b);
  EXPECT_EQ(a->position(), Vector3(1, 2, 3));
  EXPECT_NEAR(a->eulerAngles().y, 30.0f, 1e-3f);
}

/// Records each parent it is given.
class ParentLog : public Transform {
 public:
  std::vector<std::string> parents;

 protected:
  void OnParentChanged(bool) override {
    // Relies on the new parent being in place when the hook runs. Being detached leaves no entry.
    if (parent()) parents.push_back(parent()->gameObject()->name);
  }
};

TEST(Shortcuts, MultiParentWalksDownFromTheTenthAncestor) {
  auto h = MakeHarness();
  Transform* level = nullptr;
  // Builds a chain from L0 down to L15, each the child of the one before, and leaves level at the
  // deepest. The offset of 1 per link puts every parent somewhere else, so a world position that
  // was not kept would show.
  for (int i = 0; i <= 15; ++i) {
    level = GameObject::Create("L" + std::to_string(i), level)->transform();
    level->SetLocalPosition({1, 0, 0});
  }
  GameObject* mover = GameObject::CreateWith<ParentLog>("mover");
  auto* log = static_cast<ParentLog*>(mover->transform());
  mover->transform()->SetPosition({3, 4, 5});
  EMU::SetParentWithMultiParetn(log, level, false);
  std::vector<std::string> expected;
  // Ten levels above L15 is L5, so the mover is given eleven parents in turn, L5 to L15, and must
  // still be at its first world position after the last.
  for (int i = 5; i <= 15; ++i) expected.push_back("L" + std::to_string(i));
  EXPECT_EQ(log->parents, expected);
  EXPECT_EQ(log->parent(), level);
  EXPECT_EQ(log->position(), Vector3(3, 4, 5));
}

TEST(Shortcuts, AnimatorTriggersResetPhysicsStepsQuadsRecorded) {
  auto h = MakeHarness();
  auto* anim = GameObject::Create("anim")->AddComponent<Animator>();
  auto* ctrl = RuntimeAnimatorController::Create("c");
  ctrl->AddParameter("Run", AnimatorControllerParameterType::Trigger);
  // A float between the two triggers makes the reset pass over a parameter of another type and
  // still reach the one behind it.
  ctrl->AddParameter("Speed", AnimatorControllerParameterType::Float);
  ctrl->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
  anim->runtimeAnimatorController = ctrl;
  anim->SetTrigger("Run");
  anim->SetTrigger("Jump");
  anim->SetFloat("Speed", 2);
  EMU::ResetAllAnimatorTriggers(anim);
  EXPECT_FALSE(anim->GetTrigger(Animator::StringToHash("Run")));
  EXPECT_FALSE(anim->GetTrigger(Animator::StringToHash("Jump")));
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2.0f);

  EMU::SimulatePhysics();  // no colliders: a step that changes nothing

  Material* m = Material::Create("ray");
  EMU::DrawFullQuadIndex(nullptr, m, nullptr);
  ASSERT_EQ(EMU::DrawnFullQuads().size(), 1u);
  const auto& q = EMU::DrawnFullQuads()[0];
  EXPECT_EQ(q.material.get(), m);
  // The corners run from bottom left round by top left to top right and bottom right, with x and y
  // from 0 to 1. z holds the corner number in the numbering used for the ray-marching mesh: 0 top
  // left, 1 top right, 2 bottom left, 3 bottom right.
  EXPECT_EQ(q.vertices[0], Vector3(0, 0, 2));
  EXPECT_EQ(q.vertices[1], Vector3(0, 1, 0));
  EXPECT_EQ(q.vertices[2], Vector3(1, 1, 1));
  EXPECT_EQ(q.vertices[3], Vector3(1, 0, 3));
  EXPECT_EQ(q.uv[2], Vector2(1, 1));
}

// ---- conversions ----

struct RatioCase {
  int width, height;
  float mul;
};
void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
class ScreenRatio : public ::testing::TestWithParam<RatioCase> {};

// The factor is height / width over 16 / 9 and does not go below 1. 1080 x 2340 gives 2.1667 /
// 1.7778 = 1.21875, so an offset of 100 becomes 121.875; 1536 x 2048 would give 0.75 and is held
// at 1.
TEST_P(ScreenRatio, TallerThanSixteenByNineScales) {
  auto h = MakeHarness();
  Screen::SetResolution(GetParam().width, GetParam().height);
  EXPECT_NEAR(EMU::GetScreenRatioMul(), GetParam().mul, 1e-5f);
  EXPECT_NEAR(EMU::GetNewScreenRatioToRootScreenOffset(100), GetParam().mul * 100, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, ScreenRatio,
                         ::testing::Values(RatioCase{1080, 2340, 2340.0f / 1080.0f / 1.7777778f},
                                           RatioCase{1080, 1920, 1.0f}, RatioCase{1536, 2048, 1.0f}));

struct LineCase {
  Vector3 point, start, end, closest;
};
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.point.ToString() << " on " << c.start.ToString() << "-" << c.end.ToString();
}
class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, ClosestPointOnTheSegment) {
  const LineCase& c = GetParam();
  EXPECT_EQ(EMU::GetClosestPointOnFiniteLine(c.point, c.start, c.end), c.closest);
  EXPECT_NEAR(EMU::DistanceFromPointToFiniteLine(c.point, c.start, c.end), Vector3::Distance(c.point, c.closest),
              1e-5f);
}

// Along the segment from 0 to 1 the first three points project to 2.5, -1.5 and 0.5, and the first
// two are limited to 1 and 0. Coinciding ends have no length to divide by, so the shared point is
// the answer.
INSTANTIATE_TEST_SUITE_P(Shortcuts, Lines,
                         ::testing::Values(LineCase{{5, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}},    // beyond the end
                                           LineCase{{-3, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},   // before the start
                                           LineCase{{1, 4, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}},    // inside
                                           LineCase{{7, 7, 7}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));  // coinciding ends

TEST(Shortcuts, InfiniteLineProjectsBeyondTheEnds) {
  // The same projection of 2.5 is not limited here, so the result lies beyond the end, at 2.5 * 2
  // = 5.
  EXPECT_EQ(EMU::GetClosestPointOnInfiniteLine({5, 1, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(5, 0, 0));
  EXPECT_EQ(EMU::GetClosestPointOnInfiniteLine({5, 1, 0}, {1, 1, 1}, {1, 1, 1}), Vector3(1, 1, 1));
}

class Conversions : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cg = GameObject::Create("Main Camera");
    // The conversions take no camera argument; this tag is how the game camera is found.
    cg->tag = "MainCamera";
    cam = cg->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the height of the view in world units. From z = -10 the camera looks at the plane z =
    // 0, where y = 10 is the top edge of the screen.
    cam->orthographicSize = 10;
    cg->transform()->SetPosition({0, 0, -10});
    GameObject* g = GameObject::CreateWith<RectTransform>("Canvas");
    canvas = g->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080, 1920};
    // A match of 1 scales by height alone: 2340 / 1920 = 1.21875. The canvas is then 1920 units
    // high and 1080 / 1.21875, about 886, wide.
    canvas->matchWidthOrHeight = 1.0f;
    // Comes after the settings above, so that the tests read a rect of the new size.
    canvas->Refresh();
    rect = canvas->rectTransform();
  }
  velorim::test::Harness h = MakeHarness();
  Camera* cam = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
};

TEST_F(Conversions, ScreenToFullCanvasAndBackToTheWorld) {
  const float w = rect->rect().width, hgt = rect->rect().height;
  EXPECT_NEAR(hgt, 1920.0f, 1e-2f);
  struct Case {
    Vector3 screen;
    Vector2 canvasPos;
  };
  // The corners and the centre of the screen, and a point a quarter of the way out: 270 / 1080 =
  // 0.25 is a quarter of the width left of the centre, 1755 / 2340 = 0.75 a quarter of the height
  // above it.
  const Case cases[] = {{{540, 1170, 0}, {0, 0}},
                        {{0, 0, 0}, {-w / 2, -hgt / 2}},
                        {{1080, 2340, 0}, {w / 2, hgt / 2}},
                        {{270, 1755, 0}, {-w / 4, hgt / 4}}};
  for (const Case& c : cases) {
    Vector2 p = EMU::ToFullScreenCanvasPosFromOverLayCanvasPos(c.screen, rect);
    EXPECT_NEAR(p.x, c.canvasPos.x, 1e-2f);
    EXPECT_NEAR(p.y, c.canvasPos.y, 1e-2f);
    // Goes on from the canvas point into the world and back to the screen, so an error in either
    // conversion shows as a different pixel.
    Vector3 world = EMU::ToWorldFromFullCanvas(p, rect, 10);
    Vector3 back = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);  // 10 in front of the camera
  }
}

TEST_F(Conversions, ScreenAndWorldPointsIntoAnOverlayCanvas) {
  Vector2 centre = EMU::ToCanvasPosFromMousePos({540, 1170}, rect, true);
  EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
  Vector2 corner = EMU::ToCanvasPosFromMousePos({1080, 2340}, rect, true);
  EXPECT_NEAR(corner.x, rect->rect().width / 2, 1e-2f);
  // The world point at the top of the camera's view lands on the canvas's top edge.
  Vector2 top = EMU::ToCanvasPosFromWorldPos({0, 10, 0}, rect, true);
  EXPECT_NEAR(top.x, 0.0f, 1e-2f);
  EXPECT_NEAR(top.y, rect->rect().height / 2, 1e-2f);
  // The offset counts from the camera, so z becomes -10 + 5 = -5 and the point's own 20 is
  // dropped. x and y hold because the view is orthographic.
  Vector3 w = EMU::ToWorldPosFromWorldWithOffset({3, 4, 20}, 5);
  EXPECT_NEAR(w.x, 3.0f, 1e-3f);
  EXPECT_NEAR(w.y, 4.0f, 1e-3f);
  EXPECT_NEAR(w.z, -5.0f, 1e-3f);
  // Here the point's z counts as well: -10 + 2 + 3 = -5.
  Vector3 s = EMU::ToWorldPosFromWorldCanvas({540, 1170, 2}, 3);
  EXPECT_NEAR(s.z, -5.0f, 1e-3f);
}

TEST_F(Conversions, WithoutAGameCameraResultsAreZero) {
  // Destroyed at once, since no frame runs before the calls below.
  Object::DestroyImmediate(cam->gameObject());
  EXPECT_EQ(EMU::ToCanvasPosFromWorldPos({1, 2, 3}, rect, true), Vector2::zero());
  EXPECT_EQ(EMU::ToCanvasPosFromMousePos({1, 2}, rect, false), Vector2::zero());
  EXPECT_EQ(EMU::ToFullScreenCanvasPosFromOverLayCanvasPos({1, 2, 0}, rect), Vector2::zero());
}

TEST_F(Conversions, SafeAreaBandsInCanvasUnits) {
  Screen::SetDevice(ScreenDevice::PhoneNotch());
  canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  canvas->constantScaleFactor = 2.0f;
  canvas->Refresh();
  // Canvas units are pixels divided by the scale factor of 2, so 55 stands for a band of 110
  // pixels at the top and 31.5 for 63 at the bottom.
  EXPECT_FLOAT_EQ(EMU::GetSafeAreaLength(canvas), 55.0f);
  EXPECT_FLOAT_EQ(EMU::GetSafeAreaBottomLength(canvas), 31.5f);
  auto* moved = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("top", rect)->transform());
  moved->SetAnchoredPosition({10, -20});
  EXPECT_FLOAT_EQ(EMU::SafeAreaAdaption(moved, canvas), 55.0f);
  // Moved down by the top band, -20 - 55 = -75, while x stays as it was.
  EXPECT_EQ(moved->anchoredPosition(), Vector2(10, -75));
  auto* panel = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("panel", rect)->transform());
  // Stretched over its parent, so the offsets are the distances of its edges from the parent's.
  // Only the top edge comes down by 55; the bottom edge stays.
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetOffsetMin({0, 0});
  panel->SetOffsetMax({0, 0});
  EXPECT_FLOAT_EQ(EMU::SafeAreaParentAdoption(panel, canvas), 55.0f);
  EXPECT_EQ(panel->offsetMax(), Vector2(0, -55));
  EXPECT_EQ(panel->offsetMin(), Vector2(0, 0));
  EMU::SetPanelHorizontalOffsetFromAnchor(panel, 12);
  // Both edges get -12, so the panel slides to the left and keeps its width. The vertical offsets
  // are written as 0 too, so the -55 at the top does not outlast this call.
  EXPECT_EQ(panel->offsetMin(), Vector2(-12, 0));
  EXPECT_EQ(panel->offsetMax(), Vector2(-12, 0));
}

}  // namespace
