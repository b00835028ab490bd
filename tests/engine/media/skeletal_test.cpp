/*
 * Checks how an animation state plays entries on a track: when they complete, how queued ones
 * follow, which callbacks fire and in what order. The fixture shows one skeleton from the test
 * assets, and the tests set or queue animations on its state and then run the harness's clock. The
 * expected times rest on that asset, where "open" lasts 0.5 s and "idle" 1 s, so changing it
 * shifts them.
 */
#include "engine/media/Skeletal.h"

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

using namespace engine;

class SkeletalTest : public ::testing::Test {
 protected:
  velorim::test::Harness h;
  SkeletonGraphic* graphic = nullptr;

  void SetUp() override {
    Resources::SetRoot(VELORIM_SOURCE_DIR "/tests/fixtures/assets");
    auto* go = GameObject::Create("Chest");
    // Kept inactive until the asset is assigned, so that activation finds it.
    go->SetActive(false);
    graphic = go->AddComponent<SkeletonGraphic>();
    graphic->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("skeletons/Chest");
    ASSERT_TRUE(graphic->skeletonDataAsset);
    go->SetActive(true);
  }
};

TEST_F(SkeletalTest, CompletionFiresAfterTheDurationScaledByTimeScales) {
  struct Case {
    float componentScale, stateScale, entryScale;
    double expected;  // seconds until "open" (0.5 s) completes
  };
  // The three scales multiply, and the expected time is 0.5 s divided by their product: 2 * 1 *
  // 0.5 is 1 and leaves 0.5 s, while a lone 0.5 doubles it to 1 s.
  for (const Case& c : {Case{1, 1, 1, 0.5}, Case{2, 1, 1, 0.25}, Case{1, 0.5f, 1, 1.0}, Case{2, 1, 0.5f, 0.5}}) {
    SCOPED_TRACE(c.expected);
    graphic->timeScale = c.componentScale;
    // Done before the state is fetched, because the state's scale and the new entry have to belong
    // to what animationState() returns after it.
    graphic->Initialize(true);
    graphic->animationState()->timeScale = c.stateScale;
    auto entry = graphic->animationState()->SetAnimation(0, "open", false);
    ASSERT_NE(entry, nullptr);
    entry->timeScale = c.entryScale;
    double start = Time::time, doneAt = -1;
    entry->Complete.Add([&](TrackEntry*) { doneAt = Time::time; });
    ASSERT_TRUE(h.RunUntil([&] { return doneAt >= 0; }, 5));
    // Completion is noticed in a frame, so it may come up to one frame of 1/60 s late but not
    // early; 1e-6 covers rounding.
    EXPECT_GE(doneAt - start, c.expected - 1e-6);
    EXPECT_LT(doneAt - start, c.expected + 1.0 / 60 + 1e-6);
    EXPECT_EQ(entry->completeCount, 1);
    h.RunFor(1.0);
    EXPECT_EQ(entry->completeCount, 1);  // a non-looping entry completes once
  }
}

TEST_F(SkeletalTest, QueuedAnimationFollowsAndLoopsCompleteEachCycle) {
  std::vector<std::pair<std::string, std::string>> events;  // (event, animation)
  auto* state = graphic->animationState();
  state->Start.Add([&](TrackEntry* e) { events.push_back({"start", e->animationName}); });
  state->Complete.Add([&](TrackEntry* e) { events.push_back({"complete", e->animationName}); });
  state->End.Add([&](TrackEntry* e) { events.push_back({"end", e->animationName}); });

  state->SetAnimation(0, "open", false);
  // With a delay of 0 the entry waits for the one before it to complete, so "open" stays current
  // until 0.5 s.
  auto idle = state->AddAnimation(0, "idle", true, 0);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(state->GetCurrent(0)->animationName, "open");
  h.RunFor(0.45);
  EXPECT_EQ(state->GetCurrent(0)->animationName, "open");
  h.RunFor(0.1);
  EXPECT_EQ(state->GetCurrent(0), idle);
  h.RunFor(2.0);  // idle loops twice (1 s a cycle) from about 0.5 s
  using E = std::pair<std::string, std::string>;
  // "open" completes and ends before "idle" starts. Idle's cycles complete at about 1.5 and 2.5 s,
  // and the run stops at 2.55 s. A looping entry gives no "end" between cycles.
  EXPECT_EQ(events, (std::vector<E>{{"start", "open"},
                                    {"complete", "open"},
                                    {"end", "open"},
                                    {"start", "idle"},
                                    {"complete", "idle"},
                                    {"complete", "idle"}}));
  state->ClearTracks();
  // ClearTracks itself ends the playing entry; no frame is needed for the callback.
  EXPECT_EQ(events.back(), (E{"end", "idle"}));
  EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(SkeletalTest, CycleQueuedAgainFromItsOwnCompletionKeepsRunning) {
  auto* state = graphic->animationState();
  int cycles = 0;
  // Each cycle queues the next from the completion of its last entry, when nothing else is waiting
  // on the track. The callbacks hold queueCycle and cycles by reference, so both must outlive the
  // frames run below.
  std::function<void()> queueCycle = [&] {
    state->AddAnimation(0, "open", false, 0);
    auto last = state->AddAnimation(0, "idle", false, 0);
    last->Complete.Add([&](TrackEntry*) {
      ++cycles;
      queueCycle();
    });
  };
  queueCycle();
  h.RunFor(4.6);  // 1.5 s a cycle: completions at 1.5, 3.0, 4.5
  EXPECT_EQ(cycles, 3);
  // 4.6 s is 0.1 s into the fourth cycle, inside its "open".
  EXPECT_EQ(state->GetCurrent(0)->animationName, "open");
}

TEST_F(SkeletalTest, UnknownNamesAreReportedAndDisabledSkeletonsDoNotAdvance) {
  LogCapture log;
  EXPECT_EQ(graphic->animationState()->SetAnimation(0, "dance", false), nullptr);
  EXPECT_FALSE(graphic->skeleton()->SetSkin("silver"));
  // One error for the unknown animation and one for the unknown skin.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(graphic->skeleton()->SetSkin("gold"));

  auto entry = graphic->animationState()->SetAnimation(0, "open", false);
  // Only 0.1 s of "open" is left. The disabled second would be ample to finish it, so a count of 0
  // shows that the time stood still, and 0.12 s after enabling is enough.
  entry->trackTime = 0.4f;  // start offset
  graphic->SetEnabled(false);
  h.RunFor(1.0);
  EXPECT_EQ(entry->completeCount, 0);
  graphic->SetEnabled(true);
  h.RunFor(0.12);
  EXPECT_EQ(entry->completeCount, 1);
}

}  // namespace
