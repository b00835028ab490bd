#pragma once
// PopupEffect: the pop-in of a panel each time its object is enabled: the running tween stops, the
// panel scales to 0.05, then to 1 over 0.24 s of unscaled time along the screen manager's shared
// pop curve (linear without a screen manager).
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

class PopupEffect : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> panel;
  engine::Tween tween;

  void OnEnable() override;
};
