#pragma once
// PhysicsWorld: the per-engine registry of answering colliders, the query settings and the
// trigger contacts (engine internal; game code uses Physics and the colliders).
//
// Colliders register themselves in OnEnable and leave in OnDisable, so the registry holds exactly
// the colliders that are enabled on active objects, in the order they became so (a collider that
// leaves and comes back goes to the end). The world hooks FramePhase::Physics: every fixed step
// syncs every pose and updates the trigger contacts (contract in Collider.h).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;

class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The world of the current engine (created on first use).
  static PhysicsWorld& Get();

  void Register(Collider* c);
  void Unregister(Collider* c);
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void SyncAll();
  /// Syncs when autoSyncTransforms is on; called at the start of every query.
  void PrepareQuery() {
    if (autoSyncTransforms) SyncAll();
  }
  /// One fixed step: sync, then trigger contacts.
  void Step();

  bool queriesHitTriggers = true;
  bool autoSyncTransforms = true;

 private:
  struct Contact {
    Ref<Collider> a, b;
  };
  using Key = std::pair<uint64_t, uint64_t>;
  void UpdateContacts();

  Engine* engine_ = nullptr;
  Engine::HookId hook_ = 0;
  std::vector<Collider*> colliders_;
  std::map<Key, Contact> contacts_;
};

}  // namespace engine
