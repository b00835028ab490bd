#pragma once
// ExtensionMethodUltimate: the framework's static utility class. Its groups: the countdown and
// date texts (ExtensionTexts.h) and the list, text, JSON and calendar helpers (ExtensionHelpers.h),
// which it inherits, and the tween, scene and screen shortcuts declared below. Every function is
// static, keeps no state of its own beyond what its section says, and runs on the main thread.
//
// ==== Tween, scene and screen shortcuts (ExtensionMethodUltimate_Tweens.cpp) ====
// - Completion callbacks are Timer::Task values. Tweens target the object they change (kill by
//   target works); "sine-out" and "sine-in" are Ease::OutSine and Ease::InSine.
// - Fade(group, isFadeToOne, duration) runs on unscaled time; the form with a task on scaled time.
// - PopingCHange records the scale an object had when a press began and reuses it while that
//   press's tweens run: a press during a running press kills it (without its task) and starts
//   again from the recorded scale, so repeated presses never shrink the object for good.
// - Facing functions act on the yaw only: rotation = Euler(0, atan2(x, z) * 57.29578, 0) of a
//   horizontal direction. Per-frame turns use the scaled frame time.
// - Conversions use the game camera (the one GameCameraSource() gives: the camera controller's,
//   CameraCon::cam, which fills it), else Camera::main(); without either they return zero vectors.
//   Screen points are pixels from the bottom-left; canvas sizes are a rect's width and height.
// - SimulatePhysics brings the physics scene up to date by one step (sync and contacts).
// - DrawFullQuad / DrawFullQuadIndex record the quad they draw (corners, texture coordinates,
//   depths, material pass 0) in the current engine's list of immediate draws, DrawnFullQuads().
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/ExtensionHelpers.h"
#include "framework/ExtensionTexts.h"
#include "framework/Timer.h"

namespace engine {
class Camera;
}

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class Image;
class Material;
class Mesh;
class RectTransform;
}  // namespace engine

class ExtensionMethodUltimate : public ExtensionHelpers, public ExtensionTexts {
 public:
  /// The game camera, or nullptr while there is none (the camera controller fills this entry).
  static std::function<engine::Camera*()>& GameCameraSource() {
    static std::function<engine::Camera*()> source;
    return source;
  }

  // ==== Tween, scene and screen shortcuts ====

  /// One full-screen quad drawn in immediate mode (orthographic 0..1 projection).
  struct FullQuadDraw {
    engine::Ref<engine::Material> material;
    int pass = 0;
    /// (x, y) corners in order (0,0), (0,1), (1,1), (1,0); z is the depth written at each.
    std::array<engine::Vector3, 4> vertices;
    std::array<engine::Vector2, 4> uv;
  };

  // Fades.
  static void SetAlpha(engine::Image* image, float value);
  static float GetAlpha(const engine::Image* image);
  static void FadeColorAlpha(engine::Image* image, float start, float end, float time, engine::Ease ease);
  static void FadeColorAlpha(engine::Image* image, float start, float end, float time, engine::Ease ease,
                             Timer::Task task);
  static engine::Tween Fade(engine::CanvasGroup* group, bool isFadeToOne, float duration);
  static engine::Tween Fade(engine::CanvasGroup* group, bool isFadeToOne, Timer::Task task, float duration);

  // Scale and size.
  static void Popup(engine::Transform* transform, float duration, float originXYZScale);
  static void Popup(engine::Transform* transform, const engine::AnimationCurve& curve, float duration,
                    float originXYZScale);
  static void Shrink(engine::Transform* transform, float duration, float originXYZScale);
  static void Shrink(engine::Transform* transform, const engine::AnimationCurve& curve, float duration,
                     float originXYZScale);
  static engine::Tween DropDownTo(engine::RectTransform* rect, float targetHeight, float duration);
  static engine::Tween PopingCHange(engine::Transform* trans, Timer::Task task = nullptr);
  static void FuckingDisappearTask(engine::Component* component, Timer::Task task, float duration);
  static void FuckingDisappearTask(engine::Component* component, engine::Transform* transform,
                                   engine::GameObject* object, Timer::Task task, float duration);
  static void FuckingDisappear(engine::Component* component, float duration);
  static void FuckingDisappear(engine::Component* component, engine::Transform* transform, engine::GameObject* object,
                               float duration);

  // Facing.
  static void LookAtSupreme(engine::Transform* transform, const engine::Vector3& target);
  static void LookAtSupremeDir(engine::Transform* transform, const engine::Vector3& lookDir);
  static engine::Tween LookAtSupreme(engine::Transform* transform, const engine::Vector3& target, float duration);
  static engine::Tween LookAtSupreme(engine::Transform* transform, const engine::Vector3& target, float duration,
                                     Timer::Task task);
  static void LookAtSupremeLerp(engine::Transform* transform, const engine::Vector3& target, float speed);
  static void LookAtSupSLerp(engine::Transform* transform, const engine::Vector3& target, float speed);
  static void LookAtSupSLerpDir(engine::Transform* transform, const engine::Vector3& lookDir, float speed);
  static engine::Vector3 SlerpDirSupreme(const engine::Vector3& start, const engine::Vector3& end, float angularSpeed);

  // Scene objects. Lists hold GameObject* or Ref<GameObject>; empty entries are skipped.
  template <class List>
  static void SetActive(const List& list, bool isActive) {
    for (const auto& g : list)
      if (engine::GameObject* o = g) o->SetActive(isActive);
  }
  /// Activates the object at `index` and deactivates the others (all of them for an index outside).
  template <class List>
  static void SetActiveAtIndex(const List& list, int index) {
    int i = 0;
    for (const auto& g : list) {
      if (engine::GameObject* o = g) o->SetActive(i == index);
      ++i;
    }
  }
  static void ClearAllChild(engine::Transform* trans);
  static void SetPositionAndRotation(engine::Transform* trans, const engine::Transform* target);
  static void SetParentWithMultiParetn(engine::Transform* transform, engine::Transform* target,
                                       bool isWorldPositionStay);
  static void ResetAllAnimatorTriggers(engine::Animator* animator);
  static void SimulatePhysics();

  // Screen, canvas and world conversions.
  static engine::Vector2 ToCanvasPosFromMousePos(const engine::Vector2& mousePos, engine::RectTransform* canvasRect,
                                                 bool isOverlayCanvas);
  static engine::Vector2 ToCanvasPosFromWorldPos(const engine::Vector3& worldPos, engine::RectTransform* canvasRect,
                                                 bool isOverlayCanvas);
  static engine::Vector2 ToFullScreenCanvasPosFromOverLayCanvasPos(const engine::Vector3& pos,
                                                                   engine::RectTransform* canvasRect);
  static engine::Vector3 ToWorldFromFullCanvas(const engine::Vector2& canvasPos, engine::RectTransform* canvasRect,
                                               float offsetFromCam);
  static engine::Vector3 ToWorldPosFromWorldCanvas(const engine::Vector3& pos, float offset);
  static engine::Vector3 ToWorldPosFromWorldWithOffset(const engine::Vector3& pos, float offset);
  static void SetPanelHorizontalOffsetFromAnchor(engine::RectTransform* rect, float offset);
  static void SetPanelVerticalOffsetFromAnchor(engine::RectTransform* rect, float offset);
  static float GetSafeAreaLength(const engine::Canvas* canvas);
  static float GetSafeAreaBottomLength(const engine::Canvas* canvas);
  static float SafeAreaAdaption(engine::RectTransform* rect, const engine::Canvas* canvas);
  static float SafeAreaParentAdoption(engine::RectTransform* rect, const engine::Canvas* canvas);
  static float GetScreenRatioMul();
  static float GetNewScreenRatioToRootScreenOffset(float offset);

  // Lines.
  static engine::Vector3 GetClosestPointOnFiniteLine(const engine::Vector3& point, const engine::Vector3& lineStart,
                                                     const engine::Vector3& lineEnd);
  static float DistanceFromPointToFiniteLine(const engine::Vector3& point, const engine::Vector3& lineStart,
                                             const engine::Vector3& lineEnd);
  static engine::Vector3 GetClosestPointOnInfiniteLine(const engine::Vector3& point, const engine::Vector3& lineStart,
                                                       const engine::Vector3& lineEnd);

  // Full-screen quads. The first argument is ignored.
  static void DrawFullQuad(const void* any, engine::Material* material);
  static void DrawFullQuadIndex(const void* any, engine::Material* material, engine::Mesh* mesh);
  /// The quads drawn so far in the current engine.
  static const std::vector<FullQuadDraw>& DrawnFullQuads();

  // ==== end of tween, scene and screen shortcuts ====
};
