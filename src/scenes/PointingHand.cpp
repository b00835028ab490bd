/*
 * Turns elapsed unscaled time into an eased offset for the picture; a period of zero or less holds
 * it at the starting point.
 */
#include "scenes/PointingHand.h"

#include <cmath>

#include "engine/time/Time.h"

namespace velorim::scenes {

engine::Vector2 PointingHand::OffsetAt(float seconds) const {
  if (period <= 0) return {0, 0};
  constexpr float kTau = 6.2831853f;
  // With a period of 0.9, k is 0 at 0 s, 1 at 0.45 s (the full offset) and 0 again at 0.9 s.
  const float k = 0.5f - 0.5f * std::cos(kTau * std::fmod(seconds, period) / period);
  return offset * k;
}

void PointingHand::OnEnable() {
  elapsed_ = 0;
  if (picture) picture->SetAnchoredPosition(OffsetAt(0));
}

void PointingHand::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime;
  // Wrapping keeps the value small, so float precision doesn't decay over a long wait.
  if (period > 0) elapsed_ = std::fmod(elapsed_, period);
  if (picture) picture->SetAnchoredPosition(OffsetAt(elapsed_));
}

}  // namespace velorim::scenes
