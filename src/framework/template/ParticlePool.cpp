/*
 * Reuses particle-system instances so that a play seldom has to create one. Play by type turns its
 * key into a template; Play by template goes through Next, which finds or builds the pool, and
 * Pool::Pick, which chooses the instance. Nothing is handed back after a play: instances stay in
 * `inactive` while busy, and isPlaying tells whether one can be used again. Pools are keyed by the
 * template's instance ID and live with the shortcuts and the root in one engine service.
 */
#include "framework/template/ParticlePool.h"

#include <algorithm>

#include "framework/template/PoolControler.h"

namespace Marrowick {

namespace {

constexpr int kOnDemandPoolSize = 10;

struct ParticlePoolState final : engine::EngineService {
  engine::Ref<engine::Transform> root;
  std::map<ParticleType, engine::Ref<engine::ParticleSystem>> shortcuts;
  std::map<uint64_t, ParticlePool::Pool> pools;
};

ParticlePoolState& State() { return engine::Engine::Get().Service<ParticlePoolState>(); }

void StopAndClear(engine::ParticleSystem* ps) {
  ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace

// ---- Pool ----

ParticlePool::Pool::Pool(engine::ParticleSystem* t, int initialQty, engine::Transform* parent)
    : m_sRoot(parent), templ(t), hadRoot_(parent != nullptr) {
  // A negative quantity is raised to 0 first, because cast to size_t it would ask for a huge
  // reserve.
  inactive.reserve(static_cast<size_t>(std::max(initialQty, 0)));
  for (int i = 0; i < initialQty; ++i)
    if (engine::ParticleSystem* ps = NewInstance()) inactive.emplace_back(ps);
}

engine::ParticleSystem* ParticlePool::Pool::NewInstance() {
  if (!templ) {
    engine::Debug::LogError("ParticlePool: the pool's template is gone");
    return nullptr;
  }
  engine::ParticleSystem* ps = engine::Instantiate(templ.get(), m_sRoot.get());
  if (ps) StopAndClear(ps);
  return ps;
}

// A fresh pool of 3 is picked at positions 1, 2, 0. If the instance at 1 is busy, a new one takes
// its place and the busy one moves to 2, where the next pick meets it again; if it is still
// playing then, the list grows once more.
engine::ParticleSystem* ParticlePool::Pool::Pick() {
  if (inactive.empty()) {
    index = 0;
    engine::ParticleSystem* ps = NewInstance();
    if (ps) inactive.emplace_back(ps);
    return ps;
  }
  index = index + 1 < static_cast<int>(inactive.size()) ? index + 1 : 0;
  auto slot = inactive.begin() + index;
  engine::ParticleSystem* current = slot->get();
  if (current && !current->isPlaying()) return current;
  engine::ParticleSystem* fresh = NewInstance();
  // With the template gone the list stays unchanged, though `index` has already advanced.
  if (!fresh) return nullptr;
  // Inserting can reallocate the list and invalidate `slot`, so the result is returned from
  // `fresh` and not read back through it.
  if (current)
    inactive.insert(slot, fresh);  // the busy instance moves one place up
  else
    *slot = fresh;  // destroyed: replaced in place
  return fresh;
}

void ParticlePool::Pool::DestroyAll() {
  // The list is emptied before the first object is destroyed, so the pool holds no reference to an
  // object being torn down.
  auto all = std::move(inactive);
  inactive.clear();
  for (auto& r : all)
    if (engine::ParticleSystem* ps = r.get()) engine::Object::DestroyImmediate(ps->gameObject());
}

// ---- state ----

std::map<ParticleType, engine::Ref<engine::ParticleSystem>>& ParticlePool::shortcuts() { return State().shortcuts; }
std::map<uint64_t, ParticlePool::Pool>& ParticlePool::pools() { return State().pools; }

engine::Transform* ParticlePool::root() {
  auto& cached = State().root;
  if (!cached) {
    if (auto* controler = engine::Object::FindObjectOfType<PoolControler>())
      cached = controler->transform();
    else
      cached = engine::GameObject::Create("ParticlePool")->transform();
  }
  return cached.get();
}

// A stale pool is returned too, so callers must test IsStale. The pointer survives inserts of
// other templates, as std::map does not move its entries, but not the erase of its own.
ParticlePool::Pool* ParticlePool::GetPool(const engine::ParticleSystem* templ) {
  if (!templ) return nullptr;
  auto it = pools().find(templ->GetInstanceID());
  return it == pools().end() ? nullptr : &it->second;
}

// ---- operations ----

void ParticlePool::Init(engine::ParticleSystem* templ, int qty, engine::Transform* parent) {
  if (!templ || !templ->IsAlive()) return;
  // A live pool keeps its size whatever `qty` says: asking for 20 over a pool of 3 leaves 3. A
  // pool made without a parent never counts as stale.
  if (Pool* existing = GetPool(templ); existing && !existing->IsStale()) return;
  pools().insert_or_assign(templ->GetInstanceID(), Pool(templ, qty, parent));
}

void ParticlePool::Preload(engine::ParticleSystem* templ, int qty, engine::Transform* parent) {
  Init(templ, qty, parent);
}

engine::ParticleSystem* ParticlePool::Next(engine::ParticleSystem* templ) {
  if (!templ || !templ->IsAlive()) return nullptr;
  Pool* pool = GetPool(templ);
  if (!pool || pool->IsStale()) {
    engine::GameObject* holder = engine::GameObject::Create("VFX_" + templ->name(), root());
    // insert_or_assign is needed because a stale pool still occupies the key, and a plain insert
    // would keep it.
    pool = &pools()
                .insert_or_assign(templ->GetInstanceID(), Pool(templ, kOnDemandPoolSize, holder->transform()))
                .first->second;
  }
  return pool->Pick();
}

void ParticlePool::Play(engine::ParticleSystem* templ, const engine::Vector3& pos) {
  engine::ParticleSystem* ps = Next(templ);
  if (!ps) return;
  // Placed before Play so that emission starts at the new position.
  ps->transform()->SetPosition(pos);
  ps->Play();
}

void ParticlePool::Play(engine::ParticleSystem* templ, engine::Transform* parent) {
  engine::ParticleSystem* ps = Next(templ);
  if (!ps) return;
  if (parent) {
    ps->transform()->SetPosition(parent->position());
    // The instance stays in its pool's list while it hangs under `parent`. If it is destroyed
    // along with that parent, Pick finds the empty reference and fills the place again.
    ps->transform()->SetParent(parent, true);
  }
  ps->Play();
}

void ParticlePool::Play(ParticleType particleType, const engine::Vector3& pos) {
  auto it = shortcuts().find(particleType);
  // The second test covers a shortcut whose template has been destroyed since it was registered.
  if (it != shortcuts().end() && it->second) Play(it->second.get(), pos);
}

void ParticlePool::Play(ParticleType particleType, engine::Transform* parent) {
  auto it = shortcuts().find(particleType);
  if (it != shortcuts().end() && it->second) Play(it->second.get(), parent);
}

void ParticlePool::Shortcut(ParticleType particleType, engine::ParticleSystem* particleSystem) {
  shortcuts()[particleType] = particleSystem;
}

void ParticlePool::Release(engine::ParticleSystem* templ) {
  if (!templ) return;
  auto it = pools().find(templ->GetInstanceID());
  if (it == pools().end()) {
    engine::Debug::LogWarningFormat("ParticlePool: no pool for {}; the template is left alone", templ->name());
    return;
  }
  // The instances must go before the erase, which ends the pool's life and invalidates `it`.
  // Shortcuts to the template remain, so a later play by type builds a new pool.
  it->second.DestroyAll();
  pools().erase(it);
}

}  // namespace Marrowick
