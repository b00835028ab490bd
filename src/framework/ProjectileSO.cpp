/*
 * Resolves effect templates lazily: FromJson stores only names, and GetTemplate turns a name into
 * a prefab when first asked and caches it by type.
 */
#include "framework/ProjectileSO.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "framework/ProjectileVariation.h"

ProjectileVariation* ProjectileSO::GetTemplate(ProjectileType type) {
  const auto index = static_cast<size_t>(type);
  // Either list may be the longer one, as templates can be set directly or by name.
  if (static_cast<int>(type) < 0 || index >= std::max(projectiles.size(), templateNames.size())) {
    engine::Debug::LogErrorFormat("ProjectileSO: no template for projectile type {}", static_cast<int>(type));
    return nullptr;
  }
  // With no slots yet and three names, type 2 grows the list to three and resolves only the last
  // slot.
  if (projectiles.size() <= index) projectiles.resize(index + 1);
  if (!projectiles[index] && index < templateNames.size() && !templateNames[index].empty())
    projectiles[index] = engine::Templates::Prefab<ProjectileVariation>(templateNames[index]);
  if (!projectiles[index]) {
    engine::Debug::LogErrorFormat("ProjectileSO: no template for projectile type {}", static_cast<int>(type));
    return nullptr;
  }
  return projectiles[index].get();
}

bool ProjectileSO::FromJson(const nlohmann::json& j) {
  templateNames = j.value("projectiles", std::vector<std::string>{});
  projectiles.assign(templateNames.size(), nullptr);
  return true;
}
