#pragma once
// InAppBox: one box of the shop's list: the object it shows or hides and its height in the list.
// Enable(isOn, isHideOnInit): IsActive = isOn and the object shown or hidden to match; the second
// argument has no effect.
#include "engine/core/Core.h"

class InAppBox : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> boxObject;
  float boxHeight = 0.0f;

  float BoxHeight() const { return boxHeight; }
  bool IsActive() const { return isActive_; }
  void Enable(bool isOn, bool isHideOnInit = false);

 private:
  bool isActive_ = true;
};
