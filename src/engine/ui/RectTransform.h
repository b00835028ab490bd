#pragma once
// RectTransform: a Transform laid out as a rectangle against its parent's rectangle.
//
// Layout (x and y alike; the parent rect P is the parent RectTransform's `rect()`, or an empty rect
// at the origin for a root or a non-rect parent):
//   size        = P.size * (anchorMax - anchorMin) + sizeDelta
//   anchor ref  = P.min + P.size * lerp(anchorMin, anchorMax, pivot)
//   localPosition.xy = anchor ref + anchoredPosition        (z is left alone)
//   rect()      = (-pivot * size, size), in local space around the pivot
//   offsetMin   = anchoredPosition - sizeDelta * pivot        (lower-left corner from its anchor)
//   offsetMax   = anchoredPosition + sizeDelta * (1 - pivot)  (upper-right corner from its anchor)
// The anchored position is the truth: changing any layout value, the parent's rect, or the
// parent, moves the local position at once, and every child rect is laid out again. Writing the
// local position through Transform (tweens, SetPosition, reparenting with the world position
// kept) updates the anchored position to match. Reparenting without keeping the world position
// keeps the layout values and moves the object to its anchors in the new parent.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  /// Both anchors at once.
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  /// Moves the rectangle around the anchored position (the anchored position itself stays).
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  /// The rectangle in local space (relative to the pivot).
  Rect rect() const;
  /// Sets the size along one axis keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors both corners to one parent edge, at `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// World positions of the corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  /// The parent's rect, or an empty rect at the origin.
  Rect parentRect() const;
  /// Places this rect and every rect below it again (after the parent's rect changed).
  void LayoutHierarchy();

 protected:
  void OnPoseChanged() override;
  void OnParentChanged(bool worldPositionStays) override;

 private:
  void Place();
  void PlaceChildren();
  Vector2 AnchorReference(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  bool placing_ = false;
};

}  // namespace engine
