/*
 * Turns test gestures into events injected into the current EventSystem, running one harness frame
 * after each. Tap and Drag are built from Down, Move and Up; TapUI and PressWorld work out a
 * screen point first and then go through Tap. A target that cannot be resolved records a test
 * failure and injects nothing.
 */
#include "support/InputDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace velorim::test {

void InputDriver::Down(Vector2 p, int id) {
  EventSystem::current().InjectPointerDown(id, p);
  h_.RunFrames(1);
}
void InputDriver::Move(Vector2 p, int id) {
  EventSystem::current().InjectPointerMove(id, p);
  h_.RunFrames(1);
}
void InputDriver::Up(Vector2 p, int id) {
  EventSystem::current().InjectPointerUp(id, p);
  h_.RunFrames(1);
}
void InputDriver::Tap(Vector2 p, int id) {
  Down(p, id);
  Up(p, id);
}
void InputDriver::Drag(Vector2 from, Vector2 to, int steps, int id) {
  Down(from, id);
  // Moves start at i = 1 because Down already sits at `from`, and the last lands on `to`: y 100 to
  // 600 in 5 steps gives 200, 300, 400, 500, 600. The clamp avoids dividing by zero.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / steps), id);
  Up(to, id);
}
void InputDriver::BackKey() {
  EventSystem::current().InjectKeyPress(KeyCode::Escape);
  h_.RunFrames(1);
}

bool InputDriver::ScreenPointOfUI(const GameObject* go, Vector2& out) {
  if (go == nullptr || !go->IsAlive() || !go->activeInHierarchy()) return false;
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  if (rt == nullptr) return false;
  // Must precede reading the rect, so layout changes made since the last frame count.
  Canvas::ForceUpdateCanvases();
  Canvas* c = FindCanvas(rt);
  Camera* cam = c ? c->eventCamera() : nullptr;
  Rect r = rt->rect();
  out = RectTransformUtility::WorldToScreenPoint(cam, rt->TransformPoint(Vector3(r.center())));
  return true;
}

bool InputDriver::TapUI(std::string_view name, int id) {
  Vector2 p;
  if (!ScreenPointOfUI(GameObject::Find(name), p)) {
    ADD_FAILURE() << "no active UI element named " << name;
    return false;
  }
  Tap(p, id);
  return true;
}

bool InputDriver::PressWorld(const GameObject* go, int id) {
  Camera* cam = Camera::main();
  if (go == nullptr || !go->IsAlive() || cam == nullptr) {
    ADD_FAILURE() << "no object or no main camera";
    return false;
  }
  Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
  // z is the depth in front of the camera; without this check x and y would be tapped for an
  // unseen point.
  if (s.z <= 0.0f) {
    ADD_FAILURE() << go->name << " is behind the main camera";
    return false;
  }
  Tap({s.x, s.y}, id);
  return true;
}

}  // namespace velorim::test
