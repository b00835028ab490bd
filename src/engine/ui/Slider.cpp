/*
 * Holds a clamped value and shows it by moving the anchors of the fill and handle rects. Pointer
 * input becomes a normalised position in FromPointer and then takes the same path as a call to
 * SetValue: clamp, update the visuals, notify on a change.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
  // Ordering the two ends lets a range with min above max work too.
  v = Mathf::Clamp(v, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::SetRange(float min, float max) {
  minValue_ = min;
  maxValue_ = max;
  // Fits the value to the new range and redraws even if it stays the same, since its normalised
  // position may differ. Going from 0..10 to 0..5 with value 8 gives 5 and raises the event.
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  SetValue(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping, so pushing past an end already reached raises nothing.
  if (value_ != old) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue_, maxValue_, n)); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (fillRect) {
    Vector2 mn{0, 0}, mx{1, 1};
    if (reverse)
      mn[axis] = 1.0f - n;
    else
      mx[axis] = n;
    fillRect->SetAnchors(mn, mx);
  }
  if (handleRect) {
    Vector2 mn{0, 0}, mx{1, 1};
    // Equal anchors leave the handle's length along the axis to its sizeDelta. At n = 0.25 a
    // reversed slider puts the handle at 0.75 and fills from 0.75 to 1.
    mn[axis] = mx[axis] = reverse ? 1.0f - n : n;
    handleRect->SetAnchors(mn, mx);
  }
}

void Slider::FromPointer(const PointerEventData& e) {
  RectTransform* area = rectTransform();
  if (handleRect && handleRect->parent())
    area = dynamic_cast<RectTransform*>(handleRect->parent());
  else if (fillRect && fillRect->parent())
    area = dynamic_cast<RectTransform*>(fillRect->parent());
  if (area == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera, local)) return;
  const Rect r = area->rect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  // With a width of 200, pivot 0.5 and local.x = 50, n is (50 + 100) / 200 = 0.75, or 0.25 once
  // reversed. An area without extent reads as 0.
  float n = vertical ? (r.height > 0 ? (local.y - r.yMin()) / r.height : 0.0f)
                     : (r.width > 0 ? (local.x - r.xMin()) / r.width : 0.0f);
  n = Mathf::Clamp01(n);
  SetNormalizedValue(reverse ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (isActiveAndEnabled() && IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (isActiveAndEnabled() && IsInteractable()) FromPointer(e);
}

}  // namespace engine
