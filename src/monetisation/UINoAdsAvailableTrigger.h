#pragma once
// UINoAdsAvailableTrigger: on a rewarded button; its click shows the no-advertisement notice above
// the button (CanvasNoAdsAvailableNoff::Noff, which does nothing while an advertisement is ready).
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/CanvasNoAdsAvailableNoff.h"

class UINoAdsAvailableTrigger : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> buttonRectTransform;

  void Awake() override {
    if (!buttonRectTransform) buttonRectTransform = gameObject()->GetComponent<engine::RectTransform>();
  }
  void OnAdsButtonClicked() { CanvasNoAdsAvailableNoff::Noff(buttonRectTransform.get()); }
};
