// The race chest frame: taps count only while it waits for one, the prize icons take the
// formation of their count, and the dismissal runs its callback once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "features/FrameClaimChest.h"
#include "support/Harness.h"
#include "support/Pointers.h"

namespace {

// Drives a chest frame built in code with injected pointer events and simulated time. SetUp adds
// four icons and gives each formation as many points as its number, Tap presses and releases at
// one fixed spot, and Shown reads an icon back by its reward type. The parameterised fixture below
// repeats the timing test for each primary pointer, while the formation lookup needs no input and
// runs once on the plain fixture.
struct ChestFrame : ::testing::Test {
  velorim::test::Harness h;
  FrameClaimChest* frame = nullptr;

  void SetUp() override {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Frame");
    frame = root->AddComponent<FrameClaimChest>();
    for (int k = 0; k < 4; ++k) {
      auto* g = engine::GameObject::CreateWith<engine::RectTransform>("Icon", root->transform());
      auto* icon = g->AddComponent<TreasureShowIcon>();
      icon->rect = g->GetComponent<engine::RectTransform>();
      frame->treasureShowIcons.emplace_back(icon);
    }
    const auto points = [root](int n) {
      std::vector<engine::Ref<engine::Transform>> list;
      for (int i = 0; i < n; ++i)
        list.emplace_back(
            engine::GameObject::CreateWith<engine::RectTransform>("Point", root->transform())->transform());
      return list;
    };
    frame->chestFormation_1 = points(1);
    frame->chestFormation_2 = points(2);
    frame->chestFormation_3 = points(3);
    frame->chestFormation_4 = points(4);
  }
  // The press and the release each get a frame of their own, so the frame sees a down and then an
  // up, not both at once.
  void Tap(int pointer) {
    engine::EventSystem::current().InjectPointerDown(pointer, {540, 1170});
    h.RunFrames(1);
    engine::EventSystem::current().InjectPointerUp(pointer, {540, 1170});
    h.RunFrames(1);
  }
  // The reward type doubles as the index into the icons, so it has to stay below the four that
  // SetUp adds.
  bool Shown(RewardChestType t) { return frame->treasureShowIcons[static_cast<int>(t)]->gameObject()->activeSelf(); }
};

// Taps by the mouse and by the first finger.
struct ChestFrameTap : ChestFrame, ::testing::WithParamInterface<int> {
  void Tap() { ChestFrame::Tap(GetParam()); }
};

TEST_P(ChestFrameTap, OnlyTapsInItsWaitsCountAndTheCallbackRunsOnce) {
  int calls = 0;
  frame->callBack = [&calls] { ++calls; };
  frame->SetReward({{RewardChestType::Clear, 1}, {RewardChestType::Sort, 1}}, 9, false);
  Tap();  // the fade-in
  h.RunFor(0.6);
  Tap();  // the chest opens
  Tap();  // the opening: ignored
  h.RunFor(0.5);
  Tap();
  h.RunFor(1.5);
  EXPECT_TRUE(Shown(RewardChestType::Clear));
  EXPECT_TRUE(Shown(RewardChestType::Sort));
  EXPECT_FALSE(Shown(RewardChestType::Ticket));
  EXPECT_EQ(calls, 0) << "the taps during the opening did not dismiss";
  // Another 1.5 s have passed since the last tap, long enough for the prizes to show and the frame
  // to wait again, so this tap is the one that dismisses.
  Tap();
  EXPECT_EQ(calls, 1);
  // The callback is emptied once it has run, so the last tap finds nothing to call.
  EXPECT_FALSE(frame->callBack);
  h.RunFor(1.0);
  Tap();
  EXPECT_EQ(calls, 1) << "a later tap runs nothing";
}

INSTANTIATE_TEST_SUITE_P(ByPointer, ChestFrameTap, velorim::test::kPrimaryPointers, velorim::test::PointerName);

TEST_F(ChestFrame, EachCountHasItsFormationAndNoneOutsideOneToFour) {
  EXPECT_EQ(frame->FormationFor(1), &frame->chestFormation_1);
  EXPECT_EQ(frame->FormationFor(4), &frame->chestFormation_4);
  EXPECT_EQ(frame->FormationFor(0), nullptr);
  EXPECT_EQ(frame->FormationFor(5), nullptr);
}

}  // namespace
