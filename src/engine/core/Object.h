#pragma once
// Base of everything the engine owns (game objects and components) and the weak handle Ref<T>.
//
// Lifetime contract:
// - A scene owns its root GameObjects; a GameObject owns its components and child objects.
//   Nothing else owns them; game code holds Ref<T> (or a raw pointer for the length of a call).
// - Destroy(obj) marks the object and destroys it at the end of the frame (frame phase 8);
//   DestroyImmediate(obj) destroys it now. From the moment of destruction every Ref to it, and to
//   its components and children, reads as empty.
// - Memory is released only at the end of the frame, after every callback has returned, so code
//   that destroyed itself (even inside its own Awake) may safely run to the end of its function.
//   A destroyed object receives no further callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class GameObject;

/// Shared by an object and every Ref to it; outlives the object.
struct ObjectControl {
  Object* object = nullptr;
  bool alive = true;
};

class Object {
 public:
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Unique per object for the life of the engine; never reused.
  uint64_t GetInstanceID() const { return id_; }
  /// False once the object has been destroyed (it may still sit in memory until the frame ends).
  bool IsAlive() const { return control_->alive; }
  const std::shared_ptr<ObjectControl>& control() const { return control_; }

  /// Destroys a game object (with its children) or removes a component, at the end of the frame,
  /// or after `delay` seconds of scaled time.
  static void Destroy(Object* obj, float delay = 0.0f);
  /// Destroys now: Refs read empty before this returns; memory is released at the end of the frame.
  static void DestroyImmediate(Object* obj);
  /// Keeps the root of this object's hierarchy across single scene loads.
  static void DontDestroyOnLoad(Object* obj);
  /// First live component of type T in the loaded scenes (objects active in the hierarchy unless
  /// includeInactive), in hierarchy order. Defined in GameObject.h.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();
  /// Copying (Instantiate of an existing object) makes a new identity; nothing else is shared.
  Object(const Object&);

 private:
  std::shared_ptr<ObjectControl> control_;
  uint64_t id_;
};

/// While an object tree is being copied, every Ref copied is recorded so that references to
/// objects inside the copied tree can be pointed at their copies afterwards.
class CloneScope {
 public:
  using Fixup = std::function<void(const std::unordered_map<const Object*, Object*>&)>;
  static CloneScope* current() { return current_; }
  void Record(Fixup f) { fixups_.push_back(std::move(f)); }

 private:
  friend class CloneRun;
  static inline thread_local CloneScope* current_ = nullptr;
  std::vector<Fixup> fixups_;
};

/// Makes `scope` the current clone scope for its lifetime.
class CloneRun {
 public:
  explicit CloneRun(CloneScope& scope) : previous_(CloneScope::current_) { CloneScope::current_ = &scope; }
  ~CloneRun() { CloneScope::current_ = previous_; }
  CloneRun(const CloneRun&) = delete;
  CloneRun& operator=(const CloneRun&) = delete;
  /// Ends the scope early and points the recorded handles at the copies.
  static void Apply(CloneScope& scope, const std::unordered_map<const Object*, Object*>& map) {
    auto fixups = std::move(scope.fixups_);
    scope.fixups_.clear();
    for (auto& f : fixups) f(map);
  }

 private:
  CloneScope* previous_;
};

/// Weak handle to an engine object: empty once the target is destroyed, never dangling.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : ptr_(p) {   // NOLINT: implicit from a live pointer, as references are taken in the engine
    if (p) control_ = static_cast<const Object*>(p)->control();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : control_(o.control_), ptr_(o.ptr_) {}  // NOLINT
  Ref(const Ref& o) : control_(o.control_), ptr_(o.ptr_) {
    if (CloneScope* scope = CloneScope::current(); scope && ptr_) RecordFixup(*scope);
  }
  Ref& operator=(const Ref& o) = default;
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  /// The target, or nullptr when empty or destroyed.
  T* get() const { return control_ && control_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT
  void reset() {
    control_.reset();
    ptr_ = nullptr;
  }
  /// Same target (both empty counts as the same).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  /// Dynamic cast to another handle type; empty if the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  template <class U>
  friend class Ref;
  void RecordFixup(CloneScope& scope) {
    scope.Record([this](const std::unordered_map<const Object*, Object*>& map) {
      auto it = map.find(static_cast<const Object*>(ptr_));
      if (it == map.end()) return;
      if (T* copy = dynamic_cast<T*>(it->second)) {
        ptr_ = copy;
        control_ = it->second->control();
      }
    });
  }
  std::shared_ptr<ObjectControl> control_;
  T* ptr_ = nullptr;
};

/// True when the handle's target exists (the engine's "obj != null").
template <class T>
bool IsValid(const Ref<T>& r) {
  return static_cast<bool>(r);
}

}  // namespace engine
