/*
 * Answers polling calls from the current engine's EventSystem state, without keeping a copy, so
 * results change as events are dispatched. Acceleration is separate and lives in its own engine
 * service.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"

namespace engine {
namespace {
const EventSystem::InputState& S() { return EventSystem::current().state(); }
// Gives 0 for a key that is neither down nor just released, since such keys have no map entry.
int Key(KeyCode k) {
  auto it = S().keys.find(k);
  return it == S().keys.end() ? 0 : it->second;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch, which has fingerId 0 and phase Began, so compare
// with touchCount() first.
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector2 Input::mousePosition() { return S().mousePosition; }

bool Input::GetPrimaryPointerDown(Vector2* position) {
  if (GetMouseButtonDown(0)) {
    if (position) *position = mousePosition();
    return true;
  }
  for (const Touch& t : touches())
    if (t.phase == TouchPhase::Began) {
      if (position) *position = t.position;
      return true;
    }
  return false;
}

bool Input::GetPrimaryPointer(Vector2& position) {
  // In the frame the first finger lifts, its Ended touch is still listed, so this returns false
  // with the lift point instead of turning to the mouse.
  if (touchCount() > 0) {
    const Touch t = GetTouch(0);
    position = t.position;
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  }
  position = mousePosition();
  return GetMouseButton(0);
}
bool Input::GetKeyDown(KeyCode key) { return Key(key) == 1; }
bool Input::GetKey(KeyCode key) { return Key(key) == 1 || Key(key) == 2; }
bool Input::GetKeyUp(KeyCode key) { return Key(key) == 3; }

}  // namespace engine

// ---- Acceleration ----

namespace engine {
namespace {
struct AccelerationHolder final : EngineService {
  Vector3 value{0, 0, -1};
};
}  // namespace

Vector3 Input::acceleration() { return Engine::Get().Service<AccelerationHolder>().value; }
void Input::SetAcceleration(const Vector3& value) { Engine::Get().Service<AccelerationHolder>().value = value; }

}  // namespace engine
