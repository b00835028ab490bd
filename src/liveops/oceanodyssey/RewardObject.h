#pragma once
// RewardObject: a Doduz Orezuva reward object that flies into the home button after a counted win
// Each time it is taken from the pool its flight starts: flightSeconds of scaled time later (the
// template's value) it arrives: PlayAnim punches the button and returns the object to the pool.
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"

namespace LiveOps::OceanOdyssey {

class ButtonOceanOdyssey;

class RewardObject : public engine::MonoBehaviour {
 public:
  engine::Ref<ButtonOceanOdyssey> button;
  float flightSeconds = 0.5f;

  void OnEnable() override;
  void PlayAnim();

 private:
  static engine::Routine Fly(engine::Ref<RewardObject> self);
};

}  // namespace LiveOps::OceanOdyssey
