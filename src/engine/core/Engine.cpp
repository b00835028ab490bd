/*
 * Runs the object lifecycle around a frame loop. Tick advances time, then drives scene loads,
 * hooks, fixed steps, Start and Update, routines and destruction in a set order. Creation and
 * activation feed RefreshActive, EnsureAwake and SyncEnabled, which call Awake, OnEnable and
 * OnDisable and keep the pass lists up to date; the passes read only those lists. Callbacks can
 * create, disable or destroy nearly anything, so the code marks state before calling out, iterates
 * over snapshots or lists that tolerate change, and parks destroyed objects in a graveyard until a
 * late step frees them.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

SceneManager::Builder FindSceneBuilder(std::string_view name, int* buildIndex);

namespace {
Engine* g_current = nullptr;

std::unique_ptr<Scene> MakeScene(std::string name, int buildIndex, bool activated) {
  return std::make_unique<Scene>(std::move(name), buildIndex, activated);
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(options) {
  // Engines stack: the newest becomes current and the destructor puts the previous one back, so
  // nested engines must be destroyed in reverse order of creation.
  previous_ = g_current;
  g_current = this;
  Time::Reset();
  if (options_.realClock) {
    clock_ = std::make_unique<RealClock>();
  } else {
    auto v = std::make_unique<VirtualClock>(options_.step);
    // A non-owning view of the clock that clock_ owns; it stays null with a real clock.
    virtualClock_ = v.get();
    clock_ = std::move(v);
  }
  if (options_.systemDeviceClock) device_.UseSystemClock();
  // Must be set before NextPlatformSeed is called just below. With a fixed seed the whole series
  // of derived seeds repeats from run to run.
  seedState_ = options_.seed ? *options_.seed : std::random_device{}();
  Random::InitState(static_cast<int>(NextPlatformSeed()));
  routines_ = std::make_unique<RoutineScheduler>();
  scenes_.push_back(MakeScene("Untitled", -1, true));
  active_ = scenes_.back().get();
  // These two scenes live outside scenes_, so lookups by name and scene unloads never reach them.
  // The staging scene is never activated, which keeps the objects under it inactive in the
  // hierarchy.
  ddol_ = MakeScene("DontDestroyOnLoad", -1, true);
  staging_ = MakeScene("__staging", -1, false);
}

Engine::~Engine() {
  Teardown();
  g_current = previous_;
}

void Engine::Teardown() {
  tearingDown_ = true;
  // Objects first (their OnDisable and OnDestroy may still use services), then services.
  for (auto& s : scenes_) s->unloading_ = true;
  // Root pointers are copied first, because each DestroyNow takes its object out of the roots_
  // vector it came from.
  std::vector<GameObject*> roots;
  for (auto& s : scenes_)
    for (auto& g : s->roots_) roots.push_back(g.get());
  for (auto& g : ddol_->roots_) roots.push_back(g.get());
  for (auto& g : staging_->roots_) roots.push_back(g.get());
  for (GameObject* g : roots)
    if (g->IsAlive()) DestroyNow(g);
  ProcessDestroys();
  routines_->StopEverything();
  // Reverse order of creation: a service goes before the ones that already existed when it was
  // created.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  ReleaseGraveyard();
  scenes_.clear();
  // The scheduler goes last, since destroying behaviours calls StopAll on it.
  routines_.reset();
}

Engine& Engine::Get() {
  assert(g_current && "no engine exists");
  return *g_current;
}

Engine* Engine::Current() { return g_current; }

bool Engine::IsDevelopmentBuild() { return g_current && g_current->options_.developmentBuild; }

uint32_t Engine::NextPlatformSeed() {
  // splitmix-style step: distinct, reproducible seeds from one engine seed.
  seedState_ += 0x9E3779B9u;
  // The state moves by an odd constant modulo 2^32 and each mixing step is reversible, so no seed
  // repeats until all 2^32 states have been used.
  uint32_t z = seedState_;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

// ---- hooks ----

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> fn, int order) {
  // Ids start at 1, which leaves 0 free to mark a removed entry and to make RemoveHook(0) do
  // nothing.
  HookId id = ++nextHook_;
  HookList& list = hooks_[phase];
  // During a walk the new hook waits aside: growing or sorting the vector would move the function
  // that is running.
  if (list.walks > 0) {
    list.added.push_back(Hook{id, order, std::move(fn)});
    return id;
  }
  list.hooks.push_back(Hook{id, order, std::move(fn)});
  std::stable_sort(list.hooks.begin(), list.hooks.end(),
                   [](const Hook& a, const Hook& b) { return a.order < b.order; });
  return id;
}

void Engine::RemoveHook(HookId id) {
  if (id == 0) return;
  for (auto& [phase, list] : hooks_) {
    // A hook still waiting in added has never run, so it can be erased at once even during a walk.
    if (std::erase_if(list.added, [id](const Hook& h) { return h.id == id; }) > 0) return;
    auto it = std::find_if(list.hooks.begin(), list.hooks.end(), [id](const Hook& h) { return h.id == id; });
    if (it == list.hooks.end()) continue;
    if (list.walks > 0) {
      it->id = 0;  // the function may be running: it goes after the walk
      list.holes = true;
    } else {
      list.hooks.erase(it);
    }
    return;
  }
}

void Engine::HookList::Settle() {
  if (holes) {
    std::erase_if(hooks, [](const Hook& h) { return h.id == 0; });
    holes = false;
  }
  if (added.empty()) return;
  // Added after every hook already listed: a stable sort keeps the order of adding among equals.
  for (Hook& h : added) hooks.push_back(std::move(h));
  added.clear();
  std::stable_sort(hooks.begin(), hooks.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
}

void Engine::RunHooks(FramePhase phase) {
  auto it = hooks_.find(phase);
  if (it == hooks_.end() || it->second.hooks.empty()) return;
  HookList& list = it->second;  // map nodes stay put while hooks add phases
  struct Walk {
    HookList& list;
    ~Walk() {
      // Hooks may run their own phase again, so walks counts the nesting and only the outermost
      // walk settles the list.
      if (--list.walks == 0) list.Settle();
    }
  };
  ++list.walks;
  Walk walk{list};  // ends the walk even when a hook throws
  // Entries neither move nor go while the walk runs, so the index and the running function hold.
  const size_t n = list.hooks.size();
  for (size_t i = 0; i < n; ++i)
    if (list.hooks[i].id != 0) list.hooks[i].fn();
}

// ---- frame ----

void Engine::Tick() {
  double real = clock_->Advance();
  device_.SetElapsed(clock_->Elapsed());
  // Only the game's step is capped; realtimeSinceStartup below follows the clock. With a maximum
  // of 0.1 and a time scale of 0.5, a 2 second stall gives unscaledDeltaTime 0.1 and deltaTime
  // 0.05.
  float unscaled = static_cast<float>(std::min(real, static_cast<double>(Time::maximumDeltaTime)));
  Time::unscaledDeltaTime = unscaled;
  Time::deltaTime = unscaled * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += unscaled;
  Time::realtimeSinceStartup = clock_->Elapsed();
  Time::frameCount += 1;

  ProcessSceneLoads();         // 0
  RunHooks(FramePhase::Poll);  // 1
  RunHooks(FramePhase::Input);
  FixedSteps();                   // 1b
  UpdatePass();                   // 2
  routines_->ResumeFramePass();   // 3
  RunHooks(FramePhase::Tweens);   // 4
  LateUpdatePass();               // 5
  RunHooks(FramePhase::Render);   // 6
  routines_->ResumeEndOfFrame();  // 7
  RunHooks(FramePhase::EndOfFrame);
  // Destroys come first: they leave the null slots that compaction removes and the graveyard
  // entries that are freed next. Release hooks then run with those objects already gone.
  ProcessDestroys();  // 8
  CompactBehaviours();
  ReleaseGraveyard();
  RunHooks(FramePhase::Release);  // 9
}

// ---- pass lists ----

void Engine::PassList::Insert(Behaviour* b, uint64_t order, bool live) {
  // The common case: a newly created behaviour has the highest order so far and goes at the end
  // without a search.
  if (entries_.empty() || entries_.back().order < order) {
    entries_.push_back({order, b, live});
    return;
  }
  auto it =
      std::lower_bound(entries_.begin(), entries_.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
  if (it != entries_.end() && it->order == order) {
    // A hole keeps its order, so a behaviour disabled and enabled again before the list is
    // compacted takes back its old place and never appears twice.
    if (it->b == nullptr) --holes_;
    it->b = b;
    it->live = live;
    return;
  }
  const size_t pos = static_cast<size_t>(it - entries_.begin());
  entries_.insert(it, Entry{order, b, live});
  // Example: orders 3, 5, 8 with 8 running at index 2. Inserting 6 at index 2 moves 8 to index 3,
  // and the cursor follows; otherwise the next step would run 8 again.
  if (walking_ && pos <= cursor_) ++cursor_;  // before the running entry: not visited by this walk
}

void Engine::PassList::Remove(Behaviour* b, uint64_t order) {
  auto it =
      std::lower_bound(entries_.begin(), entries_.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
  if (it == entries_.end() || it->order != order || it->b != b) return;
  // The entry is blanked, not erased, so indexes hold during a walk and the order stays in place
  // for the binary search. The end of the next walk drops it.
  it->b = nullptr;
  ++holes_;
}

void Engine::PassList::SetLive(Behaviour* b, uint64_t order, bool live) {
  auto it =
      std::lower_bound(entries_.begin(), entries_.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
  if (it != entries_.end() && it->order == order && it->b == b) it->live = live;
}

// Cursor and walking flag belong to the list, so one list supports one walk at a time: fn must not
// start another walk of it.
template <class F>
void Engine::PassList::Walk(uint64_t end, F&& fn) {
  walking_ = true;
  // The size is read again at each step, so entries that fn adds after the cursor are reached in
  // this same walk.
  for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
    // A copy, because fn may insert into entries_ and move its storage.
    const Entry e = entries_[cursor_];
    // Orders ascend, so the first one at or past end finishes the walk.
    if (e.order >= end) break;
    if (e.b && e.live) fn(e.b);
  }
  walking_ = false;
  if (holes_ > 0) {
    std::erase_if(entries_, [](const Entry& e) { return e.b == nullptr; });
    holes_ = 0;
  }
}

// Relies on live_ being current, so RefreshLive has to run before SyncEnabled brings a behaviour
// here.
void Engine::Enlist(Behaviour* b) {
  if (!b->started_) startList_.Insert(b, b->order_, b->live_);
  if (b->passes_ & Behaviour::kUpdatePass) updateList_.Insert(b, b->order_, b->live_);
  if (b->passes_ & Behaviour::kLateUpdatePass) lateUpdateList_.Insert(b, b->order_, b->live_);
  if (b->passes_ & Behaviour::kFixedUpdatePass) fixedUpdateList_.Insert(b, b->order_, b->live_);
}

void Engine::Delist(Behaviour* b) {
  for (PassList* list : {&startList_, &updateList_, &lateUpdateList_, &fixedUpdateList_}) list->Remove(b, b->order_);
}

void Engine::RefreshLive(Behaviour* b) {
  const bool live = b->isActiveAndEnabled();
  if (live == b->live_) return;
  b->live_ = live;
  // The lists hold behaviours whose enableCalled_ is set. For the others the stored live_ is
  // enough, and Enlist copies it when they join.
  if (!b->enableCalled_) return;  // in no list
  if (!b->started_) startList_.SetLive(b, b->order_, live);
  if (b->passes_ & Behaviour::kUpdatePass) updateList_.SetLive(b, b->order_, live);
  if (b->passes_ & Behaviour::kLateUpdatePass) lateUpdateList_.SetLive(b, b->order_, live);
  if (b->passes_ & Behaviour::kFixedUpdatePass) fixedUpdateList_.SetLive(b, b->order_, live);
}

void Engine::FixedSteps() {
  int guard = 0;
  // The small tolerance keeps rounding from pushing a due step to the next frame. If fixed time
  // lags by 0.05 with a step of 0.02, two steps run and 0.01 carries over.
  while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-9 && guard++ < 64) {
    Time::fixedTime += Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    fixedUpdateList_.Walk(nextOrder_, [](Behaviour* b) {
      // Fixed steps come before the Start pass in a frame, so a behaviour gets no FixedUpdate
      // until a frame after the one that started it.
      if (b->started_) b->FixedUpdate();
    });
    RunHooks(FramePhase::Physics);
    routines_->ResumeFixed();
    Time::inFixedTimeStep = false;
  }
  if (guard >= 64) Time::fixedTime = Time::time;  // far behind (a clock jump): catch up at once
}

void Engine::UpdatePass() {
  const uint64_t end = nextOrder_;  // behaviours created from here on wait for the next frame
  startList_.Walk(end, [this](Behaviour* b) {
    if (b->started_) return;
    // Set before Start runs, and the entry is removed too, so a Start that disables and re-enables
    // its own behaviour cannot queue a second Start.
    b->started_ = true;
    startList_.Remove(b, b->order_);
    b->Start();
  });
  updateList_.Walk(end, [](Behaviour* b) {
    // Start precedes Update in the same frame. A behaviour first enabled by another's Update is in
    // this list but not started, so it is passed over until its Start has run.
    if (b->started_) b->Update();
  });
}

void Engine::LateUpdatePass() {
  lateUpdateList_.Walk(nextOrder_, [](Behaviour* b) {
    if (b->started_) b->LateUpdate();
  });
}

void Engine::CompactBehaviours() {
  // Compacts once there are 64 empty slots or a quarter of the list is empty: 10 of 40 compacts,
  // 10 of 41 waits.
  if (nullBehaviours_ < 64 && nullBehaviours_ * 4 < behaviours_.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < behaviours_.size(); ++r) {
    if (Behaviour* b = behaviours_[r]) {
      // slot_ must follow the move, as destruction uses it to find the entry to clear. order_ is
      // left alone, so pass order does not change.
      b->slot_ = static_cast<int>(w);
      behaviours_[w++] = b;
    }
  }
  behaviours_.resize(w);
  nullBehaviours_ = 0;
}

// ---- application events ----

void Engine::Broadcast(const std::function<void(Behaviour*)>& fn) {
  // Targets are snapshotted through Ref because a callback may destroy or deactivate later ones;
  // each is checked again before its call. The enabled flag is not tested, so disabled behaviours
  // that are awake also get the event.
  std::vector<Ref<Behaviour>> targets;
  targets.reserve(behaviours_.size());
  for (Behaviour* b : behaviours_)
    if (b && b->awoken_ && !b->pendingDestroy_ && b->gameObject()->activeInHierarchy()) targets.emplace_back(b);
  for (auto& r : targets)
    if (Behaviour* b = r.get(); b && b->gameObject()->activeInHierarchy()) fn(b);
}

void Engine::SetApplicationPause(bool paused) {
  // The flag is set before the broadcast, so handlers that ask isPaused() see the new state. A
  // repeated call with the same value broadcasts again.
  paused_ = paused;
  Broadcast([paused](Behaviour* b) { b->OnApplicationPause(paused); });
  onPause.Invoke(paused);
}

void Engine::SetApplicationFocus(bool focused) {
  focused_ = focused;
  Broadcast([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
  onFocus.Invoke(focused);
}

void Engine::Quit() {
  // Guards against a second broadcast when a quit handler calls Quit itself.
  if (quitting_) return;
  quitting_ = true;
  Broadcast([](Behaviour* b) { b->OnApplicationQuit(); });
  onQuit.Invoke();
}

// ---- scenes and hierarchy ----

Scene* Engine::ActiveScene() {
  // When the stored scene is missing or unloading, the first activated scene takes over and is
  // remembered. The result is null when none is left.
  if (active_ && !active_->unloading_) return active_;
  for (auto& s : scenes_)
    if (!s->unloading_ && s->activated_) return active_ = s.get();
  return nullptr;
}

Scene* Engine::CreationScene() {
  // A scene being built takes precedence, so objects its builder creates land in it and not in the
  // active scene. With neither, a fresh activated scene is made, so the caller always gets one.
  if (building_) return building_;
  if (Scene* s = ActiveScene()) return s;
  scenes_.push_back(MakeScene("Untitled", -1, true));
  return active_ = scenes_.back().get();
}

bool Engine::SetActiveScene(Scene* s) {
  if (!s || !s->activated_ || s->unloading_ || s == ddol_.get()) return false;
  active_ = s;
  return true;
}

Scene* Engine::SceneByName(std::string_view name) {
  for (auto& s : scenes_)
    if (!s->unloading_ && s->name_ == name) return s.get();
  return nullptr;
}

std::vector<Scene*> Engine::LoadedScenes(bool includeDontDestroy) {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->activated_ && !s->unloading_) out.push_back(s.get());
  if (includeDontDestroy) out.push_back(ddol_.get());
  return out;
}

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
  // All objects are gathered before fn is called, so it may change the hierarchy freely. Objects
  // it creates are not visited, and ones it destroys are skipped by the IsAlive test, which can
  // still read them from the graveyard.
  std::vector<GameObject*> all;
  for (Scene* s : LoadedScenes(true)) {
    std::vector<GameObject*> stack;
    for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->IsAlive() || g->pendingDestroy_) continue;
      // Skipping an inactive object also skips its subtree, since nothing below it can be active
      // in the hierarchy.
      if (!includeInactive && !g->activeInHierarchy()) continue;
      all.push_back(g);
      for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
  for (GameObject* g : all)
    if (g->IsAlive()) fn(g);
}

// Each object stores its own scene pointer, so moving a root means rewriting the whole subtree.
void Engine::SetSceneOfTree(GameObject* root, Scene* scene) {
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    x->scene_ = scene;
    for (auto& c : x->children_) stack.push_back(c.get());
  }
}

// Takes ownership and updates links only. Active flags and callbacks are the caller's job, through
// RefreshActive, as MarkDontDestroyOnLoad does.
void Engine::AttachRoot(std::unique_ptr<GameObject> g, Scene* scene) {
  GameObject* raw = g.get();
  raw->parent_ = nullptr;
  scene->roots_.push_back(std::move(g));
  SetSceneOfTree(raw, scene);
  if (raw->transform_) raw->transform_->MarkWorldStale();
}

void Engine::AttachChild(std::unique_ptr<GameObject> g, GameObject* parent) {
  GameObject* raw = g.get();
  raw->parent_ = parent;
  parent->children_.push_back(std::move(g));
  SetSceneOfTree(raw, parent->scene_);
  if (raw->transform_) raw->transform_->MarkWorldStale();
}

std::unique_ptr<GameObject> Engine::DetachFromOwner(GameObject* g) {
  auto& list = g->parent_ ? g->parent_->children_ : g->scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [g](const auto& p) { return p.get() == g; });
  // Ownership passes to the caller, which must attach the object again or keep it: dropping the
  // result frees the whole subtree. Null means the owner's list did not hold it. scene_ still
  // names the old scene until the next attach.
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  g->parent_ = nullptr;
  if (g->transform_) g->transform_->MarkWorldStale();
  return owned;
}

// Moves the whole tree: a call on a child carries its root and all siblings along.
void Engine::MarkDontDestroyOnLoad(GameObject* g) {
  GameObject* root = g;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == ddol_.get()) return;
  if (root->scene_ == staging_.get()) return;
  auto owned = DetachFromOwner(root);
  if (!owned) return;
  AttachRoot(std::move(owned), ddol_.get());
  RefreshActive(root);
}

void Engine::RefreshActive(GameObject* g) {
  // New flags for the subtree first, then the callbacks of what changed, in hierarchy order.
  std::vector<GameObject*> changed;
  std::vector<std::pair<GameObject*, bool>> stack;
  // A root has no parent, so its scene's activated_ stands in. That is how objects of a built
  // scene stay asleep until it is activated.
  bool parentActive = g->parent_ ? g->parent_->activeInHierarchy_ : (g->scene_ && g->scene_->activated_);
  stack.emplace_back(g, parentActive);
  while (!stack.empty()) {
    auto [x, pa] = stack.back();
    stack.pop_back();
    bool now = pa && x->activeSelf_ && !x->pendingDestroy_;
    if (now != x->activeInHierarchy_) {
      x->activeInHierarchy_ = now;
      changed.push_back(x);
    } else if (x != g) {
      continue;  // unchanged: its subtree is unchanged too
    }
    // Children are pushed in reverse so the stack pops them in order: for A and B, A and its
    // subtree are handled before B.
    for (auto it = x->children_.rbegin(); it != x->children_.rend(); ++it) stack.emplace_back(it->get(), now);
  }
  if (changed.empty()) return;
  std::vector<Ref<Behaviour>> list;
  for (GameObject* x : changed)
    for (auto& c : x->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        // Live flags are refreshed for the whole set before the first callback, so a callback
        // never sees a half-updated subtree.
        RefreshLive(b);
        list.emplace_back(b);
      }
  for (auto& r : list) {
    Behaviour* b = r.get();
    if (!b) continue;
    // Read again here, because an earlier callback in this loop may have switched the object back.
    if (b->gameObject()->activeInHierarchy_) {
      EnsureAwake(b);
      SyncEnabled(b);
    } else {
      SyncEnabled(b);
      if (auto* m = dynamic_cast<MonoBehaviour*>(b)) routines_->StopAll(m);
    }
  }
}

void Engine::EnsureAwake(Behaviour* b) {
  if (!b->IsAlive() || b->pendingDestroy_ || b->awoken_ || !b->gameObject()->activeInHierarchy_) return;
  // Set first so that a nested activation during Awake cannot call it twice. enabled_ is not
  // tested: a disabled behaviour on an active object still gets Awake, but not OnEnable.
  b->awoken_ = true;
  RefreshLive(b);
  b->Awake();
}

void Engine::SyncEnabled(Behaviour* b) {
  if (!b->IsAlive()) return;
  // Compares the wanted state with the last callback sent, so OnEnable and OnDisable strictly
  // alternate and extra calls do nothing. The flag and the lists change before the callback, which
  // lets the callback toggle the behaviour again.
  bool want = !b->pendingDestroy_ && b->enabled_ && b->awoken_ && b->gameObject()->activeInHierarchy_;
  if (want && !b->enableCalled_) {
    b->enableCalled_ = true;
    Enlist(b);
    b->OnEnable();
  } else if (!want && b->enableCalled_) {
    b->enableCalled_ = false;
    Delist(b);
    b->OnDisable();
  }
}

void Engine::OnComponentAdded(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  b->slot_ = static_cast<int>(behaviours_.size());
  // order_ is fixed for life and sorts the pass lists; slot_ is only an index into behaviours_ and
  // changes on compaction.
  b->order_ = nextOrder_++;
  behaviours_.push_back(b);
  Ref<Behaviour> r(b);
  EnsureAwake(b);
  // Awake may have destroyed the component, so the Ref is tested before going on.
  if (r) SyncEnabled(b);
}

void Engine::SetBehaviourEnabled(Behaviour* b, bool value) {
  b->enabled_ = value;
  RefreshLive(b);
  if (value) EnsureAwake(b);
  SyncEnabled(b);
}

// ---- destruction ----

void Engine::DestroyLater(Object* obj, float delay) {
  if (delay > 0.0f) {
    // Due times use scaled game time: a delay of 2.5 asked for at 10 falls due at 12.5, and a time
    // scale of 0 holds it back.
    delayedDestroys_.emplace_back(Ref<Object>(obj), Time::time + delay);
    return;
  }
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    if (g->pendingDestroy_) return;
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->pendingDestroy_) return;
  }
  // The object is not marked here, so it can be queued twice. The second entry finds it dead and
  // is skipped.
  destroyQueue_.emplace_back(obj);
}

void Engine::DestroyNow(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    DestroyObjectTree(g);
    return;
  }
  auto* c = dynamic_cast<Component*>(obj);
  if (!c) return;
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying the Transform component is not permitted; destroy the GameObject instead");
    return;
  }
  if (c->pendingDestroy_) return;
  c->pendingDestroy_ = true;
  Ref<Component> keep(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->pendingDestroy_ = true;
    RefreshLive(b);
    SyncEnabled(b);
    if (auto* m = dynamic_cast<MonoBehaviour*>(b)) routines_->StopAll(m);
    // OnDestroy goes only to behaviours that had Awake, and at most once.
    if (b->awoken_ && !b->destroyCalled_) {
      b->destroyCalled_ = true;
      b->OnDestroy();
    }
    Delist(b);
    if (b->slot_ >= 0 && static_cast<size_t>(b->slot_) < behaviours_.size() && behaviours_[b->slot_] == b) {
      // The slot is nulled, not erased, so the slot_ of other behaviours stays right.
      behaviours_[b->slot_] = nullptr;
      ++nullBehaviours_;
    }
  }
  c->control()->alive = false;
  GameObject* g = c->gameObject();
  auto it = std::find_if(g->components_.begin(), g->components_.end(), [c](const auto& p) { return p.get() == c; });
  if (it != g->components_.end()) {
    // Memory is kept for now, because callers further up the stack may still hold this pointer.
    graveyard_.push_back(std::move(*it));
    g->components_.erase(it);
  }
}

void Engine::DestroyObjectTree(GameObject* g) {
  if (g->pendingDestroy_) return;  // already being destroyed (an OnDestroy destroying its own object)
  // Collect the subtree, mark it, then run the callbacks, then release it from its owner.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{g};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    if (!x->IsAlive()) continue;
    tree.push_back(x);
    for (auto it = x->children_.rbegin(); it != x->children_.rend(); ++it) stack.push_back(it->get());
  }
  std::vector<Behaviour*> behaviours;
  // The whole subtree is marked before any callback, so an OnDisable or OnDestroy that destroys
  // another object of the tree returns early.
  for (GameObject* x : tree) {
    x->pendingDestroy_ = true;
    for (auto& c : x->components_) {
      c->pendingDestroy_ = true;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        b->pendingDestroy_ = true;
        RefreshLive(b);
        behaviours.push_back(b);
      }
    }
  }
  // Two rounds: OnDisable runs for the whole subtree before the first OnDestroy.
  for (Behaviour* b : behaviours) {
    SyncEnabled(b);
    if (auto* m = dynamic_cast<MonoBehaviour*>(b)) routines_->StopAll(m);
  }
  for (Behaviour* b : behaviours) {
    if (b->awoken_ && !b->destroyCalled_) {
      b->destroyCalled_ = true;
      b->OnDestroy();
    }
  }
  for (Behaviour* b : behaviours) {
    Delist(b);
    if (b->slot_ >= 0 && static_cast<size_t>(b->slot_) < behaviours_.size() && behaviours_[b->slot_] == b) {
      behaviours_[b->slot_] = nullptr;
      ++nullBehaviours_;
    }
  }
  // Objects count as alive throughout the callbacks; only now do references to them go dead.
  for (GameObject* x : tree) {
    x->activeInHierarchy_ = false;
    for (auto& c : x->components_) c->control()->alive = false;
    x->control()->alive = false;
  }
  // Moving the top object is enough, since it owns its children and components.
  if (auto owned = DetachFromOwner(g)) graveyard_.push_back(std::move(owned));
}

void Engine::ProcessDestroys() {
  if (!delayedDestroys_.empty()) {
    std::vector<std::pair<Ref<Object>, double>> keep;
    for (auto& [ref, due] : delayedDestroys_) {
      // The target was destroyed before its time came, so the entry is dropped.
      if (!ref) continue;
      if (Time::time >= due)
        destroyQueue_.push_back(ref);
      else
        keep.emplace_back(ref, due);
    }
    delayedDestroys_ = std::move(keep);
  }
  // OnDestroy may destroy more: loop until quiet.
  while (!destroyQueue_.empty()) {
    // The queue is moved out because OnDestroy may append to it; those entries form the next
    // batch.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : batch)
      if (Object* o = r.get()) DestroyNow(o);
  }
  // Scenes emptied by an unload are dropped once their objects are gone.
  std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) {
    if (!s->unloading_ || !s->roots_.empty()) return false;
    // The scene is about to be freed, so active_ must not keep pointing at it.
    if (active_ == s.get()) active_ = nullptr;
    return true;
  });
}

void Engine::ReleaseGraveyard() {
  // Emptied before the objects are freed, so a destructor that adds to the graveyard does not
  // touch a vector being cleared; the loop picks up what it added.
  while (!graveyard_.empty()) {
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
  }
}

// ---- scene loading ----

void Engine::RequestLoad(std::shared_ptr<SceneLoadOperation> op) { pendingLoads_.push_back(std::move(op)); }

std::shared_ptr<SimpleOperation> Engine::RequestUnload(const std::string& name) {
  auto op = std::make_shared<SimpleOperation>();
  // An unknown name returns an operation that is already done, so code waiting on it does not
  // hang.
  if (!SceneByName(name)) {
    Debug::LogErrorFormat("Scene '{}' is not loaded and cannot be unloaded", name);
    op->done = true;
    return op;
  }
  pendingUnloads_.emplace_back(name, op);
  return op;
}

void Engine::ProcessSceneLoads() {
  // Loads complete in request order; a held activation holds the loads behind it too.
  while (!pendingLoads_.empty()) {
    auto op = pendingLoads_.front();
    if (!op->built_) BuildScene(*op);
    // The scene is built once and then held; its operation stays at the front and is tested again
    // each frame. Unloads below still go ahead.
    if (!op->allowSceneActivation) break;
    pendingLoads_.erase(pendingLoads_.begin());
    ActivateScene(*op);
  }
  // Moved out first: an unload requested by a callback in this loop waits for the next frame.
  auto unloads = std::move(pendingUnloads_);
  pendingUnloads_.clear();
  for (auto& [name, op] : unloads) {
    // Looked up again, since a Single load above may already have unloaded it. The operation
    // finishes either way.
    if (Scene* s = SceneByName(name)) UnloadScene(s);
    op->done = true;
  }
}

void Engine::BuildScene(SceneLoadOperation& op) {
  int index = -1;
  auto builder = FindSceneBuilder(op.name_, &index);
  scenes_.push_back(MakeScene(op.name_, index, false));
  Scene* s = scenes_.back().get();
  op.scene_ = s;
  Scene* previous = building_;
  // Directs CreationScene to this scene while the builder runs. The old value is restored so that
  // a nested build returns to the outer one.
  building_ = s;
  if (builder) builder();
  building_ = previous;
  op.built_ = true;
  // Stays at 0.9 while activation is held and reaches 1.0 in ActivateScene.
  op.progress_ = 0.9f;
}

void Engine::UnloadScene(Scene* s) {
  if (s->unloading_) return;
  // Set before the objects go, so OnDestroy handlers no longer find this scene by name or as the
  // active one. The Scene itself stays in scenes_ until ProcessDestroys.
  s->unloading_ = true;
  std::string name = s->name_;
  std::vector<GameObject*> roots;
  for (auto& g : s->roots_) roots.push_back(g.get());
  for (GameObject* g : roots)
    if (g->IsAlive()) DestroyNow(g);
  if (active_ == s) active_ = nullptr;
  SceneManager::sceneUnloaded().Invoke(name);
}

void Engine::ActivateScene(SceneLoadOperation& op) {
  Scene* s = op.scene_;
  if (op.mode_ == LoadSceneMode::Single) {
    std::vector<Scene*> old;
    for (auto& other : scenes_)
      if (other.get() != s && !other->unloading_) old.push_back(other.get());
    // Old scenes are torn down before the new one wakes, so their OnDestroy calls precede its
    // Awake calls.
    for (Scene* o : old) UnloadScene(o);
  }
  s->activated_ = true;
  // Both settings must come before RefreshActive: it reads activated_, and objects created in
  // Awake go to the active scene.
  if (op.mode_ == LoadSceneMode::Single || !ActiveScene()) active_ = s;
  std::vector<GameObject*> roots;
  for (auto& g : s->roots_) roots.push_back(g.get());
  for (GameObject* g : roots)
    if (g->IsAlive()) RefreshActive(g);
  op.progress_ = 1.0f;
  op.done_ = true;
  // Listeners run after Awake and OnEnable of the scene's active objects but before their Start,
  // which belongs to this frame's UpdatePass.
  SceneManager::sceneLoaded().Invoke(s, op.mode_);
}

}  // namespace engine
