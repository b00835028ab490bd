// Lifecycle order of behaviours across the frame phases, for objects created, activated,
// deactivated and destroyed during each phase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/Harness.h"

using namespace engine;

namespace {

// Shared by the whole table: Recorder callbacks and Mark both append here, so one comparison
// checks callback order together with the steps of the case. It outlives the harness, so whoever
// starts a new check has to clear it.
std::vector<std::string> g_log;

// Logs "name.Callback" first and runs the matching hook second, so whatever a hook causes lands in
// the log after the entry of the callback it runs in.
class Recorder : public MonoBehaviour {
 public:
  // Optional per-instance hooks. They stay set after a call, so an onUpdate hook runs again in the
  // next frame unless it guards itself.
  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onLateUpdate;
  void Awake() override {
    Rec("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override {
    Rec("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Rec("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    Rec("LateUpdate");
    if (onLateUpdate) onLateUpdate(*this);
  }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
  void OnApplicationPause(bool p) override { Rec(p ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool f) override { Rec(f ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Rec("Quit"); }
  // Reads the name through gameObject(), so the object's memory must still be valid, even in a
  // call made after its destruction.
  void Rec(const char* what) { g_log.push_back(gameObject()->name + "." + what); }
};

// The active flag is set before the component is added. On an active object Awake and OnEnable are
// therefore logged inside this call, before the caller can set a hook; a case that needs onAwake
// has to add the component to an inactive object.
Recorder* MakeRecorder(const std::string& id, Transform* parent = nullptr, bool active = true) {
  GameObject* g = GameObject::Create(id, parent);
  g->SetActive(active);
  return g->AddComponent<Recorder>();
}

// Records only what happens from now on (the label lets a case mark its steps).
void Mark(const std::string& label) { g_log.push_back("--" + label); }

// One table row: run drives a fresh harness, and expected is the complete log it must leave, "--"
// marks included.
struct LifecycleCase {
  std::string name;
  std::function<void(velorim::test::Harness&)> run;
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, MatchesTable) {
  velorim::test::Harness h;
  g_log.clear();
  GetParam().run(h);
  // Compared while the harness is still alive, so the OnDisable and OnDestroy calls of engine
  // teardown are not part of the expected lists.
  EXPECT_EQ(g_log, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"CreatedOnActiveObject",
     [](auto& h) {
       MakeRecorder("a");
       Mark("frame1");
       h.RunFrames(1);
       Mark("frame2");
       h.RunFrames(1);
     },
     {"a.Awake", "a.OnEnable", "--frame1", "a.Start", "a.Update", "a.LateUpdate", "--frame2", "a.Update",
      "a.LateUpdate"}},
    {"CreatedInactiveWakesOnActivation",
     [](auto& h) {
       Recorder* r = MakeRecorder("a", nullptr, false);
       // A whole frame with the object inactive adds nothing: the expected log begins at
       // "--activate".
       h.RunFrames(1);
       Mark("activate");
       // Awake and OnEnable run inside SetActive, which is why they come before "--returned";
       // Start waits for the next frame.
       r->gameObject()->SetActive(true);
       Mark("returned");
       h.RunFrames(1);
     },
     {"--activate", "a.Awake", "a.OnEnable", "--returned", "a.Start", "a.Update", "a.LateUpdate"}},
    {"DisabledComponentSkipsUpdateNoSecondAwake",
     [](auto& h) {
       Recorder* r = MakeRecorder("a");
       h.RunFrames(1);
       Mark("disable");
       r->SetEnabled(false);
       h.RunFrames(1);
       Mark("enable");
       // Enabling again gives a second OnEnable but no second Awake or Start, since both already
       // ran.
       r->SetEnabled(true);
       h.RunFrames(1);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "--disable", "a.OnDisable", "--enable",
      "a.OnEnable", "a.Update", "a.LateUpdate"}},
    {"DisabledBeforeStartStartsWhenEnabled",
     [](auto& h) {
       Recorder* r = MakeRecorder("a");
       // Disabled after waking but before its first frame, so Start is still owed. The frame below
       // skips it, and it runs in the first frame after enabling.
       r->SetEnabled(false);
       h.RunFrames(1);
       Mark("enable");
       r->SetEnabled(true);
       h.RunFrames(1);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "--enable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    {"ParentActivationWakesChildrenInOrder",
     [](auto& h) {
       Recorder* p = MakeRecorder("p", nullptr, false);
       // The child's own flag is on, but under an inactive parent it does not wake yet.
       MakeRecorder("c1", p->transform());
       MakeRecorder("c2", p->transform());
       Mark("activate");
       // Goes parent first, then children in creation order, and finishes Awake and OnEnable of
       // one object before moving to the next. Turning off uses the same order, not the reverse.
       // No frame runs here, so no Start appears.
       p->gameObject()->SetActive(true);
       Mark("deactivate");
       p->gameObject()->SetActive(false);
     },
     {"--activate", "p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "c2.Awake", "c2.OnEnable", "--deactivate",
      "p.OnDisable", "c1.OnDisable", "c2.OnDisable"}},
    {"DestroyIsDeferredToEndOfFrame",
     [](auto& h) {
       Recorder* r = MakeRecorder("a");
       r->onUpdate = [](Recorder& self) {
         // Destroy only marks the object here: the rest of this Update and the LateUpdate of the
         // same frame still run, then OnDisable and OnDestroy follow.
         Object::Destroy(self.gameObject());
         self.Rec("destroyRequested");
       };
       // The second frame shows that nothing more is logged once the object is gone.
       h.RunFrames(2);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.destroyRequested", "a.LateUpdate", "a.OnDisable",
      "a.OnDestroy"}},
    {"CreatedDuringUpdateStartsNextFrame",
     [](auto& h) {
       Recorder* r = MakeRecorder("a");
       r->onUpdate = [](Recorder& self) {
         // The hook runs in both frames, so the frame check keeps it from making a second "b". The
         // new object wakes at once, inside a's Update, but its Start, Update and LateUpdate wait
         // for frame 2.
         if (Time::frameCount == 1) MakeRecorder("b");
       };
       h.RunFrames(2);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "b.Start", "a.Update",
      "b.Update", "a.LateUpdate", "b.LateUpdate"}},
    {"DeactivatedByEarlierUpdateIsSkipped",
     [](auto& h) {
       Recorder* a = MakeRecorder("a");
       Recorder* b = MakeRecorder("b");
       Ref<Recorder> rb = b;
       a->onUpdate = [rb](Recorder&) {
         // Both Starts come before the first Update, so "b" has started by now. Turning it off
         // here logs b.OnDisable in the middle of the update pass and drops b's Update and
         // LateUpdate for this frame.
         if (rb) rb->gameObject()->SetActive(false);
       };
       h.RunFrames(1);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.OnDisable",
      "a.LateUpdate"}},
    {"DestroyImmediateInsideOwnAwake",
     [](auto& h) {
       GameObject* g = GameObject::Create("a");
       // Turned off before the component is added, so that onAwake can be set before Awake runs.
       g->SetActive(false);
       auto* r = g->AddComponent<Recorder>();
       r->onAwake = [](Recorder& self) {
         // OnDestroy runs inside this call, ahead of "afterDestroy". OnEnable had not run yet, so
         // neither it nor OnDisable is logged.
         Object::DestroyImmediate(self.gameObject());
         self.Rec("afterDestroy");  // memory still valid: released at end of frame
       };
       Ref<GameObject> ref = g;
       g->SetActive(true);
       // The weak handle is already empty when SetActive returns, before any frame has ended.
       Mark(ref ? "alive" : "gone");
       h.RunFrames(1);
     },
     {"a.Awake", "a.OnDestroy", "a.afterDestroy", "--gone"}},
    {"ApplicationEventsReachAwakeActiveBehaviours",
     [](auto& h) {
       MakeRecorder("a");
       // An object that has not woken gets no application events, while a component that woke and
       // was then disabled still does.
       MakeRecorder("off", nullptr, false);
       Recorder* d = MakeRecorder("disabled");
       d->SetEnabled(false);
       // Drops the Awake, OnEnable and OnDisable entries of the setup, leaving just the event
       // calls.
       g_log.clear();
       h.Pause();
       h.Resume();
       h.LoseFocus();
       h.Quit();
     },
     {"a.Pause", "disabled.Pause", "a.Resume", "disabled.Resume", "a.Blur", "disabled.Blur", "a.Quit",
      "disabled.Quit"}},
};

// The case name becomes part of the test name, so it must be unique and use only characters
// GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(Lifecycle, EngineTeardownDestroysEverything) {
  g_log.clear();
  {
    velorim::test::Harness h;
    MakeRecorder("a");
    h.RunFrames(1);
    // Removes the entries of creation and the first frame. What remains is logged by the harness
    // destructor at the closing brace.
    g_log.clear();
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, EngineHooksRunInPhaseOrder) {
  velorim::test::Harness h;
  std::vector<std::string> order;
  auto& e = h.engine();
  // Hooks are added out of phase order, so the result can match only if the phase, not the time of
  // adding, decides.
  e.AddHook(FramePhase::EndOfFrame, [&] { order.push_back("eof"); });
  e.AddHook(FramePhase::Tweens, [&] { order.push_back("tweens"); });
  e.AddHook(FramePhase::Input, [&] { order.push_back("input"); });
  e.AddHook(FramePhase::Poll, [&] { order.push_back("poll"); });
  e.AddHook(FramePhase::Render, [&] { order.push_back("render"); });
  // Order -1 puts this hook ahead of the Input hook added earlier with the default order.
  e.AddHook(
      FramePhase::Input, [&] { order.push_back("input-early"); }, -1);
  Recorder* r = MakeRecorder("a");
  r->onUpdate = [&](Recorder&) { order.push_back("update"); };
  r->onLateUpdate = [&](Recorder&) { order.push_back("late"); };
  h.RunFrames(1);
  EXPECT_EQ(order,
            (std::vector<std::string>{"poll", "input-early", "input", "update", "tweens", "late", "render", "eof"}));
}

// Counts the copies made of it: the hook list is walked in place, never copied per frame.
struct CountedCall {
  std::vector<std::string>* order;
  int* copies;
  std::string name;
  CountedCall(std::vector<std::string>* o, int* c, std::string n) : order(o), copies(c), name(std::move(n)) {}
  // The counter is reached through a pointer shared by all copies, so a copy made deep inside the
  // engine still counts. Moves are not counted.
  CountedCall(const CountedCall& o) : order(o.order), copies(o.copies), name(o.name) { ++*copies; }
  CountedCall(CountedCall&&) = default;
  void operator()() const { order->push_back(name); }
};

// Hooks that add and remove hooks of their own phase while it runs: one removed later in the walk
// does not run, one removing itself finishes its call (its captures still alive), one added runs
// from the next frame in its order, one added and removed in the same walk never runs.
TEST(Lifecycle, EngineHooksChangedDuringTheirWalk) {
  velorim::test::Harness h;
  auto& e = h.engine();
  std::vector<std::string> order;
  int copies = 0;
  Engine::HookId self = 0, later = 0, early = 0, gone = 0;
  // Limits the edits to the first call.
  bool changed = false;
  // Captures by reference because the ids, such as later, are assigned after this hook is added.
  // The tag is held by value, so it lives inside the hook and reading it after RemoveHook(self)
  // tests that the hook still exists.
  self = e.AddHook(FramePhase::Poll, [&, tag = std::string("self, still alive after removing itself")] {
    order.push_back("self");
    if (changed) return;
    changed = true;
    e.RemoveHook(later);
    early = e.AddHook(
        FramePhase::Poll, [&] { order.push_back("early"); }, -5);
    gone = e.AddHook(FramePhase::Poll, [&] { order.push_back("gone"); });
    e.AddHook(
        FramePhase::Poll, [&] { order.push_back("last"); }, 5);
    e.RemoveHook(gone);
    e.RemoveHook(self);
    order.push_back(tag.substr(0, 4));  // the running function was not destroyed by its removal
  });
  e.AddHook(FramePhase::Poll, CountedCall(&order, &copies, "counted"));
  later = e.AddHook(FramePhase::Poll, [&] { order.push_back("later"); });
  // Taken after adding, because storing the hook may copy it; the test is about copies made by the
  // walks.
  const int copiesAtAdd = copies;

  h.RunFrames(1);
  // "self" appears twice: once from the start of the call and once from the first four letters of
  // tag. "later" was removed before its turn, and the added hooks wait for the next frame.
  EXPECT_EQ(order, (std::vector<std::string>{"self", "self", "counted"}));
  order.clear();
  h.RunFrames(1);
  // Sorted by order value: early at -5, counted at the default, last at 5.
  EXPECT_EQ(order, (std::vector<std::string>{"early", "counted", "last"}));
  order.clear();
  e.RemoveHook(early);
  h.RunFrames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"counted", "last", "counted", "last", "counted", "last"}));
  EXPECT_EQ(copies, copiesAtAdd);  // five walks, no copy of a hook
}

}  // namespace
