/*
 * Carries out object identity, creation, copying, activation and lookup, and leaves destruction,
 * scene attachment, activation and tree walks to the Engine. Creating an object or adding a
 * component registers a copy function for its type, which CloneInternal later looks up to copy
 * whole trees. Objects are linked to their parent or scene first and RefreshActive comes last.
 * Destroyed objects can stay in the lists for a while, so IsAlive is tested here before they are
 * used.
 */
#include "engine/core/GameObject.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// ---- Object ----

namespace {
uint64_t g_nextInstanceId = 0;
}

Object::Object() : control_(std::make_shared<ObjectControl>()), id_(++g_nextInstanceId) { control_->object = this; }
// Delegates to the default constructor, so nothing is taken from the source: with the counter at
// 9, a copy of object 7 gets id 10 and its own control block.
Object::Object(const Object&) : Object() {}

// Each Ref shares the control block, which outlives the object, so these writes make the remaining
// Refs read as empty.
Object::~Object() {
  control_->alive = false;
  control_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
  if (obj == nullptr || !obj->IsAlive()) return;
  Engine::Get().DestroyLater(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
  if (obj == nullptr || !obj->IsAlive()) return;
  Engine::Get().DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (obj == nullptr || !obj->IsAlive()) return;
  // A component stands for its game object here.
  GameObject* g = dynamic_cast<GameObject*>(obj);
  if (g == nullptr)
    if (auto* c = dynamic_cast<Component*>(obj)) g = c->gameObject();
  if (g != nullptr) Engine::Get().MarkDontDestroyOnLoad(g);
}

const std::shared_ptr<ObjectControl>& ControlOf(const Object* o) {
  // The function returns a reference, so the null case needs an empty pointer with static
  // lifetime.
  static const std::shared_ptr<ObjectControl> none;
  return o ? o->control() : none;
}
bool ControlAlive(const std::shared_ptr<ObjectControl>& c) { return c && c->alive; }

// ---- Component / Behaviour ----

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  // Without an engine, or on a destroyed object, only the flag changes and the Engine is not told.
  if (Engine* e = Engine::Current(); e && IsAlive())
    e->SetBehaviourEnabled(this, value);
  else
    enabled_ = value;
}

bool Behaviour::isActiveAndEnabled() const {
  return IsAlive() && !pendingDestroy_ && enabled_ && awoken_ && gameObject()->activeInHierarchy();
}

// ---- GameObject ----

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  EnsureCloner<Transform>();
  return CreateInternal(std::move(name), parent, std::make_unique<Transform>());
}

namespace {
std::unordered_map<std::type_index, GameObject::Cloner>& Cloners() {
  // Built on first use, so registration does not depend on static initialization order.
  static std::unordered_map<std::type_index, GameObject::Cloner> c;
  return c;
}
}  // namespace

void GameObject::RegisterCloner(const std::type_info& type, Cloner cloner) { Cloners()[type] = cloner; }

// Works in two phases: the copied tree is built detached, then its Refs are redirected, and only
// after that does the Engine see the objects and components.
GameObject* GameObject::CloneInternal(const GameObject& original, Scene* scene) {
  struct Made {
    GameObject* object;
    // Recorded fixups hold the addresses of Refs inside these components. Moving the unique_ptrs
    // is fine, but the components themselves must stay where they were allocated.
    std::vector<std::unique_ptr<Component>> components;
  };
  std::vector<Made> made;
  std::unordered_map<const Object*, Object*> map;
  CloneScope scope;
  std::unique_ptr<GameObject> root;
  {
    // Recording stops at the end of this block, so Refs copied later, for example in callbacks,
    // add no fixups.
    CloneRun run(scope);
    // Depth-first: copy each object with its components; children are owned by their copies.
    struct Job {
      const GameObject* from;
      GameObject* parentCopy;
    };
    std::vector<Job> stack{{&original, nullptr}};
    while (!stack.empty()) {
      Job job = stack.back();
      stack.pop_back();
      const GameObject* from = job.from;
      std::unique_ptr<GameObject> copy(new GameObject(from->name));
      copy->tag = from->tag;
      copy->layer = from->layer;
      copy->activeSelf_ = from->activeSelf_;
      GameObject* raw = copy.get();
      map[from] = raw;
      Made m{raw, {}};
      for (const auto& c : from->components_) {
        if (!c->IsAlive()) continue;
        const Component& source = *c;
        // Lookup is by exact dynamic type, so a derived component is never sliced by its base's
        // cloner. An unregistered type and a type without a copy constructor both end up as null.
        auto it = Cloners().find(typeid(source));
        std::unique_ptr<Component> cc = it != Cloners().end() ? it->second(*c) : nullptr;
        if (!cc) {
          Debug::LogErrorFormat("Instantiate: a component of '{}' cannot be copied and was left out", from->name);
          continue;
        }
        map[c.get()] = cc.get();
        m.components.push_back(std::move(cc));
      }
      made.push_back(std::move(m));
      if (job.parentCopy) {
        raw->parent_ = job.parentCopy;
        job.parentCopy->children_.push_back(std::move(copy));
      } else {
        root = std::move(copy);
      }
      // Pushed in reverse because the stack is last in, first out: children A, B, C go in as C, B,
      // A, so A is copied and appended first and sibling order is kept.
      for (auto it = from->children_.rbegin(); it != from->children_.rend(); ++it)
        if ((*it)->IsAlive()) stack.push_back({it->get(), raw});
    }
  }
  // A Ref to something inside the tree now points at its copy; a Ref to an object outside it is
  // not in the map and keeps its target.
  CloneRun::Apply(scope, map);
  GameObject* rootRaw = root.get();
  Engine& e = Engine::Get();
  e.AttachRoot(std::move(root), scene);
  for (Made& m : made) {
    for (auto& c : m.components) {
      c->gameObject_ = m.object;
      if (auto* t = dynamic_cast<Transform*>(c.get()); t && !m.object->transform_) m.object->transform_ = t;
      Component* raw = c.get();
      m.object->components_.push_back(std::move(c));
      e.OnComponentAdded(raw);
    }
  }
  e.RefreshActive(rootRaw);
  return rootRaw;
}

GameObject* GameObject::CreateInternal(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                                       Scene* scene) {
  EnsureCloner<Transform>();
  Engine& e = Engine::Get();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* g = owned.get();
  t->gameObject_ = g;
  g->transform_ = t.get();
  g->components_.push_back(std::move(t));
  // A null or destroyed parent makes the new object a root. With a live parent the scene argument
  // is ignored, since a child takes its parent's scene.
  if (parent != nullptr && parent->IsAlive()) {
    GameObject* p = parent->gameObject();
    g->parent_ = p;
    g->scene_ = p->scene_;
    p->children_.push_back(std::move(owned));
    g->transform_->OnParentChanged(false);
  } else {
    e.AttachRoot(std::move(owned), scene ? scene : e.CreationScene());
  }
  e.RefreshActive(g);
  return g;
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  c->gameObject_ = this;
  // The owner and the list entry are set before the Engine is told, so the component can already
  // be found through its object. The raw pointer survives the move.
  components_.push_back(std::move(c));
  Engine::Get().OnComponentAdded(raw);
  return raw;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || !IsAlive()) return;
  // Sets just the object's own flag; activeInHierarchy_ is left to RefreshActive.
  activeSelf_ = value;
  Engine::Get().RefreshActive(this);
}

std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  for (const auto& c : components_)
    if (c->IsAlive()) out.push_back(c.get());
  return out;
}

void ForEachLoadedObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
  Engine::Get().ForEachObject(fn, includeInactive);
}

GameObject* GameObject::Find(std::string_view n) {
  GameObject* found = nullptr;
  Engine::Get().ForEachObject(
      [&](GameObject* g) {
        // The walk cannot be stopped early, so the null test keeps the first of several objects
        // with the same name.
        if (found == nullptr && g->name == n) found = g;
      },
      false);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  Engine::Get().ForEachObject(
      [&](GameObject* g) {
        if (g->tag == t) out.push_back(g);
      },
      false);
  return out;
}

}  // namespace engine
