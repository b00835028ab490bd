/*
 * Maps screen points onto rect transforms by casting a ray at the rect's plane. The containment
 * test builds on the local point, which builds on the world point, so a failure at the plane
 * passes up as false. The two conversions zero their output first, so it holds zero whenever they
 * fail.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 p) {
  if (cam) return cam->ScreenPointToRay({p.x, p.y, 0});
  return {Vector3{p.x, p.y, -100.0f}, Vector3::forward()};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& w) {
  if (cam) {
    Vector3 s = cam->WorldToScreenPoint(w);
    return {s.x, s.y};
  }
  return {w.x, w.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
  worldPoint = Vector3::zero();
  if (rect == nullptr) return false;
  Ray ray = ScreenPointToRay(cam, screenPoint);
  Vector3 normal = rect->rotation() * Vector3::back();
  float denom = Vector3::Dot(ray.direction, normal);
  if (Mathf::Abs(denom) < 1e-6f) return false;
  // The sign of the normal cancels out between numerator and denominator, so a rect turned away
  // from the viewer is hit as well.
  float t = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
  // Without a camera a negative t counts, because the ray's start at z = -100 is only a starting
  // point: an unrotated rect at z = -150 gives t = -50 and is still hit.
  if (cam && t < 0.0f) return false;
  worldPoint = ray.GetPoint(t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
  localPoint = Vector2::zero();
  Vector3 w;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, w)) return false;
  Vector3 l = rect->InverseTransformPoint(w);
  localPoint = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  // Both the local point and rect() are relative to the pivot, so they compare directly, whatever
  // the rect's rotation or scale.
  Rect r = rect->rect();
  // Inclusive on every edge, so a press on the border of a button still counts.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
