/*
 * Answers a bump with sound and a spark only, each skipped while its manager is absent; the base
 * answer is not called, so the blocker stays still.
 */
#include "board/vehicles/BusBlocker.h"

#include "framework/AudioManager.h"
#include "framework/ProjectileManager.h"

namespace Game::Scripts::Bus {

void BusBlocker::GetHit(engine::Transform* hitter, const engine::Vector3& surface) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::BusCollide);
  if (ProjectileManager::ins)
    ProjectileManager::ins->Pop(ProjectileType::HitSpark, surface,
                                hitter ? hitter->rotation() : engine::Quaternion::identity());
}

}  // namespace Game::Scripts::Bus
