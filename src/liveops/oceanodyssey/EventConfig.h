#pragma once
// EventConfig: the Doduz Orezuva screen's animation timings (an asset record). Current() is the
// config made current by SetCurrent, or a fallback with the defaults made on first use, so the
// bars always have timings.
#include <optional>

#include "engine/curve/AnimationCurve.h"

namespace LiveOps::OceanOdyssey {

class EventConfig {
 public:
  float delayAnimation = 0.5f;
  float progressBarInterval = 0.3f;
  float scaleUpDuration = 0.2f;
  float scaleUpMultiplier = 1.2f;
  float scaleDownDuration = 0.1f;
  float scaleDownMultiplier = 0.7f;
  float slideMultiplierDuration = 1.0f;
  float slideProgressBarDuration = 1.0f;
  std::optional<engine::AnimationCurve> slideMultiplierCurve;
  std::optional<engine::AnimationCurve> slideProgressBarCurve;

  static EventConfig& Current();
  /// Makes `config` current; none leaves the current one.
  static void SetCurrent(EventConfig* config);

 private:
  static inline EventConfig* cur = nullptr;
};

}  // namespace LiveOps::OceanOdyssey
