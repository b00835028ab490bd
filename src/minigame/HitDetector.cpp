/*
 * Drops contacts while disarmed, from unregistered colliders or from its own vehicle, before
 * reporting a hit.
 */
#include "minigame/HitDetector.h"

#include "minigame/MiniBus.h"

void HitDetector::OnTriggerEnter(engine::Collider* other) {
  if (!isTriggerHit || !miniBus) return;
  MiniBus* target = MiniBus::GetBusFromCol(other);
  if (!target || target == miniBus.get()) return;
  miniBus->OnHitSomeThing(target);
}
