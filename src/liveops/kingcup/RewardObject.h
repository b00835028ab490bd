#pragma once
// RewardObject: one token flying into the King Cup home button. Each time it is taken from the
// pool its flight starts: flightSeconds of scaled time later it arrives (PlayAnim), which bursts
// the button's particle and returns the token to the pool.
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"

class ButtonKingCup;

class RewardObject : public engine::MonoBehaviour {
 public:
  engine::Ref<ButtonKingCup> button;
  /// Length of the flight (designer value).
  float flightSeconds = 0.5f;

  void OnEnable() override;
  void PlayAnim();

 private:
  static engine::Routine Fly(engine::Ref<RewardObject> self);
};
