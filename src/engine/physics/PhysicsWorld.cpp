/*
 * Holds the active colliders of one engine and turns overlaps with triggers into enter and exit
 * calls. Each fixed step first refreshes every stored shape, then compares the pairs overlapping
 * now with those of the previous step. The differences are queued as messages and delivered only
 * after the contact state has been replaced, because handlers may change the scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : engine_(&Engine::Get()) {
  hook_ = engine_->AddHook(FramePhase::Physics, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_->RemoveHook(hook_);
  // Colliders that outlive the world then count as unregistered, and a later Unregister does
  // nothing.
  for (Collider* c : colliders_) c->registryIndex_ = -1;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Service<PhysicsWorld>(); }

void PhysicsWorld::Register(Collider* c) {
  if (c->registryIndex_ >= 0) return;
  c->registryIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(c);
  // The shape is taken at once, so a query made before the next sync does not read a stale one.
  c->shape_ = c->worldShape();
}

void PhysicsWorld::Unregister(Collider* c) {
  int i = c->registryIndex_;
  if (i < 0 || static_cast<size_t>(i) >= colliders_.size() || colliders_[i] != c) return;
  // Order-keeping removal: query results stay in the order colliders became active.
  colliders_.erase(colliders_.begin() + i);
  // Later colliders moved down one place: removing A from A, B, C gives B index 0 and C index 1.
  for (size_t k = static_cast<size_t>(i); k < colliders_.size(); ++k)
    colliders_[k]->registryIndex_ = static_cast<int>(k);
  c->registryIndex_ = -1;
}

void PhysicsWorld::SyncAll() {
  for (Collider* c : colliders_) c->shape_ = c->worldShape();
}

void PhysicsWorld::Step() {
  SyncAll();
  UpdateContacts();
}

namespace {

bool BoundsTouch(const detail::WorldShape& a, const detail::WorldShape& b) {
  constexpr float m = 1e-4f;
  return a.lo.x <= b.hi.x + m && b.lo.x <= a.hi.x + m && a.lo.y <= b.hi.y + m && b.lo.y <= a.hi.y + m &&
         a.lo.z <= b.hi.z + m && b.lo.z <= a.hi.z + m;
}

// Weak handles, since an earlier message's handler may destroy either collider.
struct Message {
  Ref<Collider> self;
  Ref<Collider> other;
  bool enter;
};

void Deliver(const Message& m) {
  Collider* self = m.self.get();
  if (!self || !m.other || !self->gameObject()->activeInHierarchy()) return;
  std::vector<Ref<Component>> handlers;
  for (Component* c : self->gameObject()->GetAllComponents())
    if (dynamic_cast<ITriggerHandler*>(c)) handlers.emplace_back(c);
  for (const Ref<Component>& h : handlers) {
    Component* c = h.get();
    Collider* other = m.other.get();
    // A handler may destroy or deactivate either side: later handlers then hear nothing.
    if (!c || !other || !m.self || !self->gameObject()->activeInHierarchy()) return;
    auto* handler = dynamic_cast<ITriggerHandler*>(c);
    if (m.enter)
      handler->OnTriggerEnter(other);
    else
      handler->OnTriggerExit(other);
  }
}

}  // namespace

void PhysicsWorld::UpdateContacts() {
  std::map<Key, Contact> now;
  const size_t n = colliders_.size();
  for (size_t i = 0; i < n; ++i) {
    Collider* t = colliders_[i];
    if (!t->isTrigger) continue;
    for (size_t j = 0; j < n; ++j) {
      Collider* o = colliders_[j];
      // Triggers at 0 and 2 meet at i = 0, j = 2 and are skipped at i = 2, j = 0. A plain collider
      // is never i, so it is tested at any j.
      if (j == i || (o->isTrigger && j < i)) continue;  // two triggers: tested once
      if (t->gameObject() == o->gameObject()) continue;
      if (!BoundsTouch(t->shape_, o->shape_) || !detail::Overlap(t->shape_, o->shape_)) continue;
      uint64_t a = t->GetInstanceID(), b = o->GetInstanceID();
      // Ordering the IDs gives a pair the same key in every step, whatever the registry order: 9
      // and 4 become {4, 9}.
      Key key = a < b ? Key{a, b} : Key{b, a};
      now.emplace(key, a < b ? Contact{t, o} : Contact{o, t});
    }
  }
  std::vector<Message> messages;
  for (auto& [key, c] : contacts_) {
    if (now.count(key)) continue;
    if (!c.a || !c.b) continue;  // destroyed: ends silently
    messages.push_back({c.a, c.b, false});
    messages.push_back({c.b, c.a, false});
  }
  for (auto& [key, c] : now) {
    if (contacts_.count(key)) continue;
    messages.push_back({c.a, c.b, true});
    messages.push_back({c.b, c.a, true});
  }
  contacts_ = std::move(now);
  for (const Message& m : messages) Deliver(m);
}

}  // namespace engine
