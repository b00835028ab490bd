/*
 * Turns pointer drags into a unit direction on the x/z plane and a handle position. A press places
 * and shows the stick, drags update moveDir, and release, disabling or locking clears it.
 */
#include "framework/JoystickInput.h"

#include "engine/ui/RectTransformUtility.h"

using namespace engine;

void JoystickInput::Awake() {
  if (ins && ins.get() != this) DestroyImmediate(ins->gameObject());
  ins = this;
  isClickable = true;
}

void JoystickInput::OnEnable() {
  if (joystick) joystick->SetActive(false);
}

void JoystickInput::ResetJoystick() {
  moveDir = Vector3::zero();
  if (joystickHandle) joystickHandle->SetAnchoredPosition(Vector2::zero());
  if (joystick) joystick->SetActive(false);
}

void JoystickInput::SetLockState(bool locked) {
  // Drags are ignored once locked, so without this reset the last moveDir would stay in force
  // until the release.
  if (locked) ResetJoystick();
  isClickable = !locked;
}

void JoystickInput::OnPointerDown(PointerEventData& e) {
  if (!isClickable || !joystickPanel) return;
  Vector2 p;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(joystickPanel.get(), e.position, e.pressEventCamera, p))
    return;
  if (joystickBackground) joystickBackground->SetAnchoredPosition(p);
  if (joystick) joystick->SetActive(true);
}

void JoystickInput::OnDrag(PointerEventData& e) {
  if (!isClickable || !joystickBackground) return;
  Vector2 p;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(joystickBackground.get(), e.position,
                                                                e.pressEventCamera, p))
    return;
  // moveDir ignores the drag distance, while the handle follows it up to the limit: p = (300, 0)
  // gives moveDir (1, 0, 0) and the handle at (150, 0).
  moveDir = Vector3(p.x, 0, p.y).normalized();
  if (p.magnitude() > joystickMaxDistance) p = p.normalized() * joystickMaxDistance;
  if (joystickHandle) joystickHandle->SetAnchoredPosition(p);
}
