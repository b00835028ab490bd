#pragma once
// HoldButtonComp: hold-to-confirm. While IsInteractable and isUpdate, each frame adds the unscaled
// frame time to `timer` while held and subtracts it otherwise (clamped to 0..holdTime) and shows
// timer / holdTime in the filler. Once timer exceeds holdTime - 0.01 s the button stops for good
// (isUpdate false) and onHoldComplete runs 0.18 s of unscaled time later (Timer::ScheduleSupreme).
// A press (while IsInteractable) completes a running zoom and zooms buttonRect's local scale by
// mulRect (0.18 s, out-sine, unscaled) and sets isHold; a release, interactable or not, does the
// same toward the scale divided by mulRect and clears isHold. Destroying the button removes every
// listener of onHoldComplete.
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class HoldButtonComp : public engine::MonoBehaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
 public:
  bool IsInteractable = true;
  /// The confirmation callback list.
  engine::Event<> onHoldComplete;
  float holdTime = 0.92f;
  float mulRect = 1.12f;
  engine::Ref<engine::Image> filler;
  engine::Ref<engine::Transform> buttonRect;
  float timer = 0.0f;
  bool isHold = false;
  bool isUpdate = true;
  engine::Tween curZoomTween;

  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDestroy() override { onHoldComplete.Clear(); }

 private:
  void Zoom(bool in);
};
