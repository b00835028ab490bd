/*
 * Checks the path from an injected pointer to the object that receives it. A press is queued, a
 * frame processes it, a raycast picks a UI element or else a world object, and the handlers run on
 * that object or on an ancestor that has them. Recorder logs the calls it gets, FakePicker
 * replaces physics, and Scene and the fixtures build canvases and a camera at known pixels. The
 * rest polls Input for touches, mouse, keys and acceleration, where timing matters: a press or
 * release shows for one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/Harness.h"
#include "support/InputDriver.h"

using namespace engine;
using velorim::test::Harness;
using velorim::test::InputDriver;

namespace {

/// Records every pointer event it receives.
class Recorder : public MonoBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Calls in order of arrival. Pointer events carry the pointer id, so a finger 0 press is "down0"
  // and a mouse click is "click-1"; drag events carry none.
  std::vector<std::string> log;
  Vector2 lastPress;
  void OnPointerDown(PointerEventData& e) override {
    log.push_back("down" + std::to_string(e.pointerId));
    // Copied out because the test compares it after the event has been handled.
    lastPress = e.pressPosition;
  }
  void OnPointerUp(PointerEventData& e) override { log.push_back("up" + std::to_string(e.pointerId)); }
  void OnPointerClick(PointerEventData& e) override { log.push_back("click" + std::to_string(e.pointerId)); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData&) override { log.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

/// Stands in for the physics layer: one "collider" per object, a sphere of radius 1.
class FakePicker : public WorldPicker {
 public:
  // Ref rather than a plain pointer, so that a destroyed object tests as null and is skipped.
  std::vector<Ref<GameObject>> objects;
  // Projects the centre onto the ray and accepts it when the ray passes within 1 of it. The
  // distance runs to the point nearest the centre, not to the sphere's surface, and is a true
  // length only for a unit direction.
  bool Pick(const Ray& ray, GameObject*& hit, float& distance) override {
    hit = nullptr;
    for (const Ref<GameObject>& g : objects) {
      if (!g || !g->activeInHierarchy()) continue;
      Vector3 oc = g->transform()->position() - ray.origin;
      float t = Vector3::Dot(oc, ray.direction);
      // A negative t puts the centre behind the ray's start. The squared distance is compared with
      // 1, the squared radius.
      if (t < 0 || (oc - ray.direction * t).sqrMagnitude() > 1.0f) continue;
      // The null test comes first, so the caller's distance is not read before a first hit has set
      // it. On a tie the earlier object stays.
      if (hit == nullptr || t < distance) {
        hit = g.get();
        distance = t;
      }
    }
    return hit != nullptr;
  }
};

// Builds UI by code. The canvas field holds the one made last, so a second Overlay call replaces
// it.
struct Scene {
  Canvas* canvas = nullptr;
  Canvas* Overlay(int order = 0) {
    GameObject* g = GameObject::CreateWith<RectTransform>("Canvas" + std::to_string(order));
    canvas = g->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    canvas->Refresh();
    return canvas;
  }
  // The cast holds because the object is created with a RectTransform as its transform. The centre
  // is an offset from the parent's centre, in pixels in these tests.
  static Image* Panel(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    GameObject* g = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(g->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return g->AddComponent<Image>();
  }
};

// Two concentric panels on one canvas: Back reaches 200 px from the centre, Front 100 px. Front is
// created later, so it lies on top.
struct HitTest {
  Harness h;
  Scene s;
  Image* back = nullptr;
  Image* front = nullptr;
  HitTest() {
    Screen::SetResolution(1000, 2000);
    Canvas* c = s.Overlay();
    // Canvas rect is centred on the screen: canvas (0, 0) is screen (500, 1000).
    back = Scene::Panel("Back", c->transform(), {0, 0}, {400, 400});
    front = Scene::Panel("Front", c->transform(), {0, 0}, {200, 200});
  }
  // Turns a miss into "none", so that the tables can expect it like a name.
  std::string HitName(Vector2 p) {
    RaycastResult r = EventSystem::current().Raycast(p);
    return r.isValid() ? r.gameObject->name : "none";
  }
};

TEST(HitTesting, PicksTheTopElementAndSkipsWhatCannotBeHit) {
  struct Case {
    const char* name;
    std::function<void(HitTest&)> change;
    const char* expectCentre;
    const char* expectSide = "Back";  // 150 px right of the centre: only the back panel
  };
  // Each row changes one thing and names what the centre and the side point should hit. In the
  // mask row, Front moves under Back with an offset of 150 and covers 50 to 250 px: the centre is
  // left to Back, the side at 150 hits Front, and at 225 the mask, which ends at 200, cuts Front
  // off.
  const Case cases[] = {
      {"later sibling on top", [](HitTest&) {}, "Front"},
      {"sibling order changed", [](HitTest& t) { t.front->transform()->SetAsFirstSibling(); }, "Back"},
      {"inactive object", [](HitTest& t) { t.front->gameObject()->SetActive(false); }, "Back"},
      {"disabled graphic", [](HitTest& t) { t.front->SetEnabled(false); }, "Back"},
      {"not a raycast target", [](HitTest& t) { t.front->raycastTarget = false; }, "Back"},
      {"group lets rays through",
       [](HitTest& t) { t.front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "Back"},
      {"parent group lets rays through",
       [](HitTest& t) {
         auto* g = t.s.canvas->gameObject()->AddComponent<CanvasGroup>();
         g->blocksRaycasts = false;
       },
       "none", "none"},
      {"child group ignoring parent groups still blocks",
       [](HitTest& t) {
         t.s.canvas->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         // Front answers for itself again, while Back still inherits the canvas group and lets the
         // side point through.
         t.front->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       "Front", "none"},
      {"transparent colour still hits", [](HitTest& t) { t.front->color.a = 0; }, "Front"},
      {"zero-alpha group still hits", [](HitTest& t) { t.front->gameObject()->AddComponent<CanvasGroup>()->alpha = 0; },
       "Front"},
      {"non-interactable group still blocks",
       [](HitTest& t) { t.front->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, "Front"},
      {"disabled canvas hides everything", [](HitTest& t) { t.s.canvas->SetEnabled(false); }, "none", "none"},
      {"mask clips the child",
       [](HitTest& t) {
         t.back->gameObject()->AddComponent<RectMask2D>();
         t.front->transform()->SetParent(t.back->transform(), false);
         static_cast<RectTransform*>(t.front->transform())->SetAnchoredPosition({150, 0});
       },
       "Back", "Front"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine and scene per row, so one row's change cannot reach the next.
    HitTest t;
    c.change(t);
    EXPECT_EQ(t.HitName({500, 1000}), c.expectCentre);
    EXPECT_EQ(t.HitName({500 + 150, 1000}), c.expectSide);
    // Past the back panel: nothing (for the masked case, the part of the child outside the mask).
    EXPECT_EQ(t.HitName({500 + 225, 1000}), "none");
  }
}

TEST(HitTesting, CanvasesStackBySortingOrder) {
  HitTest t;
  Image* back = t.back;
  auto HitName = [&](Vector2 p) { return t.HitName(p); };
  Scene& s = t.s;
  // This replaces s.canvas, which the rest of this test does not read.
  Canvas* upper = s.Overlay(5);
  Scene::Panel("Popup", upper->transform(), {0, 0}, {100, 100});
  Canvas* lower = s.Overlay(-1);
  Scene::Panel("Underlay", lower->transform(), {0, 0}, {1000, 1000});
  // Popup reaches 50 px, Front 100, Back 200 and Underlay 500, so the offsets 0, 80 and 400 fall
  // on three different canvases.
  EXPECT_EQ(HitName({500, 1000}), "Popup");
  EXPECT_EQ(HitName({500 + 80, 1000}), "Front");
  EXPECT_EQ(HitName({500 + 400, 1000}), "Underlay");
  // The new order counts at the next raycast without a Refresh call. At -5 the popup lies below
  // even the underlay.
  upper->sortingOrder = -5;
  EXPECT_EQ(HitName({500, 1000}), "Front");

  // A nested canvas that overrides sorting rises above its parent's later siblings.
  GameObject* nested = GameObject::CreateWith<RectTransform>("Nested", back->transform());
  auto* nc = nested->AddComponent<Canvas>();
  Scene::Panel("Badge", nested->transform(), {0, 0}, {50, 50});
  // Until it overrides sorting, the nested canvas is drawn with Back, its parent, and so stays
  // under Front.
  EXPECT_EQ(HitName({500, 1000}), "Front");
  nc->overrideSorting = true;
  nc->sortingOrder = 1;
  EXPECT_EQ(HitName({500, 1000}), "Badge");
}

// A camera 20 above the ground looks straight down at a vehicle whose collider belongs to a child
// object. Tests convert the vehicle's world position to pixels and press there, so they do not
// depend on the phone's resolution.
struct WorldFixture : ::testing::Test {
  Harness h;
  // Built from the harness, which therefore has to be declared before it.
  InputDriver in{h};
  FakePicker* picker = nullptr;
  GameObject* vehicle = nullptr;
  Recorder* rec = nullptr;
  void SetUp() override {
    Screen::SetDevice(ScreenDevice::PhoneNotch());
    GameObject* cg = GameObject::Create("Main Camera");
    cg->tag = "MainCamera";
    auto* cam = cg->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10;
    cg->transform()->SetPositionAndRotation({0, 20, 0}, Quaternion::Euler(90, 0, 0));
    auto p = std::make_unique<FakePicker>();
    // The event system takes ownership in the next statement. This plain pointer is for adding
    // objects, and is valid only while the event system keeps that picker.
    picker = p.get();
    EventSystem::current().SetWorldPicker(std::move(p));
    vehicle = GameObject::Create("Vehicle");
    vehicle->transform()->SetPosition({2, 0, 3});
    // The collider sits on a child; the vehicle's component on the parent receives the press.
    GameObject* body = GameObject::Create("Body", vehicle->transform());
    picker->objects.push_back(body);
    // Sits on the parent although the picker reports Body, so a logged press shows that the event
    // climbed the hierarchy.
    rec = vehicle->AddComponent<Recorder>();
  }
  // Drops the depth that the camera returns in z and keeps the pixel position.
  Vector2 VehicleScreen() {
    Vector3 s = Camera::main()->WorldToScreenPoint(vehicle->transform()->position());
    return {s.x, s.y};
  }
};

TEST_F(WorldFixture, PressOnAVehicleReachesItUnlessUIBlocksIt) {
  ASSERT_TRUE(in.PressWorld(vehicle));
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down0", "up0", "click0"}));
  // A world hit does not count as being over the UI.
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(0));
  EXPECT_EQ(rec->lastPress, VehicleScreen());

  // A panel over the vehicle takes the press, whether or not it handles anything.
  rec->log.clear();
  Scene s;
  Canvas* c = s.Overlay();
  // Much larger than needed to cover the vehicle's point, and without any handler: being hit is
  // enough to stop the press.
  Image* panel = Scene::Panel("Panel", c->transform(), {0, 0}, {4000, 4000});
  bool overUiAtPress = false;
  // Asks during Update in the frame the touch begins, as game code would. After the tap has
  // finished, the finger is up and the question would come too late.
  class Probe : public MonoBehaviour {
   public:
    bool* out = nullptr;
    void Update() override {
      if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
        *out = EventSystem::current().IsPointerOverGameObject(Input::GetTouch(0).fingerId);
    }
  };
  GameObject::Create("Probe")->AddComponent<Probe>()->out = &overUiAtPress;
  in.Tap(VehicleScreen());
  EXPECT_TRUE(rec->log.empty());
  EXPECT_TRUE(overUiAtPress);

  // Letting rays through the panel lets the press reach the vehicle again.
  panel->raycastTarget = false;
  // Starts at true so that the false expected below can only come from the probe having run again.
  overUiAtPress = true;
  in.Tap(VehicleScreen());
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down0", "up0", "click0"}));
  EXPECT_FALSE(overUiAtPress);

  // Missing the collider, or an inactive one, reaches nothing.
  rec->log.clear();
  in.Tap({10, 10});
  // Deactivating the parent makes Body inactive in the hierarchy, which is what the picker tests.
  vehicle->SetActive(false);
  in.Tap(VehicleScreen());
  EXPECT_TRUE(rec->log.empty());
}

// Two objects lie under the same pixel, and the one nearer the camera must win although it was
// added to the picker last.
TEST_F(WorldFixture, NearestColliderWinsAndNoPickerMeansNoWorldHit) {
  GameObject* roof = GameObject::Create("Roof");
  roof->transform()->SetPosition({2, 5, 3});  // above the vehicle, nearer the camera
  auto* roofRec = roof->AddComponent<Recorder>();
  picker->objects.push_back(roof);
  in.Tap(VehicleScreen());
  // Three entries: down, up and click. The vehicle behind gets none of them.
  EXPECT_EQ(roofRec->log.size(), 3u);
  EXPECT_TRUE(rec->log.empty());
  RaycastResult r = EventSystem::current().Raycast(VehicleScreen());
  EXPECT_EQ(r.module, RaycastResult::Module::World);
  // The camera is at height 20 and the roof at 5, which leaves 15; the ray starts at the near
  // plane, so that offset comes off.
  EXPECT_NEAR(r.distance, 15.0f - Camera::main()->nearClipPlane, 1e-3f);  // from the near plane

  // Without a picker a raycast can still find UI, but there is none in this scene, so the result
  // is invalid.
  EventSystem::current().SetWorldPicker(nullptr);
  EXPECT_FALSE(EventSystem::current().Raycast(VehicleScreen()).isValid());
}

TEST(EventDispatch, DragTakesThePressAwayFromTheClick) {
  Harness h;
  InputDriver in(h);
  Screen::SetResolution(1000, 2000);
  Scene s;
  Canvas* c = s.Overlay();
  Image* list = Scene::Panel("List", c->transform(), {0, 0}, {800, 800});
  auto* listRec = list->gameObject()->AddComponent<Recorder>();
  // The row lies inside the list and its button handles presses but not drags, so a press stops at
  // the button while a drag climbs to the list.
  Image* row = Scene::Panel("Row", list->transform(), {0, 0}, {800, 100});
  auto* button = row->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  // A small wobble stays under the drag threshold: still a click, no drag.
  in.Down({500, 1000});
  // A move of 4 and 3 px is 5 px in a straight line.
  in.Move({504, 1003});
  in.Up({504, 1003});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(listRec->log.empty()) << "the button took the press";

  // A drag starts on the list (the nearest drag handler); the button loses the press.
  in.Drag({500, 1000}, {500, 1300}, 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(listRec->log, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
  EXPECT_FALSE(button->isPressed());

  // Releasing away from the button is no click either.
  in.Down({500, 1000});
  // The row covers y from 950 to 1050, so a release at 1900 is well outside it. No move comes
  // between, so this tests the release position alone.
  in.Up({900, 1900});
  EXPECT_EQ(clicks, 1);
}

// Two fingers press separate panels and lift at different times; neither panel may see the other's
// events.
TEST(EventDispatch, FingersAreTrackedApartAndPolled) {
  Harness h;
  Screen::SetResolution(1000, 2000);
  Scene s;
  Canvas* c = s.Overlay();
  auto* left = Scene::Panel("Left", c->transform(), {-300, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
  auto* right = Scene::Panel("Right", c->transform(), {300, 0}, {200, 200})->gameObject()->AddComponent<Recorder>();
  EventSystem& es = EventSystem::current();
  // The panels are centred at 500 - 300 = 200 and 500 + 300 = 800 px. Both presses are queued and
  // handled by the same frame.
  es.InjectPointerDown(0, {200, 1000});
  es.InjectPointerDown(1, {800, 1000});
  h.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  // GetTouch takes a position in the touch list, not a finger id; here the two happen to agree.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  es.InjectPointerUp(1, {800, 1000});
  h.RunFrames(1);
  // Finger 0 had no event in this frame, so it is reported as held still, and finger 1 remains
  // listed with its release.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(es.IsPointerOverGameObject(1)) << "still known in the frame of its release";
  // One frame after the release the finger is gone from the list, and questions about it answer
  // false.
  h.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FALSE(es.IsPointerOverGameObject(1));
  EXPECT_TRUE(es.IsPointerOverGameObject(0));
  es.InjectPointerUp(0, {200, 1000});
  h.RunFrames(1);
  EXPECT_EQ(left->log, (std::vector<std::string>{"down0", "up0", "click0"}));
  EXPECT_EQ(right->log, (std::vector<std::string>{"down1", "up1", "click1"}));

  // The mouse is pointer -1 and reads through the mouse-button calls, not as a touch.
  es.InjectPointerDown(-1, {200, 1000});
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);
  // A frame without events ends the "down" state but not the hold.
  h.RunFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  es.InjectPointerUp(-1, {200, 1000});
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Both fingers are gone by now, so the call without an id answers for the mouse, even in the
  // frame of its release.
  EXPECT_TRUE(es.IsPointerOverGameObject());
  EXPECT_EQ(left->log.back(), "click-1");
}

// A finger or the mouse, whichever presses: the press frame, its point, and the hold.
TEST(EventDispatch, ThePrimaryPointerIsTheMouseOrTheFirstFinger) {
  // Starts with no pointer at all: both calls must say false before anything is pressed.
  Harness h;
  Screen::SetResolution(1000, 2000);
  EventSystem& es = EventSystem::current();
  Vector2 at;
  EXPECT_FALSE(Input::GetPrimaryPointerDown(&at));
  EXPECT_FALSE(Input::GetPrimaryPointer(at));

  es.InjectPointerDown(0, {200, 1000});
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetPrimaryPointerDown(&at));
  EXPECT_EQ(at, Vector2(200, 1000));
  // Finger 0 is still held here, so the press and the hold now refer to different fingers.
  es.InjectPointerDown(1, {800, 1000});
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetPrimaryPointerDown(&at)) << "a second finger's press is a press";
  EXPECT_EQ(at, Vector2(800, 1000));
  EXPECT_TRUE(Input::GetPrimaryPointer(at));
  EXPECT_EQ(at, Vector2(200, 1000)) << "the hold follows the first finger";
  es.InjectPointerUp(0, {200, 1000});
  es.InjectPointerUp(1, {800, 1000});
  h.RunFrames(1);
  EXPECT_FALSE(Input::GetPrimaryPointer(at)) << "released in this frame";
  // Lets the released touches leave the list before the mouse takes its turn.
  h.RunFrames(1);

  es.InjectPointerDown(-1, {300, 500});
  h.RunFrames(1);
  EXPECT_TRUE(Input::GetPrimaryPointerDown(&at));
  EXPECT_EQ(at, Vector2(300, 500));
  h.RunFrames(1);
  // The position argument may be left out when only the press matters.
  EXPECT_FALSE(Input::GetPrimaryPointerDown());
  EXPECT_TRUE(Input::GetPrimaryPointer(at));
  es.InjectPointerUp(-1, {300, 500});
  h.RunFrames(1);
  EXPECT_FALSE(Input::GetPrimaryPointer(at));
}

TEST(EventDispatch, BackKeyIsDownForOneFrame) {
  Harness h;
  InputDriver in(h);
  int seen = 0;
  // Counts in Update, so a key reported as down for two frames would be counted twice.
  class BackListener : public MonoBehaviour {
   public:
    int* seen = nullptr;
    void Update() override {
      if (Input::GetKeyDown(KeyCode::Escape)) ++*seen;
    }
  };
  GameObject::Create("L")->AddComponent<BackListener>()->seen = &seen;
  // Runs the press frame itself, since the count is already 1 on return.
  in.BackKey();
  EXPECT_EQ(seen, 1);
  h.RunFrames(1);
  // The release shows in the following frame, and three more frames must not add to the count.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  h.RunFrames(3);
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// An object that disappears in the middle of its own press must not upset the rest of the tap: the
// release and click still have to be processed.
TEST(EventDispatch, AHandlerMayDestroyItsObject) {
  Harness h;
  InputDriver in(h);
  Screen::SetResolution(1000, 2000);
  Scene s;
  Canvas* c = s.Overlay();
  Image* img = Scene::Panel("Gone", c->transform(), {0, 0}, {200, 200});
  auto* b = img->gameObject()->AddComponent<Button>();
  // Reads as null once the object is destroyed, which a plain pointer could not show.
  Ref<GameObject> obj = img->gameObject();
  class Killer : public MonoBehaviour, public IPointerDownHandler {
   public:
    // Destroys the object this component belongs to while the call is still running, so nothing
    // may touch a member afterwards.
    void OnPointerDown(PointerEventData&) override { Object::DestroyImmediate(gameObject()); }
  };
  img->gameObject()->AddComponent<Killer>();
  int clicks = 0;
  b->onClick.Add([&] { ++clicks; });
  in.Tap({500, 1000});
  EXPECT_FALSE(obj);
  // The button was on the destroyed object, so the release finds nothing left to click.
  EXPECT_EQ(clicks, 0);
}

}  // namespace

// The acceleration belongs to the engine instance. The inner block ends the first harness before
// the second one starts, so a value left behind would show in the last check.
TEST(DeviceAcceleration, LyingFlatUntilSetAndPerEngine) {
  {
    velorim::test::Harness h;
    EXPECT_EQ(engine::Input::acceleration().z, -1.0f) << "a phone lying on its back";
    // A y of 2 is beyond the resting strength of 1, so the check below also shows that the value
    // is not clamped.
    engine::Input::SetAcceleration({0.5f, 2.0f, -0.25f});
    h.RunFrames(2);
    EXPECT_EQ(engine::Input::acceleration().y, 2.0f) << "holds until set again";
  }
  velorim::test::Harness next;
  EXPECT_EQ(engine::Input::acceleration().y, 0.0f) << "a new engine starts flat";
}
