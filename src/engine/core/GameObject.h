#pragma once
// GameObject: a named node of a scene with a Transform, components and child objects.
// Creation places it in the active scene (or the scene being built) unless a parent is given.
// SetActive(true) runs Awake and OnEnable of newly active behaviours before it returns.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  /// A new root object in the active scene, or a child of `parent`.
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  /// Same, with a Transform subclass (for example a RectTransform) as its transform.
  template <class TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T>
  T* AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// Self first, then children depth-first; objects inactive in the hierarchy are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  /// Self first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  /// Every live component, in the order added (the transform first).
  std::vector<Component*> GetAllComponents() const;
  /// First active object with this name in the loaded scenes, or nullptr.
  static GameObject* Find(std::string_view name);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Hierarchy, used by Transform and the engine.
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parentObject() const { return parent_; }
  /// Engine internal: a copy of `original`'s tree in `scene` (Instantiate of an existing object).
  static GameObject* CloneInternal(const GameObject& original, Scene* scene);
  /// Engine internal: creation with a chosen transform and scene (nullptr: the creation scene).
  static GameObject* CreateInternal(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                                    Scene* scene = nullptr);

  ~GameObject() override;

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  explicit GameObject(std::string name);
  Component* AddComponentInternal(std::unique_ptr<Component> c);

 public:
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

 private:
  static void RegisterCloner(const std::type_info& type, Cloner cloner);
  template <class T>
  static void EnsureCloner() {
    static const bool registered = (RegisterCloner(typeid(T), &CloneAs<T>), true);
    (void)registered;
  }
  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>)
      return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    else
      return nullptr;
  }

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
};

// ---- templates ----

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  EnsureCloner<TTransform>();
  return CreateInternal(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  static_assert(!std::is_base_of_v<Transform, T>, "an object has one transform, chosen at creation");
  EnsureCloner<T>();
  auto c = std::make_unique<T>();
  T* raw = c.get();
  if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(raw)->passes_ = Behaviour::PassesOf<T>();
  AddComponentInternal(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& ch : children_)
    if (ch->IsAlive())
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    if (!g->IsAlive() || (!includeInactive && !g->activeInHierarchy_)) continue;
    for (T* t : g->GetComponents<T>()) out.push_back(t);
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g != nullptr; g = g->parent_) {
    if (!g->IsAlive() || (!includeInactive && !g->activeInHierarchy_)) continue;
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

/// Pre-order walk over the loaded scenes (engine internal, used by the finders).
void ForEachLoadedObject(const std::function<void(GameObject*)>& fn, bool includeInactive);

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  ForEachLoadedObject(
      [&](GameObject* g) {
        if (!found) found = g->GetComponent<T>();
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachLoadedObject(
      [&](GameObject* g) {
        for (T* t : g->GetComponents<T>()) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
