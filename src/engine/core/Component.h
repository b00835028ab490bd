#pragma once
// Components: Component (attached to one GameObject), Behaviour (can be enabled; receives the
// lifecycle callbacks). MonoBehaviour (src/engine/core/MonoBehaviour.h) adds routines.
//
// Lifecycle, per Behaviour:
// - Awake: once, when its object is first active in the hierarchy (whether enabled or not).
// - OnEnable / OnDisable: each time it becomes / stops being enabled on an active object.
//   Awake and OnEnable run before AddComponent or SetActive returns.
// - Start: once, before its first Update, in frame phase 2 (only while enabled and active).
// - Update, LateUpdate, FixedUpdate: while enabled and active.
// - OnDestroy: once, when destroyed, if Awake ran.
// - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: broadcast to every awake behaviour
//   of an active object.
// - The engine visits a behaviour in the Update, LateUpdate and FixedUpdate passes only when its
//   type overrides that callback (GameObject::AddComponent<T> reads it from T; a copy keeps it).
//   An override declared where it cannot be seen from outside, or next to an overload, counts
//   as present.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;
  Component(const Component& o) : Object(o) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;

 protected:
  bool pendingDestroy_ = false;  // being destroyed: no more callbacks
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  /// Runs OnEnable / OnDisable at once when the change matters on an active object.
  void SetEnabled(bool value);
  /// Enabled, on an object active in the hierarchy, and awake.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  /// The frame passes a behaviour type takes part in.
  enum Pass : uint8_t { kUpdatePass = 1, kLateUpdatePass = 2, kFixedUpdatePass = 4, kAllPasses = 7 };
  template <class T>
  static constexpr uint8_t PassesOf();

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_), passes_(o.passes_) {}

 private:
  friend class Engine;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyCalled_ = false;
  bool live_ = false;  // isActiveAndEnabled(), kept by the engine as its inputs change (its pass lists read it)
  int slot_ = -1;      // index in the engine's behaviour list
  uint8_t passes_ = kAllPasses;
  uint64_t order_ = 0;  // creation order, the order of every pass (set when added to the engine)
};

namespace detail {
// True when T's callback of that name is Behaviour's own, seen unambiguously from outside.
template <class T>
concept InheritsUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
};
template <class T>
concept InheritsFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
};
}  // namespace detail

template <class T>
constexpr uint8_t Behaviour::PassesOf() {
  return static_cast<uint8_t>((detail::InheritsUpdate<T> ? 0 : kUpdatePass) |
                              (detail::InheritsLateUpdate<T> ? 0 : kLateUpdatePass) |
                              (detail::InheritsFixedUpdate<T> ? 0 : kFixedUpdatePass));
}

}  // namespace engine
