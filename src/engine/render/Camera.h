#pragma once
// Camera: a perspective or orthographic view from its object's position and rotation (scale is
// ignored), drawing into `rect` (a viewport rectangle, 0..1 across the screen).
//
// Conventions, as the engine's:
// - screen points are pixels from the bottom-left corner of the screen; viewport points are 0..1
//   across the camera's rect; in both, z is the distance in world units in front of the camera
//   along its forward axis (negative behind it);
// - ScreenToWorldPoint / ViewportToWorldPoint take that z and return the world point there, so
//   WorldToScreenPoint and ScreenToWorldPoint are inverses for any point not on the camera plane;
// - camera space is right-handed and looks down -z (worldToCameraMatrix flips z), the projection
//   matrix is OpenGL-style (clip z in [-1, 1]);
// - aspect is pixelWidth / pixelHeight unless set (SetAspect), until ResetAspect;
// - ScreenPointToRay starts on the near plane; its direction runs away from the camera position
//   (perspective) or along forward (orthographic).
// Camera::main() is the first enabled camera on an active object tagged "MainCamera", in order of
// enabling; nullptr when there is none.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera : public Behaviour {
 public:
  bool orthographic = false;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  /// Half the vertical size of the view in world units (orthographic).
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// Normalised viewport rectangle on the screen.
  Rect rect{0, 0, 1, 1};
  /// Drawing order among cameras (lower first).
  float depth = 0.0f;

  static Camera* main();
  static std::vector<Camera*> allCameras();

  float aspect() const;
  void SetAspect(float a) { aspect_ = a; }
  void ResetAspect() { aspect_ = 0.0f; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  void OnEnable() override;

 private:
  float aspect_ = 0.0f;
};

}  // namespace engine
