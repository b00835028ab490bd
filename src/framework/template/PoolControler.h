#pragma once
// Marrowick::PoolControler: a scene component that fills the unit and particle pools when created.
// Awake: SimplePool::Preload(template, amount, root, collect) for each entry of `Pool`, in order;
// then ParticlePool::Preload(template, amount, root) and ParticlePool::Shortcut(particleType,
// template) for each entry of `Particle`, in order. Its transform is also the pools' default root.
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "framework/template/GameUnit.h"
#include "framework/template/ParticleType.h"

namespace Marrowick {

struct PoolAmount {
  engine::Ref<engine::Transform> root;
  engine::Ref<GameUnit> prefab;  // the unit template
  int amount = 0;
  bool collect = false;

  PoolAmount() = default;
  PoolAmount(engine::Transform* r, GameUnit* t, int a, bool c) : root(r), prefab(t), amount(a), collect(c) {}
};

struct ParticleAmount {
  engine::Ref<engine::Transform> root;
  ParticleType particleType = ParticleType::Flower;
  engine::Ref<engine::ParticleSystem> prefab;  // the particle-system template
  int amount = 0;
};

class PoolControler : public engine::MonoBehaviour {
 public:
  std::vector<PoolAmount> Pool;
  std::vector<ParticleAmount> Particle;

  void Awake() override;
};

}  // namespace Marrowick
