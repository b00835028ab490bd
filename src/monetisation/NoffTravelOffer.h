#pragma once
// NoffTravelOffer: the travel offer's home badge (static cur). Shown exactly while a prize is
// claimable (so also before the pack is bought), pulsing between its resting scale and 1.12 times
// it (0.72 s each way, in-out sine). Enabled: updated at once and then once a second until the
// window closes or every prize is claimed; then the home screen re-checks its travel button.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class NoffTravelOffer : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<NoffTravelOffer> cur;

  engine::Ref<engine::GameObject> noffObject;
  engine::Ref<engine::RectTransform> noffRect;
  engine::Tween noffTween;
  engine::Vector3 noffRootScale{1, 1, 1};

  void Awake() override { cur = this; }
  void OnEnable() override;
  void OnDisable() override { noffTween.Kill(); }

  /// Refreshes the badge when it exists.
  static void UpdateNoffStatic();
  void UpdateNoff();

 private:
  static engine::Routine Watch(engine::Ref<NoffTravelOffer> self);
};
