#pragma once
// BaseSystem::GameHelper: the template framework's scene and formatting helpers (no caller in the
// game). Destroying helpers destroy at the end of the frame. CurrentTimeInSecond is 64-bit, so it
// does not overflow in 2038. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace BaseSystem {

class GameHelper {
 public:
  /// The canvas point of a world point: viewport (vx, vy) -> (vx * w - w / 2, vy * h - h / 2) with
  /// (w, h) the canvas rectangle's size; the camera defaults to the main camera.
  static engine::Vector2 WorldToCanvas(engine::Canvas* canvas, engine::Vector3 world_position,
                                       engine::Camera* camera = nullptr);
  /// Degrees from the transform's world position towards `target`, minus 90.
  static float GetAngle(engine::Transform* t, engine::Vector2 target);
  static float GetAngle(engine::Vector3 from, engine::Vector3 target);
  static float GetAngle(engine::Vector2 t);
  static float GetAngle(engine::Vector3 t);
  static float GetAngleZero(engine::Vector3 t, engine::Vector3 target);
  /// `t` moved toward `b` by the step `s`, never past it.
  static float Lerp(float t, float b, float s);
  static std::vector<engine::GameObject*> GetAllChilds(engine::Transform* t);
  static void RemoveChildren(engine::Transform* t);
  static void DisableAllChild(engine::Transform* t);
  /// Last child first.
  static void DestroyAllChildren(engine::Transform* parent);
  static std::vector<engine::Vector3> FlipList(const std::vector<engine::Vector3>& l);
  static void SetSizeX(engine::SpriteRenderer* render, float size);
  static void SetSizeY(engine::SpriteRenderer* render, float size);
  static engine::Color SetColorAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
  static void FlipX(engine::Transform* t);
  static void FlipX(engine::Transform* t, float dir);
  /// Whole seconds from 1970-01-01 00:00 to the device's local clock.
  static int64_t CurrentTimeInSecond();
  static int GetDayNow() { return static_cast<int>(CurrentTimeInSecond() / 86400); }
  static std::string FormatTimeMMSS(int second);
  static std::string FormatTimeHHMMSS(int second);
  /// The helper's generator (the platform's kind), made on first use.
  static engine::SystemRandom& rng();
};

}  // namespace BaseSystem
