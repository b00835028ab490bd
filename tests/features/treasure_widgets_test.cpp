// The treasure widgets that no screen drives: a ladder row's labels and claim, the home badge's
// count of unclaimed prizes, and the level pop.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/TreasureDataFragment.h"
#include "features/UIHomeTreasureNoff.h"
#include "features/UITreasureDoubleItem.h"
#include "features/UITreasureLevelHomePopping.h"
#include "framework/UnbiasedTime.h"
#include "support/Harness.h"

namespace {

using R = TreasureDataFragment::RewardType;

// Each test begins with a freshly loaded record on a Tuesday. The widgets are given no store by
// the tests; what they claim and count shows up in the same treasure store that the fixture
// loaded.
struct TreasureWidgets : ::testing::Test {
  velorim::test::Harness h;
  TreasureDataFragment* treasure = nullptr;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    treasure = engine::Resources::Load<TreasureDataFragment>("features/TreasureDataFragment");
    ASSERT_TRUE(treasure);
    // The key goes before Load, so no prize is already marked as claimed when a row or the badge
    // is checked.
    engine::PlayerPrefs::DeleteKey(treasure->key);
    h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
    treasure->Load();
  }
  // Makes a child that has a RectTransform, under the given parent. Tests add the text component
  // or keep the bare object as the widget needs.
  static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
  }
};

TEST_F(TreasureWidgets, ARowShowsItsPrizesAndClaimsOne) {
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Row");
  auto* row = root->AddComponent<UITreasureDoubleItem>();
  // A row picks its picture by reward type: Gold lights entry 0 and Refresh entry 1. Both lists
  // therefore need an entry for each type that Set may be given.
  for (int i = 0; i < 17; ++i) {
    row->itemImageObjects.emplace_back(Child("Picture", root));
    row->vipItemImageObjects.emplace_back(Child("VipPicture", root));
  }
  row->numbText = Child("Level", root)->AddComponent<engine::Text>();
  row->numberText = Child("Amount", root)->AddComponent<engine::Text>();
  row->vipNumberText = Child("VipAmount", root)->AddComponent<engine::Text>();
  row->tickObject = Child("Tick", root);
  row->claimButtonObject = Child("Claim", root);
  // Hidden beforehand, so that the tick being active after the claim proves that the claim turned
  // it on.
  row->tickObject->SetActive(false);

  // The row index counts from 0 and the label from 1, so index 4 reads "5". Gold shows its bare
  // amount, while Refresh shows its amount with an "x" in front.
  row->Set({R::Gold, 100}, {R::Refresh, 2}, 4);
  EXPECT_EQ(row->numbText->text, "5");
  EXPECT_EQ(row->numberText->text, "100");
  EXPECT_EQ(row->vipNumberText->text, "x2");
  EXPECT_TRUE(row->itemImageObjects[0]->activeSelf());
  EXPECT_FALSE(row->itemImageObjects[1]->activeSelf());
  EXPECT_TRUE(row->vipItemImageObjects[1]->activeSelf());

  // The argument picks the side: false claims the free prize of row 4, the index kept from Set,
  // and leaves the pass prize of the same row unclaimed.
  row->OnClickClaim(false);
  EXPECT_TRUE(treasure->IsPrizeClaimed(4, false));
  EXPECT_FALSE(treasure->IsPrizeClaimed(4, true));
  EXPECT_TRUE(row->tickObject->activeSelf());
  EXPECT_FALSE(row->claimButtonObject->activeSelf());
}

TEST_F(TreasureWidgets, TheBadgeCountsUnclaimedPrizesBelowTheLevel) {
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Badge");
  auto* badge = root->AddComponent<UIHomeTreasureNoff>();
  badge->noffObject = Child("Noff", root);
  badge->noffRect = badge->noffObject->GetComponent<engine::RectTransform>();
  struct Case {
    const char* what;
    int level;
    bool vip;
    int count;
  };
  // Rows 0 to 3 lie below level 4. They give 4 free prizes, and 4 more with the pass, which makes
  // 8. A level of 0 or less has no rows below it, so the count is 0 and the badge is hidden.
  const Case cases[] = {{"level 4 with the pass", 4, true, 8},
                        {"level 4 without", 4, false, 4},
                        {"level 0", 0, true, 0},
                        {"a level below 0", -3, true, 0}};
  for (const Case& c : cases) {
    treasure->gameData.currentLevel = c.level;
    treasure->gameData.isVipActivated = c.vip;
    EXPECT_EQ(badge->CheckNoff(), c.count) << c.what;
    EXPECT_EQ(badge->noffObject->activeSelf(), c.count > 0) << c.what;
  }
  // The pass is still active from the last case, so the count starts at 8. One free claim on row 0
  // and one pass claim on row 1 take off one each, which leaves 6.
  treasure->gameData.currentLevel = 4;
  treasure->MarkPrizeClaimed(0, false);
  treasure->MarkPrizeClaimed(1, true);
  EXPECT_EQ(badge->CheckNoff(), 6);
  // The breathing runs on the clock, so time has to pass before the scale can be seen above 1.
  h.RunFor(0.36);
  EXPECT_GT(badge->noffRect->localScale().x, 1.0f) << "it breathes";
}

TEST_F(TreasureWidgets, TheLevelPopSwapsTheNumber) {
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Pop");
  // The object stays inactive while its fields are filled. The pop records the icon's scale when
  // it is enabled, so iconRect and its 0.8 must be in place before SetActive(true).
  root->SetActive(false);
  auto* pop = root->AddComponent<UITreasureLevelHomePopping>();
  pop->iconRect = root->GetComponent<engine::RectTransform>();
  pop->iconRect->SetLocalScale({0.8f, 0.8f, 0.8f});
  pop->levelText = Child("Level", root)->AddComponent<engine::Text>();
  root->SetActive(true);
  EXPECT_FLOAT_EQ(pop->rootIconScale.x, 0.8f);
  // The routine is static and gets the pop as a Ref along with the number to show, here 7.
  pop->StartCoroutine(UITreasureLevelHomePopping::PopMorphing(engine::Ref<UITreasureLevelHomePopping>(pop), 7));
  // The first check falls in the gap where no number is shown. By 0.8 s in total the new number is
  // there and the icon is back at its recorded scale of 0.8, not at 1.
  h.RunFor(0.3);
  EXPECT_EQ(pop->levelText->text, "");
  h.RunFor(0.5);
  EXPECT_EQ(pop->levelText->text, "7");
  EXPECT_NEAR(pop->iconRect->localScale().x, 0.8f, 1e-3);
}

}  // namespace
