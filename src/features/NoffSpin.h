#pragma once
// NoffSpin: the lucky spin's home badge (static cur, set on creation). It shows while a free spin
// is ready or the ad spin is available, pulsing meanwhile (to 1.12 times its resting scale over
// 0.72 s and back, in-out sine); its icon is the free-spin one when the meter is full, else the ad
// one. While the ad spin waits, a routine checks the 12-hour wait once a second (after the trusted
// clock is valid) and refreshes the badge when it is over.
#include <string>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class NoffSpin : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<NoffSpin> cur;

  engine::Ref<engine::GameObject> noffObject;
  engine::Ref<engine::RectTransform> noffRect;
  engine::Vector3 noffRootScale{1, 1, 1};
  engine::Tween noffTween;
  engine::Ref<engine::Image> noffIconImage;
  std::string normIconSprite = "spin_noff_free";
  std::string adsIconSprite = "spin_noff_ads";

  void Awake() override;
  void OnEnable() override { UpdateNoff(); }
  void OnDisable() override { noffTween.Kill(); }
  void OnDestroy() override { noffTween.Kill(); }

  static void UpdateNoffStatic();
  void UpdateNoff();
  /// Restarts the badge's wait for the ad spin (ends at once while the ad spin is available).
  void CheckTimeLeftTillFree();

 private:
  static engine::Routine WaitForAdsSpin(engine::Ref<NoffSpin> self);
  engine::Coroutine timeCor;
};
