#pragma once
// Kinds of pooled hit effects; index into ProjectileSO::projectiles and ProjectileManager::grandPool.
enum class ProjectileType : int {
  HitSpark = 0,
  DoneExplode = 1,
  LittleSpark = 2,
};

/// Number of ProjectileType names.
inline constexpr int kProjectileTypeCount = 3;
