/*
 * Reads start values in Startup and, on each move, computes the whole value afresh from them in
 * ApplyEased, so a tween can jump to any time without drift. Startup has to come first; TweenCore
 * calls it once, which is also why a relative end may be overwritten in place there. The path kind
 * turns its waypoints into a polyline with running lengths, which the position and direction
 * lookups share.
 */
#include "engine/tween/TweenKinds.h"

#include <algorithm>
#include <cmath>

namespace engine {

void QuaternionTween::Startup() {
  if (getter) start = getter();
  if (resolveEnd) {
    end = resolveEnd(start);
  } else if (relative) {
    end = start * end;
  }
}

void QuaternionTween::ApplyEased(float e, int) {
  // The increment count is ignored, so Incremental loops repeat the same turn; e beyond 1 turns
  // past end.
  if (setter) setter(Quaternion::SlerpUnclamped(start, end, e));
}

void OffsetTween::Startup() {
  Transform* t = transform.get();
  if (!t) return;
  switch (channel) {
    case Channel::Position:
      startVector_ = t->localPosition();
      break;
    case Channel::Rotation:
      startRotation_ = t->localRotation();
      break;
    case Channel::Scale:
      startVector_ = t->localScale();
      break;
  }
}

void OffsetTween::ApplyEased(float e, int) {
  Transform* t = transform.get();
  if (!t) return;
  // From e = 1 on the offset is forced to zero, so the start pose comes back exactly, whatever
  // offset returns.
  const Vector3 off = e >= 1.0f || !offset ? Vector3::zero() : offset(e);
  switch (channel) {
    case Channel::Position:
      t->SetLocalPosition(startVector_ + off);
      break;
    case Channel::Rotation:
      t->SetLocalRotation(e >= 1.0f ? startRotation_ : startRotation_ * Quaternion::Euler(off));
      break;
    case Channel::Scale:
      t->SetLocalScale(startVector_ + off);
      break;
  }
}

void JumpTween::Startup() {
  Transform* t = transform.get();
  if (!t) return;
  start_ = local ? t->localPosition() : t->position();
  if (relative) end = start_ + end;
}

void JumpTween::ApplyEased(float e, int) {
  Transform* t = transform.get();
  if (!t) return;
  float hop = 0.0f;
  if (e > 0.0f && e < 1.0f && jumps > 0) {
    const float u = e * static_cast<float>(jumps);
    const float f = u - std::floor(u);
    // A parabola that peaks at power: with jumps = 2, e = 0.25 gives f = 0.5 and the full height,
    // while e = 0.5 gives f = 0, a landing.
    hop = power * 4.0f * f * (1.0f - f);
  }
  const Vector3 p = Vector3::LerpUnclamped(start_, end, e) + Vector3(0, hop, 0);
  if (local) {
    t->SetLocalPosition(p);
  } else {
    t->SetPosition(p);
  }
}

namespace {

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void PathTween::Startup() {
  Transform* t = transform.get();
  points_.clear();
  cumulative_.clear();
  length_ = 0.0f;
  if (!t) return;
  const Vector3 from = local ? t->localPosition() : t->position();
  startZ_ = (local ? t->localEulerAngles() : t->eulerAngles()).z;
  std::vector<Vector3> control;
  control.reserve(waypoints.size() + 1);
  control.push_back(from);
  control.insert(control.end(), waypoints.begin(), waypoints.end());
  if (type == PathType::CatmullRom && control.size() > 2) {
    const int res = std::max(1, resolution);
    const size_t n = control.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      const Vector3& p0 = control[i == 0 ? 0 : i - 1];
      const Vector3& p3 = control[std::min(i + 2, n - 1)];
      for (int j = 0; j < res; ++j)
        points_.push_back(CatmullRom(p0, control[i], control[i + 1], p3, static_cast<float>(j) / res));
    }
    // Each span stops short of t = 1, so the last point is added here: 4 control points at
    // resolution 10 give 31 points.
    points_.push_back(control.back());
  } else {
    points_ = std::move(control);
  }
  cumulative_.resize(points_.size());
  cumulative_[0] = 0.0f;
  for (size_t i = 1; i < points_.size(); ++i)
    cumulative_[i] = cumulative_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
  length_ = cumulative_.back();
}

Vector3 PathTween::PointAt(float f) const {
  if (points_.empty()) return Vector3::zero();
  if (length_ <= 0.0f || f <= 0.0f) return points_.front();
  if (f >= 1.0f) return points_.back();
  // With cumulative_ 0, 2, 10 and f = 0.5, d = 5 falls in the second segment and u = (5 - 2) / 8 =
  // 0.375. Going by length keeps the speed even however the points are spaced.
  const float d = f * length_;
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - cumulative_.begin()));
  if (i >= points_.size()) return points_.back();
  const float seg = cumulative_[i] - cumulative_[i - 1];
  const float u = seg > 0.0f ? (d - cumulative_[i - 1]) / seg : 0.0f;
  return Vector3::LerpUnclamped(points_[i - 1], points_[i], u);
}

Vector3 PathTween::DirectionAt(float f) const {
  if (points_.size() < 2) return Vector3::zero();
  const float d = Mathf::Clamp01(f) * length_;
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  size_t i = static_cast<size_t>(
      std::clamp<std::ptrdiff_t>(it - cumulative_.begin(), 1, static_cast<std::ptrdiff_t>(points_.size()) - 1));
  // Skip stretches of no length (a waypoint equal to the start).
  for (size_t k = i; k < points_.size(); ++k) {
    Vector3 dir = points_[k] - points_[k - 1];
    if (dir.sqrMagnitude() > 1e-12f) return dir.normalized();
  }
  // Nothing from here on has any length, as when a path ends on repeated points, so search back;
  // stopping at k = 1 keeps k - 1 from wrapping.
  for (size_t k = i; k >= 1; --k) {
    Vector3 dir = points_[k] - points_[k - 1];
    if (dir.sqrMagnitude() > 1e-12f) return dir.normalized();
  }
  return Vector3::zero();
}

void PathTween::ApplyEased(float e, int) {
  Transform* t = transform.get();
  if (!t || points_.empty()) return;
  // Overshoot from back or elastic eases is cut off at the path ends.
  const float f = Mathf::Clamp01(e);
  const Vector3 p = PointAt(f);
  if (local) {
    t->SetLocalPosition(p);
  } else {
    t->SetPosition(p);
  }
  if (look == Look::None) return;
  Vector3 dir = PointAt(std::min(1.0f, f + lookAhead)) - p;
  // At the path end the look-ahead point equals p, so the direction of the nearest segment with
  // length is used.
  if (dir.sqrMagnitude() < 1e-10f) dir = DirectionAt(f);
  if (mode == PathMode::TopDown2D) dir.y = 0.0f;
  // A stretch straight up or down has no direction left in TopDown2D; the rotation then stays as
  // it is.
  if (dir.sqrMagnitude() < 1e-10f) return;
  Quaternion q;
  if (look == Look::AheadWithAxis) {
    // The inverse brings forwardAxis onto +z first, then the left factor turns +z along dir.
    q = Quaternion::LookRotation(dir, up) * Quaternion::Inverse(Quaternion::LookRotation(forwardAxis, up));
  } else {
    q = Quaternion::LookRotation(dir, up);
    if (stableZ) {
      Vector3 euler = q.eulerAngles();
      euler.z = startZ_;
      q = Quaternion::Euler(euler);
    }
  }
  if (local) {
    t->SetLocalRotation(q);
  } else {
    t->SetRotation(q);
  }
}

}  // namespace engine
