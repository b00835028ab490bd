#pragma once
// Marrowick::SimplePool: a pool of GameUnit instances per PoolType (per engine, never reset).
//
// Contract:
// - Pools are keyed by kind, not by template: every template of a kind shares the pool made for
//   the first one, and its units are copies of that first template.
// - Preload(template, qty, parent, collect): registers the template for its kind (first wins), makes
//   the pool if missing, then spawns qty units and returns them, so at least qty wait in the queue
//   when none is out. An empty template logs "<parent name> : IS EMPTY!!!" and does nothing.
// - Spawn(obj): a kind without a pool gets a holder object named like `obj` under the root and a
//   tracking pool of one unit. Units come from the front of the queue (destroyed ones skipped), else
//   a new copy under the pool's root; a tracking pool lists it in Active(); it is returned active.
// - Despawn(unit): an inactive unit is ignored; a unit whose kind has no pool is destroyed; else it
//   is deactivated and queued, moved back under the pool's root when it was spawned under a given
//   parent, and dropped from Active().
// - Release destroys the queued units at once (spawned ones stay out); Collect returns every tracked
//   unit, first spawned first; CollectAll only touches tracking pools.
// - GetPrefabByType(kind): the registered template, or, when missing or destroyed, the templates of
//   the pool resources folder are (re)registered first. The pool resources folder is the asset
//   folder "Pool": each "Pool/*.json" holds {"template": "<name registered with engine::Templates>"}
//   whose root carries a GameUnit; each is registered under its own kind. No template: no unit.
// - The root (default parent of holders) is the transform of the first active PoolControler in the
//   loaded scenes, else a new object "Pool"; it is looked up again once destroyed.
// - Typed forms return the unit as T; a unit that is not a T is returned to its pool and nullptr
//   comes back. The form taking a 2-D position places the unit at that x and y in world space,
//   keeping its depth (z).
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Core.h"
#include "framework/template/GameUnit.h"

namespace Marrowick {

class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  class Pool {
   public:
    Pool(GameUnit* templ, int initialQty, engine::Transform* parent, bool collect);
    bool IsCollect() const { return m_collect; }
    /// Tracked spawned units in spawn order; nullptr for a pool that does not track.
    const std::vector<engine::Ref<GameUnit>>* Active() const { return m_collect ? &m_active : nullptr; }
    /// Queued units plus tracked spawned ones.
    int Count() const;
    engine::Transform* Root() const { return m_sRoot.get(); }

    GameUnit* Spawn();
    void Despawn(GameUnit* unit);
    void Release();
    void Collect();

   private:
    engine::Ref<engine::Transform> m_sRoot;
    bool m_collect = false;
    std::deque<engine::Ref<GameUnit>> m_inactive;
    std::vector<engine::Ref<GameUnit>> m_active;
    engine::Ref<GameUnit> m_template;
  };

  static void Preload(GameUnit* templ, int qty = 1, engine::Transform* parent = nullptr, bool collect = false);
  static void InitPool(GameUnit* templ = nullptr, int qty = DEFAULT_POOL_SIZE, engine::Transform* parent = nullptr,
                       bool collect = false);
  static bool IsHasPool(const GameUnit* obj);
  static Pool* GetPool(const GameUnit* obj);
  static GameUnit* GetPrefabByType(PoolType poolType);
  static std::vector<GameUnit*> GetAllUnitIsActive(const GameUnit* obj);
  static std::vector<GameUnit*> GetAllUnitIsActive(PoolType poolType);

  static GameUnit* Spawn(GameUnit* obj);
  static GameUnit* Spawn(GameUnit* obj, const engine::Vector3& pos, const engine::Quaternion& rot);

  template <class T>
  static T* Spawn(GameUnit* obj) {
    return As<T>(Spawn(obj));
  }
  template <class T>
  static T* Spawn(GameUnit* obj, const engine::Vector3& pos, const engine::Quaternion& rot) {
    return As<T>(Spawn(obj, pos, rot));
  }
  template <class T>
  static T* Spawn(PoolType poolType, const engine::Vector3& pos, const engine::Quaternion& rot) {
    return Spawn<T>(GetPrefabByType(poolType), pos, rot);
  }
  template <class T>
  static T* Spawn(GameUnit* obj, const engine::Vector3& localPoint, const engine::Quaternion& localRot,
                  engine::Transform* parent) {
    T* unit = Spawn<T>(obj);
    if (unit) PlaceUnder(unit, localPoint, localRot, parent);
    return unit;
  }
  template <class T>
  static T* Spawn(GameUnit* obj, engine::Transform* parent) {
    if (!obj) return nullptr;
    return Spawn<T>(obj, obj->transform()->localPosition(), obj->transform()->localRotation(), parent);
  }
  template <class T>
  static T* Spawn(PoolType poolType, const engine::Vector3& localPoint, const engine::Quaternion& localRot,
                  engine::Transform* parent) {
    return Spawn<T>(GetPrefabByType(poolType), localPoint, localRot, parent);
  }
  template <class T>
  static T* Spawn(PoolType poolType, engine::Transform* parent) {
    return Spawn<T>(GetPrefabByType(poolType), parent);
  }
  template <class T>
  static T* Spawn(PoolType poolType, const engine::Vector2& position) {
    T* unit = Spawn<T>(GetPrefabByType(poolType));
    if (unit) {
      engine::Vector3 p = unit->transform()->position();
      unit->transform()->SetPosition({position.x, position.y, p.z});
    }
    return unit;
  }

  static void Despawn(GameUnit* obj);
  static void Release(const GameUnit* obj);
  static void Release(PoolType poolType);
  static void ReleaseAll();
  static void Collect(const GameUnit* obj);
  static void Collect(PoolType poolType);
  static void CollectAll();

  // The pool's state (per engine).
  static std::map<PoolType, engine::Ref<GameUnit>>& poolTypes();
  static std::set<uint64_t>& memberInParent();
  static std::map<PoolType, Pool>& poolInstance();
  static engine::Transform* root();

 private:
  template <class T>
  static T* As(GameUnit* unit) {
    if (!unit) return nullptr;
    if (T* t = dynamic_cast<T*>(unit)) return t;
    Despawn(unit);
    return nullptr;
  }
  static void PlaceUnder(GameUnit* unit, const engine::Vector3& localPoint, const engine::Quaternion& localRot,
                         engine::Transform* parent);
  static void LoadPoolResources();
};

}  // namespace Marrowick
