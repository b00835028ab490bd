/*
 * Keeps the engine's list of cameras and converts points between world, viewport and screen space.
 * Viewport coordinates run from 0 to 1 across the camera's rectangle and are the middle step of
 * every conversion between screen and world. In all three point forms z carries the depth in front
 * of the camera, which is what makes the conversions reversible.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct CameraRegistry : EngineService {
  std::vector<Ref<Camera>> cameras;  // in order of first enabling
};

CameraRegistry& Registry() { return Engine::Get().Service<CameraRegistry>(); }

}  // namespace

void Camera::OnEnable() {
  auto& list = Registry().cameras;
  // Destroyed cameras are dropped here; disabled ones stay and keep their place, so the readers
  // below must check isActiveAndEnabled.
  std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
  if (std::find(list.begin(), list.end(), Ref<Camera>(this)) == list.end()) list.push_back(this);
}

Camera* Camera::main() {
  for (const Ref<Camera>& c : Registry().cameras)
    if (c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c.get();
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const Ref<Camera>& c : Registry().cameras)
    if (c && c->isActiveAndEnabled()) out.push_back(c.get());
  return out;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // rect is a fraction of the screen: {0.5, 0, 0.5, 1} on 800 by 600 gives {400, 0, 400, 600}.
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  // A positive aspect_ overrides the ratio of the pixel rectangle.
  if (aspect_ > 0.0f) return aspect_;
  Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform* t = transform();
  // Camera space looks down -z while the transform looks along +z, hence the flip. The object's
  // scale is left out, so scaling it does not distort the view.
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) * Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic)
    return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                            nearClipPlane, farClipPlane);
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform* t = transform();
  const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  const float a = aspect();
  float halfH;
  if (orthographic) {
    halfH = orthographicSize;
  } else {
    // A point on the camera plane has no projection; the engine answers with a huge value there.
    const float z = Mathf::Abs(local.z) < 1e-7f ? 1e-7f : local.z;
    halfH = z * Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  }
  // With a 90 degree field of view and aspect 1, local (5, 0, 10) has halfH 10 and lands at x =
  // 0.5 + 5 / 20 = 0.75. Behind a perspective camera halfH is negative and the image is mirrored,
  // so callers need to check that z is positive.
  return {0.5f + local.x / (2.0f * halfH * a), 0.5f + local.y / (2.0f * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  const Transform* t = transform();
  const float a = aspect();
  // In perspective the visible height grows with v.z, so a depth of 0 yields the camera position
  // for every x and y.
  const float halfH = orthographic ? orthographicSize : v.z * Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  const Vector3 local{(2.0f * v.x - 1.0f) * halfH * a, (2.0f * v.y - 1.0f) * halfH, v.z};
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect r = pixelRect();
  return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return {origin, transform()->forward()};
  // The ray starts on the near plane and points away from the camera position. nearClipPlane must
  // not be 0 here, or the two points coincide and leave no direction.
  return {origin, origin - transform()->position()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
