/*
 * Fills the pools on waking, so a particle played later by its type finds its preloaded pool
 * instead of having one built on demand.
 */
#include "framework/template/PoolControler.h"

#include "framework/template/ParticlePool.h"
#include "framework/template/SimplePool.h"

namespace Marrowick {

void PoolControler::Awake() {
  for (const PoolAmount& p : Pool) SimplePool::Preload(p.prefab.get(), p.amount, p.root.get(), p.collect);
  for (const ParticleAmount& p : Particle) {
    ParticlePool::Preload(p.prefab.get(), p.amount, p.root.get());
    ParticlePool::Shortcut(p.particleType, p.prefab.get());
  }
}

}  // namespace Marrowick
