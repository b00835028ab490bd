/*
 * Keeps the name-to-builder registries for scenes and templates, and turns a name or an existing
 * object into live objects. Scene loads and unloads are only requested here; the Engine carries
 * them out and owns the scene list that the queries read. Each Instantiate overload goes through
 * Build (from a template) or Copy (from an object), which assemble the tree in the staging scene,
 * and then through Place, which sets the pose and moves the tree to its destination. The
 * registries are static and outlast any one engine, while the scene events and the built prefabs
 * are services of the current engine.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct SceneEntry {
  int buildIndex;
  SceneManager::Builder builder;
};
// A function-local static is constructed on first use, so registering from another file's static
// initializer works whatever the initialization order. std::less<> lets find and count take a
// string_view without building a string.
std::map<std::string, SceneEntry, std::less<>>& SceneRegistry() {
  static std::map<std::string, SceneEntry, std::less<>> r;
  return r;
}
std::map<std::string, Templates::Builder, std::less<>>& TemplateRegistry() {
  static std::map<std::string, Templates::Builder, std::less<>> r;
  return r;
}

}  // namespace

// For an unknown name the result is an empty function and *buildIndex is left untouched, so test
// the builder before using the index.
SceneManager::Builder FindSceneBuilder(std::string_view name, int* buildIndex) {
  auto& r = SceneRegistry();
  auto it = r.find(name);
  if (it == r.end()) return nullptr;
  if (buildIndex) *buildIndex = it->second.buildIndex;
  return it->second.builder;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  // A destroyed object can still sit in roots_, so dead entries are filtered out here; rootCount
  // relies on the same filter.
  for (const auto& g : roots_)
    if (g->IsAlive()) out.push_back(g.get());
  return out;
}

int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  auto& r = SceneRegistry();
  auto it = r.find(name);
  if (it != r.end()) {
    // The entry keeps its build index: with A = 0 and B = 1, registering A again leaves it at 0.
    it->second.builder = std::move(builder);
    return;
  }
  // The map's size serves as the next free index only as long as entries are never erased.
  int index = static_cast<int>(r.size());
  r.emplace(name, SceneEntry{index, std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) { return SceneRegistry().count(name) > 0; }

// The operation is dropped, so the caller can't hold back activation, and an unregistered name
// shows only in the log.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Debug::LogErrorFormat("Scene '{}' couldn't be loaded because it is not registered", name);
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>();
  op->name_ = name;
  op->mode_ = mode;
  Engine::Get().RequestLoad(op);
  return op;
}

std::shared_ptr<SimpleOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return Engine::Get().RequestUnload(name);
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().ActiveScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Get().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return Engine::Get().SceneByName(name); }

int SceneManager::sceneCount() {
  int n = 0;
  // GetSceneAt skips unloading scenes in the same way, so its valid indexes are 0 to sceneCount()
  // - 1. The two filters must stay alike.
  for (const auto& s : Engine::Get().scenes())
    if (!s->unloading_) ++n;
  return n;
}

Scene* SceneManager::GetSceneAt(int index) {
  int i = 0;
  for (const auto& s : Engine::Get().scenes()) {
    if (s->unloading_) continue;
    // i advances only for scenes that count: with A, B (unloading) and C, index 1 gives C. A
    // negative or too large index falls through to nullptr.
    if (i++ == index) return s.get();
  }
  return nullptr;
}

namespace {
// Per engine, so that handlers of one run never reach the next.
struct SceneEvents : EngineService {
  Event<Scene*, LoadSceneMode> loaded;
  Event<const std::string&> unloaded;
};
}  // namespace

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::Get().Service<SceneEvents>().loaded; }

Event<const std::string&>& SceneManager::sceneUnloaded() { return Engine::Get().Service<SceneEvents>().unloaded; }

void Templates::Register(const std::string& name, Builder builder) { TemplateRegistry()[name] = std::move(builder); }
bool Templates::Has(std::string_view name) { return TemplateRegistry().count(name) > 0; }

std::vector<std::string> Templates::List(std::string_view folder) {
  std::vector<std::string> out;
  auto& r = TemplateRegistry();
  // Names sharing a prefix are adjacent in the sorted map, so the walk starts at the first name
  // not below `folder` and stops at the first one without the prefix. An empty folder lists every
  // template.
  for (auto it = r.lower_bound(folder); it != r.end() && it->first.compare(0, folder.size(), folder) == 0; ++it)
    out.push_back(it->first);
  return out;
}

// Moves a copy built in the staging scene under `parent` (nullptr: the active scene), at a world
// pose when one is given, else at its own local pose; activation (Awake) happens here.
static GameObject* Place(GameObject* root, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  Transform* t = root->transform();
  if (position) {
    // The world pose is converted to the new parent's space before the move, because
    // SetParent(parent, false) keeps local values. Under an unrotated, unscaled parent at (10, 0,
    // 0), position (12, 0, 0) becomes local (2, 0, 0). The local scale is not adjusted, so the
    // parent's scale applies to the copy.
    t->SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
    t->SetLocalRotation(parent ? Quaternion::Inverse(parent->rotation()) * *rotation : *rotation);
  }
  t->SetParent(parent, false);
  // Code run by the activation may destroy the object, in which case the caller gets nullptr.
  return root->IsAlive() ? root : nullptr;
}

static GameObject* Build(std::string_view templateName, Transform* parent, const Vector3* position,
                         const Quaternion* rotation) {
  auto& r = TemplateRegistry();
  auto it = r.find(templateName);
  if (it == r.end()) {
    Debug::LogErrorFormat("The template '{}' you want to instantiate is not registered", templateName);
    return nullptr;
  }
  Engine& e = Engine::Get();
  // A destroyed parent counts as none, so the copy becomes a root instead of the call failing.
  if (parent && !parent->IsAlive()) parent = nullptr;
  // Built in the staging scene, where nothing wakes, so Awake sees the designer values.
  GameObject* root = GameObject::CreateInternal(std::string(templateName) + "(Clone)", nullptr,
                                                std::make_unique<Transform>(), e.staging());
  Templates::Builder builder = it->second;  // a copy: the builder may register templates
  builder(*root);
  // The builder is free to destroy its own root; nothing is placed then.
  if (!root->IsAlive()) return nullptr;
  return Place(root, parent, position, rotation);
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
  return Build(templateName, parent, nullptr, nullptr);
}

static GameObject* Copy(const GameObject* original, Transform* parent, const Vector3* position,
                        const Quaternion* rotation) {
  if (!original || !original->IsAlive()) {
    Debug::LogError("The object you want to instantiate is null.");
    return nullptr;
  }
  if (parent && !parent->IsAlive()) parent = nullptr;
  GameObject* copy = GameObject::CloneInternal(*original, Engine::Get().staging());
  // Named before Place, so Awake already sees the final name. Copying a copy adds the suffix
  // again: "Crate(Clone)(Clone)".
  copy->name = original->name + "(Clone)";
  return Place(copy, parent, position, rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  return Copy(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return Copy(original, parent, &position, &rotation);
}

namespace {
struct PrefabStore : EngineService {
  Scene scene{"__prefabs", -1, false};
  std::map<std::string, Ref<GameObject>, std::less<>> built;
  // Destroys the prefabs while `scene`, which owns them, still exists, since members are destroyed
  // after this body. Engine::Get() must still work at this point.
  ~PrefabStore() override {
    for (auto& [name, ref] : built)
      if (ref) Engine::Get().DestroyNow(ref.get());
  }
};
}  // namespace

GameObject* Templates::Prefab(std::string_view name) {
  auto& r = TemplateRegistry();
  auto it = r.find(name);
  if (it == r.end()) {
    Debug::LogErrorFormat("The template '{}' is not registered", name);
    return nullptr;
  }
  auto& store = Engine::Get().Service<PrefabStore>();
  auto b = store.built.find(name);
  if (b != store.built.end() && b->second) return b->second.get();
  GameObject* root =
      GameObject::CreateInternal(std::string(name), nullptr, std::make_unique<Transform>(), &store.scene);
  // Called through a copy: registering the same name from inside the builder would otherwise
  // replace the function while it runs.
  Templates::Builder builder = it->second;
  builder(*root);
  if (!root->IsAlive()) return nullptr;
  // Stored only once the builder has returned, so a builder that asks for its own prefab finds no
  // entry and starts another build.
  store.built[std::string(name)] = root;
  return root;
}

GameObject* Instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return Build(templateName, parent, &position, &rotation);
}

}  // namespace engine
