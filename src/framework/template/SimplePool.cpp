/*
 * Reuses GameUnit objects by switching them off and queueing them instead of destroying them. The
 * static functions find the pool for a unit's poolType and pass the work to it; the pool moves
 * units between its inactive queue and, when it tracks, its active list. Templates, pools, the
 * root and the ids of re-parented units sit in one engine service that these functions share.
 */
#include "framework/template/SimplePool.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "framework/template/PoolControler.h"

namespace Marrowick {

namespace {

// memberInParent holds instance ids of units that PlaceUnder moved away from their pool's root;
// Despawn uses it to know which ones to move back.
struct SimplePoolState final : engine::EngineService {
  std::map<PoolType, engine::Ref<GameUnit>> poolTypes;
  std::set<uint64_t> memberInParent;
  engine::Ref<engine::Transform> root;
  std::map<PoolType, SimplePool::Pool> poolInstance;
};

SimplePoolState& State() { return engine::Engine::Get().Service<SimplePoolState>(); }

}  // namespace

// ---- Pool ----

SimplePool::Pool::Pool(GameUnit* templ, int initialQty, engine::Transform* parent, bool collect)
    : m_sRoot(parent), m_collect(collect), m_template(templ) {
  (void)initialQty;  // a queue has no capacity to reserve
}

// With 5 units made and 2 of them out, a tracking pool counts 5 and a non-tracking one 3.
int SimplePool::Pool::Count() const { return static_cast<int>(m_inactive.size() + (m_collect ? m_active.size() : 0)); }

GameUnit* SimplePool::Pool::Spawn() {
  GameUnit* unit = nullptr;
  // A queued unit may have been destroyed meanwhile; its reference then yields null and the loop
  // goes on to the next.
  while (!unit && !m_inactive.empty()) {
    unit = m_inactive.front().get();
    m_inactive.pop_front();
  }
  if (!unit) {
    if (!m_template) {
      engine::Debug::LogError("SimplePool: the pool's template is gone");
      return nullptr;
    }
    unit = engine::Instantiate(m_template.get(), m_sRoot.get());
    if (!unit) return nullptr;
  }
  if (m_collect) m_active.emplace_back(unit);
  unit->gameObject()->SetActive(true);
  return unit;
}

// Expects a live unit that is not queued yet. The static Despawn ensures this by turning away
// inactive units, since queueing one twice would hand it out to two callers.
void SimplePool::Pool::Despawn(GameUnit* unit) {
  unit->gameObject()->SetActive(false);
  m_inactive.emplace_back(unit);
  // erase returns how many ids it removed, so one call both tests and clears the mark. Units never
  // placed under another parent skip the re-parenting.
  if (memberInParent().erase(unit->GetInstanceID()) > 0) unit->transform()->SetParent(m_sRoot.get());
  if (m_collect) {
    auto it = std::find_if(m_active.begin(), m_active.end(), [unit](const auto& r) { return r.get() == unit; });
    if (it != m_active.end()) m_active.erase(it);
  }
}

void SimplePool::Pool::Release() {
  // The queue is moved to a local first, so the loop does not walk m_inactive while units are
  // being destroyed. A moved-from deque has no specified content, hence the clear.
  auto queued = std::move(m_inactive);
  m_inactive.clear();
  for (auto& r : queued)
    if (GameUnit* u = r.get()) engine::Object::DestroyImmediate(u->gameObject());
}

void SimplePool::Pool::Collect() {
  // Despawn removes the unit from m_active, which is what moves this loop forward. Destroyed units
  // never reach Despawn, so their entries are erased here.
  while (!m_active.empty()) {
    GameUnit* unit = m_active.front().get();
    if (!unit) {
      m_active.erase(m_active.begin());
      continue;
    }
    Despawn(unit);
  }
}

// ---- state ----

std::map<PoolType, engine::Ref<GameUnit>>& SimplePool::poolTypes() { return State().poolTypes; }
std::set<uint64_t>& SimplePool::memberInParent() { return State().memberInParent; }
std::map<PoolType, SimplePool::Pool>& SimplePool::poolInstance() { return State().poolInstance; }

engine::Transform* SimplePool::root() {
  auto& cached = State().root;
  if (!cached) {
    if (auto* controler = engine::Object::FindObjectOfType<PoolControler>())
      cached = controler->transform();
    else
      cached = engine::GameObject::Create("Pool")->transform();
  }
  return cached.get();
}

// ---- operations ----

void SimplePool::Preload(GameUnit* templ, int qty, engine::Transform* parent, bool collect) {
  if (!templ) {
    engine::Debug::LogError((parent ? parent->name() : std::string()) + " : IS EMPTY!!!");
    return;
  }
  // Indexing creates an empty reference for a new kind, so the next test covers both a kind never
  // registered and one whose template was destroyed.
  auto& registered = poolTypes()[templ->poolType];
  if (!registered) registered = templ;
  InitPool(templ, qty, parent, collect);
  if (qty < 1) return;
  // The units are all taken out before the first goes back. Despawning each one straight after its
  // spawn would reuse the same unit, so a qty of 3 on an empty pool would leave one unit queued,
  // not three.
  std::vector<engine::Ref<GameUnit>> units;
  for (int i = 0; i < qty; ++i) units.emplace_back(Spawn(templ));
  for (auto& u : units) Despawn(u.get());
}

void SimplePool::InitPool(GameUnit* templ, int qty, engine::Transform* parent, bool collect) {
  // An existing pool keeps its own template, parent and collect setting; the new arguments are
  // then ignored.
  if (!templ || IsHasPool(templ)) return;
  poolInstance().emplace(templ->poolType, Pool(templ, qty, parent, collect));
}

bool SimplePool::IsHasPool(const GameUnit* obj) { return obj && poolInstance().count(obj->poolType) > 0; }

// The pointer refers into a std::map, so adding other pools does not invalidate it.
SimplePool::Pool* SimplePool::GetPool(const GameUnit* obj) {
  if (!obj) return nullptr;
  auto it = poolInstance().find(obj->poolType);
  return it == poolInstance().end() ? nullptr : &it->second;
}

void SimplePool::LoadPoolResources() {
  const std::filesystem::path folder = engine::Resources::Root() / "Pool";
  // The error_code overload reports a file system error through ec instead of throwing, so a
  // missing folder just ends the load.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  for (const std::string& name : engine::Resources::List("Pool")) {
    auto j = engine::Resources::ReadJson(name);
    // The object test must come before the key lookup, because nlohmann::json throws when an array
    // or a string is indexed by key.
    if (!j || !j->is_object() || !(*j)["template"].is_string()) {
      engine::Debug::LogErrorFormat("SimplePool: {} names no template", name);
      continue;
    }
    if (GameUnit* unit = engine::Templates::Prefab<GameUnit>((*j)["template"].get<std::string>()))
      poolTypes()[unit->poolType] = unit;
  }
}

GameUnit* SimplePool::GetPrefabByType(PoolType poolType) {
  auto it = poolTypes().find(poolType);
  if (it == poolTypes().end() || !it->second) LoadPoolResources();
  // Loading may have added or replaced the entry, so the kind is looked up again.
  it = poolTypes().find(poolType);
  return it == poolTypes().end() ? nullptr : it->second.get();
}

std::vector<GameUnit*> SimplePool::GetAllUnitIsActive(const GameUnit* obj) {
  return obj ? GetAllUnitIsActive(obj->poolType) : std::vector<GameUnit*>{};
}

std::vector<GameUnit*> SimplePool::GetAllUnitIsActive(PoolType poolType) {
  std::vector<GameUnit*> out;
  auto it = poolInstance().find(poolType);
  // A kind without a pool and a pool that does not track both give an empty list.
  if (it == poolInstance().end() || !it->second.Active()) return out;
  for (const auto& r : *it->second.Active())
    if (GameUnit* u = r.get()) out.push_back(u);
  return out;
}

GameUnit* SimplePool::Spawn(GameUnit* obj) {
  if (!obj) return nullptr;
  if (!IsHasPool(obj)) {
    engine::GameObject* holder = engine::GameObject::Create(obj->name(), root());
    // Preload creates the pool before it calls Spawn itself, so that inner call finds the pool and
    // does not come back here. The unit it queues is the one handed out below.
    Preload(obj, 1, holder->transform(), true);
  }
  Pool* pool = GetPool(obj);
  return pool ? pool->Spawn() : nullptr;
}

GameUnit* SimplePool::Spawn(GameUnit* obj, const engine::Vector3& pos, const engine::Quaternion& rot) {
  GameUnit* unit = Spawn(obj);
  if (unit) unit->transform()->SetPositionAndRotation(pos, rot);
  return unit;
}

void SimplePool::PlaceUnder(GameUnit* unit, const engine::Vector3& localPoint, const engine::Quaternion& localRot,
                            engine::Transform* parent) {
  engine::Transform* t = unit->transform();
  // Passing false skips keeping the world placement; the local position, rotation and unit scale
  // are set right after.
  t->SetParent(parent, false);
  t->SetLocalPositionAndRotation(localPoint, localRot);
  t->SetLocalScale({1, 1, 1});
  memberInParent().insert(unit->GetInstanceID());
}

void SimplePool::Despawn(GameUnit* obj) {
  // A null, destroyed or already inactive unit is ignored, so calling this twice for one unit
  // queues it once.
  if (!obj || !obj->IsAlive() || !obj->gameObject()->activeSelf()) return;
  Pool* pool = GetPool(obj);
  if (!pool) {
    engine::Object::Destroy(obj->gameObject());
    return;
  }
  pool->Despawn(obj);
}

void SimplePool::Release(const GameUnit* obj) {
  if (Pool* pool = GetPool(obj)) pool->Release();
}

void SimplePool::Release(PoolType poolType) {
  auto it = poolInstance().find(poolType);
  if (it != poolInstance().end()) it->second.Release();
}

void SimplePool::ReleaseAll() {
  for (auto& [type, pool] : poolInstance()) pool.Release();
}

void SimplePool::Collect(const GameUnit* obj) {
  if (Pool* pool = GetPool(obj)) pool->Collect();
}

void SimplePool::Collect(PoolType poolType) {
  auto it = poolInstance().find(poolType);
  if (it != poolInstance().end()) it->second.Collect();
}

void SimplePool::CollectAll() {
  // A non-tracking pool has an empty active list and would have nothing to return.
  for (auto& [type, pool] : poolInstance())
    if (pool.IsCollect()) pool.Collect();
}

}  // namespace Marrowick
