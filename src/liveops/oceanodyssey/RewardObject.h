#pragma once
// RewardObject: a Doduz Orezuva reward object that flies into the home button after a counted win
// (its flight is its template's animation). PlayAnim, the event at the flight's end, punches the
// button and returns the object to the button's pool.
#include "engine/core/Core.h"

namespace LiveOps::OceanOdyssey {

class ButtonOceanOdyssey;

class RewardObject : public engine::MonoBehaviour {
 public:
  engine::Ref<ButtonOceanOdyssey> button;
  void PlayAnim();
};

}  // namespace LiveOps::OceanOdyssey
