/*
 * Keeps the switch's value and its check mark in step: SetIsOn goes through SetIsOnWithoutNotify,
 * so listeners run after the graphic has been updated.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
