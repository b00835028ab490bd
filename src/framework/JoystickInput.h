#pragma once
// JoystickInput: a floating virtual joystick; `ins` is the newest one (a new joystick destroys the
// registered one's object at once).
// - Enabled: `joystick` hidden. Disabled, and on release: reset (moveDir zero, handle centred,
//   `joystick` hidden).
// - Press (when clickable): joystickBackground moves to the press point in joystickPanel's space
//   and `joystick` shows.
// - Drag (when clickable): with p the pointer in joystickBackground's space, moveDir = (p.x, 0, p.y)
//   normalised (zero for a length of at most 1e-5) and the handle sits at p, shortened to
//   joystickMaxDistance.
// - SetLockState(locked): resets when locking; clickable = not locked.
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/RectTransform.h"

class JoystickInput : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
 public:
  static inline engine::Ref<JoystickInput> ins;

  bool isClickable = false;
  engine::Ref<engine::RectTransform> joystickPanel;
  engine::Ref<engine::RectTransform> joystickBackground;
  engine::Ref<engine::RectTransform> joystickHandle;
  engine::Ref<engine::GameObject> joystick;
  float joystickMaxDistance = 150.0f;
  engine::Vector3 moveDir;

  void SetLockState(bool locked);
  void ResetJoystick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { ResetJoystick(); }
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData&) override { ResetJoystick(); }
  void OnDrag(engine::PointerEventData& e) override;
};
