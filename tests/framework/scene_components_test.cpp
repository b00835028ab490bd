// The small scene components (buttons, drag panel, joystick, wobble, collector) driven through the
// event system on the virtual clock, and the shared constants.
#include <gtest/gtest.h>

#include "engine/media/Rendering.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/DragSupreme.h"
#include "framework/GCCollecter.h"
#include "framework/HoldButtonComp.h"
#include "framework/HoldButtonSupreme.h"
#include "framework/JoystickInput.h"
#include "framework/LookAtCam.h"
#include "framework/MeshPoint.h"
#include "framework/Rewards.h"
#include "framework/TapButton.h"
#include "framework/Variables.h"
#include "framework/Vector3Pot.h"
#include "framework/WobblePro.h"
#include "support/Harness.h"
#include "support/InputDriver.h"

using namespace engine;

namespace {

// Frame length in seconds. Tolerances such as 0.015 leave room for a change that lands one frame
// early or late.
constexpr double kStep = 0.01;
// The middle of a 1080 x 2340 screen, which is (0, 0) in canvas units.
const Vector2 kCentre{540, 1170};

/// A full-screen overlay canvas at scale 1 (canvas units are pixels, centred on the screen).
class UiScene : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* g = GameObject::CreateWith<RectTransform>("Canvas");
    canvas = g->AddComponent<Canvas>()->rectTransform();
  }
  /// A centred rect with a hit-testable image.
  RectTransform* Panel(const char* name, Transform* parent, Vector2 size, bool image = true) {
    // Creating the object with a RectTransform is what makes the static_cast on the next line
    // valid.
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->SetSizeDelta(size);
    if (image) g->AddComponent<Image>();
    return rt;
  }
  // Must stay above input, which is built from it: members are constructed in the order of
  // declaration and destroyed in reverse.
  velorim::test::Harness h{EngineOptions{.step = kStep}};
  velorim::test::InputDriver input{h};
  RectTransform* canvas = nullptr;
};

TEST_F(UiScene, HoldToConfirmDrainsWhenReleasedAndFiresOnceWhenHeld) {
  RectTransform* rt = Panel("hold", canvas, {200, 200});
  auto* filler = Panel("fill", rt, {200, 200}, false)->gameObject()->AddComponent<Image>();
  // The filler covers the whole button, so it is taken out of hit testing and the press lands on
  // the button's own image.
  filler->raycastTarget = false;
  auto* button = rt->gameObject()->AddComponent<HoldButtonComp>();
  button->filler = filler;
  button->buttonRect = rt;
  int fired = 0;
  button->onHoldComplete.Add([&fired] { ++fired; });

  input.Down(kCentre);
  // The press runs a frame of its own, so 0.01 + 0.49 gives a timer of about 0.5. Against a full
  // hold of 0.92 s that is a fill of about 0.54.
  h.RunFor(0.49);
  EXPECT_NEAR(button->timer, 0.5f, 0.015f);
  EXPECT_NEAR(filler->fillAmount(), 0.5f / 0.92f, 0.02f);
  h.RunFor(0.2);
  EXPECT_NEAR(rt->localScale().x, 1.12f, 1e-4f);
  input.Up(kCentre);
  const float atRelease = button->timer;
  h.RunFor(0.3);
  EXPECT_NEAR(button->timer, atRelease - 0.3f, 0.015f);  // drains at the same rate
  h.RunFor(0.2);
  EXPECT_NEAR(rt->localScale().x, 1.0f, 1e-4f);
  // About 0.7 s was on the timer at release, so 1.5 s of draining in all is more than enough. The
  // timer stops at 0 instead of going negative.
  h.RunFor(1.0);
  EXPECT_FLOAT_EQ(button->timer, 0.0f);
  EXPECT_EQ(fired, 0);

  input.Down(kCentre);
  double stoppedAt = -1;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        // Keeps the first moment at which the button stops updating; -1 means not seen yet. The
        // completion event has to follow that moment by 0.18 s.
        if (stoppedAt < 0 && !button->isUpdate) stoppedAt = Time::unscaledTime;
        return fired > 0;
      },
      3.0));
  EXPECT_NEAR(Time::unscaledTime - stoppedAt, 0.18, 1.5 * kStep);
  input.Up(kCentre);
  input.Down(kCentre);
  // Two seconds would cover another full hold of 0.92 s, so a count still at 1 shows that a
  // completed button does not start again.
  h.RunFor(2.0);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(button->isUpdate);
}

TEST_F(UiScene, HoldToConfirmReleaseCountsAfterInteractionIsTurnedOff) {
  RectTransform* rt = Panel("hold", canvas, {200, 200});
  auto* button = rt->gameObject()->AddComponent<HoldButtonComp>();
  button->buttonRect = rt;
  input.Down(kCentre);
  h.RunFor(0.3);
  EXPECT_NEAR(rt->localScale().x, 1.12f, 1e-4f);
  // Turned off in the middle of a hold. If the release were ignored in this state, isHold would
  // stay set and the timer would fill again once interaction came back.
  button->IsInteractable = false;
  input.Up(kCentre);
  EXPECT_FALSE(button->isHold);
  h.RunFor(0.3);
  EXPECT_NEAR(rt->localScale().x, 1.0f, 1e-4f);  // zoomed back by the release
  button->IsInteractable = true;
  // Only about 0.3 s had been gathered, so half a second is enough to drain it.
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(button->timer, 0.0f);  // not held any more: drains
}

TEST_F(UiScene, HoldButtonReportsPressHoldAndRelease) {
  RectTransform* rt = Panel("hold", canvas, {200, 200});
  auto* hold = rt->gameObject()->AddComponent<HoldButtonSupreme>();
  auto* tap = Panel("tap", canvas, {50, 50}, true)->gameObject()->AddComponent<TapButton>();
  // The hold button reaches 100 to each side and this one 25, so at a distance of 300 the two
  // never share a pointer position.
  tap->transform()->SetLocalPosition({300, 0, 0});
  int downs = 0, ups = 0, holds = 0, taps = 0;
  hold->onPointerDown.Add([&] { ++downs; });
  hold->onPointerUp.Add([&] { ++ups; });
  hold->onHold.Add([&] { ++holds; });
  tap->tapEvent.Add([&] { ++taps; });
  LogCapture log;
  input.Down(kCentre);
  h.RunFrames(4);
  input.Up(kCentre);
  h.RunFrames(3);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(holds, 5);  // the press frame and the four after it
  EXPECT_TRUE(log.Contains("HOLD BUTTON DOWN"));
  EXPECT_TRUE(log.Contains("HOLD BUTTON UP"));
  hold->IsInteractable = false;
  input.Tap(kCentre);
  EXPECT_EQ(downs, 1);
  input.Tap(kCentre + Vector2{300, 0});
  EXPECT_EQ(taps, 1);
}

struct SpringCase {
  float distance;
  float seconds;
};
// GoogleTest finds this overload through the argument's type and shows the distance in failure
// messages instead of raw bytes.
void PrintTo(const SpringCase& c, std::ostream* os) { *os << c.distance; }
class SpringBack : public ::testing::TestWithParam<SpringCase> {};

TEST_P(SpringBack, DurationFromTheDistance) {
  EXPECT_NEAR(DragSupreme::BackDuration(GetParam().distance), GetParam().seconds, 1e-5f);
}

// The expected times fit a straight line of 0.35 s per 600 units between two limits. 540 gives
// 0.315 and 720 gives 0.42; 419 would give 0.2444 and is raised to 0.245, while 1000 would give
// 0.583 and is held at 0.42.
INSTANTIATE_TEST_SUITE_P(Drag, SpringBack,
                         ::testing::Values(SpringCase{300, 0.245f}, SpringCase{419, 0.245f}, SpringCase{540, 0.315f},
                                           SpringCase{720, 0.42f}, SpringCase{1000, 0.42f}));

TEST_F(UiScene, DraggedPanelFollowsTheFingerAndSpringsBack) {
  RectTransform* panel = Panel("panel", canvas, {300, 300});
  auto* drag = panel->gameObject()->AddComponent<DragSupreme>();
  drag->parentRect = canvas;
  drag->rect = panel;
  int clicks = 0, drags = 0;
  drag->onClickEvent.Add([&] { ++clicks; });
  drag->dragEvent.Add([&] { ++drags; });
  h.RunFrames(1);  // Start records the root position
  input.Down(kCentre + Vector2{20, 10});
  // The finger presses 20 right of and 10 above the panel's centre, then moves 4 * 135 = 540 to
  // the right. The panel moves by the same 540 and does not jump to the finger at 560.
  for (int i = 1; i <= 4; ++i) input.Move(kCentre + Vector2{20 + 135.0f * i, 10});
  EXPECT_NEAR(panel->anchoredPosition().x, 540.0f, 1e-3f);  // the offset of the press is kept
  EXPECT_NEAR(panel->anchoredPosition().y, 0.0f, 1e-3f);
  const double released = Time::time;
  input.Up(kCentre + Vector2{560, 10});
  ASSERT_TRUE(h.RunUntil([&] { return panel->anchoredPosition() == Vector2::zero(); }, 2.0));
  // The time matches the 540 entry of the table above, with two frames of slack for the release
  // and the final step.
  EXPECT_NEAR(Time::time - released, 0.315, 2 * kStep);
  // The press still counts as one click although it turned into a drag.
  EXPECT_EQ(clicks, 1);
  // Four moves were sent, so one of them may pass without a drag event.
  EXPECT_GE(drags, 3);
}

class Joystick : public UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    panel = Panel("panel", canvas, {1080, 2340});
    // Background and handle carry no image, so the full-screen panel is what the pointer hits. The
    // handle is a child of the background, which makes its anchored position an offset from the
    // middle of the stick.
    background = Panel("background", panel, {300, 300}, false);
    handle = Panel("handle", background, {100, 100}, false);
    stick = panel->gameObject()->AddComponent<JoystickInput>();
    stick->joystickPanel = panel;
    stick->joystickBackground = background;
    stick->joystickHandle = handle;
    stick->joystick = background->gameObject();
    stick->OnEnable();  // wired after creation: hide as the scene would
  }
  RectTransform* panel = nullptr;
  RectTransform* background = nullptr;
  RectTransform* handle = nullptr;
  JoystickInput* stick = nullptr;
};

TEST_F(Joystick, DragDirectionAndHandleLimit) {
  EXPECT_FALSE(background->gameObject()->activeSelf());
  const Vector2 press = kCentre + Vector2{-100, 200};
  input.Down(press);
  EXPECT_TRUE(background->gameObject()->activeSelf());
  // The stick appears under the finger: the press was (-100, 200) away from the screen centre.
  EXPECT_EQ(background->anchoredPosition(), Vector2(-100, 200));
  input.Move(press + Vector2{200, 0});
  input.Move(press + Vector2{400, 0});
  EXPECT_EQ(stick->moveDir, Vector3(1, 0, 0));
  // The finger is 400 away, but the handle stops at half the background's width, 300 / 2 = 150.
  // The direction keeps length 1 whatever the distance.
  EXPECT_NEAR(handle->anchoredPosition().x, 150.0f, 1e-3f);
  EXPECT_NEAR(handle->anchoredPosition().y, 0.0f, 1e-3f);
  input.Move(press + Vector2{0, -30});
  // Screen y becomes world z, so a pull downwards gives -1 on z and leaves y at 0. At 30 units the
  // handle is inside its limit and follows the finger exactly.
  EXPECT_EQ(stick->moveDir, Vector3(0, 0, -1));
  EXPECT_NEAR(handle->anchoredPosition().y, -30.0f, 1e-3f);
  input.Up(press);
  EXPECT_EQ(stick->moveDir, Vector3::zero());
  EXPECT_EQ(handle->anchoredPosition(), Vector2::zero());
  EXPECT_FALSE(background->gameObject()->activeSelf());

  stick->SetLockState(true);
  input.Down(kCentre);
  EXPECT_FALSE(background->gameObject()->activeSelf());
}

TEST_F(Joystick, NewestJoystickWins) {
  EXPECT_EQ(JoystickInput::ins.get(), stick);
  // A Ref turns false once its object is destroyed, so it can still be asked after the second
  // joystick has removed the first one's whole object.
  Ref<GameObject> first = stick->gameObject();
  auto* second = GameObject::Create("second")->AddComponent<JoystickInput>();
  EXPECT_FALSE(first);
  EXPECT_EQ(JoystickInput::ins.get(), second);
}

TEST(SceneComponents, WobbleGrowsWithATurnAndRecovers) {
  velorim::test::Harness h{EngineOptions{.step = kStep}};
  GameObject* g = GameObject::Create("bottle");
  auto* rend = g->AddComponent<MeshRenderer>();
  rend->setSharedMaterial(Material::Create("liquid"));
  auto* wobble = g->AddComponent<WobblePro>();
  wobble->rend = rend;
  h.RunFrames(3);
  // No turn has happened yet, so the shader value must be 0; the peak measured later then comes
  // from the turn alone.
  EXPECT_FLOAT_EQ(rend->material()->GetFloat("_Wx"), 0.0f);
  g->transform()->SetLocalEulerAngles({0, 0, 10});
  h.RunFrames(1);
  // Ten degrees within one 0.01 s frame is a rate of 1000 degrees per second, which is cut to the
  // limit of 0.03. A turn about z feeds the X wobble, so the Z amount stays 0.
  EXPECT_FLOAT_EQ(wobble->wobbleAmountToAddX, 0.03f);  // clamped to MaxWobble
  EXPECT_FLOAT_EQ(wobble->wobbleAmountToAddZ, 0.0f);
  float peak = 0;
  // The wobble swings through zero, so one sample could miss it. The largest absolute value over
  // 100 frames, one second, is used instead.
  for (int i = 0; i < 100; ++i) {
    h.RunFrames(1);
    peak = std::max(peak, std::abs(rend->material()->GetFloat("_Wx")));
  }
  EXPECT_GT(peak, 0.01f);
  h.RunFor(10);
  EXPECT_LT(std::abs(rend->material()->GetFloat("_Wx")), 1e-5f);
  EXPECT_FLOAT_EQ(rend->material()->GetFloat("_Wz"), 0.0f);
}

TEST(SceneComponents, CollectorSurvivesLoadsAndAsksEveryThirtySeconds) {
  velorim::test::Harness h{EngineOptions{.step = 0.5}};
  auto* gc = GameObject::Create("gc")->AddComponent<GCCollecter>();
  EXPECT_EQ(gc->gameObject()->scene()->name(), "DontDestroyOnLoad");
  h.RunFrames(1);
  EXPECT_EQ(gc->collectCount, 1);
  // 29 s is 58 frames of half a second and stays short of the interval; the next 1.5 s carries the
  // clock past 30 s since the first request.
  h.RunFor(29);
  EXPECT_EQ(gc->collectCount, 1);
  h.RunFor(1.5);
  EXPECT_EQ(gc->collectCount, 2);
}

TEST(SceneComponents, MeshPointPicksVerticesAndMidpoints) {
  velorim::test::Harness h;
  GameObject* g = GameObject::Create("mesh");
  auto* filter = g->AddComponent<MeshFilter>();
  Mesh* mesh = Mesh::Create("m");
  mesh->vertices = {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}};
  filter->sharedMesh = mesh;
  auto* picker = g->AddComponent<MeshPoint>();
  picker->meshFilter = filter;
  picker->indicator = GameObject::Create("indicator")->transform();
  picker->oneindicator = GameObject::Create("one")->transform();
  picker->twoindicator = GameObject::Create("two")->transform();
  picker->Init();
  // After Init this first step already stands on vertex 1, (2, 0, 0), and the next one on vertex
  // 2, (2, 4, 0). GetPoint places its object halfway between the two taken points, at (2, 2, 0).
  picker->DisplayNext();
  picker->Take1();
  picker->DisplayNext();
  picker->Take2();
  EXPECT_EQ(picker->oneindicator->position(), Vector3(2, 0, 0));
  GameObject* p = picker->GetPoint();
  EXPECT_EQ(p->name, "Point 0");
  EXPECT_EQ(p->transform()->position(), Vector3(2, 2, 0));
  EXPECT_EQ(picker->instanceIndex, 1);
  picker->DisplayNext();  // past the last vertex: logged, nothing moves
  EXPECT_EQ(picker->indicator->position(), Vector3(2, 4, 0));
}

TEST(SceneComponents, SharedConstants) {
  EXPECT_EQ(Variables::rootDate.Ticks(), DateTime(2020, 1, 1).Ticks());
  EXPECT_EQ(Variables::rootDate.Kind(), DateTimeKind::Unspecified);
  // Property ids are handed out at run time by name, so the constants are compared with a fresh
  // lookup and not with fixed numbers.
  EXPECT_EQ(Variables::FLOAT, Shader::PropertyToID("_Float"));
  EXPECT_EQ(Variables::GLOBAL_RAINBOW_PER, Shader::PropertyToID("_Global_Rainbow_Per"));
  // In seconds: 45 * 60.
  EXPECT_EQ(Variables::TIME_SPACE_45_MINUTE, 2700.0);
  EXPECT_EQ(Variables::PRE_ICON, "<sprite=0> ");
  EXPECT_EQ(Vector3Pot::GetVector3(1, 2, 3), Vector3(1, 2, 3));
  // The result is also left in this static vector, so a value that must last has to be copied.
  EXPECT_EQ(Vector3Pot::tempVector3, Vector3(1, 2, 3));
  Game::Scripts::Ultilities::InterfaceReward r;
  r.SetA(3);
  r.Method_1();
  EXPECT_EQ(r.A(), 30);
}

}  // namespace

TEST(LookAtCamTest, HoldsItsWorldRotationUnderATurningParent) {
  velorim::test::Harness h;
  GameObject* parent = GameObject::Create("parent");
  GameObject* label = GameObject::Create("label", parent->transform());
  label->AddComponent<LookAtCam>();
  // Without the component the label would turn by 70 degrees with its parent. To face 180 in the
  // world its local yaw has to make up the other 110.
  parent->transform()->SetRotation(Quaternion::Euler(0, 70, 0));
  h.RunFrames(1);
  EXPECT_TRUE(label->transform()->rotation() == Quaternion::Euler(0, 180, 0));
}
