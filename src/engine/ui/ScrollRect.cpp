/*
 * Scrolls content by rewriting its anchored position, from a drag or from a normalised setter.
 * Both measure the content in the view's local space through ContentBounds, which is worked out
 * afresh at each call. A drag records its start in OnBeginDrag, and OnDrag does nothing until that
 * has succeeded. Clamp raises no event itself; OnDrag does so after clamping, so listeners see the
 * final position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* view = viewRect();
  if (!content || view == nullptr) return {};
  Vector3 mn{Mathf::Infinity, Mathf::Infinity, 0}, mx{Mathf::NegativeInfinity, Mathf::NegativeInfinity, 0};
  // All four corners are taken because a rotated content has its extremes at different corners;
  // the result is the box around them in view space.
  for (const Vector3& w : content->GetWorldCorners()) {
    Vector3 l = view->InverseTransformPoint(w);
    mn = Vector3::Min(mn, l);
    mx = Vector3::Max(mx, l);
  }
  return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

float ScrollRect::NormalizedPosition(int axis) const {
  RectTransform* view = viewRect();
  if (!content || view == nullptr) return 0.0f;
  const Rect c = ContentBounds(), v = view->rect();
  const float hidden = c.size()[axis] - v.size()[axis];
  const float offset = v.min()[axis] - c.min()[axis];
  // Avoids dividing by an overflow near zero. Otherwise, a view 100 tall from -50 and a content
  // 300 tall from -150 give hidden 200 and offset 100, so 0.5.
  if (hidden <= 1e-4f) return offset > 0.0f ? 1.0f : 0.0f;
  return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* view = viewRect();
  if (!content || view == nullptr) return;
  const Rect c = ContentBounds(), v = view->rect();
  const float hidden = c.size()[axis] - v.size()[axis];
  if (hidden <= 1e-4f) return;
  // Inverts NormalizedPosition: with the view's minimum at -50 and hidden 200, a value of 0.5 puts
  // the content's minimum at -150. The value is not clamped here, so one outside 0..1 moves the
  // content past the edge.
  const float target = v.min()[axis] - value * hidden;
  const float delta = target - c.min()[axis];
  if (Mathf::Abs(delta) < 1e-6f) return;
  Vector2 p = content->anchoredPosition();
  p[axis] += delta;
  content->SetAnchoredPosition(p);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::Clamp() {
  if (movementType != MovementType::Clamped || !content) return;
  RectTransform* view = viewRect();
  const Rect c = ContentBounds(), v = view->rect();
  Vector2 p = content->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = c.size()[axis] - v.size()[axis];
    float delta;
    if (hidden <= 1e-4f) {
      // Small content rests at the top (vertical) or the left (horizontal).
      delta = axis == 1 ? v.max()[axis] - c.max()[axis] : v.min()[axis] - c.min()[axis];
    } else {
      // The content's minimum may lie from the view's minimum less the overflow (upper edges meet)
      // up to the view's minimum (lower edges meet): -250 to -50 for a view from -50 with hidden
      // 200.
      const float cmin = std::clamp(c.min()[axis], v.min()[axis] - hidden, v.min()[axis]);
      delta = cmin - c.min()[axis];
    }
    p[axis] += delta;
  }
  content->SetAnchoredPosition(p);
}

void ScrollRect::StopMovement() {
  velocity = {0, 0};
  dragging_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 local;
  // From the press point, so the content stays under the finger across the drag threshold.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, e.pressEventCamera, local))
    return;
  pointerStart_ = local;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera, local))
    return;
  // Travel is taken from the press in view space, which does not move with the content, and added
  // to the starting position. Nothing accumulates between events, so a position cut back by Clamp
  // leaves no error behind.
  Vector2 d = local - pointerStart_;
  Vector2 p = contentStart_;
  if (horizontal) p.x += d.x;
  if (vertical) p.y += d.y;
  content->SetAnchoredPosition(p);
  Clamp();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
