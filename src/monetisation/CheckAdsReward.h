#pragma once
// CheckAdsReward: greys out a rewarded button while no advertisement is ready. Every 0.5 s of
// game time while enabled it samples readiness (network and a ready rewarded advertisement, or
// marketing mode) and applies the state it sampled the tick before, so the button follows the
// advertisement with one tick of delay and starts greyed out.
// - Available: the canvas group is interactable (alpha 1); the icon takes its native size, stops
//   spinning and returns to no rotation; the button image takes imgOn when btnImg is set.
// - Unavailable: not interactable (alpha stays 1); the icon spins about the viewer's axis to -360
//   degrees in 2 s, linear, restarting without end.
// A missing icon only waits. Remove() undoes everything and removes the group and the component.
#include <string>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class CheckAdsReward : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> imgIconAds;
  engine::Ref<engine::Image> btnImg;
  std::string imgOn;
  float alphaDisable = 0.8f;
  bool isLoadNeeded = false;
  bool isAds = false;
  bool isAdsOld = false;

  void OnEnable() override;
  void OnDisable() override;
  void Remove();

 private:
  static engine::Routine CheckRoutine(engine::Ref<CheckAdsReward> self);
  void SetAvailable();
  void SetUnavailable();
  void StopSpin();
  static bool RewardedReady();
  engine::Coroutine routine_;
  engine::Tween spin_;
};
