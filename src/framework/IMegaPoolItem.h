#pragma once
// IMegaPoolItem: what a component kept in MegaPool implements. Every hook is empty by default.
//   OnInit        after the item is taken with MegaPool::Get
//   OnPush        after the item is put back on its class's stack
//   OnDestroyItem before an item of a class without pooling is destroyed by MegaPool::Push
// IsPushed is true while the item sits in the pool (or was returned and destroyed).
#include "engine/core/Core.h"

class IMegaPoolItem {
 public:
  virtual ~IMegaPoolItem() = default;
  virtual void OnInit() {}
  virtual void OnPush() {}
  virtual void OnDestroyItem() {}

  bool IsPushed = false;

  /// The item's scene object (the component's own object by default).
  virtual engine::GameObject* ItemGameObject() const {
    auto* c = dynamic_cast<const engine::Component*>(this);
    return c && c->IsAlive() ? c->gameObject() : nullptr;
  }
};
