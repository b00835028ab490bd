#pragma once
// PointingHand: the tutorial hand's tap gesture. While its object is active, its `picture` (a
// child rect drawn as the hand) moves from the point the object stands on towards `offset` and
// back, once every `period` seconds of unscaled time (eased in and out), so the hand keeps
// tapping where the tutorial screens place it. The object's own rect is never moved; each
// activation starts the gesture at the point.
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace velorim::scenes {

class PointingHand : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> picture;
  engine::Vector2 offset{20, -28};
  float period = 0.9f;

  void OnEnable() override;
  void Update() override;
  /// Where the picture stands `seconds` into the gesture.
  engine::Vector2 OffsetAt(float seconds) const;

 private:
  float elapsed_ = 0;
};

}  // namespace velorim::scenes
