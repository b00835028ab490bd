/*
 * Turns presses into a hold progress and a delayed confirmation: the pointer handlers set isHold
 * and start the zoom, and Update moves the timer by that flag.
 */
#include "framework/HoldButtonComp.h"

#include "engine/tween/Tweens.h"
#include "framework/Timer.h"

using namespace engine;

void HoldButtonComp::Update() {
  if (!IsInteractable || !isUpdate) return;
  timer += isHold ? Time::unscaledDeltaTime : -Time::unscaledDeltaTime;
  timer = Mathf::Clamp(timer, 0.0f, holdTime);
  // A holdTime of 0 shows a full filler instead of dividing by zero.
  if (filler) filler->SetFillAmount(holdTime > 0 ? timer / holdTime : 1.0f);
  if (timer > holdTime - 0.01f) {
    isUpdate = false;
    Timer::ScheduleSupreme(0.18f, Timer::Task(this, [this] { onHoldComplete.Invoke(); }));
  }
}

void HoldButtonComp::Zoom(bool in) {
  // Completed before the scale is read, because the target is relative to it: from 1, a press
  // leads to 1.12 and the release back to 1. A half-way scale would make the size drift.
  if (curZoomTween.IsActive()) curZoomTween.Complete();
  if (!buttonRect) return;
  const Vector3 scale = buttonRect->localScale();
  const Vector3 target = in ? scale * mulRect : (mulRect != 0 ? scale / mulRect : scale);
  curZoomTween = Tweens::Scale(buttonRect.get(), target, 0.18f).SetEase(Ease::OutSine).SetUpdate(true);
}

void HoldButtonComp::OnPointerDown(PointerEventData&) {
  if (!IsInteractable) return;
  Zoom(true);
  isHold = true;
}

void HoldButtonComp::OnPointerUp(PointerEventData&) {
  Zoom(false);
  isHold = false;
}
