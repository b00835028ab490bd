// The treasure reward vocabulary: bundles granted as pending rewards (never a balance), containers
// expanded in order with an empty placement, values outside the vocabulary ignored, and a cycle in
// the container settings skipped.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "features/TreasureDataFragment.h"
#include "player/PlayerFixture.h"

namespace {

using player_test::Session;
using player_test::TempFolder;
using Bundle = TreasureDataFragment::RewardBundle;
using R = TreasureDataFragment::RewardType;

// Boots a session for its wallet and analytics, then replaces some containers with small known
// contents. HandleReward is checked from two sides: the pending fields of the wallet and the
// source named in the logged events.
struct TreasureRewards : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Session> s;
  TreasureDataFragment* treasure = nullptr;
  void SetUp() override {
    s = std::make_unique<Session>(dir.path());
    s->BootAndLoad();
    treasure = engine::Resources::Load<TreasureDataFragment>("features/TreasureDataFragment");
    ASSERT_TRUE(treasure);
    auto& set = treasure->treasureSetting;
    set.chest_2 = {{R::Gold, 100}, {R::Sort, 1}};
    set.vip_gift_1 = {{R::Refresh, 2}, {R::Live, 10}};
    set.gift_1 = {{R::Clear, 1}, {R::Gift_2, 1}};
    set.gift_2 = {{R::Gold, 5}, {R::Gift_1, 1}};  // a cycle through gift_1
    // Drops whatever was logged up to here, since some tests expect no events at all.
    s->analytics().ClearRecords();
  }
  // Returns a reference, so each call shows the wallet as it is at that moment; a test that needs
  // an earlier state has to copy it.
  const ResourcesDataFragment::Data& w() const { return s->wallet->gameData; }
  /// The source parameters of every event named `name`.
  std::vector<std::string> Sources(const std::string& name) {
    // An event without a text source adds nothing, while one with an empty source adds an empty
    // string. A list holding one empty string therefore still proves that one event was logged.
    std::vector<std::string> out;
    for (const auto& e : s->analytics().EventsNamed(name))
      for (const auto& p : e.parameters)
        if (p.name == "source" && p.text()) out.push_back(*p.text());
    return out;
  }
};

TEST_F(TreasureRewards, BundlesBecomePendingRewards) {
  // Taken from the wallet instead of assumed, so the check does not depend on the starting
  // balance.
  const int gold = s->wallet->Gold();
  treasure->HandleReward({R::Gold, 50}, "TREASURE_Minion_1");
  EXPECT_EQ(w().pendingGold, 50);
  EXPECT_EQ(s->wallet->Gold(), gold) << "the balance waits for the flush";
  EXPECT_EQ(Sources("earn_virtual_currency"), std::vector<std::string>{"TREASURE_Minion_1"});

  s->analytics().ClearRecords();
  treasure->HandleReward({R::Live, 30}, "TREASURE_Minion_2");
  // The amount is in minutes and the pending field in seconds: 30 * 60 = 1800.
  EXPECT_DOUBLE_EQ(w().pendingRewardUnlimitedLives, 1800.0);
  EXPECT_TRUE(s->analytics().Events().empty()) << "minutes of lives log nothing";

  treasure->HandleReward({R::Refresh, 2}, "x");
  treasure->HandleReward({R::Clear, 3}, "x");
  treasure->HandleReward({R::Sort, 4}, "x");
  // The wallet names differ from the reward names: Refresh lands in pendingSwapCar, Clear in
  // pendingVipBus and Sort in pendingSwapMinion.
  EXPECT_EQ(w().pendingSwapCar, 2);
  EXPECT_EQ(w().pendingVipBus, 3);
  EXPECT_EQ(w().pendingSwapMinion, 4);
}

TEST_F(TreasureRewards, ContainersGrantTheirContentsWithoutASource) {
  treasure->HandleReward({R::Chest_2, 7}, "TREASURE_Bus_3");
  EXPECT_EQ(w().pendingGold, 100) << "the container's own amount plays no part";
  EXPECT_EQ(w().pendingSwapMinion, 1);
  // The contents are logged with an empty source; the name passed for the chest does not reach
  // them.
  EXPECT_EQ(Sources("earn_virtual_currency"), std::vector<std::string>{""});
  EXPECT_EQ(Sources("g_gameplay_earn_booster"), std::vector<std::string>{""});

  const Bundle vip{R::Vip_Gift_1, 1};
  // A VIP gift answers no to all three questions and is still opened below, so these checks cannot
  // decide whether a bundle has contents.
  EXPECT_FALSE(vip.IsChest() || vip.IsGift() || vip.IsResources());
  treasure->HandleReward(vip, "Treasure_Vip_0");
  EXPECT_EQ(w().pendingSwapCar, 2);
  EXPECT_DOUBLE_EQ(w().pendingRewardUnlimitedLives, 600.0);
  EXPECT_TRUE(treasure->GetChestGiftReward(R::Gold).empty());
  EXPECT_EQ(treasure->GetChestGiftReward(R::Vip_Gift_1).size(), 2u);
}

TEST_F(TreasureRewards, OutsideTheVocabularyNothingHappens) {
  // A copy on purpose: a reference would compare the wallet with itself at the end.
  const ResourcesDataFragment::Data before = w();
  for (int value : {17, -1}) {
    // The cast yields values that no enumerator names, as a bad setting could, one on each side of
    // the known range.
    const Bundle b{static_cast<R>(value), 5};
    EXPECT_FALSE(b.IsResources()) << value;
    treasure->HandleReward(b, "x");
    EXPECT_TRUE(treasure->GetChestGiftReward(b.rewardType).empty()) << value;
  }
  // Comparing the serialized text covers all the fields that are written out, without listing
  // them.
  EXPECT_EQ(engine::JsonConvert::SerializeObject(w()), engine::JsonConvert::SerializeObject(before));
  EXPECT_TRUE(s->analytics().Events().empty());
}

TEST_F(TreasureRewards, AContainerInsideItselfIsSkippedOnce) {
  engine::LogCapture log;
  // Gift_1 grants Clear 1 and opens gift_2, which grants 5 gold and asks for gift_1 again. That
  // one is still being opened, so it is skipped with an error; otherwise the two would open each
  // other without end.
  treasure->HandleReward({R::Gift_1, 1}, "x");
  EXPECT_EQ(w().pendingVipBus, 1) << "gift_1's own contents once";
  EXPECT_EQ(w().pendingGold, 5) << "gift_2 once, then gift_1 again is skipped";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "holds itself"));
}

TEST(TreasureBundle, LabelsAndKinds) {
  struct Case {
    Bundle b;
    const char* label;
    bool resource, chest, gift, live;
  };
  // Gold shows the bare number, lives add "m" for minutes, boosters put "x" in front and
  // containers have no label. Live is the one row with two kinds, as lives are also a resource.
  const Case cases[] = {
      {{R::Gold, 100}, "100", true, false, false, false}, {{R::Live, 30}, "30m", true, false, false, true},
      {{R::Refresh, 2}, "x2", true, false, false, false}, {{R::Sort, 1}, "x1", true, false, false, false},
      {{R::Chest_3, 1}, "", false, true, false, false},   {{R::Gift_2, 1}, "", false, false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TreasureDataFragment::AmountLabel(c.b), c.label) << c.b.rewardFlag();
    EXPECT_EQ(c.b.IsResources(), c.resource) << c.b.rewardFlag();
    EXPECT_EQ(c.b.IsChest(), c.chest) << c.b.rewardFlag();
    EXPECT_EQ(c.b.IsGift(), c.gift) << c.b.rewardFlag();
    EXPECT_EQ(c.b.IsLive(), c.live) << c.b.rewardFlag();
    EXPECT_EQ(c.b.rewardFlag(), static_cast<int>(c.b.GetRewardType()));
  }
}

}  // namespace
