/*
 * Keeps a rectangle's local position in step with its anchors, pivot, size delta and anchored
 * position. Setters store the new values, then Place writes the local position, and PlaceChildren
 * carries a change of size or pivot down the tree. No size is stored: rect() works it out from the
 * parent chain at each call. In the other direction, OnPoseChanged turns an outside write of the
 * local position back into an anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::parentRect() const {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
  return {};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
  return {p.x + p.width * Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
          p.y + p.height * Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

// Recurses upwards through parentRect, so the cost grows with depth. With a parent 800 wide, x
// anchors 0 and 1, sizeDelta -40 and pivot 0.5, the width is 760 and x is -380.
Rect RectTransform::rect() const {
  Rect p = parentRect();
  Vector2 size{p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Place() {
  Vector2 ref = AnchorReference(parentRect());
  Vector3 lp = localPosition();
  // Marks the move as the layout's own, so OnPoseChanged does not derive anchoredPosition_ again
  // from the position just computed from it.
  placing_ = true;
  SetLocalPosition({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z});
  placing_ = false;
}

// A child with a plain Transform ends the walk: rects below it see an empty parent rect, so this
// size does not affect them.
void RectTransform::PlaceChildren() {
  GameObject* g = gameObject();
  if (g == nullptr) return;
  for (const auto& c : g->children())
    if (c->IsAlive())
      if (auto* rt = dynamic_cast<RectTransform*>(c->transform())) rt->LayoutHierarchy();
}

void RectTransform::LayoutHierarchy() {
  Place();
  PlaceChildren();
}

void RectTransform::OnPoseChanged() {
  if (placing_ || gameObject() == nullptr) return;
  Vector2 ref = AnchorReference(parentRect());
  Vector3 lp = localPosition();
  anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
  if (!worldPositionStays) Place();
  // With the world position kept, OnPoseChanged (which follows) derives the anchored position.
  PlaceChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  LayoutHierarchy();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  LayoutHierarchy();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  LayoutHierarchy();
}
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  LayoutHierarchy();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  Place();  // children sit relative to this rect, which did not change size
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  LayoutHierarchy();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  // Moving by d * (1 - pivot) while the size shrinks by d keeps offsetMax in place: with pivot 0.5
  // and d = 10, the pivot moves 5 and half the size drops by 5.
  anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
  LayoutHierarchy();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Vector2::Scale(d, pivot_);
  LayoutHierarchy();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  Rect p = parentRect();
  const float parentSize = i == 0 ? p.width : p.height;
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  LayoutHierarchy();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float a = end ? 1.0f : 0.0f;
  anchorMin_[i] = a;
  anchorMax_[i] = a;
  sizeDelta_[i] = size;
  // Inset 10, size 40 and pivot 0.5 give -30 at the top or right edge and 30 at the bottom or
  // left, so the rect covers 10 to 50 inward from that edge.
  anchoredPosition_[i] = end ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  LayoutHierarchy();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Matrix4x4 m = localToWorldMatrix();
  for (auto& v : c) v = m.MultiplyPoint3x4(v);
  return c;
}

}  // namespace engine
