/*
 * Gates presses and clicks on the widget's interactable state.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(this); }
RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}
// Clears the flag without checking IsInteractable, so a widget switched off during a press does
// not stay pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
