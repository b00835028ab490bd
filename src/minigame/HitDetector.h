#pragma once
// HitDetector: the collision sensor on a mini-game vehicle's trigger volume. While armed
// (isTriggerHit, only while its vehicle drives to the loading spot) the start of a contact with a
// collider registered to another vehicle runs its vehicle's OnHitSomeThing.
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "minigame/MiniBus.h"

class HitDetector : public engine::MonoBehaviour, public engine::ITriggerHandler {
 public:
  engine::Ref<MiniBus> miniBus;
  engine::Ref<engine::Collider> hitCollider;
  bool isTriggerHit = false;

  void EnableHit(bool on) { isTriggerHit = on; }
  void OnTriggerEnter(engine::Collider* other) override;
};
