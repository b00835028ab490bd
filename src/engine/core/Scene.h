#pragma once
// Scenes and templates.
// - A scene is a builder function registered by name; loading runs it and then activates the
//   new objects (Awake and OnEnable, in hierarchy order). Single loads destroy every object of the
//   other scenes except those kept with DontDestroyOnLoad; additive loads keep them.
// - LoadScene completes at the start of the next frame. LoadSceneAsync builds the scene at the
//   start of the next frame (progress 0.9) and activates it at the start of the first frame in
//   which allowSceneActivation is true (progress 1, isDone).
// - A template (prefab) is a builder function registered by name that fills a fresh root object;
//   Instantiate builds it away from the scene and then parents it, so Awake sees the designer
//   values. A template whose root the builder left inactive stays inactive.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, int buildIndex, bool activated)
      : name_(std::move(name)), buildIndex_(buildIndex), activated_(activated) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return activated_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  std::string name_;
  int buildIndex_ = -1;
  bool activated_ = false;
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation final : public AsyncOperation {
 public:
  /// While false, the load stops at progress 0.9 with the scene built but not activated.
  bool allowSceneActivation = true;
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  const std::string& sceneName() const { return name_; }

 private:
  friend class Engine;
  friend class SceneManager;
  std::string name_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  Scene* scene_ = nullptr;
  bool built_ = false;
  bool done_ = false;
  float progress_ = 0.0f;
};

class SimpleOperation final : public AsyncOperation {
 public:
  bool isDone() const override { return done; }
  bool done = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  /// Registers (or replaces) a scene builder. Build indexes follow the order of first registration.
  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(std::string_view name);
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Empty (and logged) for a scene name that is not registered.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                            LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SimpleOperation> UnloadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  /// Raised after a scene is activated / unloaded (per engine).
  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<const std::string&>& sceneUnloaded();
};

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(std::string_view name);
  /// Names of the registered templates that start with `folder` (for example "UI/"), sorted.
  static std::vector<std::string> List(std::string_view folder);
  /// The template as an object (a prefab): built once per engine into a scene that is never
  /// loaded, so it never wakes and is never found by the finders. Fields that refer to a
  /// template hold this object (or one of its components); Instantiate(object) copies it.
  /// Empty (logged) for an unknown name. Rebuilt if it was destroyed.
  static GameObject* Prefab(std::string_view name);
  template <class T>
  static T* Prefab(std::string_view name);
};

/// Builds the named template under `parent` (nullptr: a root of the active scene), keeping the
/// template's local pose. Empty (logged) for an unknown name. The copy is named "<name>(Clone)".
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// The component T of a new copy's root (nullptr if the root has none).
template <class T>
T* Instantiate(std::string_view templateName, Transform* parent = nullptr);

/// Copies an existing object tree (a prefab or a scene object) under `parent` (nullptr: a root of
/// the active scene), keeping the original's local pose. Components are copied member by member;
/// every Ref inside the copy that pointed into the original tree points into the copy. A
/// component type that cannot be copied is left out (logged). Awake runs once the copy is placed.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Copies the object of `original` and returns the matching component of the copy.
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, Transform* parent = nullptr);
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Instantiate(std::string_view templateName, Transform* parent) {
  GameObject* g = Instantiate(templateName, parent);
  return g ? g->GetComponent<T>() : nullptr;
}

template <class T>
T* engine::Templates::Prefab(std::string_view name) {
  GameObject* g = Prefab(name);
  return g ? g->GetComponent<T>() : nullptr;
}

namespace engine::detail {
template <class T>
T* Matching(const T* original, GameObject* copy) {
  if (!copy) return nullptr;
  auto from = original->gameObject()->template GetComponents<T>();
  auto to = copy->GetComponents<T>();
  for (size_t i = 0; i < from.size() && i < to.size(); ++i)
    if (from[i] == original) return to[i];
  return nullptr;
}
}  // namespace engine::detail

template <class T, class>
T* engine::Instantiate(const T* original, Transform* parent) {
  if (!original || !original->IsAlive()) return nullptr;
  return detail::Matching(original, Instantiate(original->gameObject(), parent));
}

template <class T, class>
T* engine::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  if (!original || !original->IsAlive()) return nullptr;
  return detail::Matching(original, Instantiate(original->gameObject(), position, rotation, parent));
}
