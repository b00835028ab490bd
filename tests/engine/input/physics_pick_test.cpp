// A tap with no UI under it reaches the nearest real collider through the default picker.
#include <gtest/gtest.h>

#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/InputDriver.h"

using namespace engine;

namespace {

// Counts the presses that arrive, so the test can tell which of two stacked objects was given the
// tap.
class Pressable : public MonoBehaviour, public IPointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(PointerEventData&) override { ++downs; }
};

TEST(PhysicsPicking, TapReachesNearestColliderOwner) {
  velorim::test::Harness h;
  velorim::test::InputDriver in(h);
  Screen::SetDevice(ScreenDevice::PhoneNotch());
  GameObject* cg = GameObject::Create("Main Camera");
  cg->tag = "MainCamera";
  auto* cam = cg->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10;
  cg->transform()->SetPositionAndRotation({0, 20, 0}, Quaternion::Euler(90, 0, 0));

  // The collider sits on a child while the handler sits on the parent, so a count in Pressable
  // shows that the press travelled up from the body that was hit.
  auto makeVehicle = [](const char* name, float height) {
    GameObject* v = GameObject::Create(name);
    v->transform()->SetPosition({2, height, 3});
    GameObject* body = GameObject::Create("Body", v->transform());
    body->AddComponent<BoxCollider>()->size = {1, 1, 2};
    return v->AddComponent<Pressable>();
  };
  Pressable* low = makeVehicle("Low", 0);
  Pressable* high = makeVehicle("High", 2);  // nearer the camera: it takes the press
  // Both vehicles stand at x 2, z 3 and the camera looks straight down from y 20, so a press aimed
  // at Low also passes through High.
  ASSERT_TRUE(in.PressWorld(low->gameObject()));
  EXPECT_EQ(high->downs, 1);
  EXPECT_EQ(low->downs, 0);
  // Once High is inactive the same press has to fall through to Low.
  high->gameObject()->SetActive(false);
  ASSERT_TRUE(in.PressWorld(low->gameObject()));
  EXPECT_EQ(low->downs, 1);
}

}  // namespace
