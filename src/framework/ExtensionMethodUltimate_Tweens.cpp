// ExtensionMethodUltimate: tween, scene and screen shortcuts.
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/math/Yaw.h"
#include "engine/media/Animator.h"
#include "engine/media/Rendering.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ExtensionMethodUltimate.h"

using namespace engine;

namespace {

constexpr float kRadToDeg = 57.29578f;

/// Presses of PopingCHange in flight, per object.
struct PressRecord : EngineService {
  // One press of one object: base is the scale to return to, shrink and back are its two
  // consecutive tweens, and generation lets a late callback find out whether the entry still
  // belongs to its own press.
  struct Press {
    Vector3 base;
    Tween shrink;
    Tween back;
    uint64_t generation = 0;
  };
  // Keyed by the transform's instance ID. An entry normally leaves when its back tween completes;
  // Prune collects those whose tweens ended in another way.
  std::unordered_map<uint64_t, Press> presses;
  uint64_t nextGeneration = 0;

  // Drops entries with neither tween active. The iterator is taken from erase, because the erased
  // one is no longer valid for stepping on.
  void Prune() {
    for (auto it = presses.begin(); it != presses.end();)
      it = it->second.shrink.IsActive() || it->second.back.IsActive() ? std::next(it) : presses.erase(it);
  }
};

struct QuadLog : EngineService {
  std::vector<ExtensionMethodUltimate::FullQuadDraw> draws;
};

// Pitch and roll are set to zero, not kept, so a tilted object is upright after any call that ends
// here.
void FaceYaw(Transform* t, const Vector3& dir) { t->SetRotation(Quaternion::Euler(0, YawOf(dir) * kRadToDeg, 0)); }

// Drives all three axes from one number, so a non-uniform scale is lost. The completion step sets
// endScale whatever the tween's own end value was, which lets a caller finish on a different scale
// from the one it animated to. The Ref is tested in both callbacks because the transform may be
// destroyed while the tween runs.
Tween ScaleValueTween(Transform* t, float from, float to, float duration, float endScale) {
  Ref<Transform> r(t);
  return Tweens::Float(
             from, to, duration,
             [r](float v) {
               if (r) r->SetLocalScale({v, v, v});
             },
             t)
      .OnComplete([r, endScale] {
        if (r) r->SetLocalScale({endScale, endScale, endScale});
      });
}

// The camera controller's camera when there is one, else the main camera.
Camera* GameCamera() {
  // Both an unset source and a source that returns null lead to the main camera. Testing the
  // function first matters, since calling an empty std::function throws.
  const auto& source = ExtensionMethodUltimate::GameCameraSource();
  if (Camera* cam = source ? source() : nullptr) return cam;
  return Camera::main();
}

// The depths are matched by index to the corners below, which run bottom-left, top-left,
// top-right, bottom-right. Texture coordinates equal the corner positions, so the whole texture
// covers the quad once.
void RecordQuad(Material* material, const std::array<float, 4>& depths) {
  if (!material) {
    Debug::LogWarning("DrawFullQuad: no material");
    return;
  }
  ExtensionMethodUltimate::FullQuadDraw d;
  d.material = material;
  const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    d.vertices[i] = {corners[i].x, corners[i].y, depths[i]};
    d.uv[i] = corners[i];
  }
  Engine::Get().Service<QuadLog>().draws.push_back(d);
}

}  // namespace

// ---- fades ----

void ExtensionMethodUltimate::SetAlpha(Image* image, float value) {
  if (image) image->color.a = value;
}

float ExtensionMethodUltimate::GetAlpha(const Image* image) { return image ? image->color.a : 0.0f; }

void ExtensionMethodUltimate::FadeColorAlpha(Image* image, float start, float end, float time, Ease ease) {
  FadeColorAlpha(image, start, end, time, ease, nullptr);
}

void ExtensionMethodUltimate::FadeColorAlpha(Image* image, float start, float end, float time, Ease ease,
                                             Timer::Task task) {
  if (!image) return;
  // The start alpha is applied at once, so the image does not wait for the first tween step to
  // show it. The colour is also captured here: each step writes red, green and blue back from this
  // copy, so a colour change made during the fade is overwritten.
  Color base = image->color;
  base.a = start;
  image->color = base;
  Ref<Image> r(image);
  Tweens::Float(
      start, end, time,
      [r, base](float a) {
        if (!r) return;
        Color c = base;
        c.a = a;
        r->color = c;
      },
      image)
      .SetEase(ease)
      .OnComplete([task] { task(); });
}

Tween ExtensionMethodUltimate::Fade(CanvasGroup* group, bool isFadeToOne, float duration) {
  if (!group) return {};
  // The group jumps to the opposite end before fading. One standing at alpha 0.4 therefore fades
  // in from 0, or out from 1, not from 0.4.
  group->alpha = isFadeToOne ? 0.0f : 1.0f;
  return Tweens::GroupFade(group, isFadeToOne ? 1.0f : 0.0f, duration)
      .SetEase(isFadeToOne ? Ease::OutSine : Ease::InSine)
      .SetUpdate(true);
}

// Without SetUpdate(true), this form stands still while the time scale is zero, and its task waits
// with it. Use the other overload for fades that must run in a paused game.
Tween ExtensionMethodUltimate::Fade(CanvasGroup* group, bool isFadeToOne, Timer::Task task, float duration) {
  if (!group) return {};
  group->alpha = isFadeToOne ? 0.0f : 1.0f;
  return Tweens::GroupFade(group, isFadeToOne ? 1.0f : 0.0f, duration)
      .SetEase(isFadeToOne ? Ease::OutSine : Ease::InSine)
      .OnComplete([task] { task(); });
}

// ---- scale and size ----

void ExtensionMethodUltimate::Popup(Transform* transform, float duration, float originXYZScale) {
  if (!transform) return;
  transform->SetLocalScale(Vector3::zero());
  // originXYZScale is where the animation ends, not the resting scale: with 1.2 the object grows
  // from 0 to 1.2 and is then set to 1 on completion.
  ScaleValueTween(transform, 0.0f, originXYZScale, duration, 1.0f).SetEase(Ease::OutSine);
}

void ExtensionMethodUltimate::Popup(Transform* transform, const AnimationCurve& curve, float duration,
                                    float originXYZScale) {
  if (!transform) return;
  transform->SetLocalScale(Vector3::zero());
  ScaleValueTween(transform, 0.0f, originXYZScale, duration, 1.0f).SetEase(curve);
}

void ExtensionMethodUltimate::Shrink(Transform* transform, float duration, float originXYZScale) {
  if (!transform) return;
  // The object takes the given scale immediately, whatever its present one, and shrinks from
  // there. It ends at zero scale but stays active.
  transform->SetLocalScale({originXYZScale, originXYZScale, originXYZScale});
  ScaleValueTween(transform, originXYZScale, 0.0f, duration, 0.0f).SetEase(Ease::OutSine);
}

void ExtensionMethodUltimate::Shrink(Transform* transform, const AnimationCurve& curve, float duration,
                                     float originXYZScale) {
  if (!transform) return;
  transform->SetLocalScale({originXYZScale, originXYZScale, originXYZScale});
  ScaleValueTween(transform, originXYZScale, 0.0f, duration, 0.0f).SetEase(curve);
}

Tween ExtensionMethodUltimate::DropDownTo(RectTransform* rect, float targetHeight, float duration) {
  if (!rect) return {};
  // The current width is passed as the target width, so only the height is animated.
  return Tweens::SizeDelta(rect, {rect->sizeDelta().x, targetHeight}, duration).SetEase(Ease::OutSine);
}

Tween ExtensionMethodUltimate::PopingCHange(Transform* trans, Timer::Task task) {
  if (!trans) return {};
  auto& record = Engine::Get().Service<PressRecord>();
  const uint64_t id = trans->GetInstanceID();
  Vector3 base = trans->localScale();
  if (auto it = record.presses.find(id); it != record.presses.end()) {
    PressRecord::Press& running = it->second;
    if (running.shrink.IsActive() || running.back.IsActive()) {
      base = running.base;  // pressed again mid-press: start over from the scale before the first press
      running.shrink.Kill();
      running.back.Kill();
    }
  }
  // Pruning may erase this object's own entry, whose tweens were just killed, so it must come
  // after base has been copied out; the running reference must not be used past this point. The
  // limit of 64 only triggers a clean-up and does not cap the number of presses.
  if (record.presses.size() > 64) record.Prune();
  const uint64_t generation = ++record.nextGeneration;
  Ref<Transform> ref(trans);
  Tween shrink = Tweens::Scale(trans, base * 0.94f, 0.24f).SetEase(Ease::Linear);
  // The task runs before the lookup because it can change the table or destroy the object. The
  // entry is therefore searched for afresh by ID, and no reference into the map is held across the
  // call.
  shrink.OnComplete([ref, base, task, id, generation] {
    task();
    auto& rec = Engine::Get().Service<PressRecord>();
    auto it = rec.presses.find(id);
    if (!ref || it == rec.presses.end() || it->second.generation != generation) return;  // pressed again in the task
    it->second.back = Tweens::Scale(ref.get(), base, 0.18f).SetEase(Ease::OutSine).OnComplete([id, generation] {
      // The generation is compared again, so that a back tween belonging to an older press cannot
      // erase the entry of a newer one.
      auto& r = Engine::Get().Service<PressRecord>();
      if (auto f = r.presses.find(id); f != r.presses.end() && f->second.generation == generation) r.presses.erase(f);
    });
  });
  // The shrink callback finds its press through this entry; without it the lookup fails and the
  // object stays at 94%. Assigning the whole struct also clears any back tween left from an
  // earlier press.
  record.presses[id] = PressRecord::Press{base, shrink, {}, generation};
  // The caller gets the shrink half only. The return half does not exist until this one completes.
  return shrink;
}

void ExtensionMethodUltimate::FuckingDisappearTask(Component* component, Timer::Task task, float duration) {
  if (!component) return;
  FuckingDisappearTask(component, component->transform(), component->gameObject(), std::move(task), duration);
}

// The component is not used here, and the object to deactivate need not be the one that carries
// the transform. A null object skips the deactivation but still runs the task.
void ExtensionMethodUltimate::FuckingDisappearTask(Component*, Transform* transform, GameObject* object,
                                                   Timer::Task task, float duration) {
  if (!transform) return;
  Ref<GameObject> obj(object);
  Tweens::Scale(transform, 0.0f, duration).SetEase(Ease::Linear).OnComplete([obj, task] {
    // The object is already inactive when the task runs, so a task may activate it again. The
    // scale remains zero, and whoever shows the object again has to restore it.
    if (obj) obj->SetActive(false);
    task();
  });
}

void ExtensionMethodUltimate::FuckingDisappear(Component* component, float duration) {
  FuckingDisappearTask(component, nullptr, duration);
}

void ExtensionMethodUltimate::FuckingDisappear(Component* component, Transform* transform, GameObject* object,
                                               float duration) {
  FuckingDisappearTask(component, transform, object, nullptr, duration);
}

// ---- facing ----

void ExtensionMethodUltimate::LookAtSupreme(Transform* transform, const Vector3& target) {
  // Height has no influence: an offset of (1, 5, 1) gives a yaw of 45 degrees, just as (1, 0, 1)
  // does.
  if (transform) FaceYaw(transform, target - transform->position());
}

void ExtensionMethodUltimate::LookAtSupremeDir(Transform* transform, const Vector3& lookDir) {
  if (transform) FaceYaw(transform, lookDir);
}

Tween ExtensionMethodUltimate::LookAtSupreme(Transform* transform, const Vector3& target, float duration) {
  if (!transform) return {};
  // The yaw is worked out once, at the call. If the target or the object moves during the tween,
  // the turn still ends at this angle.
  const float yaw = YawOf(target - transform->position()) * kRadToDeg;
  return Tweens::Rotate(transform, {0, yaw, 0}, duration, RotateMode::FastBeyond360).SetEase(Ease::OutSine);
}

Tween ExtensionMethodUltimate::LookAtSupreme(Transform* transform, const Vector3& target, float duration,
                                             Timer::Task task) {
  if (!transform) return {};
  const float yaw = YawOf(target - transform->position()) * kRadToDeg;
  return Tweens::Rotate(transform, {0, yaw, 0}, duration, RotateMode::Fast).SetEase(Ease::OutSine).OnComplete([task] {
    task();
  });
}

void ExtensionMethodUltimate::LookAtSupremeLerp(Transform* transform, const Vector3& target, float speed) {
  if (!transform) return;
  // Here speed is a blend rate, not an angle: at speed 5 and a frame of 0.02 s, a tenth of the
  // remaining difference is covered. The clamp makes a long frame land on the target direction
  // instead of passing it.
  const float k = Mathf::Clamp01(Time::deltaTime * speed);
  const Vector3 d = (target - transform->position()).normalized();
  const Vector3 f = transform->forward();
  FaceYaw(transform, f + (d - f) * k);
}

void ExtensionMethodUltimate::LookAtSupSLerp(Transform* transform, const Vector3& target, float speed) {
  if (!transform) return;
  const Vector3 d = (target - transform->position()).normalized();
  FaceYaw(transform, SlerpDirSupreme(transform->forward(), d, speed));
}

void ExtensionMethodUltimate::LookAtSupSLerpDir(Transform* transform, const Vector3& lookDir, float speed) {
  if (!transform) return;
  FaceYaw(transform, SlerpDirSupreme(transform->forward(), lookDir.normalized(), speed));
}

// Turns by at most deltaTime * angularSpeed, measured in the unit of Vector3::Angle. For an angle
// of 90, a speed of 180 and a frame of 0.02 s, the step is 3.6, so t is 0.04. The minimum stops
// the turn at end.
Vector3 ExtensionMethodUltimate::SlerpDirSupreme(const Vector3& start, const Vector3& end, float angularSpeed) {
  const float lengths = start.magnitude() * end.magnitude();
  // Vectors of almost no length have no usable angle, so they count as angle 0. That also avoids
  // the division below and makes t equal to 1, which selects end directly.
  const float angle = lengths < 1e-15f ? 0.0f : Vector3::Angle(start, end);
  const float t = angle > 0.0f ? std::min(Time::deltaTime * angularSpeed / angle, 1.0f) : 1.0f;
  return Vector3::Slerp(start, end, t);
}

// ---- scene objects ----

void ExtensionMethodUltimate::ClearAllChild(Transform* trans) {
  if (!trans) return;
  // Counts down because DestroyImmediate takes the child out at once: going upwards, the following
  // siblings would move down an index and every second one would be skipped.
  for (int i = trans->childCount() - 1; i >= 0; --i)
    if (Transform* child = trans->GetChild(i)) Object::DestroyImmediate(child->gameObject());
}

void ExtensionMethodUltimate::SetPositionAndRotation(Transform* trans, const Transform* target) {
  if (trans && target) trans->SetPositionAndRotation(target->position(), target->rotation());
}

void ExtensionMethodUltimate::SetParentWithMultiParetn(Transform* transform, Transform* target, bool) {
  if (!transform || !target) return;
  // Collects the target and up to ten of its ancestors, then attaches the transform to each from
  // the outermost inwards. For a target C under B under A the order is A, B, C, so it ends as a
  // child of C. World placement is kept at every step, whatever the last argument says.
  std::vector<Transform*> chain{target};
  for (Transform* p = target->parent(); p != nullptr && chain.size() < 11; p = p->parent()) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) transform->SetParent(*it, true);
}

void ExtensionMethodUltimate::ResetAllAnimatorTriggers(Animator* animator) {
  if (!animator) return;
  for (const AnimatorControllerParameter& p : animator->parameters())
    if (p.type == AnimatorControllerParameterType::Trigger) animator->ResetTrigger(p.nameHash);
}

void ExtensionMethodUltimate::SimulatePhysics() { PhysicsWorld::Get().Step(); }

// ---- conversions ----

Vector2 ExtensionMethodUltimate::ToCanvasPosFromMousePos(const Vector2& mousePos, RectTransform* canvasRect,
                                                         bool isOverlayCanvas) {
  // An overlay canvas is converted with a null camera; any other canvas needs one. The zero vector
  // returned on failure is also a valid local point, so callers cannot tell the two apart.
  Camera* cam = isOverlayCanvas ? nullptr : GameCamera();
  if (!canvasRect || (!isOverlayCanvas && !cam)) return {};
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, mousePos, cam, local)) return {};
  return local;
}

Vector2 ExtensionMethodUltimate::ToCanvasPosFromWorldPos(const Vector3& worldPos, RectTransform* canvasRect,
                                                         bool isOverlayCanvas) {
  // The camera is needed even for an overlay canvas, because it projects the world point to the
  // screen; the flag affects only the second conversion.
  Camera* cam = GameCamera();
  if (!cam) return {};
  return ToCanvasPosFromMousePos(Vector2(cam->WorldToScreenPoint(worldPos)), canvasRect, isOverlayCanvas);
}

Vector2 ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(const Vector3& pos,
                                                                           RectTransform* canvasRect) {
  Camera* cam = GameCamera();
  if (!cam || !canvasRect) return {};
  const Vector3 v = cam->ScreenToViewportPoint(pos);
  const Rect r = canvasRect->rect();
  // Moves the origin from the bottom-left corner to the centre: on a canvas 1080 wide, a viewport
  // x of 0.75 becomes 810 - 540 = 270.
  return {v.x * r.width - r.width / 2, v.y * r.height - r.height / 2};
}

Vector3 ExtensionMethodUltimate::ToWorldFromFullCanvas(const Vector2& canvasPos, RectTransform* canvasRect,
                                                       float offsetFromCam) {
  Camera* cam = GameCamera();
  if (!cam || !canvasRect) return {};
  const Rect r = canvasRect->rect();
  // The inverse of the mapping above: x = 270 on a width of 1080 gives 810 / 1080 = 0.75. The
  // third component is the depth in front of the camera.
  return cam->ViewportToWorldPoint(
      {(canvasPos.x + r.width / 2) / r.width, (canvasPos.y + r.height / 2) / r.height, offsetFromCam});
}

Vector3 ExtensionMethodUltimate::ToWorldPosFromWorldCanvas(const Vector3& pos, float offset) {
  Camera* cam = GameCamera();
  if (!cam) return {};
  // pos is read as a screen point and the offset is added to its z, so a z already present counts
  // towards the depth.
  return cam->ScreenToWorldPoint(pos + Vector3::forward() * offset);
}

Vector3 ExtensionMethodUltimate::ToWorldPosFromWorldWithOffset(const Vector3& pos, float offset) {
  Camera* cam = GameCamera();
  if (!cam) return {};
  Vector3 s = cam->WorldToScreenPoint(pos);
  // Replaces the depth instead of adding to it: the result appears at the same place on screen as
  // pos, at the given distance from the camera.
  s.z = offset;
  return cam->ScreenToWorldPoint(s);
}

void ExtensionMethodUltimate::SetPanelHorizontalOffsetFromAnchor(RectTransform* rect, float offset) {
  if (!rect) return;
  // Equal offsets on both sides shift the panel without resizing it relative to its anchors. A
  // positive value moves it left, and the vertical offsets are reset to zero.
  rect->SetOffsetMin({-offset, 0});
  rect->SetOffsetMax({-offset, 0});
}

void ExtensionMethodUltimate::SetPanelVerticalOffsetFromAnchor(RectTransform* rect, float offset) {
  if (!rect) return;
  // As in the horizontal form, but a positive value moves the panel down and the horizontal
  // offsets are reset.
  rect->SetOffsetMin({0, -offset});
  rect->SetOffsetMax({0, -offset});
}

float ExtensionMethodUltimate::GetSafeAreaLength(const Canvas* canvas) {
  if (!canvas || canvas->scaleFactor() == 0.0f) return 0.0f;
  const Rect safe = Screen::safeArea();
  // The strip above the safe area, in canvas units. For a screen 2400 high, a safe area at y = 60
  // with height 2240 and a scale factor of 2, this is (2400 - 60 - 2240) / 2 = 50.
  return (static_cast<float>(Screen::height()) - safe.y - safe.height) / canvas->scaleFactor();
}

float ExtensionMethodUltimate::GetSafeAreaBottomLength(const Canvas* canvas) {
  if (!canvas || canvas->scaleFactor() == 0.0f) return 0.0f;
  return Screen::safeArea().y / canvas->scaleFactor();
}

float ExtensionMethodUltimate::SafeAreaAdaption(RectTransform* rect, const Canvas* canvas) {
  const float length = GetSafeAreaLength(canvas);
  // Moves the whole rect down relative to its current position, so a second call moves it again;
  // call it once per layout.
  if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() - Vector2{0, length});
  return length;
}

float ExtensionMethodUltimate::SafeAreaParentAdoption(RectTransform* rect, const Canvas* canvas) {
  const float length = GetSafeAreaLength(canvas);
  // Lowers only the top edge, so the rect becomes shorter while its bottom stays in place. This
  // too adds up over repeated calls.
  if (rect) rect->SetOffsetMax(rect->offsetMax() - Vector2{0, length});
  return length;
}

float ExtensionMethodUltimate::GetScreenRatioMul() {
  constexpr float kRoot = 1.7777778f;
  if (Screen::width() <= 0) return 1.0f;
  const float r = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  // Only screens taller than the root ratio are scaled up: 2400 by 1080 gives 2.2222 / 1.7778 =
  // 1.25, while wider ones stay at 1.
  return r > kRoot ? r / kRoot : 1.0f;
}

float ExtensionMethodUltimate::GetNewScreenRatioToRootScreenOffset(float offset) {
  return GetScreenRatioMul() * offset;
}

// ---- lines ----

Vector3 ExtensionMethodUltimate::GetClosestPointOnFiniteLine(const Vector3& point, const Vector3& lineStart,
                                                             const Vector3& lineEnd) {
  const Vector3 d = lineEnd - lineStart;
  const float length = d.magnitude();
  // A segment too short to have a direction gets a zero vector, which makes the result lineStart
  // without dividing by a tiny length.
  const Vector3 u = length > 0.00001f ? d * (1.0f / length) : Vector3::zero();
  // The clamp keeps the point on the segment. From (0,0,0) to (10,0,0), the point (12,3,0)
  // projects to 12 and is held at 10.
  const float along = Mathf::Clamp(Vector3::Dot(point - lineStart, u), 0.0f, length);
  return lineStart + u * along;
}

float ExtensionMethodUltimate::DistanceFromPointToFiniteLine(const Vector3& point, const Vector3& lineStart,
                                                             const Vector3& lineEnd) {
  return Vector3::Distance(point, GetClosestPointOnFiniteLine(point, lineStart, lineEnd));
}

Vector3 ExtensionMethodUltimate::GetClosestPointOnInfiniteLine(const Vector3& point, const Vector3& lineStart,
                                                               const Vector3& lineEnd) {
  const Vector3 d = lineEnd - lineStart;
  const float dd = Vector3::Dot(d, d);
  // True only when dd is zero, where the division would fail. With the segment above, the
  // unclamped factor is 120 / 100 = 1.2, giving (12,0,0).
  if (dd < std::numeric_limits<float>::denorm_min()) return lineStart;
  return lineStart + d * (Vector3::Dot(point - lineStart, d) / dd);
}

// ---- full-screen quads ----

void ExtensionMethodUltimate::DrawFullQuad(const void*, Material* material) { RecordQuad(material, {0, 0, 0, 0}); }

void ExtensionMethodUltimate::DrawFullQuadIndex(const void*, Material* material, Mesh*) {
  // Each corner carries its own number in z: bottom-left 2, top-left 0, top-right 1, bottom-right
  // 3. The mesh argument is not read.
  RecordQuad(material, {2, 0, 1, 3});
}

// Returns the live list, not a copy. A later draw may reallocate it, so do not keep pointers or
// iterators to its elements.
const std::vector<ExtensionMethodUltimate::FullQuadDraw>& ExtensionMethodUltimate::DrawnFullQuads() {
  return Engine::Get().Service<QuadLog>().draws;
}
