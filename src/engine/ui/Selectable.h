#pragma once
// Selectable: the base of widgets the player operates. IsInteractable() is the widget's own
// `interactable` and-ed with the canvas groups above it; a widget that is not interactable
// ignores presses (they still stop at it: hit testing does not look at interactable).
// Button: raises onClick on a click (press and release on it without a drag in between) while it
// is active and interactable.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/EventHandlers.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  /// The graphic that receives presses (normally the widget's own Image).
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  RectTransform* rectTransform() const;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  /// Clicks as the player would (honours active and interactable).
  void Press();
};

}  // namespace engine
