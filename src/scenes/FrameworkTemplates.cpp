// Templates of the framework: the hit effects popped by the vehicles.
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "framework/ProjectileVariation.h"
#include "scenes/Scenes.h"

namespace velorim::scenes {
namespace {

// Builds a projectile template on an empty root: a particle system first, then the
// ProjectileVariation that carries the settings. The builder copies `type` and `lifeTime`, so it
// stays valid after this call has returned, whenever the template is built.
void Effect(const char* name, ProjectileType type, float lifeTime) {
  engine::Templates::Register(name, [type, lifeTime](engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>();
    auto* v = root.AddComponent<ProjectileVariation>();
    v->projectileType = type;
    v->isAutoPush = true;
    v->lifeTime = lifeTime;
  });
}

}  // namespace

void RegisterFrameworkTemplates() {
  Effect("VFX_HitSpark", ProjectileType::HitSpark, 0.6f);
  Effect("VFX_DoneExplode", ProjectileType::DoneExplode, 1.2f);
  Effect("VFX_LittleSpark", ProjectileType::LittleSpark, 0.5f);
}

}  // namespace velorim::scenes
