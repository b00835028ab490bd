// The scheduler: the seven operations at time scale 1 and 0, hosts, the wait cache, the
// device-clock helpers.
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "framework/GameHelper.h"
#include "framework/Yielders.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Checks the framework's Timer against exact frame numbers, then its refusal of inactive hosts,
// its hidden host object and its tasks bound to a target; the wait cache and the device-clock
// helpers follow. The table test schedules one task per row before the first frame and compares
// the frame in which it ran. The other tests count runs, destroy or deactivate objects between
// scheduling and running, and check that the count stays put.
class Host : public MonoBehaviour {};

enum class Op { Schedule, SchedulePro, Supreme, Frame, EndOfFrame, Condition, Play };

struct ScheduleCase {
  std::string name;
  Op op;
  float timeScale;
  int expectedFrame;  // -1: never within 10 frames
};
void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }

// Has no wait in it, so it finishes as soon as it is started. PlayCoroutine runs it within the
// call, which is why the Play rows expect frame 0. The co_return is what makes this function a
// coroutine.
Routine Immediately(int* at) {
  *at = Time::frameCount;
  co_return;
}

class TimerOps : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(TimerOps, RunAtFrame) {
  // 0.25 s is exactly two steps of 0.125 s, hence frame 2 for the delayed operations.
  velorim::test::Harness h(EngineOptions{.step = 0.125});
  Time::timeScale = GetParam().timeScale;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  int at = -1;
  Timer::Task task = [&at] { at = Time::frameCount; };
  Coroutine c;
  switch (GetParam().op) {
    case Op::Schedule:
      c = Timer::Schedule(host, 0.25f, task);
      break;
    case Op::SchedulePro:
      c = Timer::SchedulePro(host, 0.25f, task);
      break;
    case Op::Supreme:
      c = Timer::ScheduleSupreme(0.25f, task);
      break;
    case Op::Frame:
      c = Timer::ScheduleFrame(task);
      break;
    case Op::EndOfFrame:
      c = Timer::ScheduleEndOfFrame(task);
      break;
    case Op::Condition:
      c = Timer::ScheduleCondition([] { return Time::frameCount >= 3; }, task);
      break;
    case Op::Play:
      c = Timer::PlayCoroutine(Immediately(&at));
      break;
  }
  // A non-empty handle is required even from Play, whose routine has already finished by now.
  EXPECT_FALSE(c.empty());
  h.RunFrames(10);
  EXPECT_EQ(at, GetParam().expectedFrame);
}

// Of the seven operations only Schedule depends on the time scale; the others reach the same frame
// at scale 0 as at scale 1.
const ScheduleCase kOps[] = {
    {"Schedule", Op::Schedule, 1, 2},
    {"ScheduleScale0", Op::Schedule, 0, -1},
    {"SchedulePro", Op::SchedulePro, 1, 2},
    {"ScheduleProScale0", Op::SchedulePro, 0, 2},
    {"Supreme", Op::Supreme, 1, 2},
    {"SupremeScale0", Op::Supreme, 0, 2},
    {"Frame", Op::Frame, 1, 1},
    {"FrameScale0", Op::Frame, 0, 1},
    {"EndOfFrame", Op::EndOfFrame, 1, 1},
    {"EndOfFrameScale0", Op::EndOfFrame, 0, 1},
    {"Condition", Op::Condition, 1, 3},
    {"ConditionScale0", Op::Condition, 0, 3},
    {"Play", Op::Play, 1, 0},
    {"PlayScale0", Op::Play, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, TimerOps, ::testing::ValuesIn(kOps), [](const auto& i) { return i.param.name; });

TEST(Timer, RefusesInactiveHostsAndNeverRunsLater) {
  velorim::test::Harness h;
  GameObject* parent = GameObject::Create("parent");
  Host* host = GameObject::Create("host", parent->transform())->AddComponent<Host>();
  int runs = 0;
  host->gameObject()->SetActive(false);
  EXPECT_TRUE(Timer::Schedule(host, 0.1f, [&] { ++runs; }).empty());
  host->gameObject()->SetActive(true);
  parent->SetActive(false);  // inactive through its parent: refused too
  EXPECT_TRUE(Timer::SchedulePro(host, 0.1f, [&] { ++runs; }).empty());
  EXPECT_TRUE(Timer::Schedule(nullptr, 0.1f, [&] { ++runs; }).empty());
  // The hosts are active again before time runs, so a refused call that had merely been postponed
  // would show up in `runs`.
  parent->SetActive(true);
  h.RunFor(1.0);
  EXPECT_EQ(runs, 0);

  Timer::Schedule(host, 0.5f, [&] { ++runs; });
  // Deactivating the host ends its routine, and activating it again in the same frame does not
  // bring the timer back.
  host->gameObject()->SetActive(false);  // the host's routine ends with it
  host->gameObject()->SetActive(true);
  h.RunFor(1.0);
  EXPECT_EQ(runs, 0);
}

TEST(Timer, HiddenHostSurvivesLoadsAndIsRecreated) {
  velorim::test::Harness h;
  SceneManager::RegisterScene("TimerEmpty", [] {});
  int runs = 0;
  Timer::StopTimerSupreme({});
  Timer::KillAllTimer();  // nothing exists yet: does nothing
  Timer::ScheduleSupreme(0.5f, [&] { ++runs; });
  // The load replaces the scene while the timer is pending; the count of 1 shows that the hidden
  // host and its routine outlived it.
  SceneManager::LoadScene("TimerEmpty");
  h.RunFor(1.0);
  EXPECT_EQ(runs, 1);

  Object::DestroyImmediate(Timer::MonoSupreme->gameObject());
  // The static reference reads as empty once its object is destroyed, and the next schedule call
  // makes a new host.
  EXPECT_FALSE(Timer::MonoSupreme);
  Coroutine c = Timer::ScheduleSupreme(0.5f, [&] { ++runs; });
  EXPECT_TRUE(Timer::MonoSupreme);
  Timer::StopTimerSupreme(c);
  // Two timers are pending in turn, one stopped by its handle and one by KillAllTimer, so `runs`
  // must stay at the 1 from before.
  Timer::ScheduleFrame([&] { ++runs; });
  Timer::KillAllTimer();
  h.RunFor(1.0);
  EXPECT_EQ(runs, 1);
}

TEST(Timer, BoundTaskSkippedWhenTargetDestroyed) {
  velorim::test::Harness h;
  GameObject* target = GameObject::Create("target");
  int runs = 0;
  Timer::ScheduleFrame(Timer::Task(target, [&] { ++runs; }));
  // Destroyed at once, before the frame in which the task falls due, so the target is already gone
  // when the timer wakes.
  Object::DestroyImmediate(target);
  h.RunFrames(2);
  EXPECT_EQ(runs, 0);
  Timer::ScheduleFrame(Timer::Task{});  // an empty task is skipped silently
  h.RunFrames(2);
}

TEST(Timer, ConditionOfABoundTaskStopsWithItsTarget) {
  velorim::test::Harness h;
  GameObject* target = GameObject::Create("target");
  int checks = 0, runs = 0;
  // The condition would need more than 100 checks, far beyond the six frames run here, so only the
  // loss of the target can end the polling.
  Timer::ScheduleCondition([&checks] { return ++checks > 100; }, Timer::Task(target, [&] { ++runs; }));
  h.RunFrames(3);
  const int before = checks;
  // Guards the later comparison: without any check before the destruction, an unchanged count
  // would prove nothing.
  EXPECT_GT(before, 0);
  Object::DestroyImmediate(target);  // a condition that reads its target must not run any more
  h.RunFrames(3);
  EXPECT_EQ(checks, before);
  EXPECT_EQ(runs, 0);
}

TEST(Yielders, OneWaitPerExactDelay) {
  const auto& a = Yielders::Get(0.5f);
  // Compares addresses, not values: the same delay must return the same cached object. The key is
  // the exact float, so 0.50001 gets its own entry.
  EXPECT_EQ(&a, &Yielders::Get(0.5f));
  EXPECT_NE(&a, &Yielders::Get(0.50001f));
  EXPECT_FLOAT_EQ(a.seconds(), 0.5f);
}

TEST(GameHelper, DayBoundaryAtLocalMidnightAndShuffle) {
  velorim::test::Harness h(EngineOptions{.step = 1.0});
  // Seven hours ahead of UTC, so 16:59:59 on the device is the last second of the local day,
  // number 86399.
  h.SetUtcOffsetMinutes(7 * 60);
  h.SetDeviceUtc(2026, 3, 1, 16, 59, 59);  // 23:59:59 local
  int before = GameHelper::GetDayNow();
  EXPECT_EQ(GameHelper::CurrentTimeInSecond() % 86400, 86399);
  // One frame is one second here, just enough to cross local midnight and raise the day number by
  // one.
  h.RunFrames(1);
  EXPECT_EQ(GameHelper::GetDayNow(), before + 1);
  h.SetDeviceUtc(2040, 1, 1);  // past 2038: no overflow
  // The count is in local time, so the offset of 25200 s is added to the UTC seconds.
  EXPECT_EQ(GameHelper::CurrentTimeInSecond(), 2208988800LL + 7 * 3600);

  std::vector<int> v(20);
  std::iota(v.begin(), v.end(), 0);
  auto copy = v;
  GameHelper::Shuffle(v);
  // An unchanged order is possible in principle, but with 20 elements the chance is 1 in 20!.
  EXPECT_NE(v, copy);
  // Sorting recovers the original, which shows that the shuffle neither lost nor repeated an
  // element.
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, copy);
  std::vector<int> one{7};
  GameHelper::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

}  // namespace
