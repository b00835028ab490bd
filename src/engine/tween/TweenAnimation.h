#pragma once
// TweenAnimation: a tween set up by a designer on a scene object (kind, end value, duration, ease,
// delay, loops) and started or stopped by the object's components.
//
// Contract:
// - Kinds: Move / LocalMove (endValueV3, world or local position), Scale (endValueV3), Rotate /
//   LocalRotate (endValueV3 as Euler degrees, the shortest way), Fade (endValueFloat: the alpha of
//   the object's CanvasGroup, else of its Image). `target` is the transform tweened (the component's
//   own when empty); with isRelative the end value is added to the start value.
// - Play(): while the tween runs (or waits out its delay) nothing happens; otherwise the target is
//   put back to the value it had at the first Play and the tween starts from there, so a tween
//   stopped half-way and played again runs whole. loops as the tween library counts them (-1:
//   endless), with loopType; unscaled time with ignoreTimeScale.
// - Kill(): stops the tween where it is, without completion; nothing when none runs.
// - The tween's target is the tweened transform (kill-by-target; destroying it ends the tween
//   without callbacks). A Fade without a CanvasGroup or Image is logged and does nothing.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public MonoBehaviour {
 public:
  enum class Kind { Move, LocalMove, Scale, Rotate, LocalRotate, Fade };

  Kind animationType = Kind::Move;
  Ref<Transform> target;
  Vector3 endValueV3{0, 0, 0};
  float endValueFloat = 0.0f;
  float duration = 1.0f;
  Ease easeType = Ease::OutQuad;
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;
  bool ignoreTimeScale = false;

  void Play();
  void Kill();
  bool IsPlaying() const { return tween_.IsActive(); }
  /// Times Play started a tween.
  int playCount() const { return playCount_; }

 private:
  Transform* Target();
  void SaveStart(Transform* t);
  void RestoreStart(Transform* t);
  Tween tween_;
  bool started_ = false;
  Vector3 startV3_{0, 0, 0};
  Quaternion startRotation_ = Quaternion::identity();
  float startFloat_ = 0.0f;
  int playCount_ = 0;
};

}  // namespace engine
