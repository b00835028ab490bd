#pragma once
// NoffDailyLogin: the daily login's home badge (static cur, set on creation). It shows, pulsing
// (to 1.12 times its resting scale over 0.72 s and back, in-out sine), while today's gift is
// unclaimed; while enabled it checks the day once a second (after the trusted clock is valid).
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class NoffDailyLogin : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<NoffDailyLogin> cur;

  engine::Ref<engine::GameObject> noffObject;
  engine::Ref<engine::RectTransform> noffRect;
  engine::Vector3 noffRootScale{1, 1, 1};
  engine::Tween noffTween;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { noffTween.Kill(); }
  void OnDestroy() override { noffTween.Kill(); }
  static void UpdateNoffStatic();
  void UpdateNoff();

 private:
  static engine::Routine DayRoutine(engine::Ref<NoffDailyLogin> self);
  engine::Coroutine dayCor_;
};
