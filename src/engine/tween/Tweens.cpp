/*
 * Builds tween cores for values, transforms, delays and sequences, and hands them to the manager.
 * Most factories fill in a core and pass it to Start, which sets duration and target, registers
 * the core and wraps it in a handle. Transform shortcuts either capture a Ref in getter and setter
 * lambdas, which test it on each call, or store the transform in a specialised core. Punch and
 * shake are both reduced to a function from progress to an offset. The control calls at the end
 * forward to the manager.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween Tweens::Start(const std::shared_ptr<TweenCore>& core, float duration, const Object* target) {
  // Written so that a negative duration and NaN both become 0, as neither compares greater than 0.
  core->duration = duration > 0.0f ? duration : 0.0f;
  if (target) core->SetTarget(target);
  TweenManager::Get().Add(core);
  return Tween(core);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue, const Object* target) {
  auto c = std::make_shared<ValueTween<float>>();
  c->start = from;
  c->end = to;
  // The start value is given here, so there is no getter to read it from.
  c->hasFrom = true;
  // An empty onValue leaves the setter unset; wrapping it would throw std::bad_function_call on
  // the first call.
  if (onValue) c->setter = [fn = std::move(onValue)](const float& v) { fn(v); };
  return Start(c, duration, target);
}

Tween Tweens::ToQuaternion(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                           const Quaternion& end, float duration, const Object* target) {
  auto c = std::make_shared<QuaternionTween>();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->end = end;
  return Start(c, duration, target);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  auto c = std::make_shared<CallbackTween>();
  c->ease = Ease::Linear;
  c->unscaled = ignoreTimeScale;
  // The delay is simply the tween's duration and fn its completion callback, so killing the tween
  // without completing it means fn is not run. It has no target, so kills by target do not reach
  // it.
  c->onComplete = std::move(fn);
  return Start(c, delay, nullptr);
}

Sequence Tweens::NewSequence() {
  auto c = std::make_shared<SequenceCore>();
  c->ease = Ease::Linear;
  // Registered directly rather than through Start, as a new sequence has no duration or target to
  // set yet.
  TweenManager::Get().Add(c);
  return Sequence(c);
}

// ---- transforms ----

namespace {

Tween MoveAxis(Transform* t, int axis, float to, float duration) {
  Ref<Transform> r(t);
  return Tweens::To<float>([r, axis] { return r ? r->position()[axis] : 0.0f; },
                           [r, axis](const float& v) {
                             if (!r) return;
                             // The position is read afresh for each write and only one component
                             // replaced, so MoveX and MoveY can run together on one transform
                             // without undoing each other.
                             Vector3 p = r->position();
                             p[axis] = v;
                             r->SetPosition(p);
                           },
                           to, duration, t);
}

Tween RotateEuler(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode, bool local) {
  Ref<Transform> r(t);
  // Euler angles are interpolated as plain numbers here, so going from 350 to 10 turns back
  // through 340 degrees. On the quaternion route below, a target of 720 is the same orientation as
  // 0 and gives no full turns.
  if (mode == RotateMode::FastBeyond360) {
    return Tweens::To<Vector3>([r, local] { return !r      ? Vector3{}
                                                   : local ? r->localEulerAngles()
                                                           : r->eulerAngles(); },
                               [r, local](const Vector3& e) {
                                 if (!r) return;
                                 if (local) {
                                   r->SetLocalEulerAngles(e);
                                 } else {
                                   r->SetEulerAngles(e);
                                 }
                               },
                               eulerTo, duration, t);
  }
  return Tweens::ToQuaternion([r, local] { return !r      ? Quaternion{}
                                                  : local ? r->localRotation()
                                                          : r->rotation(); },
                              [r, local](const Quaternion& q) {
                                if (!r) return;
                                if (local) {
                                  r->SetLocalRotation(q);
                                } else {
                                  r->SetRotation(q);
                                }
                              },
                              Quaternion::Euler(eulerTo), duration, t);
}

// Offset at progress e: each of the vibrato cycles is a half sine outward, then a half sine
// backward scaled by elasticity. With vibrato 2 and elasticity 0.25 a cycle is 1.25 long. At e =
// 0.2, u is 0.5, the wave is 1 and the offset 0.8 of punch; at e = 0.45, u is 1.125, the wave is
// -0.25 and the offset about -0.14 of punch.
Vector3 PunchOffset(const Vector3& punch, int vibrato, float elasticity, float e) {
  const float el = Mathf::Clamp01(elasticity);
  const float cycle = 1.0f + el;  // an outward swing of weight 1, a backward one of weight el
  const float u = e * static_cast<float>(std::max(1, vibrato)) * cycle;
  const float k = std::floor(u / cycle);
  const float r = u - k * cycle;
  // With el = 0 a cycle is 1 long and r stays below 1, so the division by el is not reached.
  const float wave = r < 1.0f ? std::sin(Mathf::PI * r) : -el * std::sin(Mathf::PI * (r - 1.0f) / el);
  // The factor falls linearly to 0, so the offset vanishes at e = 1 whatever the wave is.
  return punch * (wave * (1.0f - e));
}

Tween Offset(Transform* t, OffsetTween::Channel channel, std::function<Vector3(float)> fn, float duration) {
  auto c = std::make_shared<OffsetTween>();
  c->transform = t;
  c->channel = channel;
  c->offset = std::move(fn);
  return Tweens::Start(c, duration, t);
}

Tween Punch(Transform* t, OffsetTween::Channel channel, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
  return Offset(
      t, channel, [punch, vibrato, elasticity](float e) { return PunchOffset(punch, vibrato, elasticity, e); },
      duration);
}

// Draws all jitter points when the tween is created; playing it only interpolates between them.
// The point count comes from the duration passed here, so a later change of duration stretches the
// same points.
Tween Shake(Transform* t, OffsetTween::Channel channel, float duration, const Vector3& strength, int vibrato,
            float randomness, bool fadeOut) {
  // At least 2 segments, so there is a point between the two zero ends even for a very short or
  // zero duration. With vibrato 10 and 0.5 seconds n is 5: six points, of which 1 to 4 get jitter.
  const int n = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
  std::vector<Vector3> points(static_cast<size_t>(n) + 1, Vector3::zero());
  Vector3 dir = Random::onUnitSphere();
  for (int i = 1; i < n; ++i) {
    // Each move reverses the last direction, then tilts it by up to randomness degrees about a
    // random axis. With randomness 0 the points alternate along one line.
    if (i > 1) dir = Quaternion::AngleAxis(Random::Range(-randomness, randomness), Random::onUnitSphere()) * (-dir);
    // For n = 5 the fading amplitudes are 0.8, 0.6, 0.4 and 0.2. Without fading, the last segment
    // alone brings the offset back to zero.
    const float amplitude = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
    points[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * amplitude;
  }
  return Offset(
      t, channel,
      [points = std::move(points)](float e) {
        // Progress outside 0..1 is held at the end points, so an overshooting value cannot index
        // outside the list.
        const float u = Mathf::Clamp01(e) * static_cast<float>(points.size() - 1);
        // Capped so that k + 1 stays valid at the very end. With six points, e = 1 gives u = 5, k
        // = 4 and a fraction of 1, which is exactly the last point; e = 0.5 gives the middle of
        // points 2 and 3.
        const size_t k = std::min(static_cast<size_t>(u), points.size() - 2);
        return Vector3::LerpUnclamped(points[k], points[k + 1], u - static_cast<float>(k));
      },
      duration);
}

Tween MakeJump(Transform* t, const Vector3& to, float power, int jumps, float duration, bool local) {
  auto c = std::make_shared<JumpTween>();
  c->transform = t;
  c->local = local;
  c->end = to;
  c->power = power;
  // Zero or negative counts are raised to one hop.
  c->jumps = std::max(1, jumps);
  return Tweens::Start(c, duration, t);
}

Tween MakePath(Transform* t, std::vector<Vector3> points, float duration, PathType type, PathMode mode, int resolution,
               bool local) {
  auto c = std::make_shared<PathTween>();
  c->transform = t;
  c->local = local;
  c->waypoints = std::move(points);
  c->type = type;
  c->mode = mode;
  // Keeps at least one sample per segment when zero or a negative value is passed.
  c->resolution = std::max(1, resolution);
  return Tweens::Start(c, duration, t);
}

}  // namespace

Tween Tweens::Move(Transform* t, const Vector3& to, float duration) {
  Ref<Transform> r(t);
  // The getter is stored, not called here. Its zero fallback only stands in for a transform that
  // is gone, and the setter then writes nothing.
  return To<Vector3>([r] { return r ? r->position() : Vector3{}; },
                     [r](const Vector3& p) {
                       if (r) r->SetPosition(p);
                     },
                     to, duration, t);
}

Tween Tweens::LocalMove(Transform* t, const Vector3& to, float duration) {
  Ref<Transform> r(t);
  return To<Vector3>([r] { return r ? r->localPosition() : Vector3{}; },
                     [r](const Vector3& p) {
                       if (r) r->SetLocalPosition(p);
                     },
                     to, duration, t);
}

Tween Tweens::MoveX(Transform* t, float to, float duration) { return MoveAxis(t, 0, to, duration); }
Tween Tweens::MoveY(Transform* t, float to, float duration) { return MoveAxis(t, 1, to, duration); }
Tween Tweens::MoveZ(Transform* t, float to, float duration) { return MoveAxis(t, 2, to, duration); }

Tween Tweens::Scale(Transform* t, const Vector3& to, float duration) {
  Ref<Transform> r(t);
  return To<Vector3>([r] { return r ? r->localScale() : Vector3{}; },
                     [r](const Vector3& s) {
                       if (r) r->SetLocalScale(s);
                     },
                     to, duration, t);
}

// Uniform scale: goes through the vector overload, so all three axes head for the same value.
Tween Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }

Tween Tweens::Rotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  return RotateEuler(t, eulerTo, duration, mode, false);
}

Tween Tweens::LocalRotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode) {
  return RotateEuler(t, eulerTo, duration, mode, true);
}

// Takes the orientation as given, so there is no RotateMode: whole extra turns cannot be expressed
// in a quaternion.
Tween Tweens::Rotate(Transform* t, const Quaternion& to, float duration) {
  Ref<Transform> r(t);
  return ToQuaternion([r] { return r ? r->rotation() : Quaternion{}; },
                      [r](const Quaternion& q) {
                        if (r) r->SetRotation(q);
                      },
                      to, duration, t);
}

Tween Tweens::LookAt(Transform* t, const Vector3& worldPoint, float duration, const Vector3& up) {
  Ref<Transform> r(t);
  auto c = std::make_shared<QuaternionTween>();
  c->getter = [r] { return r ? r->rotation() : Quaternion{}; };
  c->setter = [r](const Quaternion& q) {
    if (r) r->SetRotation(q);
  };
  // The end rotation is worked out from the transform's position when this is called, not when the
  // tween is created. The world point is a copy, so a moving object is not followed.
  c->resolveEnd = [r, worldPoint, up](const Quaternion& start) {
    if (!r) return start;
    const Vector3 dir = worldPoint - r->position();
    // A point closer than about 0.00001 units gives no usable direction, so the start rotation
    // becomes the end and the transform does not turn.
    return dir.sqrMagnitude() < 1e-10f ? start : Quaternion::LookRotation(dir, up);
  };
  return Start(c, duration, t);
}

Tween Tweens::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, OffsetTween::Channel::Position, punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  // The punch vector is in Euler angles here, while the wave and its decay are the same as for
  // position and scale.
  return Punch(t, OffsetTween::Channel::Rotation, punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, OffsetTween::Channel::Scale, punch, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, OffsetTween::Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, OffsetTween::Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool fadeOut) {
  // Strength is applied per axis, so a zero component leaves that axis of the scale unshaken.
  return Shake(t, OffsetTween::Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

Tween Tweens::Jump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration) {
  // The last argument picks world or local space; both jump variants share one builder.
  return MakeJump(t, to, jumpPower, numJumps, duration, false);
}
Tween Tweens::LocalJump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration) {
  return MakeJump(t, to, jumpPower, numJumps, duration, true);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
                   int resolution) {
  // The points are taken by value and moved along, so the caller's list can change afterwards
  // without affecting the path.
  return MakePath(t, std::move(points), duration, type, mode, resolution, false);
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
                        int resolution) {
  return MakePath(t, std::move(points), duration, type, mode, resolution, true);
}

// ---- control ----

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Get().Kill(target, complete); }
int Tweens::Kill(std::string_view id, bool complete) { return TweenManager::Get().Kill(id, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
// The transform shortcuts pass their transform as target, so the transform's own pointer is what
// finds them here, not that of another object.
int Tweens::Complete(const Object* target) { return TweenManager::Get().Complete(target); }
int Tweens::Complete(std::string_view id) { return TweenManager::Get().Complete(id); }
int Tweens::Pause(const Object* target) { return TweenManager::Get().Pause(target); }
int Tweens::Play(const Object* target) { return TweenManager::Get().Play(target); }
// False for a target whose tweens are all paused; ActiveCount still includes those.
bool Tweens::IsTweening(const Object* target) { return TweenManager::Get().IsTweening(target); }
int Tweens::ActiveCount() { return TweenManager::Get().ActiveCount(); }

}  // namespace engine
