#pragma once
// Marrowick::ParticlePool: a pool of particle-system instances per template, with named shortcuts
// (per engine, never reset).
//
// Contract:
// - Init / Preload(template, qty, parent): makes the template's pool of qty stopped (and cleared)
//   instances under `parent`; an empty template or a live pool does nothing. A pool whose holder
//   object was destroyed (with the scene that held it) is stale and is made again.
// - Play(template, pos | parent): a template without a pool (or with a stale one) gets a holder
//   "VFX_<template name>" under the particle root and a pool of 10. The pick advances `index` by one,
//   wrapping to 0 at the end of the list, so the first play of a fresh pool uses position 1. A busy
//   instance is never interrupted: a new stopped instance is inserted at the pick (the busy one moves
//   up one place) and used; a destroyed one is replaced in place; an empty list gets a new one. The
//   instance is placed (at `pos`, or at `parent`'s world position and then parented under it, world
//   position kept) and played.
// - Play by ParticleType plays the registered shortcut; an unregistered one plays nothing.
//   Shortcut registers a template under a key; a later registration replaces the earlier one.
// - Release(template): destroys every instance of its pool at once and forgets the pool. A template
//   without a pool is left alone (logged): the shared template is never destroyed.
// - The particle root is the transform of the first active PoolControler in the loaded scenes, else a
//   new object "ParticlePool"; it is looked up again once destroyed.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "framework/template/ParticleType.h"

namespace Marrowick {

class ParticlePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  class Pool {
   public:
    Pool(engine::ParticleSystem* templ, int initialQty, engine::Transform* parent);
    int Count() const { return static_cast<int>(inactive.size()); }
    /// The next instance to play (see the pick above).
    engine::ParticleSystem* Pick();
    /// True when the holder given at creation has been destroyed.
    bool IsStale() const { return hadRoot_ && !m_sRoot; }
    void DestroyAll();

    engine::Ref<engine::Transform> m_sRoot;
    std::vector<engine::Ref<engine::ParticleSystem>> inactive;  // every instance, busy or not
    engine::Ref<engine::ParticleSystem> templ;
    int index = 0;

   private:
    engine::ParticleSystem* NewInstance();
    bool hadRoot_ = false;
  };

  static void Init(engine::ParticleSystem* templ = nullptr, int qty = DEFAULT_POOL_SIZE,
                   engine::Transform* parent = nullptr);
  static void Preload(engine::ParticleSystem* templ, int qty = 1, engine::Transform* parent = nullptr);
  static void Play(engine::ParticleSystem* templ, const engine::Vector3& pos);
  static void Play(engine::ParticleSystem* templ, engine::Transform* parent);
  static void Play(ParticleType particleType, const engine::Vector3& pos);
  static void Play(ParticleType particleType, engine::Transform* parent);
  static void Shortcut(ParticleType particleType, engine::ParticleSystem* particleSystem);
  static void Release(engine::ParticleSystem* templ);

  // The pool's state (per engine).
  static std::map<ParticleType, engine::Ref<engine::ParticleSystem>>& shortcuts();
  static std::map<uint64_t, Pool>& pools();
  static engine::Transform* root();
  static Pool* GetPool(const engine::ParticleSystem* templ);

 private:
  static engine::ParticleSystem* Next(engine::ParticleSystem* templ);
};

}  // namespace Marrowick
