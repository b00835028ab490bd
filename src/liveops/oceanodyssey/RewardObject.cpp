#include "liveops/oceanodyssey/RewardObject.h"

#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"

namespace LiveOps::OceanOdyssey {

void RewardObject::PlayAnim() {
  if (!button) return;
  button->PlayParticle();
  button->DespawnRewardObject(this);
}

}  // namespace LiveOps::OceanOdyssey
