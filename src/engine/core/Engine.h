#pragma once
// The engine: owns the scenes, the clocks, the per-engine services and runs the frame loop.
// One engine exists at a time (Engine::Get()); tests make a fresh one per test.
//
// Frame order (Tick):
//   0. scene loads requested earlier complete (LoadScene, LoadSceneAsync);
//   1. hooks of FramePhase::Poll (network, platform callbacks), then FramePhase::Input
//      (taps and pointer events to UI, then to world colliders; the back key);
//   1b. fixed steps while fixed time lags game time: FixedUpdate, FramePhase::Physics hooks,
//      then routines waiting for the fixed update;
//   2. Start for enabled behaviours that have not started, then Update on active behaviours;
//   3. routines waiting on time, frame, condition or operation resume;
//   4. FramePhase::Tweens hooks (tweens advance, their callbacks run);
//   5. LateUpdate;
//   6. FramePhase::Render hooks (window mode only);
//   7. routines waiting for the end of the frame resume; FramePhase::EndOfFrame hooks;
//   8. deferred destroys, then memory of destroyed objects is released;
//   9. FramePhase::Release hooks (assets that nothing references are released when asked).
// Behaviours are visited in the order they were created; a behaviour created during a pass is
// first visited by the next frame's pass. Objects destroyed during a pass are skipped; one enabled
// during a pass is visited by it when it comes after the behaviour running. Each pass walks its
// own list of the enabled behaviours that take part in it (Start: those not started; Update,
// LateUpdate, FixedUpdate: those whose type overrides it), kept as behaviours are enabled,
// disabled and destroyed, so idle and inactive behaviours cost nothing per frame.
//
// Application pause, focus and quit go first to every awake behaviour of an active object, then
// to the engine-level listeners (onPause, onFocus, onQuit), so that stores save what the game
// wrote in its own handlers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;

enum class FramePhase { Poll, Input, Physics, Tweens, Render, EndOfFrame, Release };

struct EngineOptions {
  /// Real clock (window) instead of the virtual one.
  bool realClock = false;
  /// Virtual clock step in seconds.
  double step = 1.0 / 60.0;
  /// Seed of the engine's random generators; empty: a different seed each run.
  std::optional<uint32_t> seed = 12345u;
  /// Device wall clock: the system's own clock and zone instead of the fixed headless date.
  bool systemDeviceClock = false;
  /// A development build (off in the shipped app): the game holds back what it reports to its
  /// analytics services. Read with Engine::IsDevelopmentBuild().
  bool developmentBuild = false;
};

/// Base of per-engine services (tween manager, input, HTTP, stores): created on first use with
/// Engine::Service<T>(), destroyed with the engine after every object.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* Current();
  /// True when the current engine runs a development build; false without an engine.
  static bool IsDevelopmentBuild();

  /// Runs one frame.
  void Tick();

  FrameClock& clock() { return *clock_; }
  /// The virtual clock, or nullptr with a real clock.
  VirtualClock* virtualClock() { return virtualClock_; }
  DeviceClock& device() { return device_; }
  const EngineOptions& options() const { return options_; }
  /// Seed for generators that stand for the platform's own (different per engine unless fixed).
  uint32_t NextPlatformSeed();

  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    services_.emplace(typeid(T), std::move(owned));
    serviceOrder_.push_back(typeid(T));
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  using HookId = uint64_t;
  /// Runs `fn` every frame in `phase`; lower order first, then in order of adding. Hooks may add
  /// and remove hooks while their phase's hooks run: a hook added then first runs in the next
  /// walk of its phase; a hook removed then does not run again, not even later in the same walk,
  /// and its function is destroyed only once the walk is over (so a hook may remove itself).
  HookId AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(HookId id);

  void SetApplicationPause(bool paused);
  void SetApplicationFocus(bool focused);
  /// Sends OnApplicationQuit, then onQuit, and marks the engine as quitting (the app loop ends).
  void Quit();
  bool isQuitting() const { return quitting_; }
  bool isPaused() const { return paused_; }
  bool isFocused() const { return focused_; }
  Event<bool> onPause;
  Event<bool> onFocus;
  Event<> onQuit;

  RoutineScheduler& routines() { return *routines_; }

  // ---- used by GameObject, Component, Transform, Scene (not by game code) ----
  Scene* ActiveScene();
  Scene* DontDestroyScene() { return ddol_.get(); }
  Scene* CreationScene();
  void AttachRoot(std::unique_ptr<GameObject> g, Scene* scene);
  void AttachChild(std::unique_ptr<GameObject> g, GameObject* parent);
  std::unique_ptr<GameObject> DetachFromOwner(GameObject* g);
  void RefreshActive(GameObject* g);
  void OnComponentAdded(Component* c);
  void SetBehaviourEnabled(Behaviour* b, bool value);
  void DestroyLater(Object* obj, float delay);
  void DestroyNow(Object* obj);
  void MarkDontDestroyOnLoad(GameObject* g);
  std::vector<Scene*> LoadedScenes(bool includeDontDestroy = true);
  /// Pre-order walk of every object in the loaded scenes.
  void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive);

  // Scene loading.
  void RequestLoad(std::shared_ptr<SceneLoadOperation> op);
  std::shared_ptr<SimpleOperation> RequestUnload(const std::string& name);
  bool SetActiveScene(Scene* s);
  Scene* SceneByName(std::string_view name);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* staging() { return staging_.get(); }

 private:
  struct Hook {
    HookId id;  // 0: removed during a walk (a hole, dropped after it)
    int order;
    std::function<void()> fn;
  };
  /// The hooks of one phase. While a walk runs, `hooks` keeps its entries in place (removals
  /// leave holes, additions wait in `added`); the last walk to end drops the holes and sorts the
  /// additions in.
  struct HookList {
    std::vector<Hook> hooks;  // by order, then in order of adding
    std::vector<Hook> added;
    int walks = 0;
    bool holes = false;
    void Settle();
  };
  static void SetSceneOfTree(GameObject* root, Scene* scene);
  void RunHooks(FramePhase phase);
  void ProcessSceneLoads();
  void BuildScene(SceneLoadOperation& op);
  void ActivateScene(SceneLoadOperation& op);
  void UnloadScene(Scene* s);
  void DestroyObjectTree(GameObject* g);
  void FixedSteps();
  void UpdatePass();
  void LateUpdatePass();
  void ProcessDestroys();
  void ReleaseGraveyard();
  void CompactBehaviours();
  void Broadcast(const std::function<void(Behaviour*)>& fn);
  void EnsureAwake(Behaviour* b);
  void SyncEnabled(Behaviour* b);
  void Teardown();
  /// Enabled behaviours join the lists of their passes; disabled or destroyed ones leave them.
  void Enlist(Behaviour* b);
  void Delist(Behaviour* b);
  /// Recomputes the behaviour's active-and-enabled flag after one of its inputs changed (alive,
  /// being destroyed, enabled, awake, its object active in the hierarchy), before any callback
  /// runs, and copies it into the entries of the pass lists it is in.
  void RefreshLive(Behaviour* b);

  /// The behaviours of one pass, in creation order. Entries that leave during a walk become
  /// holes, dropped after it; entries that join during a walk are visited by it when they come
  /// after the one running. Each entry carries its behaviour's active-and-enabled flag, so a walk
  /// decides what to skip from the list alone, without touching the behaviour or its object.
  class PassList {
   public:
    void Insert(Behaviour* b, uint64_t order, bool live);
    void Remove(Behaviour* b, uint64_t order);
    /// Sets the flag of b's entry, when b is in the list.
    void SetLive(Behaviour* b, uint64_t order, bool live);
    /// Calls fn(b) for every entry of an order below `end` whose flag is set.
    template <class F>
    void Walk(uint64_t end, F&& fn);
    void Clear() { entries_.clear(); }

   private:
    struct Entry {
      uint64_t order;
      Behaviour* b;  // nullptr: a hole
      bool live;     // b->isActiveAndEnabled()
    };
    std::vector<Entry> entries_;
    size_t holes_ = 0;
    size_t cursor_ = 0;
    bool walking_ = false;
  };

  EngineOptions options_;
  std::unique_ptr<FrameClock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  DeviceClock device_;
  uint32_t seedState_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> ddol_;
  std::unique_ptr<Scene> staging_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<std::shared_ptr<SceneLoadOperation>> pendingLoads_;
  std::vector<std::pair<std::string, std::shared_ptr<SimpleOperation>>> pendingUnloads_;

  std::vector<Behaviour*> behaviours_;
  size_t nullBehaviours_ = 0;
  uint64_t nextOrder_ = 1;
  PassList startList_, updateList_, lateUpdateList_, fixedUpdateList_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::pair<Ref<Object>, double>> delayedDestroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;

  std::map<FramePhase, HookList> hooks_;
  HookId nextHook_ = 0;
  std::map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::unique_ptr<RoutineScheduler> routines_;

  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;
  bool tearingDown_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
