#pragma once
// HoldButtonSupreme: a button that reports press, release and every held frame. While
// IsInteractable: a press invokes onPointerDown, sets isHold and logs "HOLD BUTTON DOWN"; a release
// invokes onPointerUp, clears isHold and logs "HOLD BUTTON UP"; each frame held invokes onHold.
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"

class HoldButtonSupreme : public engine::MonoBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  bool IsInteractable = true;
  engine::Event<> onPointerDown;
  engine::Event<> onPointerUp;
  engine::Event<> onHold;
  bool isHold = false;

  void OnPointerDown(engine::PointerEventData&) override {
    if (!IsInteractable) return;
    onPointerDown.Invoke();
    isHold = true;
    engine::Debug::Log("HOLD BUTTON DOWN");
  }
  void OnPointerUp(engine::PointerEventData&) override {
    if (!IsInteractable) return;
    onPointerUp.Invoke();
    isHold = false;
    engine::Debug::Log("HOLD BUTTON UP");
  }
  void Update() override {
    if (IsInteractable && isHold) onHold.Invoke();
  }
};
