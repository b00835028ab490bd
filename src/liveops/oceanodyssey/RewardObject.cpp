/*
 * Runs the timed flight: enabling the object starts a coroutine that waits flightSeconds, after
 * which PlayAnim triggers the button's particles and hands the object back to it.
 */
#include "liveops/oceanodyssey/RewardObject.h"

#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"

namespace LiveOps::OceanOdyssey {

void RewardObject::OnEnable() { StartCoroutine(Fly(engine::Ref<RewardObject>(this))); }

engine::Routine RewardObject::Fly(engine::Ref<RewardObject> self) {
  engine::WaitForSeconds flight(self ? self->flightSeconds : 0.0f);
  co_await flight;
  if (self) self->PlayAnim();
}

void RewardObject::PlayAnim() {
  if (!button) return;
  engine::Ref<ButtonOceanOdyssey> owner = button;
  owner->PlayParticle();
  if (owner) owner->DespawnRewardObject(this);
}

}  // namespace LiveOps::OceanOdyssey
