// Skeleton slots whose attachment a sprite replaces, and named animation events from the data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/media/Skeletal.h"
#include "support/Harness.h"

namespace {

using namespace engine;

// Shows one figure and records in `fired` each event of its animation state as "animation:event",
// in order of firing. The names and times the tests expect are those in the loaded asset, so a
// change to that data has to be carried over here.
struct SkeletonSlotsAndEvents : ::testing::Test {
  velorim::test::Harness h;
  SkeletonGraphic* view = nullptr;
  std::vector<std::string> fired;

  void SetUp() override {
    Resources::SetRoot(VELORIM_ASSETS_DIR);
    auto* go = GameObject::Create("Figure");
    // The asset is assigned while the object is inactive, so activation already finds it. If the
    // load fails, the ASSERT ends SetUp and gtest skips the test body, which may therefore use
    // `view` without checking it.
    go->SetActive(false);
    view = go->AddComponent<SkeletonGraphic>();
    view->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("liveops/skeletons/LavaQuestPlayer");
    ASSERT_TRUE(view->skeletonDataAsset);
    go->SetActive(true);
    view->animationState()->AnimationEvent +=
        [this](TrackEntry* e, const std::string& name) { fired.push_back(e->animationName + ":" + name); };
  }
};

TEST_F(SkeletonSlotsAndEvents, TheDataNamesItsSlotsInOrderWithoutAttachments) {
  // Bound by reference because FindSlot is compared by address with an element of this very
  // vector; a copy would never match.
  auto& slots = view->skeleton()->slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].name, "avatar");
  EXPECT_EQ(slots[1].name, "Boder");
  EXPECT_EQ(slots[0].attachment, nullptr);
  EXPECT_EQ(view->skeleton()->FindSlot("Boder"), &slots[1]);
  EXPECT_EQ(view->skeleton()->FindSlot("hat"), nullptr);
}

TEST_F(SkeletonSlotsAndEvents, ACopyOfTheViewHasItsOwnSkeleton) {
  // Set before the copy is made, so an attachment carried over to the copy would show up in the
  // last check. The data asset, in contrast, is meant to be the same object in both.
  view->skeleton()->FindSlot("avatar")->attachment = std::make_shared<RegionAttachment>();
  GameObject* copy = Instantiate(view->gameObject());
  auto* copied = copy->GetComponent<SkeletonGraphic>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, view);
  EXPECT_EQ(copied->skeletonDataAsset.get(), view->skeletonDataAsset.get());
  EXPECT_NE(copied->skeleton(), view->skeleton());
  EXPECT_EQ(copied->skeleton()->FindSlot("avatar")->attachment, nullptr) << "attachments are not shared";
}

TEST_F(SkeletonSlotsAndEvents, AnEventFiresOncePerPlayingAndOncePerCycleOfALoop) {
  view->animationState()->SetAnimation(0, "Die", false);  // "Splash" at 0.5 of 0.8 s
  // The looks at 0.4, 0.6 and 1.6 s fall before the event, just after it, and well after the
  // animation's end.
  h.RunFor(0.4);
  EXPECT_TRUE(fired.empty());
  h.RunFor(0.2);
  EXPECT_EQ(fired, (std::vector<std::string>{"Die:Splash"}));
  h.RunFor(1.0);
  EXPECT_EQ(fired.size(), 1u) << "a finished entry fires no more";

  fired.clear();
  auto entry = view->animationState()->SetAnimation(0, "Jump", true);  // "Land" at 0.45 of 0.5 s
  int ownEvents = 0;
  entry->AnimationEvent += [&ownEvents](TrackEntry*, const std::string&) { ++ownEvents; };
  // The run stops 0.2 s into the third cycle, before its Land would come at 1.45 s.
  h.RunFor(1.2);  // cycles end at 0.5 and 1.0: Land at 0.45 and 0.95
  EXPECT_EQ(fired, (std::vector<std::string>{"Jump:Land", "Jump:Land"}));
  EXPECT_EQ(ownEvents, 2) << "the entry's own event too";
}

TEST_F(SkeletonSlotsAndEvents, EventTimesOutsideTheAnimationMakeTheDataUnreadable) {
  auto* data = SkeletonDataAsset::Create("probe", {});
  // Here the animations are an object keyed by name, and the event at 0.2 lies within the duration
  // of 1.
  EXPECT_TRUE(data->FromJson(nlohmann::json::parse(
      R"({"animations": {"Idle": {"duration": 1, "events": [{"name": "Blink", "time": 0.2}]}}, "slots": ["a"]})")));
  ASSERT_EQ(data->animations.size(), 1u);
  ASSERT_EQ(data->animations[0].events.size(), 1u);
  EXPECT_EQ(data->animations[0].events[0].name, "Blink");
  EXPECT_EQ(data->slots, (std::vector<std::string>{"a"}));
  // The event at 1.5 lies past the duration of 1, so FromJson returns false. This text gives the
  // animations as an array whose entries carry their names.
  EXPECT_FALSE(data->FromJson(nlohmann::json::parse(
      R"({"animations": [{"name": "Idle", "duration": 1, "events": [{"name": "Late", "time": 1.5}]}]})")));
}

}  // namespace
