#pragma once
// Multicast callbacks. A raise calls the handlers subscribed when it began (a snapshot), so
// handlers may subscribe, unsubscribe and raise again during a raise; a handler removed during a
// raise is not called by that raise if it had not run yet. Handlers bound to an engine object
// (Add(obj, fn)) are skipped once the object is destroyed.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct ObjectControl;
class Object;
const std::shared_ptr<ObjectControl>& ControlOf(const Object* o);
bool ControlAlive(const std::shared_ptr<ObjectControl>& c);

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Event() = default;
  /// A copy has its own list with the same handlers (a copied object keeps its wiring).
  Event(const Event& o) : nextId_(o.nextId_) {
    for (const auto& e : *o.entries_)
      if (!e->removed) entries_->push_back(std::make_shared<Entry>(*e));
  }
  Event& operator=(const Event& o) {
    if (this != &o) {
      Event copy(o);
      entries_ = copy.entries_;
      nextId_ = copy.nextId_;
    }
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  /// Adds a handler; the id removes it.
  Id Add(Handler h) { return AddEntry(std::move(h), nullptr, {}); }
  /// Adds a handler bound to an engine object: skipped once that object is destroyed, and removable
  /// by object (RemoveAll(obj)).
  Id Add(const Object* owner, Handler h) { return AddEntry(std::move(h), owner, ControlOf(owner)); }
  Id operator+=(Handler h) { return Add(std::move(h)); }

  void Remove(Id id) {
    for (auto& e : *entries_)
      if (e->id == id) e->removed = true;
    Compact();
  }
  void RemoveAll(const Object* owner) {
    for (auto& e : *entries_)
      if (e->owner == owner) e->removed = true;
    Compact();
  }
  void Clear() {
    for (auto& e : *entries_) e->removed = true;
    entries_->clear();
  }
  bool empty() const {
    return std::none_of(entries_->begin(), entries_->end(), [](const auto& e) { return !e->removed; });
  }
  size_t size() const {
    return static_cast<size_t>(
        std::count_if(entries_->begin(), entries_->end(), [](const auto& e) { return !e->removed; }));
  }

  void Invoke(Args... args) const {
    auto snapshot = *entries_;  // shared_ptrs keep removed entries' handlers alive during the raise
    for (auto& e : snapshot) {
      if (e->removed) continue;
      if (e->owner != nullptr && !ControlAlive(e->ownerControl)) continue;
      e->handler(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Id id;
    Handler handler;
    const Object* owner;
    std::shared_ptr<ObjectControl> ownerControl;
    bool removed = false;
  };
  Id AddEntry(Handler h, const Object* owner, std::shared_ptr<ObjectControl> control) {
    Id id = ++nextId_;
    entries_->push_back(std::make_shared<Entry>(Entry{id, std::move(h), owner, std::move(control)}));
    return id;
  }
  void Compact() {
    entries_->erase(std::remove_if(entries_->begin(), entries_->end(), [](const auto& e) { return e->removed; }),
                    entries_->end());
  }
  std::shared_ptr<std::vector<std::shared_ptr<Entry>>> entries_ =
      std::make_shared<std::vector<std::shared_ptr<Entry>>>();
  Id nextId_ = 0;
};

}  // namespace engine
