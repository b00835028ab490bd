#pragma once
// ProjectileManager: the pool of short-lived hit effects, one stack of free effects per
// ProjectileType. `ins` is the last one created.
//
// Contract:
// - Pop(type, position, rotation): the top live effect of that type's stack, or a new copy of
//   ProjectileSO::ins's template (a root object, kept across loads by the effect itself), placed at
//   the world pose and activated. nullptr (logged) for a type without a template.
// - Push(effect): onto its type's stack unless already there; deactivated; a scale changed with
//   SetScale goes back to the recorded RootScale. Destroyed effects on a stack are skipped.
#include <vector>

#include "engine/core/Core.h"
#include "framework/ProjectileType.h"

class ProjectileVariation;

class ProjectileManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ProjectileManager> ins;

  std::vector<std::vector<engine::Ref<ProjectileVariation>>> grandPool;

  ProjectileManager() : grandPool(kProjectileTypeCount) {}
  ProjectileManager(const ProjectileManager& o) : MonoBehaviour(o), grandPool(kProjectileTypeCount) {}

  ProjectileVariation* Pop(ProjectileType type, const engine::Vector3& position, const engine::Quaternion& rotation);
  void Push(ProjectileVariation* effect);

  void Awake() override { ins = this; }
};
