// Doduz Orezuva's milestone bar on the virtual clock: the fill segments of a replay, the replay's
// length with the default timings, its text, the static view of a completed track; the
// multiplier frame's jump and slide; and the day timer's label.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/oceanodyssey/MultiplierBar.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyStreak.h"
#include "liveops/oceanodyssey/OceanOdysseyTimer.h"
#include "liveops/oceanodyssey/ProgressBar.h"
#include "support/Harness.h"

namespace {

using LiveOps::OceanOdyssey::ProgressBar;
using Segment = ProgressBar::FillSegment;
using Type = OceanOdysseyDataFragment::RewardType;

// Fixture for the labels and bars. It clears the store's saved record, loads it, then replaces the
// asset's track with three known milestones, so every figure expected below follows from the needs
// 10, 20 and 50. The bar is built in code, and its text and done-object references are wired by
// hand.
struct OceanOdysseyBars : ::testing::Test {
  velorim::test::Harness h;
  OceanOdysseyDataFragment* store = nullptr;
  ProgressBar* bar = nullptr;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    store = engine::Resources::Load<OceanOdysseyDataFragment>("liveops/OceanOdysseyDataFragment");
    ASSERT_TRUE(store);
    // The key is deleted before Load, so progress saved by an earlier test can't be read back into
    // this one.
    engine::PlayerPrefs::DeleteKey(store->key);
    store->Load();
    store->setting.requiresPerLevel = {10, 20, 50};
    store->setting.rewardBundles = {{Type::Gold, 30}, {Type::Live, 15}, {Type::Gold, 70}};
    auto* go = engine::GameObject::Create("Bar");
    bar = go->AddComponent<ProgressBar>();
    bar->_bar = go->AddComponent<ProgressBarPro>();
    bar->txt_progress = engine::GameObject::Create("Progress", go->transform())->AddComponent<engine::Text>();
    bar->txt_rewardAmount = engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
    bar->go_done = engine::GameObject::Create("Done", go->transform());
  }
};

TEST_F(OceanOdysseyBars, SegmentsRunFromThePreviewToTheCurrentPosition) {
  // A segment is milestone index, start fill, end fill. From 8 of 10 the first runs 0.8 to 1.0;
  // the second starts empty and stops at 13 / 20 = 0.65.
  EXPECT_EQ(ProgressBar::BuildSegments(0, 8, 1, 13, store), (std::vector<Segment>{{0, 0.8f, 1.0f}, {1, 0.0f, 0.65f}}));
  EXPECT_EQ(ProgressBar::BuildSegments(0, 0, 2, 50, store),
            (std::vector<Segment>{{0, 0.0f, 1.0f}, {1, 0.0f, 1.0f}, {2, 0.0f, 1.0f}}));
  // Three cases with nothing to replay: an unchanged position, a preview ahead of the current
  // position, and a null store. Each gives an empty list.
  EXPECT_TRUE(ProgressBar::BuildSegments(1, 5, 1, 5, store).empty());
  EXPECT_TRUE(ProgressBar::BuildSegments(2, 0, 1, 5, store).empty());
  EXPECT_TRUE(ProgressBar::BuildSegments(0, 0, 1, 0, nullptr).empty());
}

TEST_F(OceanOdysseyBars, TheReplayTakes2Point9SecondsAndEndsOnTheCurrentPosition) {
  auto& d = store->data();
  d.prevUserMilestone = 0;
  d.prevUserMilestoneProgress = 8;
  d.currentMilestone = 1;
  d.currentMilestoneProgress = 13;
  // Refresh draws the preview position, not the current one: 8 of 10 and the first prize, 30 gold.
  // The replay needs this as its starting picture.
  bar->Refresh();
  EXPECT_EQ(bar->txt_progress->text, "8/10");
  EXPECT_EQ(bar->txt_rewardAmount->text, "x30");
  bool done = false;
  bar->PlayCatchUpPreview(&d, [&done] { done = true; });
  h.RunFor(0.2);
  EXPECT_EQ(bar->txt_progress->text, "8/10") << "the opening pause";
  // 1.4 s in, the first segment is full and its text still reads 10/10; the switch to the second
  // milestone comes later.
  h.RunFor(1.2);
  EXPECT_EQ(bar->txt_progress->text, "10/10");
  // The checks bracket the length: at 2.7 s the callback hasn't run, at 3.0 s it has.
  h.RunFor(1.3);
  EXPECT_FALSE(done);
  EXPECT_EQ(bar->txt_rewardAmount->text, "15m") << "the next prize: lives in minutes";
  h.RunFor(0.3);
  EXPECT_TRUE(done);
  EXPECT_EQ(bar->txt_progress->text, "13/20");
  EXPECT_FLOAT_EQ(bar->_bar->FillAmount(), 0.65f);
}

TEST_F(OceanOdysseyBars, NoProgressShowsTheStaticViewAtOnceAndAFullTrackTheFinishedLayout) {
  auto& d = store->data();
  // Preview and current are made equal, so there are no segments. The callback must then run
  // inside the call itself, as no virtual time passes before the check.
  d.currentMilestone = d.prevUserMilestone = 1;
  d.currentMilestoneProgress = d.prevUserMilestoneProgress = 4;
  bool done = false;
  bar->PlayCatchUpPreview(&d, [&done] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(bar->txt_progress->text, "4/20");
  // Index 2 is the last milestone and 50 its full need, so the done object replaces the progress
  // text.
  d.currentMilestone = 2;
  d.currentMilestoneProgress = 50;
  bar->RefreshStatic(&d);
  EXPECT_TRUE(bar->go_done->activeSelf());
  EXPECT_FALSE(bar->txt_progress->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->_bar->FillAmount(), 1.0f);
}

TEST_F(OceanOdysseyBars, TheTimerCountsDownThenReadsFinishAndTheStreakShowsTheMultiplier) {
  auto* go = engine::GameObject::Create("Labels");
  auto* timer = go->AddComponent<OceanOdysseyTimer>();
  timer->txt_time = go->AddComponent<engine::Text>();
  store->playTimeLeft = 125;
  // One frame is enough for the timer to pick up a new playTimeLeft. At 125 the exact wording is
  // left open; only an empty or finished label fails.
  h.RunFrames(1);
  EXPECT_NE(timer->txt_time->text, "Finish!");
  EXPECT_FALSE(timer->txt_time->text.empty());
  store->playTimeLeft = 0;
  h.RunFrames(1);
  EXPECT_EQ(timer->txt_time->text, "Finish!");

  store->data().multiplier = OceanOdysseyDataFragment::MultiplierType::x20;
  auto* label = engine::GameObject::Create("Streak");
  // The object stays inactive until txt_streak is assigned. The label is expected right after
  // activation, with no frame run, so the reference has to be in place first.
  label->SetActive(false);
  auto* streak = label->AddComponent<OceanOdysseyStreak>();
  streak->txt_streak = label->AddComponent<engine::Text>();
  label->SetActive(true);
  EXPECT_EQ(streak->txt_streak->text, "x20");
}

TEST_F(OceanOdysseyBars, TheMultiplierFrameSlidesOncePerChangeAndJumpsOtherwise) {
  using M = OceanOdysseyDataFragment::MultiplierType;
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Multipliers");
  auto* multipliers = root->AddComponent<LiveOps::OceanOdyssey::MultiplierBar>();
  multipliers->_frame =
      engine::GameObject::CreateWith<engine::RectTransform>("Frame", root->transform())->AddComponent<engine::Image>();
  // Slots stand at x = 0, 100, 200, 300 and 400, so the frame's x names its slot: x10 is 200, x20
  // is 300.
  for (int i = 0; i < 5; ++i) {
    auto* slot = engine::GameObject::CreateWith<engine::RectTransform>("Slot", root->transform());
    slot->GetComponent<engine::RectTransform>()->SetAnchoredPosition({100.0f * static_cast<float>(i), 0.0f});
    multipliers->_multipliers.push_back(slot->GetComponent<engine::RectTransform>());
  }
  auto frameX = [&] { return multipliers->FrameRt()->anchoredPosition().x; };
  auto& d = store->data();
  d.prevMultiplier = M::x10;
  d.multiplier = M::x20;
  multipliers->Refresh();
  EXPECT_FLOAT_EQ(frameX(), 200.0f) << "from the previous slot";
  EXPECT_EQ(d.prevMultiplier, M::x20) << "the change is consumed by this showing";
  h.RunFor(0.4);
  EXPECT_FLOAT_EQ(frameX(), 200.0f) << "the slide waits delayAnimation";
  // 1.7 s after Refresh the delay and the slide are both over, and the frame rests on the x20
  // slot.
  h.RunFor(1.3);
  EXPECT_FLOAT_EQ(frameX(), 300.0f);
  multipliers->Refresh();
  EXPECT_FALSE(multipliers->IsSliding()) << "no change: no slide";
  // Both fields get the same out-of-range value, so this tests the fallback slot by a jump,
  // without starting a slide.
  d.multiplier = d.prevMultiplier = static_cast<M>(7);
  multipliers->Refresh();
  EXPECT_FLOAT_EQ(frameX(), 0.0f) << "an unknown value stands on slot 0";
}

}  // namespace
