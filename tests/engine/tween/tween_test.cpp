// Tween timing, loops, control and lifetime, driven by the frame loop on the virtual clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "support/Harness.h"

using namespace engine;
using velorim::test::Harness;

namespace {

// Gives each test an engine run on virtual time, so the timings below do not depend on the
// machine. Tests that go through rows create an extra Harness inside the loop, so that tweens of
// one row do not carry over into the next.
class TweenTest : public ::testing::Test {
 protected:
  Harness h;
  // 60 frames per second: frame n ends at n / 60 s of tween time.
  void Seconds(double s) { h.RunFor(s); }
  Transform* Make(const char* name, Vector3 pos = {}) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    return g->transform();
  }
};

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
  struct Row {
    bool unscaled;
    float expected;
  };
  for (Row row : {Row{false, 0.0f}, Row{true, 0.5f}}) {
    Harness fresh;
    Time::timeScale = 0.0f;
    // -1 marks a setter that has not been called. The check below accepts that as 0, so a stopped
    // tween may either write its start value or write nothing.
    float value = -1.0f;
    bool called = false;
    Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetUpdate(row.unscaled);
    Tweens::DelayedCall(
        0.25f, [&] { called = true; }, row.unscaled);
    fresh.RunFor(0.5);
    EXPECT_NEAR(value < 0 ? 0.0f : value, row.expected, 1e-3f) << "unscaled=" << row.unscaled;
    EXPECT_EQ(called, row.unscaled);
  }
}

TEST_F(TweenTest, DelayWaitsThenCapturesStartValues) {
  Transform* t = Make("a");
  int starts = 0;
  Tween tw = Tweens::Move(t, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  // The start value is read when the delay ends, not when the tween is created.
  t->SetPosition({2, 0, 0});  // moved before the delay ends: the tween starts from here
  Seconds(0.45);
  EXPECT_EQ(starts, 0);
  EXPECT_FLOAT_EQ(t->position().x, 2.0f);
  // At 0.75 s the move is half done: from 2 to 10 that is 6. Had the start been captured at
  // creation, x would be 5 and miss the tolerance.
  Seconds(0.3);  // 0.25 s into the move
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(t->position().x, 6.0f, 0.2f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(t->position().x, 10.0f);
  EXPECT_FALSE(tw.IsActive());
}

// For a tween from 1 to 4, Restart ends at 4, and Yoyo ends at 1 after an even number of loops and
// at 4 after an odd one. Incremental adds the span of 3 per extra loop, so two loops end at 7.
TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  struct Row {
    const char* name;
    int loops;
    LoopType type;
    float end;
    int steps;
  };
  const Row rows[] = {
      {"restart x3", 3, LoopType::Restart, 4.0f, 3},
      {"yoyo x2 back to start", 2, LoopType::Yoyo, 1.0f, 2},
      {"yoyo x3", 3, LoopType::Yoyo, 4.0f, 3},
      {"incremental x2", 2, LoopType::Incremental, 7.0f, 2},
  };
  for (const Row& row : rows) {
    Harness fresh;
    float value = 0;
    int steps = 0, completes = 0;
    Tweens::Float(1, 4, 0.5f, [&](float v) { value = v; })
        .SetEase(Ease::InQuad)
        .SetLoops(row.loops, row.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // The extra 0.1 s runs past the end, which would reveal a second completion or an extra step.
    fresh.RunFor(0.5 * row.loops + 0.1);
    EXPECT_FLOAT_EQ(value, row.end) << row.name;
    EXPECT_EQ(steps, row.steps) << row.name;
    EXPECT_EQ(completes, 1) << row.name;
  }
}

TEST_F(TweenTest, YoyoMidwayIsOnTheWayBack) {
  float value = 0;
  Tweens::Float(0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Seconds(1.5);
  EXPECT_NEAR(value, 5.0f, 0.2f);
}

TEST_F(TweenTest, EndlessLoopsRunOnUntilCompleted) {
  int steps = 0, completes = 0;
  float value = 0;
  Tween tw = Tweens::Float(0, 1, 0.25f, [&](float v) { value = v; })
                 .SetEase(Ease::Linear)
                 .SetLoops(-1)
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { ++completes; });
  Seconds(10.1);
  EXPECT_TRUE(tw.IsPlaying());
  // 10.1 s hold 40 full loops of 0.25 s; the 41st is still under way.
  EXPECT_EQ(steps, 40);
  EXPECT_EQ(completes, 0);
  // Endless loops do not reach completion by themselves, so this call is what fires OnComplete.
  tw.Complete();  // completes the current loop
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KillRunsNoCompletionAndCompleteRunsItOnce) {
  Transform* t = Make("a");
  int completes = 0, kills = 0;
  Tween killed = Tweens::Move(t, {4, 0, 0}, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Seconds(0.5);
  // Saves the position half way, to show that Kill neither finishes the move nor lets it go on.
  const float at = t->position().x;
  killed.Kill();
  Seconds(1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(t->position().x, at);  // stays where it was

  Tween done = Tweens::Move(t, {-3, 0, 0}, 1).OnComplete([&] { ++completes; });
  // No frame has run since the tween was created, so Complete must take it to its end value
  // straight away.
  done.Complete();
  EXPECT_FLOAT_EQ(t->position().x, -3.0f);
  EXPECT_EQ(completes, 1);
  // The handle is dead by now, so a second Complete must not run the callback again.
  done.Complete();
  Seconds(1);
  EXPECT_EQ(completes, 1);

  // Kill(true) completes first.
  Tween kc = Tweens::Move(t, {8, 0, 0}, 1).OnComplete([&] { ++completes; });
  kc.Kill(true);
  EXPECT_FLOAT_EQ(t->position().x, 8.0f);
  EXPECT_EQ(completes, 2);
}

// Handles refer to a tween without keeping it alive. After the tween is dropped, setters and
// controls do nothing and chaining still works, while queries return false or 0.
TEST_F(TweenTest, DeadHandlesAreSafe) {
  Transform* t = Make("a");
  Tween tw = Tweens::Move(t, {1, 0, 0}, 0.1f);
  // Both handles name the same tween, so its end makes the copy inactive too.
  Tween copy = tw;
  Seconds(0.5);  // finished and dropped
  EXPECT_FALSE(copy.IsActive());
  // The callback fails the test if a later call, such as Complete or Restart, brings the dropped
  // tween back to life.
  copy.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).OnComplete([] { FAIL(); });
  copy.Kill();
  copy.Complete();
  copy.Pause();
  copy.Play();
  copy.Restart();
  copy.PlayBackwards();
  EXPECT_FALSE(copy.IsPlaying());
  EXPECT_EQ(copy.Duration(), 0.0f);
  // A default-constructed handle behaves like a dead one and converts to false.
  Tween empty;
  empty.Kill(true);
  EXPECT_FALSE(empty);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(t->position().x, 1.0f);
}

TEST_F(TweenTest, KillAndCompleteByTargetAndId) {
  Transform* a = Make("a");
  Transform* b = Make("b");
  int completes = 0;
  Tweens::Move(a, {1, 0, 0}, 1);
  Tweens::Scale(a, 2.0f, 1);
  Tween other = Tweens::Move(b, {1, 0, 0}, 1).OnComplete([&] { ++completes; });
  EXPECT_TRUE(Tweens::IsTweening(a));
  // The count covers both tweens on this target, the move and the scale; the one on b goes on.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(other.IsPlaying());

  // A null setter is accepted: the tween still keeps time and fires its callbacks.
  Tweens::Float(0, 1, 1, nullptr).SetId("fade").OnComplete([&] { ++completes; });
  Tweens::Float(0, 1, 1, nullptr).SetId(7);
  EXPECT_EQ(Tweens::Complete("fade"), 1);
  EXPECT_EQ(completes, 1);
  // The number given to SetId is matched by its text form, so 7 and "7" are the same id.
  EXPECT_EQ(Tweens::Kill("7"), 1);
  EXPECT_EQ(Tweens::Complete(b), 1);
  EXPECT_EQ(completes, 2);
  EXPECT_FLOAT_EQ(b->position().x, 1.0f);
  // Completed and killed tweens must both have left the active list.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
  for (bool immediate : {true, false}) {
    Harness fresh;
    GameObject* g = GameObject::Create("victim");
    Ref<Transform> t = g->transform();
    int callbacks = 0;
    Tween tw =
        Tweens::Move(t, {5, 0, 0}, 1).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; }).OnKill([&] {
          // OnKill counts as well, so the checks below also rule out a kill callback caused by the
          // destruction.
          ++callbacks;
        });
    fresh.RunFrames(3);
    // Updates from the first three frames are already counted, so later checks look at the
    // difference.
    const int before = callbacks;
    if (immediate) {
      Object::DestroyImmediate(g);
    } else {
      Object::Destroy(g);  // gone at the end of this frame
    }
    // The deferred destroy takes effect at the end of the next frame, so it gets one frame more to
    // settle.
    fresh.RunFrames(immediate ? 1 : 2);
    const int settled = callbacks;
    fresh.RunFor(1.5);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_LE(settled - before, immediate ? 0 : 1);  // a deferred destroy lets this frame's update run
    EXPECT_EQ(callbacks, settled);
    // Completing through the old handle must not reach the callbacks, since the target no longer
    // exists.
    tw.Complete();
    EXPECT_EQ(callbacks, settled);
  }
}

// The tweens are advanced in order of creation, so the first one's callback runs before the
// victim's turn in the same frame. Killing a later tween must skip it at once, and a tween added
// during the pass must wait for the next frame.
TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringThePass) {
  std::vector<std::string> log;
  Tween victim;
  Tween spawned;
  Tweens::Float(0, 1, 0.1f, nullptr).OnComplete([&] {
    log.push_back("a done");
    victim.Kill();  // later in this pass: must not be advanced any more
    spawned = Tweens::Float(0, 1, 0.1f, nullptr).OnStart([&] { log.push_back("spawned start"); });
  });
  victim = Tweens::Float(0, 1, 1, [&](float) { log.push_back("victim update"); });
  Seconds(0.1);
  ASSERT_FALSE(log.empty());
  // A victim still advanced in this frame would have logged its update after this entry.
  EXPECT_EQ(log.back(), "a done");  // and the new tween waits for the next frame
  EXPECT_TRUE(spawned.IsPlaying());
  h.RunFrames(1);
  EXPECT_EQ(log.back(), "spawned start");
  EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenTest, PauseRestartAndBackwards) {
  float value = 0;
  int rewinds = 0;
  // Without SetAutoKill(false) the tween would be dropped at its end, and the later calls to
  // PlayBackwards and Restart would do nothing.
  Tween tw = Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetAutoKill(false).OnRewind([&] {
    ++rewinds;
  });
  Seconds(0.5);
  tw.Pause();
  const float paused = value;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(value, paused);
  tw.Play();
  // With the 0.5 s played before the pause this makes 1.1 s, past the end; the paused half second
  // does not count.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(tw.IsComplete());
  EXPECT_TRUE(tw.IsActive());  // auto-kill off: kept at its end
  tw.PlayBackwards();
  Seconds(0.5);
  EXPECT_NEAR(value, 0.5f, 0.02f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(rewinds, 1);
  // At the start again the tween stops but stays alive, which lets Restart run it forward once
  // more.
  EXPECT_FALSE(tw.IsPlaying());
  tw.Restart();
  Seconds(0.25);
  EXPECT_NEAR(value, 0.25f, 0.02f);
}

TEST_F(TweenTest, AnimationCurveAsEase) {
  float value = 0;
  Tweens::Float(0, 10, 1, [&](float v) { value = v; }).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  Seconds(0.25);
  // The value rises by about 0.19 per frame at this point, so the tolerance would catch a slip of
  // one frame.
  EXPECT_NEAR(value, 1.5625f, 0.1f);  // 3t^2 - 2t^3 at a quarter
  Seconds(0.25);
  EXPECT_NEAR(value, 5.0f, 0.1f);
}

TEST_F(TweenTest, SequenceOfThreeMovesEndsAtTheSumOfDurations) {
  Transform* t = Make("bus");
  std::vector<std::string> log;
  Sequence s = Tweens::NewSequence();
  // Appended steps run back to back, and a move reads its start when its turn comes: the second
  // goes from (1, 0, 0), where the first ended. The callback takes no time, so the sum stays 0.5 +
  // 0.25 + 0.25 = 1.
  s.Append(Tweens::Move(t, {1, 0, 0}, 0.5f).OnComplete([&] { log.push_back("first"); }))
      .AppendCallback([&] { log.push_back("between"); })
      .Append(Tweens::Move(t, {1, 0, 2}, 0.25f).OnStart([&] { log.push_back("second start"); }).OnComplete([&] {
        log.push_back("second");
      }))
      .Append(Tweens::Move(t, {3, 0, 2}, 0.25f).OnComplete([&] { log.push_back("third"); }));
  s.OnComplete([&] { log.push_back("sequence"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  h.RunFrames(57);  // 0.95 s
  EXPECT_NE(t->position(), Vector3(3, 0, 2));
  EXPECT_TRUE(s.IsPlaying());
  h.RunFrames(3);  // 1.0 s
  EXPECT_EQ(t->position(), Vector3(3, 0, 2));
  EXPECT_FALSE(s.IsActive());
  // Three entries fall on the same moment, 0.5 s, and must still keep the order of appending. The
  // sequence's own completion comes after that of its last child.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "between", "second start", "second", "third", "sequence"}));
}

TEST_F(TweenTest, SequenceJoinInsertAndIntervals) {
  Transform* a = Make("a");
  Transform* b = Make("b");
  int order = 0, early = -1, late = -1;
  Sequence s = Tweens::NewSequence();
  // Join starts the scale together with the move before it, at 0. Insert takes an absolute time,
  // so b moves from 3 to 3.5. PrependInterval then shifts everything by 1, the inserted parts
  // included, which makes the total 4.5.
  s.Append(Tweens::Move(a, {1, 0, 0}, 1).SetEase(Ease::Linear))
      .Join(Tweens::Scale(a, 3.0f, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.25f)
      .Insert(3, Tweens::Move(b, {0, 5, 0}, 0.5f))
      .InsertCallback(0.5f, [&] { early = order++; })
      .AppendCallback([&] { late = order++; })
      .PrependInterval(1);
  EXPECT_FLOAT_EQ(s.Duration(), 4.5f);
  Seconds(1.5);  // 0.5 s into the shifted first move; the joined scale ends now
  EXPECT_NEAR(a->position().x, 0.5f, 0.02f);
  EXPECT_NEAR(a->localScale().x, 3.0f, 0.05f);
  EXPECT_EQ(early, 0);
  // The insertion at 3 now begins at 4 because of the prepended second.
  Seconds(2.45);  // 3.95 s: the inserted move has not begun
  EXPECT_FLOAT_EQ(b->position().y, 0.0f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(b->position().y, 5.0f);
  EXPECT_EQ(late, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindItsChildren) {
  Transform* t = Make("a");
  int firstDone = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Move(t, {2, 0, 0}, 0.5f).OnComplete([&] { ++firstDone; }))
      .Append(Tweens::Move(t, {2, 2, 0}, 0.5f))
      .SetLoops(2, LoopType::Restart);
  // One loop lasts 1 s. That y is back at 0 shows the second move was undone, and x below 2 shows
  // the first is running again.
  Seconds(1.25);  // a quarter of a second into the second loop
  EXPECT_EQ(firstDone, 1);
  EXPECT_LT(t->position().x, 2.0f);
  EXPECT_NEAR(t->position().y, 0.0f, 1e-4f);
  Seconds(0.8);
  EXPECT_EQ(t->position(), Vector3(2, 2, 0));
  // A child's completion callback fires again in each loop of its parent.
  EXPECT_EQ(firstDone, 2);

  Transform* y = Make("yoyo");
  Sequence back = Tweens::NewSequence();
  // The second loop plays the moves in reverse order, (1, 1) to (1, 0) to the origin, so the
  // object ends where it began.
  back.Append(Tweens::Move(y, {1, 0, 0}, 0.5f)).Append(Tweens::Move(y, {1, 1, 0}, 0.5f)).SetLoops(2, LoopType::Yoyo);
  Seconds(2.1);
  EXPECT_EQ(y->position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, SequenceRefusesStartedAndNestedTweens) {
  LogCapture log;
  Tween running = Tweens::Float(0, 1, 1, nullptr);
  // One frame is enough to count as started, and a started tween cannot be placed on a sequence's
  // timeline. The refusal leaves it playing by itself and adds nothing to the duration.
  h.RunFrames(1);
  Sequence s = Tweens::NewSequence();
  s.Append(running);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sequence"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
  EXPECT_TRUE(running.IsPlaying());
  Tween child = Tweens::Float(0, 1, 1, nullptr);
  // This tween has not run yet, so it is accepted and now belongs to s. A second sequence must
  // refuse it, or two parents would drive the same child.
  s.Append(child);
  Sequence other = Tweens::NewSequence();
  other.Append(child);
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

}  // namespace
