// Routines: the wait table (each wait kind x time scale x expected resume frame), deep chains,
// and how routines end with their host.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/routine/RoutineScheduler.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it is there to own routines.
class Host : public MonoBehaviour {};

Host* MakeHost(const std::string& name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

// Finished from the start, yet the table expects frame 1: awaiting a finished operation still
// costs one frame.
class DoneOp : public AsyncOperation {
 public:
  bool isDone() const override { return true; }
};

enum class Kind {
  NextFrame,
  Seconds,
  Realtime,
  EndOfFrame,
  Fixed,
  Until,
  While,
  Operation,
  ChildAtOnce,
  ChildNextFrame
};

// With false the body ends without suspending; with true it waits one frame.
Routine Child(bool waitFrame) {
  NextFrame next;
  if (waitFrame) co_await next;
}

// Records the frame in which the routine continues after its one wait.
Routine WaitOnce(Kind kind, int* resumedAt) {
  // Awaiters are named: GCC 12 mishandles temporaries that live across a suspension.
  NextFrame next;
  // Two steps of 0.125 s, so a wait started in frame 0 ends in frame 2.
  WaitForSeconds seconds(0.25f);
  WaitForSecondsRealtime realtime(0.25f);
  WaitForEndOfFrame endOfFrame;
  WaitForFixedUpdate fixed;
  // The condition already holds, as does the one for WaitWhile below, yet both cases expect frame
  // 1: the routine does not continue at the await itself.
  WaitUntil until([] { return true; });
  WaitWhile whileFalse([] { return false; });
  auto op = std::make_shared<DoneOp>();
  switch (kind) {
    case Kind::NextFrame:
      co_yield nullptr;
      break;
    case Kind::Seconds:
      co_await seconds;
      break;
    case Kind::Realtime:
      co_await realtime;
      break;
    case Kind::EndOfFrame:
      co_await endOfFrame;
      break;
    case Kind::Fixed:
      co_await fixed;
      break;
    case Kind::Until:
      co_await until;
      break;
    case Kind::While:
      co_await whileFalse;
      break;
    case Kind::Operation:
      co_await op;
      break;
    case Kind::ChildAtOnce:
      // The child ends during the await, so the parent goes on inside StartCoroutine, while the
      // frame count is still 0.
      co_await Child(false);
      break;
    case Kind::ChildNextFrame:
      // The child ends in frame 1 and the parent continues in that same frame; returning from a
      // child adds no extra frame.
      co_await Child(true);
      break;
  }
  (void)next;
  *resumedAt = Time::frameCount;
}

// One table row: a wait, the time scale it runs under and the frame in which the routine must
// continue.
struct WaitCase {
  std::string name;
  Kind kind;
  float timeScale;
  int expectedFrame;  // -1: still waiting after 8 frames
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeFrame) {
  // A step of 1/8 s keeps the time sums exact: 0.25 s is exactly two frames.
  velorim::test::Harness h(EngineOptions{.step = 0.125});
  Time::timeScale = GetParam().timeScale;
  // Stays -1 if the routine does not get past its wait, which is what the rows for waits that
  // cannot end expect.
  int resumedAt = -1;
  MakeHost()->StartCoroutine(WaitOnce(GetParam().kind, &resumedAt));
  h.RunFrames(8);
  EXPECT_EQ(resumedAt, GetParam().expectedFrame);
}

// Scale 0 holds back just Seconds and Fixed, which depend on scaled time. The other waits give the
// same frame at both scales: Realtime, for example, still ends in frame 2.
const WaitCase kWaits[] = {
    {"NextFrame", Kind::NextFrame, 1, 1},
    {"NextFrameScale0", Kind::NextFrame, 0, 1},
    {"Seconds", Kind::Seconds, 1, 2},
    {"SecondsScale0", Kind::Seconds, 0, -1},
    {"Realtime", Kind::Realtime, 1, 2},
    {"RealtimeScale0", Kind::Realtime, 0, 2},
    {"EndOfFrame", Kind::EndOfFrame, 1, 1},
    {"EndOfFrameScale0", Kind::EndOfFrame, 0, 1},
    {"Fixed", Kind::Fixed, 1, 1},
    {"FixedScale0", Kind::Fixed, 0, -1},
    {"Until", Kind::Until, 1, 1},
    {"UntilScale0", Kind::Until, 0, 1},
    {"While", Kind::While, 1, 1},
    {"WhileScale0", Kind::While, 0, 1},
    {"Operation", Kind::Operation, 1, 1},
    {"OperationScale0", Kind::Operation, 0, 1},
    {"ChildAtOnce", Kind::ChildAtOnce, 1, 0},
    {"ChildAtOnceScale0", Kind::ChildAtOnce, 0, 0},
    {"ChildNextFrame", Kind::ChildNextFrame, 1, 1},
    {"ChildNextFrameScale0", Kind::ChildNextFrame, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return info.param.name; });

// Starts n + 1 nested routines, and each adds one to the counter as it ends, innermost first:
// Chain(2) adds 3. With waitAtBottom the innermost one suspends first, so nothing is counted until
// it resumes.
Routine Chain(int n, int* finished, bool waitAtBottom) {
  if (n > 0) {
    co_await Chain(n - 1, finished, waitAtBottom);
  } else if (waitAtBottom) {
    co_yield nullptr;
  }
  ++*finished;
}

TEST(Routines, DeepChainUsesConstantStack) {
  velorim::test::Harness h;
  int finished = 0;
  // Runs the chain all the way down and back up inside StartCoroutine. If each level used native
  // stack, 100001 levels could overflow it.
  MakeHost()->StartCoroutine(Chain(100000, &finished, false));
  EXPECT_EQ(finished, 100001);

  int later = 0;
  Coroutine c = MakeHost("b")->StartCoroutine(Chain(100000, &later, true));
  EXPECT_EQ(later, 0);
  // One frame resumes the bottom routine, and all its waiting parents finish in that frame, which
  // covers the resume path as well as the start path.
  h.RunFrames(1);
  EXPECT_EQ(later, 100001);
  EXPECT_FALSE(c.IsRunning());
}

TEST(Routines, StoppingAChainEndsItsChildren) {
  velorim::test::Harness h;
  int finished = 0;
  Host* host = MakeHost();
  Coroutine c = host->StartCoroutine(Chain(1000, &finished, true));
  // Stops the outermost of 1001 routines while the innermost is waiting. The children must go too:
  // none of them counts itself in later frames, and the live count falls to zero.
  host->StopCoroutine(c);
  h.RunFrames(2);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(h.engine().routines().liveCount(), 0u);
}

// Counts before it yields, so starting it gives one tick and each frame it lives through gives one
// more.
Routine Ticker(int* ticks) {
  while (true) {
    ++*ticks;
    co_yield nullptr;
  }
}

TEST(Routines, EndWithHostAndNeverResume) {
  velorim::test::Harness h;
  int ticks = 0;
  Host* host = MakeHost();
  Coroutine c = host->StartCoroutine(Ticker(&ticks));
  EXPECT_EQ(ticks, 1);  // the first step runs inside StartCoroutine
  h.RunFrames(2);
  EXPECT_EQ(ticks, 3);
  // Turning the object off ends the routine for good. Turning it on again does not revive it, so
  // the count stays at 3 over the next two frames.
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(c.IsRunning());
  host->gameObject()->SetActive(true);
  h.RunFrames(2);
  EXPECT_EQ(ticks, 3);

  // Disabling the component alone does not stop its routines.
  host->StartCoroutine(Ticker(&ticks));
  // The new routine took the count to 4 when it started, and the frame with the component disabled
  // takes it to 5.
  host->SetEnabled(false);
  h.RunFrames(1);
  EXPECT_EQ(ticks, 5);
  Object::Destroy(host->gameObject());
  h.RunFrames(3);
  EXPECT_EQ(ticks, 6);  // ran in the frame of the Destroy call, not after
}

TEST(Routines, RefusedOnInactiveHost) {
  velorim::test::Harness h;
  // Has to exist before the call whose error is checked.
  LogCapture log;
  Host* host = MakeHost();
  host->gameObject()->SetActive(false);
  int ticks = 0;
  Coroutine c = host->StartCoroutine(Ticker(&ticks));
  EXPECT_TRUE(c.empty());
  // Zero ticks shows that the refusal comes before the body's first step, which would otherwise
  // run inside StartCoroutine.
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

Routine WaitFor(Coroutine other, int* done) {
  co_await other;
  *done = Time::frameCount;
}

// Ends in the n-th frame after its start: Frames(3) started in frame 0 yields three times and ends
// in frame 3.
Routine Frames(int n) {
  for (int i = 0; i < n; ++i) co_yield nullptr;
}

TEST(Routines, AwaitAnotherRoutineHandle) {
  velorim::test::Harness h;
  Host* host = MakeHost();
  Coroutine worker = host->StartCoroutine(Frames(3));
  int done = -1;
  host->StartCoroutine(WaitFor(worker, &done));
  h.RunFrames(5);
  // The waiter continues in the same frame in which the worker ends, without a frame of delay.
  EXPECT_EQ(done, 3);

  // A handle that is stopped releases its waiters too; an ended one resumes them at once.
  Coroutine stopped = host->StartCoroutine(Frames(100));
  int afterStop = -1;
  host->StartCoroutine(WaitFor(stopped, &afterStop));
  host->StopCoroutine(stopped);
  // No frame runs between the stop and this check, so the waiter was resumed inside StopCoroutine.
  EXPECT_EQ(afterStop, Time::frameCount);
  int afterEnded = -1;
  host->StartCoroutine(WaitFor(worker, &afterEnded));
  EXPECT_EQ(afterEnded, Time::frameCount);
}

Routine SelfDestroying(Host* self, int* after, int* resumed) {
  // Destroys the host in the middle of the routine's own step. The step still runs on to its next
  // suspension, and the routine ends there.
  Object::DestroyImmediate(self->gameObject());
  *after = 1;  // still safe: memory is released at the end of the frame
  co_yield nullptr;
  *resumed = 1;
}

TEST(Routines, HostDestroyedInsideItsOwnRoutine) {
  velorim::test::Harness h;
  int after = 0, resumed = 0;
  Host* host = MakeHost();
  Ref<Host> ref = host;
  host->StartCoroutine(SelfDestroying(host, &after, &resumed));
  // All of this happened inside StartCoroutine: the handle is already empty and the line after the
  // destruction has run.
  EXPECT_FALSE(ref);
  EXPECT_EQ(after, 1);
  h.RunFrames(3);
  EXPECT_EQ(resumed, 0);
}

Routine Throws() {
  // Puts the throw into a later frame, so it is raised while the scheduler resumes the routine and
  // not inside StartCoroutine.
  co_yield nullptr;
  throw std::runtime_error("boom");
}
Routine ParentOfThrower(int* continued) {
  // The exception does not pass to the parent. The child is logged and ended, and the parent
  // continues as if it had finished normally.
  co_await Throws();
  *continued = 1;
}

TEST(Routines, ExceptionIsLoggedAndEndsTheRoutine) {
  velorim::test::Harness h;
  LogCapture log;
  int continued = 0;
  MakeHost()->StartCoroutine(ParentOfThrower(&continued));
  h.RunFrames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(continued, 1);
}

// The tag is taken by value because the routine reads it again after suspending, when a temporary
// argument would be gone.
Routine Sequence(std::string tag, std::vector<std::string>* order) {
  order->push_back(tag + "0");
  co_yield nullptr;
  order->push_back(tag + "1");
}

TEST(Routines, ResumeInStartOrderAndSharedWaitObjects) {
  velorim::test::Harness h(EngineOptions{.step = 0.125});
  std::vector<std::string> order;
  Host* host = MakeHost();
  host->StartCoroutine(Sequence("a", &order));
  host->StartCoroutine(Sequence("b", &order));
  h.RunFrames(1);
  // Both first steps run at their own StartCoroutine calls; in the frame, the routines resume in
  // the order they were started.
  EXPECT_EQ(order, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

// Takes a pointer so that several routines await the very same object, which has to outlive their
// waits.
Routine WaitShared(const WaitForSeconds* wait, int* at) {
  co_await *wait;
  *at = Time::frameCount;
}

TEST(Routines, OneWaitObjectServesManyRoutines) {
  velorim::test::Harness h(EngineOptions{.step = 0.125});
  WaitForSeconds shared(0.25f);
  int a = -1, b = -1;
  Host* host = MakeHost();
  host->StartCoroutine(WaitShared(&shared, &a));
  h.RunFrames(1);
  host->StartCoroutine(WaitShared(&shared, &b));
  h.RunFrames(4);
  // The routines start one frame apart on the same object and both wait two frames: 0 + 2 = 2 and
  // 1 + 2 = 3. The second start does not move the end of the first wait.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
}

}  // namespace
