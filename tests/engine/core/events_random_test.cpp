// Multicast events raised with a snapshot; the engine's and the platform's random generators;
// run-time type names.
#include <gtest/gtest.h>

#include <set>

#include "support/Harness.h"

namespace Game::Scripts::Bus {
struct Wheel {};
}  // namespace Game::Scripts::Bus

using namespace engine;

namespace {

TEST(Events, SnapshotToleratesChangesDuringRaise) {
  Event<int> e;
  std::vector<std::string> calls;
  Event<int>::Id second = 0;
  Event<int>::Id first = e.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    e.Remove(first);                                // removing itself
    e.Remove(second);                               // removing one that has not run yet: it is not called
    e.Add([&](int) { calls.push_back("added"); });  // added during the raise: next raise
    if (v == 1) e.Invoke(2);                        // nested raise
  });
  second = e.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "added"}));
  calls.clear();
  e.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));  // added once: the nested raise did not run "first"
}

TEST(Events, OwnedHandlersSkippedOnceOwnerIsDestroyed) {
  velorim::test::Harness h;
  Event<> e;
  int calls = 0;
  GameObject* owner = GameObject::Create("Owner");
  e.Add(owner, [&] { ++calls; });
  e.Invoke();
  Object::DestroyImmediate(owner);
  e.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(RandomGen, RangesAndDeterminism) {
  velorim::test::Harness h;
  Random::InitState(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);  // the upper bound is excluded
    seen.insert(v);
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(3, 3), 3);
  Random::InitState(7);
  int a = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);

  SystemRandom r1(123), r2(123);
  for (int i = 0; i < 100; ++i) {
    int v = r1.Next(10, 20);
    ASSERT_EQ(v, r2.Next(10, 20));
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 20);
  }
  // Seeds above the generator's constant (as the engine hands out) wrap like the platform's.
  for (int seed : {2147483000, 1000000000, -2147483647}) {
    SystemRandom big(seed), again(seed);
    for (int i = 0; i < 20; ++i) {
      int v = big.Next(100);
      ASSERT_EQ(v, again.Next(100));
      ASSERT_GE(v, 0);
      ASSERT_LT(v, 100);
    }
  }
  EXPECT_EQ(r1.Next(0), 0);
  EXPECT_EQ(r1.Next(5, 5), 5);
  double d = r1.NextDouble();
  EXPECT_GE(d, 0.0);
  EXPECT_LT(d, 1.0);
}

TEST(TypeNames, FullAndShort) {
  EXPECT_EQ(FullTypeName<Game::Scripts::Bus::Wheel>(), "Game.Scripts.Bus.Wheel");
  EXPECT_EQ(ShortTypeName<Game::Scripts::Bus::Wheel>(), "Wheel");
  EXPECT_EQ(ShortTypeName<int>(), "int");
}

TEST(DeviceClock, SettableAndAdvancesWithFrames) {
  velorim::test::Harness h(EngineOptions{.step = 0.5});
  h.SetDeviceUtc(2026, 12, 31, 23, 59, 59);
  h.SetUtcOffsetMinutes(120);
  int64_t start = h.engine().device().UtcNowTicks();
  EXPECT_EQ(start, TicksFromCivil(2026, 12, 31, 23, 59, 59));
  EXPECT_EQ(h.engine().device().LocalNowTicks(), start + 2 * 3600 * kTicksPerSecond);
  h.RunFrames(2);
  EXPECT_EQ(h.engine().device().UtcNowTicks(), TicksFromCivil(2027, 1, 1, 0, 0, 0));
  EXPECT_EQ(DaysFromCivil(1970, 1, 1) * kTicksPerDay, kUnixEpochTicks);
  EXPECT_EQ(DaysFromCivil(1, 1, 1), 0);
}

}  // namespace
