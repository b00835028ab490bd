#pragma once
// Toggle: an on/off switch. A click flips isOn; SetIsOn raises onValueChanged when the value
// changes; SetIsOnWithoutNotify does not. `graphic` (the check mark) is enabled exactly when on.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override { UpdateGraphic(); }

 private:
  void UpdateGraphic();
  bool isOn_ = true;
};

}  // namespace engine
