#pragma once
// Slider: a value between minValue and maxValue (rounded when wholeNumbers), clamped on every
// write; SetValue raises onValueChanged when the value changes. The fill rect is anchored from
// the start edge to the normalised value, the handle rect at the value. Pressing or dragging on
// the slider (while interactable) sets the value from the pointer's position along the handle's
// parent rect (or the fill's, or the slider's own), without a drag threshold.
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnEnable() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void FromPointer(const PointerEventData& e);
  float minValue_ = 0.0f, maxValue_ = 1.0f, value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace engine
