#pragma once
// TapButton: invokes tapEvent (wired in the scene) on every press.
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"

class TapButton : public engine::MonoBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Event<> tapEvent;
  void OnPointerDown(engine::PointerEventData&) override { tapEvent.Invoke(); }
};
