/*
 * Runs one flight per OnEnable, and the static routine's Ref lets it end quietly if the token is
 * destroyed.
 */
#include "liveops/kingcup/RewardObject.h"

#include "liveops/kingcup/ButtonKingCup.h"

void RewardObject::OnEnable() { StartCoroutine(Fly(engine::Ref<RewardObject>(this))); }

engine::Routine RewardObject::Fly(engine::Ref<RewardObject> self) {
  engine::WaitForSeconds flight(self ? self->flightSeconds : 0.0f);
  co_await flight;
  if (self) self->PlayAnim();
}

void RewardObject::PlayAnim() {
  if (!button) return;
  engine::Ref<ButtonKingCup> owner = button;
  owner->PlayParticle();
  // Tested again in case the burst destroyed the button.
  if (owner) owner->DespawnRewardObject(this);
}
