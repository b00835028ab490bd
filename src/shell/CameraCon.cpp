/*
 * Moves, turns and shakes one camera through tweens held as members, so that a new motion can stop
 * the one it replaces. The move calls share one pair of tweens and go through StopMove; shakes use
 * a second pair and a strength that decides whether a new shake may take over. Size scaling for
 * tall screens is shared by Start and FetchSetting. At program start the file also registers a
 * lookup that hands this camera to the framework's coordinate conversions.
 */
#include "shell/CameraCon.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"

using engine::Vector3;

namespace {

/// (height / width) / (16 / 9) when the screen is taller than 16:9, else 1.
float TallScreenFactor() {
  // A 1080 x 2400 screen has a ratio of 2.222, so the factor is 2.222 / 1.7778 = 1.25; a 1080 x
  // 1920 screen gives 1. A width of zero returns 1 before the division.
  float w = static_cast<float>(engine::Screen::width());
  float h = static_cast<float>(engine::Screen::height());
  if (w <= 0) return 1.0f;
  float ratio = h / w;
  return ratio > 1.7777778f ? ratio / 1.7777778f : 1.0f;
}

}  // namespace

void CameraCon::Awake() {
  SingleTons<CameraCon>::Awake();
  // A camera assigned beforehand is kept; only an empty reference is filled from this object.
  if (!cam) cam = GetComponent<engine::Camera>();
}

// Multiplies in place, so it must run once: with a factor of 1.25 the default 10.5 becomes 13.125,
// and a second run would scale that again.
void CameraCon::Start() { rootOrthoSize *= TallScreenFactor(); }

void CameraCon::SwitchPerspective() {
  if (!cam) return;
  cam->orthographic = false;
  cam->farClipPlane = 80.0f;
}

void CameraCon::SwitchOrthographic() {
  if (!cam) return;
  cam->orthographic = true;
  cam->farClipPlane = 50.0f;
}

void CameraCon::SetRestPoint(engine::Transform* restPoint) {
  if (!cam || !restPoint) return;
  cam->transform()->SetPositionAndRotation(restPoint->position(), restPoint->rotation());
}

void CameraCon::SetRestPoint(const Vector3& position, const Vector3& rotation) {
  if (!cam) return;
  cam->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(rotation));
}

void CameraCon::StopMove() {
  camMoveTween.Kill();
  camRotTween.Kill();
}

void CameraCon::MoveCam(engine::Transform* target, float duration, engine::Ease moveEase, engine::Ease rotEase) {
  if (!target) return;
  // The target's pose is read once here; if the target moves later, the destination does not
  // follow.
  MoveCam(target->position(), target->eulerAngles(), duration, moveEase, rotEase);
}

void CameraCon::MoveCam(const Vector3& position, const Vector3& eulerAngles, float duration, engine::Ease moveEase,
                        engine::Ease rotEase) {
  if (!cam) return;
  StopMove();
  engine::Transform* t = cam->transform();
  camMoveTween = engine::Tweens::Move(t, position, duration).SetEase(moveEase);
  camRotTween = engine::Tweens::Rotate(t, eulerAngles, duration).SetEase(rotEase);
}

void CameraCon::MoveCamLocal(engine::Transform* target, float duration, engine::Ease moveEase, engine::Ease rotEase) {
  if (!cam || !target) return;
  StopMove();
  engine::Transform* t = cam->transform();
  // Local values are copied from the target, so the camera lands on the target's pose only if both
  // parents have the same pose.
  camMoveTween = engine::Tweens::LocalMove(t, target->localPosition(), duration).SetEase(moveEase);
  camRotTween = engine::Tweens::LocalRotate(t, target->localEulerAngles(), duration).SetEase(rotEase);
}

void CameraCon::MoveCamFollow(engine::Transform* target, engine::Transform* restPoint, float duration,
                              engine::Ease moveEase, engine::Ease) {
  if (!cam || !target || !restPoint) return;
  StopMove();
  engine::Transform* t = cam->transform();
  // The update callback runs after this method has returned, so it holds object references that it
  // can test, and keeps its rotation and clock in shared storage.
  engine::Ref<engine::Transform> follow(target);
  engine::Ref<engine::Transform> rest(restPoint);
  auto running = std::make_shared<engine::Quaternion>(t->rotation());
  auto elapsed = std::make_shared<float>(0.0f);
  engine::Ref<engine::Transform> self(t);
  // The destination is fixed at the start, while the rest point's rotation is read again on each
  // update. No rotate tween is started, as the callback sets the rotation; the last ease parameter
  // is therefore unused.
  camMoveTween = engine::Tweens::Move(t, restPoint->position(), duration)
                     .SetEase(moveEase)
                     .OnUpdate([self, follow, rest, running, elapsed, duration] {
                       if (!self || !follow || !rest) return;
                       *elapsed += engine::Time::deltaTime;
                       engine::Vector3 dir = follow->position() - self->position();
                       // A zero direction has no look-at rotation, so the previous running
                       // rotation stays.
                       if (dir.sqrMagnitude() > 0) {
                         engine::Quaternion look = engine::Quaternion::LookRotation(dir, engine::Vector3::up());
                         *running = engine::Quaternion::Slerp(*running, look, engine::Time::deltaTime * 16.32f);
                       }
                       // The fourth power keeps the camera on the target for most of the way: at
                       // half time the rest rotation weighs 0.0625, at 0.9 about 0.656, and at the
                       // end 1. A duration of zero gives full weight at once.
                       float k = duration > 0 ? std::min(1.0f, *elapsed / duration) : 1.0f;
                       self->SetRotation(engine::Quaternion::Slerp(*running, rest->rotation(), k * k * k * k));
                     });
}

void CameraCon::Shake(int strength, float duration, float angle, float vibratoBase, bool endless) {
  // The vibration comes before the strength test, so a shake that is then ignored is still felt.
  if (AudioManager::ins) AudioManager::ins->MakeVibrate(HapticTypes::MediumImpact);
  if (strength < curMaxStrength || !cam) return;
  // Kill the old shake before storing the new strength: an endless shake's kill handler sets
  // curMaxStrength to 0 and would otherwise wipe the new value. A shake of equal strength passes
  // the test above and restarts.
  curShakeTween.Kill();
  curReturnTween.Kill();
  curMaxStrength = strength;
  // Strength 12 from ShakeCam gives 12 x 10 / 24 + 8.75 = 13.75, rounded to 14; from
  // ContinuesShakeCam it gives 33.75, rounded to 34.
  int vibrato = static_cast<int>(std::lrint(static_cast<double>(strength) * 10.0 / 24.0 + vibratoBase));
  engine::Ref<CameraCon> self(this);
  engine::Transform* t = cam->transform();
  curShakeTween = engine::Tweens::ShakeRotation(t, duration, Vector3(angle, angle, angle), vibrato, 90.0f, true);
  if (endless) {
    // An endless shake has no completion, so the strength is released when the tween is killed.
    curShakeTween.SetLoops(-1).OnKill([self] {
      if (self) self->curMaxStrength = 0;
    });
    return;
  }
  curShakeTween.OnComplete([self] {
    if (!self || !self->cam) return;
    self->curReturnTween = engine::Tweens::LocalMove(self->cam->transform(), Vector3(0, 0, 0), 0.24f);
    self->curMaxStrength = 0;
  });
}

void CameraCon::ShakeCam(int strength) {
  float s = static_cast<float>(strength);
  Shake(strength, s * 0.08f, s * 0.06f, 8.75f, false);
}

void CameraCon::ContinuesShakeCam(int strength) {
  float s = static_cast<float>(strength);
  Shake(strength, s * 0.042f, s * 0.062f, 28.75f, true);
}

void CameraCon::FetchSetting(engine::Camera* camera) {
  if (!camera) return;
  camera->orthographic = true;
  camera->farClipPlane = 50.0f;
  // Each call multiplies the camera's current size, so call it once per camera.
  camera->orthographicSize *= TallScreenFactor();
}

namespace {
// The framework's screen-space conversions use this camera.
[[maybe_unused]] const bool kGameCamera = [] {
  // The lookup reads CameraCon::ins at each call, so it can be registered before any CameraCon
  // exists and yields null until there is one with a camera.
  ExtensionMethodUltimate::GameCameraSource() = []() -> engine::Camera* {
    return CameraCon::ins && CameraCon::ins->cam ? CameraCon::ins->cam.get() : nullptr;
  };
  return true;
}();
}  // namespace
