/*
 * Recycles hit effects through one stack per type. Pop reuses a free effect or copies the template
 * from ProjectileSO, and Push puts it back, called either by game code or by the effect's own
 * timer.
 */
#include "framework/ProjectileManager.h"

#include <algorithm>

#include "framework/ProjectileSO.h"
#include "framework/ProjectileVariation.h"

namespace {
// The sign is tested before the cast, since -1 would turn into a huge unsigned index. With a count
// of 3, types 0 to 2 pass.
bool InRange(ProjectileType type, size_t count) {
  return static_cast<int>(type) >= 0 && static_cast<size_t>(type) < count;
}
}  // namespace

ProjectileVariation* ProjectileManager::Pop(ProjectileType type, const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
  if (!InRange(type, grandPool.size())) {
    engine::Debug::LogErrorFormat("ProjectileManager: unknown projectile type {}", static_cast<int>(type));
    return nullptr;
  }
  auto& stack = grandPool[static_cast<size_t>(type)];
  ProjectileVariation* effect = nullptr;
  while (!effect && !stack.empty()) {
    effect = stack.back().get();
    stack.pop_back();
  }
  if (effect) {
    // Placed while still inactive, so the effect is already at its new pose when activation runs
    // its OnEnable.
    effect->transform()->SetPositionAndRotation(position, rotation);
  } else {
    ProjectileSO* table = ProjectileSO::ins.get();
    ProjectileVariation* templ = table ? table->GetTemplate(type) : nullptr;
    if (!templ) {
      if (!table) engine::Debug::LogError("ProjectileManager: the effect table is not loaded");
      return nullptr;
    }
    effect = engine::Instantiate(templ, position, rotation, nullptr);
    if (!effect) return nullptr;
  }
  effect->gameObject()->SetActive(true);
  return effect;
}

void ProjectileManager::Push(ProjectileVariation* effect) {
  if (!effect || !effect->IsAlive()) return;
  if (!InRange(effect->projectileType, grandPool.size())) return;
  auto& stack = grandPool[static_cast<size_t>(effect->projectileType)];
  // An effect stacked twice would be handed to two callers at once, so a repeated push adds
  // nothing.
  if (std::none_of(stack.begin(), stack.end(), [effect](const auto& r) { return r.get() == effect; }))
    stack.emplace_back(effect);
  // Deactivating runs the effect's OnDisable, which cancels a timed return still pending from this
  // use.
  effect->gameObject()->SetActive(false);
  if (effect->IsScaleChanged) {
    effect->transform()->SetLocalScale(effect->RootScale);
    effect->IsScaleChanged = false;
  }
}
