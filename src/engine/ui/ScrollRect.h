#pragma once
// ScrollRect: a scroll view. `content` (a direct child of `viewport`, or of the scroll view itself
// when there is no viewport) moves under the viewport by dragging, on the enabled axes; a drag
// moves the content by the pointer's travel since the press.
// Normalised position per axis: 0 when the content's lower (left) edge meets the viewport's, 1
// when its upper (right) edge does; with content no larger than the viewport it reads 0 or 1 and
// setting it does nothing. With movementType Clamped (the default) the content never leaves the
// 0..1 range after a drag; Unrestricted leaves it where the finger put it. There is no inertia:
// velocity stays zero and StopMovement only ends a drag in progress. onValueChanged reports the
// normalised position after every change made by a drag or a setter. A disabled scroll view
// ignores drags.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  Vector2 velocity{0, 0};
  Event<Vector2> onValueChanged;

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  void StopMovement();
  bool isDragging() const { return dragging_; }
  /// The viewport's rect transform (the scroll view's own without a viewport).
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  /// Content bounds in the view's local space.
  Rect ContentBounds() const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float v, int axis);
  void Clamp();
  bool dragging_ = false;
  Vector2 pointerStart_{0, 0};
  Vector2 contentStart_{0, 0};
};

}  // namespace engine
