/*
 * Turns pointer events into panel movement in parentRect's local space. The press stores a grab
 * offset that later drags add back, so the panel does not jump to the finger. The release measures
 * the way back to the position saved in Start, which therefore has to run first.
 */
#include "framework/DragSupreme.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

float DragSupreme::BackDuration(float distance) {
  // The branches meet at 420: 420 / 720 * 0.42 = 0.245. From 720 on, the time stays at 0.42.
  if (distance < backMinDist) return 0.245f;
  return std::min(distance, backMaxDist) / backMaxDist * 0.42f;
}

void DragSupreme::Start() {
  if (rect) rootPos = rect->anchoredPosition();
  IsDragable = true;
}

bool DragSupreme::ToParent(const PointerEventData& e, Vector2& out) const {
  return parentRect && RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect.get(), e.position,
                                                                                e.pressEventCamera, out);
}

void DragSupreme::OnPointerDown(PointerEventData& e) {
  if (!IsDragable) return;
  Vector2 p;
  if (rect && ToParent(e, p)) offset = rect->anchoredPosition() - p;
  onClickEvent.Invoke();
}

void DragSupreme::OnDrag(PointerEventData& e) {
  if (!IsDragable) return;
  dragEvent.Invoke();
  Vector2 p;
  if (!ToParent(e, p)) return;
  dragPos = p;
  if (rect) rect->SetAnchoredPosition(dragPos + offset);
}

void DragSupreme::OnPointerUp(PointerEventData&) {
  if (!IsDragable || !isBackPos || !rect) return;
  curBackPosTween.Kill();
  const float d = Vector2::Distance(rect->anchoredPosition(), rootPos);
  curBackPosTween = Tweens::AnchorPos(rect.get(), rootPos, BackDuration(d)).SetEase(Ease::OutSine);
}
