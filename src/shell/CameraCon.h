#pragma once
// CameraCon: owns the game's main camera (SingleTons<CameraCon>::ins; it stands on the game
// scene's camera). The game manager switches it to the perspective view of the home screen
// (far plane 80) and to the orthographic view of a level or of the mini-game (far plane 50), and
// places it at the board's rest point. The framework's screen-space conversions use `cam`.
//
// Moves and shakes are tweens on the camera's transform: MoveCam / MoveCamLocal stop the running
// move and rotate tweens first. ShakeCam(strength) is ignored below the running shake's strength;
// when it ends the camera's local position returns to zero over 0.24 s and the strength resets.
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/SingleTons.h"

class CameraCon : public SingleTons<CameraCon> {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Tween camMoveTween;
  engine::Tween camRotTween;
  engine::Tween curShakeTween;
  engine::Tween curReturnTween;
  int curMaxStrength = 0;
  float rootOrthoSize = 10.5f;

  void Awake() override;
  /// Scales rootOrthoSize by (height / width) / 1.7777778 on screens taller than 16:9.
  void Start() override;

  void SwitchPerspective();
  void SwitchOrthographic();
  void SetRestPoint(engine::Transform* restPoint);
  /// Position and Euler angles in degrees.
  void SetRestPoint(const engine::Vector3& position, const engine::Vector3& rotation);

  void MoveCam(engine::Transform* target, float duration, engine::Ease moveEase, engine::Ease rotEase);
  void MoveCam(const engine::Vector3& position, const engine::Vector3& eulerAngles, float duration,
               engine::Ease moveEase, engine::Ease rotEase);
  void MoveCamLocal(engine::Transform* target, float duration, engine::Ease moveEase, engine::Ease rotEase);
  /// Moves to restPoint over `duration` while looking toward `target`: each update blends a
  /// look-at rotation (world up) into a running rotation at frame time x 16.32, and the camera
  /// takes the blend of that rotation and the rest point's by (elapsed / duration)^4.
  void MoveCamFollow(engine::Transform* target, engine::Transform* restPoint, float duration, engine::Ease moveEase,
                     engine::Ease rotEase);
  void ShakeCam(int strength);
  void ContinuesShakeCam(int strength);
  /// Makes `camera` orthographic (far plane 50), its size scaled as in Start.
  static void FetchSetting(engine::Camera* camera);
  void CamOffsetToRatioAdaption() {}

 private:
  void StopMove();
  void Shake(int strength, float duration, float angle, float vibratoBase, bool endless);
};
