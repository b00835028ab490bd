#pragma once
// ProjectileSO: the effect table, one template per ProjectileType, in enumeration order.
//
// Asset file: {"projectiles": ["<template name>", ...]}: names of templates registered with
// engine::Templates (src/scenes/). A name resolves to its prefab on first use, so the table may load
// before the templates are registered; an empty name leaves that type without a template.
// OnLoaded stores the asset in `ins`.
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "framework/ProjectileType.h"

class ProjectileVariation;

class ProjectileSO : public engine::ScriptableObject {
 public:
  static inline engine::Ref<ProjectileSO> ins;

  /// Templates by ProjectileType; an empty slot is resolved from templateNames on first use.
  std::vector<engine::Ref<ProjectileVariation>> projectiles;
  std::vector<std::string> templateNames;

  /// The template of `type`, or nullptr (logged) when the table has none.
  ProjectileVariation* GetTemplate(ProjectileType type);

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { ins = this; }
};
