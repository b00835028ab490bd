// The template scheduler, the system hub and the job queue on the worker pool.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/template/CJobs.h"
#include "framework/template/ColoredHeaderAttribute.h"
#include "framework/template/SystemEvent.h"
#include "framework/template/Timer.h"
#include "support/Harness.h"

using namespace engine;
using TTimer = BaseSystem::Timer;

namespace {

// Exercises the template scheduler, the coloured header attribute, the system hub, the job queue
// and the worker pool against a Harness that advances engine frames on request, so results can be
// stated as exact frame numbers and counts. The timer operations share one table-driven test, and
// the rest have tests of their own. Much of the state under test is static, among it the time
// scale, the hub's action lists and the job pins, so tests clear or restore what they touch. Work
// is queued first, then frames are run, then counters captured by reference are compared.
class Host : public MonoBehaviour {};

enum class Op { Schedule, SchedulePro, Free, Supreme, Frame, Condition, ConditionDelay };

struct OpCase {
  const char* name;
  Op op;
  float timeScale;
  int expectedFrame;  // -1: not within 10 frames
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class TemplateTimerOps : public ::testing::TestWithParam<OpCase> {};

TEST_P(TemplateTimerOps, RunAtFrame) {
  // A step of 0.125 s is exact in binary, so the 0.25 s delay falls due after exactly two frames
  // and no rounding can push a task to the next one.
  velorim::test::Harness h(EngineOptions{.step = 0.125});
  Time::timeScale = GetParam().timeScale;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  // Stays at -1 if the task never runs, which is the value the frozen rows of the table expect.
  int at = -1;
  TTimer::Task task = [&at] { at = Time::frameCount; };
  // Becomes true in frame 3. ConditionDelay then waits another 0.25 s, two frames, which gives the
  // 5 in its row.
  auto cond = [] { return Time::frameCount >= 3; };
  switch (GetParam().op) {
    case Op::Schedule:
      TTimer::Schedule(host, 0.25f, task);
      break;
    case Op::SchedulePro:
      TTimer::SchedulePro(host, 0.25f, task);
      break;
    case Op::Free:
      TTimer::ScheduleFree(0.25f, task);
      break;
    case Op::Supreme:
      TTimer::ScheduleSupreme(0.25f, task);
      break;
    case Op::Frame:
      TTimer::ScheduleFrame(task);
      break;
    case Op::Condition:
      TTimer::ScheduleCondition(cond, task);
      break;
    case Op::ConditionDelay:
      TTimer::ScheduleConditionDelay(cond, 0.25f, task);
      break;
  }
  h.RunFrames(10);
  EXPECT_EQ(at, GetParam().expectedFrame);
  // The scale is static, so a frozen row sets it back to 1 before the test ends.
  Time::timeScale = 1.0f;
}

// With the scale at 0, SchedulePro and Supreme still fire in frame 2, while Schedule and Free do
// not fire at all. The lambda turns the row's name into the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ScaleOneAndZero, TemplateTimerOps,
    ::testing::Values(OpCase{"Schedule", Op::Schedule, 1, 2}, OpCase{"ScheduleFrozen", Op::Schedule, 0, -1},
                      OpCase{"SchedulePro", Op::SchedulePro, 1, 2}, OpCase{"ScheduleProFrozen", Op::SchedulePro, 0, 2},
                      OpCase{"Free", Op::Free, 1, 2}, OpCase{"FreeFrozen", Op::Free, 0, -1},
                      OpCase{"Supreme", Op::Supreme, 1, 2}, OpCase{"SupremeFrozen", Op::Supreme, 0, 2},
                      OpCase{"Frame", Op::Frame, 1, 1}, OpCase{"Condition", Op::Condition, 1, 3},
                      OpCase{"ConditionDelay", Op::ConditionDelay, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateTimer, RefusesMissingOrInactiveHostsAndSkipsGoneTargets) {
  velorim::test::Harness h;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  host->gameObject()->SetActive(false);
  EXPECT_TRUE(TTimer::Schedule(host, 0.1f, [] {}).empty());
  // The refused call has still recorded its host in the static `behaviour`.
  EXPECT_EQ(TTimer::behaviour.get(), host);
  EXPECT_TRUE(TTimer::Schedule(nullptr, 0.1f, [] {}).empty());

  GameObject* target = GameObject::Create("target");
  int ran = 0;
  // This task is bound to `target`. The target is destroyed before the 0.1 s delay ends, so the
  // callback is skipped although the timer itself was never stopped.
  TTimer::ScheduleSupreme(0.1f, TTimer::Task(target, [&ran] { ++ran; }));
  Object::Destroy(target);
  h.RunFor(0.5);
  EXPECT_EQ(ran, 0);

  // No target is bound here, so only the explicit stop can keep the counter at 0.
  Coroutine c = TTimer::ScheduleSupreme(0.1f, [&ran] { ++ran; });
  TTimer::StopTimerSupreme(c);
  // Stopping an empty handle has to be harmless, since refused schedules return one.
  TTimer::StopTimerSupreme(Coroutine{});
  h.RunFor(0.5);
  EXPECT_EQ(ran, 0);
  TTimer::ScheduleFree(0.1f, [&ran] { ++ran; });
  // Also reaches timers started with ScheduleFree, for which no handle was kept.
  TTimer::KillAllTimer();
  h.RunFor(0.5);
  EXPECT_EQ(ran, 0);
}

TEST(TemplateTimer, TimeTexts) {
  EXPECT_EQ(TTimer::ConvertSecondToMinute(60.0f), (std::pair<int, float>{1, 0.0f}));
  EXPECT_EQ(TTimer::ConvertSecondToMinute(59.5f), (std::pair<int, float>{0, 59.5f}));
  EXPECT_EQ(TTimer::ConvertSecondToMinute(125.25f), (std::pair<int, float>{2, 5.25f}));
  // The minute count is far beyond int, so it saturates at the largest int instead of overflowing.
  EXPECT_EQ(TTimer::ConvertSecondToMinute(1e30f).first, std::numeric_limits<int>::max());  // ends
  EXPECT_EQ(TTimer::ConvertSecondToMinute(125), (std::array<int, 2>{2, 5}));
  EXPECT_EQ(TTimer::ConvertMinuteToHourMinute(125), (std::array<int, 2>{2, 5}));
  // Division toward zero leaves a small negative input whole in the seconds place: 0 hours, 0
  // minutes, -5 seconds.
  EXPECT_EQ(TTimer::ConvertSecondToFullOption(-5), (std::array<int, 3>{0, 0, -5}));
  // 3909 = 3600 + 5 * 60 + 9.
  EXPECT_EQ(TTimer::ConvertSecondToFullOption(3909), (std::array<int, 3>{1, 5, 9}));
  // One day plus 3661 s, and 3661 = 3600 + 60 + 1, so each place holds 1.
  EXPECT_EQ(TTimer::ConvertSecondToFullOptionWithDay(86400 + 3661), (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(TTimer::ConvertSecondToMinuteStringMMSS(605), "10:05");
  EXPECT_EQ(TTimer::ConvertSecondToMinuteStringMMSS(65), "01:05");
  EXPECT_EQ(TTimer::ConvertSecondToHHhMMmSSs(3909), "01h 05m09s");
  EXPECT_EQ(TTimer::GetStringMS(std::array<int, 2>{3, 12}), (std::pair<std::string, std::string>{"03", "12"}));
  // 5.25 is an exact tie at one decimal. The expected 05.3 needs the half rounded up, as rounding
  // to even would give 05.2.
  EXPECT_EQ(TTimer::GetStringMMSS(std::pair<int, float>{2, 5.25f}),
            (std::pair<std::string, std::string>{"02", "05.3"}));
  EXPECT_EQ(TTimer::GetStringHMS(std::array<int, 3>{1, 5, 9})[2], "09");
  // Numbers drop trailing zeros and a bool is written as True with a capital letter.
  EXPECT_EQ(TTimer::JoinString("a", 1, 2.5f, true), "a12.5True");
}

TEST(ColoredHeader, ParsesOrFallsBackToWhite) {
  ColoredHeaderAttribute red("Title", "#FF0000");
  // White has a green part of 1, so 0 here shows that the text was parsed and not replaced by the
  // fallback.
  EXPECT_FLOAT_EQ(red.color.g, 0.0f);
  ColoredHeaderAttribute bad("Title", "not a colour");
  EXPECT_EQ(bad.color, Color::white());
}

// ---- SystemEvent ----

TEST(SystemEventHub, PeriodActionsDropTheExcess) {
  // Two frames (0.8 s) are too short for a period and three (1.2 s) complete one. The overshoot is
  // dropped, so the next period counts from zero and again takes three frames, ending at 2.4 s.
  velorim::test::Harness h(EngineOptions{.step = 0.4});
  Time::maximumDeltaTime = 0.5f;  // frames of 0.4 s, unclamped
  // The lists are static, so actions left by earlier code would otherwise run here as well.
  BaseSystem::SystemEvent::actionPerFrame.Clear();
  BaseSystem::SystemEvent::actionPerPeriod.Clear();
  std::vector<double> periods;
  int frames = 0;
  auto frameId = BaseSystem::SystemEvent::AddActionPerFrame([&frames] { ++frames; });
  BaseSystem::SystemEvent::AddActionPerPeriod([&periods] { periods.push_back(Time::time); });
  // Adding an action is enough to bring the hub's host object into being, before any frame has
  // run.
  ASSERT_TRUE(BaseSystem::SystemEvent::_this);
  EXPECT_EQ(BaseSystem::SystemEvent::_this->gameObject()->name, "[SystemTimer]");
  h.RunFrames(6);  // 0.4 .. 2.4 s
  ASSERT_EQ(periods.size(), 2u);
  EXPECT_NEAR(periods[0], 1.2, 1e-6);
  EXPECT_NEAR(periods[1], 2.4, 1e-6);
  EXPECT_EQ(frames, 6);
  BaseSystem::SystemEvent::RemoveActionPerFrame(frameId);
  h.RunFrames(2);
  EXPECT_EQ(frames, 6);
  // The period action refers to the local `periods`, so it must leave the static list before this
  // function returns.
  BaseSystem::SystemEvent::actionPerFrame.Clear();
  BaseSystem::SystemEvent::actionPerPeriod.Clear();
}

// ---- CJobs ----

struct JobsFixture : ::testing::Test {
  velorim::test::Harness h;
  // GoogleTest builds the fixture on the thread that runs the test body, so this is the id the
  // callbacks are compared with.
  std::thread::id mainThread = std::this_thread::get_id();
  // The pins are static; clearing them keeps one test's leftovers out of the next test's checks on
  // gcHandles.
  void TearDown() override { BaseSystem::CJobs::gcHandles.clear(); }
};

TEST_F(JobsFixture, EveryJobRunsOnceFromOneAndFromSeveralFrames) {
  // Atomic because the jobs run on worker threads, while `callbacks` can be a plain vector as long
  // as the callbacks stay on the main thread, which is checked too.
  std::atomic<int> ran[4] = {};
  std::vector<int> callbacks;
  bool callbacksOnMain = true;
  // `i` is captured by value because both lambdas run after `push` has returned; the counters are
  // captured by reference and outlive them.
  auto push = [&](int i) {
    BaseSystem::CJobs::PushJob([&ran, i] { ++ran[i]; },
                               [&, i] {
                                 callbacks.push_back(i);
                                 callbacksOnMain &= std::this_thread::get_id() == mainThread;
                               });
  };
  push(0);
  push(1);  // two in one frame
  h.RunFrames(1);
  EXPECT_EQ(ran[0], 1);
  EXPECT_EQ(ran[1], 1);
  EXPECT_TRUE(BaseSystem::CJobs::gcHandles.empty());  // pins released after the frame's wait
  push(2);
  h.RunFrames(1);
  push(3);
  // Callbacks come back one per frame, so the extra frames let all four drain after the jobs
  // themselves are done.
  h.RunFrames(6);
  for (auto& r : ran) EXPECT_EQ(r, 1);
  ASSERT_EQ(callbacks.size(), 4u);  // one per frame, later frames, on the main thread
  EXPECT_TRUE(callbacksOnMain);
  EXPECT_EQ(BaseSystem::CJobs::_this->gameObject()->name, "[HJobs]");
}

TEST_F(JobsFixture, AJobPushedAfterTheStepRunsNextFrame) {
  class LatePusher : public MonoBehaviour {
   public:
    std::atomic<int>* ran = nullptr;
    void LateUpdate() override {
      // The frame test limits this to one push. LateUpdate comes after the frame's job step, so
      // the job has to wait for the next frame.
      if (Time::frameCount == 1) BaseSystem::CJobs::PushJob([r = ran] { ++*r; }, nullptr);
    }
  };
  std::atomic<int> ran = 0;
  // A null job and a null callback are accepted.
  BaseSystem::CJobs::PushJob(nullptr, nullptr);  // creates the host first
  GameObject::Create("late")->AddComponent<LatePusher>()->ran = &ran;
  h.RunFrames(1);
  EXPECT_EQ(BaseSystem::CJobs::gcHandles.size(), 1u);  // pushed after the step: still pending
  h.RunFrames(1);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(BaseSystem::CJobs::gcHandles.empty());
}

TEST_F(JobsFixture, UnallocatedPinLogsAndRunsNothing) {
  LogCapture log;
  // A value-initialised Job has no pin, so Execute logs the error and returns without calling
  // anything.
  BaseSystem::Job job{};
  job.Execute();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Handle is not allocated"));
}

TEST_F(JobsFixture, StressManyJobsOverManyFrames) {
  // Relaxed increments are enough, as only the total matters and not the order between jobs.
  std::atomic<int> ran = 0;
  int callbacks = 0;
  for (int frame = 0; frame < 50; ++frame) {
    for (int i = 0; i < 20; ++i)
      BaseSystem::CJobs::PushJob([&ran] { ran.fetch_add(1, std::memory_order_relaxed); },
                                 [&callbacks] { ++callbacks; });
    // Each round pushes 20 jobs but a frame returns a single callback, so a backlog of about 950
    // builds up for the loop below to drain.
    h.RunFrames(1);
  }
  // 50 frames of 20 jobs, complete without extra frames.
  EXPECT_EQ(ran, 1000);
  while (BaseSystem::CJobs::PendingCallbacks() > 0) h.RunFrames(1);
  EXPECT_EQ(callbacks, 1000);
}

TEST(WorkerPoolTest, DelayedWorkFollowsEngineTimeAndCancellation) {
  velorim::test::Harness h(EngineOptions{.step = 0.25});
  auto& pool = WorkerPool::Get();
  std::atomic<int> ran = 0;
  CancellationSource cancelled;
  pool.ScheduleAfter(1.0, [&ran] { ++ran; });
  // Adds 100 so that a cancelled task that ran anyway would show as 101 in the final check.
  pool.ScheduleAfter(
      1.0, [&ran] { ran += 100; }, cancelled.Token());
  cancelled.Cancel();
  h.RunFrames(3);
  // After three frames the clock stands at 0.75 s. The cancelled entry still counts as pending,
  // since cancelling does not remove it before its due time of 1.0 s.
  EXPECT_EQ(pool.pendingDelayed(), 2u);
  h.RunFrames(2);
  EXPECT_EQ(pool.pendingDelayed(), 0u);
  EXPECT_EQ(ran, 1);  // on the virtual clock a frame ends only once its jobs have run
}

}  // namespace
