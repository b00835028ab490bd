#pragma once
// Creating tweens. Every function starts a tween at once (first advanced in the next tween phase,
// or in this frame's when called before it) and returns its handle; options are chained on the
// handle:
//
//   Tweens::Move(transform, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });
//   Tweens::Move(transform, target, speed).SetSpeedBased();          // duration = distance / speed
//   Tweens::Float(0, 1, 0.3f, [](float v) { ... }).SetUpdate(true);  // unscaled time
//   auto s = Tweens::NewSequence();
//   s.Append(Tweens::Move(t, a, 1)).Join(Tweens::Scale(t, 2, 1)).AppendCallback(fn);
//
// Transform shortcuts take the transform as target (kill-by-target, destroyed-target safety).
// Move*, Scale, Rotate*, Jump and Path write world or local values as named; Punch* and Shake* work
// on local values and end exactly on the pose they started from.
// The UI and material shortcuts (AnchorPos, SizeDelta, ImageColor, ImageFade, GroupFade,
// MaterialFloat, MaterialColor) are templates on any engine object type that has the obvious
// accessors, as accessor pairs (anchoredPosition() / SetAnchoredPosition(v)) or as public members
// (anchoredPosition).
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenKinds.h"

namespace engine {

enum class RotateMode {
  Fast,           // the shortest way, never more than 180 degrees
  FastBeyond360,  // Euler angles tweened as numbers: 0 -> 720 turns twice
};

struct Tweens {
  // ---- generic ----
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration,
                  const Object* target = nullptr);
  /// From `from` to `to`, calling `onValue` with each new value.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue,
                     const Object* target = nullptr);
  static Tween ToQuaternion(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                            const Quaternion& end, float duration, const Object* target = nullptr);
  /// Calls `fn` after `delay` seconds (unscaled time unless asked otherwise).
  static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);
  static Sequence NewSequence();

  // ---- transforms ----
  static Tween Move(Transform* t, const Vector3& to, float duration);
  static Tween LocalMove(Transform* t, const Vector3& to, float duration);
  static Tween MoveX(Transform* t, float to, float duration);
  static Tween MoveY(Transform* t, float to, float duration);
  static Tween MoveZ(Transform* t, float to, float duration);
  static Tween Scale(Transform* t, const Vector3& to, float duration);
  static Tween Scale(Transform* t, float to, float duration);
  static Tween Rotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, const Vector3& eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform* t, const Quaternion& to, float duration);
  /// Turns to look at a world point (resolved when the tween starts).
  static Tween LookAt(Transform* t, const Vector3& worldPoint, float duration, const Vector3& up = Vector3::up());
  /// Out along `punch` and back, `vibrato` oscillations; negative swings are `elasticity` (0..1) of
  /// the positive ones; decays to the start.
  static Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  /// Punch of the local rotation by Euler angles.
  static Tween PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  /// Random jitter of at most `strength` per axis, about `vibrato` moves per second, each turning
  /// at most `randomness` degrees away from straight back; fading out to the start when asked.
  static Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
  /// World move to `to` with `numJumps` hops of height `jumpPower`.
  static Tween Jump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration);
  static Tween LocalJump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration);
  /// Through `points` (world), starting from the current position; constant speed along the path.
  /// `resolution` is the samples per segment of curved path types.
  static Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                    PathMode mode = PathMode::Full3D, int resolution = 10);
  static Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                         PathMode mode = PathMode::Full3D, int resolution = 10);

  // ---- UI and materials (templates on the other modules' types) ----
  template <class R>
  static Tween AnchorPos(R* rect, Vector2 to, float duration);
  template <class R>
  static Tween SizeDelta(R* rect, Vector2 to, float duration);
  template <class I>
  static Tween ImageColor(I* image, const Color& to, float duration);
  /// Alpha of the image colour; red, green and blue are left as they are.
  template <class I>
  static Tween ImageFade(I* image, float to, float duration);
  template <class G>
  static Tween GroupFade(G* group, float to, float duration);
  template <class M>
  static Tween MaterialFloat(M* material, std::string name, float to, float duration);
  template <class M>
  static Tween MaterialColor(M* material, std::string name, const Color& to, float duration);

  // ---- control ----
  static int Kill(const Object* target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object* target);
  static int Complete(std::string_view id);
  static int Pause(const Object* target);
  static int Play(const Object* target);
  static bool IsTweening(const Object* target);
  static int ActiveCount();

  /// Registers a tween built by hand (engine/tween/TweenKinds.h) with the manager.
  static Tween Start(const std::shared_ptr<TweenCore>& core, float duration, const Object* target);
};

// ---- templates ----

namespace tween_access {
// Reads or writes a property given either as an accessor pair or as a public member.
#define VELORIM_TWEEN_PROPERTY(Type, getName, setName) \
  template <class O>                                   \
  Type Get_##getName(const O& o) {                     \
    if constexpr (requires { o.getName(); }) {         \
      return o.getName();                              \
    } else {                                           \
      return o.getName;                                \
    }                                                  \
  }                                                    \
  template <class O>                                   \
  void Set_##getName(O& o, const Type& v) {            \
    if constexpr (requires { o.setName(v); }) {        \
      o.setName(v);                                    \
    } else {                                           \
      o.getName = v;                                   \
    }                                                  \
  }
VELORIM_TWEEN_PROPERTY(Vector2, anchoredPosition, SetAnchoredPosition)
VELORIM_TWEEN_PROPERTY(Vector2, sizeDelta, SetSizeDelta)
VELORIM_TWEEN_PROPERTY(Color, color, SetColor)
VELORIM_TWEEN_PROPERTY(float, alpha, SetAlpha)
#undef VELORIM_TWEEN_PROPERTY
}  // namespace tween_access

template <class T>
Tween Tweens::To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration,
                 const Object* target) {
  auto c = std::make_shared<ValueTween<T>>();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->end = end;
  return Start(c, duration, target);
}

template <class R>
Tween Tweens::AnchorPos(R* rect, Vector2 to, float duration) {
  static_assert(std::is_base_of_v<Object, R>);
  Ref<R> r(rect);
  return To<Vector2>([r] { return r ? tween_access::Get_anchoredPosition(*r) : Vector2{}; },
                     [r](const Vector2& v) {
                       if (r) tween_access::Set_anchoredPosition(*r, v);
                     },
                     to, duration, rect);
}

template <class R>
Tween Tweens::SizeDelta(R* rect, Vector2 to, float duration) {
  static_assert(std::is_base_of_v<Object, R>);
  Ref<R> r(rect);
  return To<Vector2>([r] { return r ? tween_access::Get_sizeDelta(*r) : Vector2{}; },
                     [r](const Vector2& v) {
                       if (r) tween_access::Set_sizeDelta(*r, v);
                     },
                     to, duration, rect);
}

template <class I>
Tween Tweens::ImageColor(I* image, const Color& to, float duration) {
  static_assert(std::is_base_of_v<Object, I>);
  Ref<I> r(image);
  return To<Color>([r] { return r ? tween_access::Get_color(*r) : Color{}; },
                   [r](const Color& v) {
                     if (r) tween_access::Set_color(*r, v);
                   },
                   to, duration, image);
}

template <class I>
Tween Tweens::ImageFade(I* image, float to, float duration) {
  static_assert(std::is_base_of_v<Object, I>);
  Ref<I> r(image);
  return To<float>([r] { return r ? tween_access::Get_color(*r).a : 0.0f; },
                   [r](const float& a) {
                     if (!r) return;
                     Color c = tween_access::Get_color(*r);
                     c.a = a;
                     tween_access::Set_color(*r, c);
                   },
                   to, duration, image);
}

template <class G>
Tween Tweens::GroupFade(G* group, float to, float duration) {
  static_assert(std::is_base_of_v<Object, G>);
  Ref<G> r(group);
  return To<float>([r] { return r ? tween_access::Get_alpha(*r) : 0.0f; },
                   [r](const float& a) {
                     if (r) tween_access::Set_alpha(*r, a);
                   },
                   to, duration, group);
}

template <class M>
Tween Tweens::MaterialFloat(M* material, std::string name, float to, float duration) {
  static_assert(std::is_base_of_v<Object, M>);
  Ref<M> r(material);
  return To<float>([r, name] { return r ? r->GetFloat(name) : 0.0f; },
                   [r, name](const float& v) {
                     if (r) r->SetFloat(name, v);
                   },
                   to, duration, material);
}

template <class M>
Tween Tweens::MaterialColor(M* material, std::string name, const Color& to, float duration) {
  static_assert(std::is_base_of_v<Object, M>);
  Ref<M> r(material);
  return To<Color>([r, name] { return r ? r->GetColor(name) : Color{}; },
                   [r, name](const Color& v) {
                     if (r) r->SetColor(name, v);
                   },
                   to, duration, material);
}

}  // namespace engine
