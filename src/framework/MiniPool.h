#pragma once
// MiniPool<T>: a small pool of copies of one template component (a prefab's or a scene object's),
// owned by its caller. A free copy is inactive and waits in a first-in-first-out queue; a copy
// handed out is active. Copies destroyed by someone else (with their parent) are skipped.
#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Core.h"

template <class T>
class MiniPool {
 public:
  std::vector<engine::Ref<T>> listAll;
  std::deque<engine::Ref<T>> availableQueue;
  engine::Ref<engine::Transform> parent;

  /// Remembers the template and parent and makes `amount` inactive copies.
  void OnInit(T* templ, int amount, engine::Transform* parentTransform) {
    template_ = templ;
    parent = parentTransform;
    for (int i = 0; i < amount; ++i) {
      T* copy = MakeCopy();
      if (!copy) break;
      copy->gameObject()->SetActive(false);
      availableQueue.emplace_back(copy);
    }
  }

  /// The oldest live free copy (destroyed entries are discarded), or a new copy; active.
  T* Spawn() {
    T* item = nullptr;
    while (!availableQueue.empty() && !item) {
      item = availableQueue.front().get();
      availableQueue.pop_front();
    }
    if (!item) item = MakeCopy();
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    return item;
  }

  T* Spawn(const engine::Vector3& position, const engine::Quaternion& rotation) {
    T* item = Spawn();
    if (item) item->transform()->SetPositionAndRotation(position, rotation);
    return item;
  }

  /// Frees an active copy; an absent or already inactive one is left alone (never queued twice).
  void Despawn(T* item) {
    if (!item || !item->IsAlive() || !item->gameObject()->activeSelf()) return;
    item->gameObject()->SetActive(false);
    availableQueue.emplace_back(item);
  }

  void Collect() {
    auto all = listAll;
    for (auto& r : all)
      if (T* t = r.get(); t && t->gameObject()->activeSelf()) Despawn(t);
  }

  /// Every live copy inactive and free exactly once: queued ones keep their places, the others
  /// follow in creation order.
  void CollectImmediately() {
    std::erase_if(availableQueue, [](const engine::Ref<T>& r) { return !r; });
    for (auto& r : listAll) {
      T* t = r.get();
      if (!t) continue;
      t->gameObject()->SetActive(false);
      bool queued = std::any_of(availableQueue.begin(), availableQueue.end(),
                                [t](const engine::Ref<T>& q) { return q.get() == t; });
      if (!queued) availableQueue.emplace_back(t);
    }
  }

  /// Forgets the copy and destroys its object at the end of the frame.
  void Destroy(T* item) {
    if (!item) return;
    std::erase_if(listAll, [item](const engine::Ref<T>& r) { return r.get() == item; });
    std::erase_if(availableQueue, [item](const engine::Ref<T>& r) { return !r || r.get() == item; });
    engine::Object::Destroy(item->gameObject());
  }

  /// Destroys every live copy and forgets them all.
  void Release() {
    availableQueue.clear();
    for (auto& r : listAll)
      if (T* t = r.get()) engine::Object::Destroy(t->gameObject());
    listAll.clear();
  }

 private:
  T* MakeCopy() {
    if (!template_) {
      engine::Debug::LogError("MiniPool: the template is missing");
      return nullptr;
    }
    T* copy = engine::Instantiate(template_.get(), parent.get());
    if (copy) listAll.emplace_back(copy);
    return copy;
  }
  engine::Ref<T> template_;
};
