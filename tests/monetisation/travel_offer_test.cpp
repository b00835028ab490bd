// The travel offer's rules on chosen dates: its windows over a year, resets and price steps, the
// auto-open points, claims, saved claim lists of another length, and the shipped designer data.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/ExtensionHelpers.h"
#include "monetisation/OfferFixture.h"
#include "services/ConfigHolder.h"

using offer_test::OfferStores;

namespace {

struct TravelOffer : ::testing::Test {
  velorim::test::TempFolder folder;
  std::unique_ptr<OfferStores> s;
  void SetUp() override {
    s = std::make_unique<OfferStores>(folder.path());
    s->travel->Load();
  }
  TravelOfferDataFragment& t() { return *s->travel; }
};

TEST_F(TravelOffer, TheShippedLadderAndGoldListsAreUsable) {
  EXPECT_EQ(t().CheckDesignerData(), "");
  EXPECT_FALSE(t().levelRequirementList.empty());
  for (const auto* list : {&t().goldList_60, &t().goldList_70, &t().goldList_80, &t().goldList_90})
    EXPECT_GE(list->size(), static_cast<size_t>(TravelOfferDataFragment::CLAIM_COUNT));
  // The ladder only climbs, so every row is a later milestone than the one before.
  for (size_t i = 1; i < t().levelRequirementList.size(); ++i)
    EXPECT_GT(t().levelRequirementList[i], t().levelRequirementList[i - 1]);
  TravelOfferDataFragment bad;
  bad.goldList_60 = bad.goldList_70 = bad.goldList_80 = bad.goldList_90 = std::vector<int32_t>(10, 1);
  EXPECT_NE(bad.CheckDesignerData(), "") << "an empty ladder";
  bad.levelRequirementList = {1};
  bad.goldList_80.resize(9);
  EXPECT_NE(bad.CheckDesignerData(), "") << "a gold list shorter than the claim list";
}

TEST_F(TravelOffer, LockedBelowTheUnlockLevelAndStickyOnceReached) {
  s->level->gameData.level = 64;
  s->At(2026, 3, 7);
  EXPECT_FALSE(t().CheckTime());
  EXPECT_EQ(t().gameData.eventTime, engine::DateTime::MinValue) << "nothing runs while locked";
  s->level->gameData.level = 65;
  EXPECT_TRUE(t().CheckTime());
  s->level->gameData.level = 10;
  EXPECT_TRUE(t().IsUnlock()) << "the unlock never reverts";
}

// A simulated year, checked every day at noon: open exactly from each first and third Friday for
// five days (Friday to Tuesday), except January's first window (the fresh record's minimum date
// passes the month test, so the first check in January lands on the third Friday). Each window
// resets once; no pack is bought, so the price step moves down once per window.
TEST_F(TravelOffer, AYearOfWindowsFromTheFirstAndThirdFridays) {
  std::set<std::string> expected, seen;
  for (int month = 1; month <= 12; ++month) {
    const engine::DateTime f1 = ExtensionHelpers::GetFirstFriday(2026, month);
    const engine::DateTime f3 = ExtensionHelpers::GetThirdFriday(2026, month);
    for (int d = 0; d < 5; ++d) {
      if (month != 1) expected.insert(f1.AddDays(d).ToString("yyyy-MM-dd"));
      expected.insert(f3.AddDays(d).ToString("yyyy-MM-dd"));
    }
  }
  int windows = 0;
  bool wasOpen = false;
  for (engine::DateTime day(2026, 1, 1, 12, 0, 0); day.Year() == 2026; day = day.AddDays(1)) {
    s->At(day.Year(), day.Month(), day.Day());
    engine::TimeSpan left;
    const bool open = t().CheckTime(left);
    if (open) {
      seen.insert(day.ToString("yyyy-MM-dd"));
      EXPECT_GT(left.TotalSeconds(), 0);
      EXPECT_LE(left.TotalSeconds(), TravelOfferDataFragment::TIME_SPACE_FIVE_DAY);
    }
    if (open && !wasOpen) ++windows;
    wasOpen = open;
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(windows, 23);
  EXPECT_EQ(t().gameData.saleIndex, -1 + 23) << "one price step per window reset";
  EXPECT_EQ(t().IAPPackId(), "com.velorim.traveloffer099");
}

TEST_F(TravelOffer, WindowEdgesAndTheTenSecondSwitchToTheThirdFriday) {
  // March 2026: first Friday the 6th, third the 20th.
  struct Case {
    int day, hour, minute, second;
    bool open;
  } cases[] = {{6, 0, 0, 0, false},  // the start itself is not inside (strict)
               {6, 0, 0, 1, true},   {10, 23, 59, 59, true}, {11, 0, 0, 0, false},
               {11, 0, 0, 9, false}, {20, 0, 0, 1, true},    {25, 0, 0, 0, false}};
  for (const Case& c : cases) {
    s->At(2026, 3, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(t().CheckTime(), c.open) << "March " << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  }
  EXPECT_EQ(t().gameData.eventTime, engine::DateTime(2026, 3, 20));
}

TEST_F(TravelOffer, MissedWindowsGiveOneResetAndOneStep) {
  s->At(2026, 3, 7);
  ASSERT_TRUE(t().CheckTime());
  EXPECT_EQ(t().gameData.saleIndex, 0);
  t().MarkLevelPassed();
  t().MarkLevelPassed();
  EXPECT_EQ(t().LevelPassed(), 2);
  // Away until June: one reset at the first check of a window, one step.
  s->At(2026, 6, 6);
  ASSERT_TRUE(t().CheckTime());
  EXPECT_EQ(t().gameData.saleIndex, 1);
  EXPECT_EQ(t().LevelPassed(), 0);
  EXPECT_EQ(t().IAPPackId(), "com.velorim.traveloffer599");
  EXPECT_EQ(t().SalePercent(), "70%");
  // A bought window keeps its step for the next one; its data stay until that reset.
  t().OnPackBought();
  t().MarkLevelPassed();
  s->At(2026, 6, 12);
  EXPECT_FALSE(t().CheckTime());
  t().MarkLevelPassed();
  EXPECT_EQ(t().LevelPassed(), 1) << "wins outside a window are not counted";
  EXPECT_TRUE(t().IsPackBought());
  s->At(2026, 6, 20);
  ASSERT_TRUE(t().CheckTime());
  EXPECT_EQ(t().gameData.saleIndex, 1);
  EXPECT_FALSE(t().IsPackBought());
}

TEST_F(TravelOffer, AutoOpenPointsBeforeAndAfterBuying) {
  s->At(2026, 3, 7);
  ASSERT_TRUE(t().CheckTime());
  const auto popsAt = [&](int wins) {
    t().ModifyLevelPassed(wins);
    return t().IsNeedToAutoPop();
  };
  EXPECT_TRUE(popsAt(1));
  EXPECT_FALSE(popsAt(1)) << "the same point opens the screen once";
  EXPECT_FALSE(popsAt(2));
  EXPECT_TRUE(popsAt(10));
  t().OnPackBought();
  const int first = t().levelRequirementList[0];
  const int second = t().levelRequirementList[1];
  EXPECT_TRUE(popsAt(first));
  EXPECT_FALSE(popsAt(first));
  EXPECT_FALSE(popsAt(second + 1));
  EXPECT_TRUE(popsAt(second));
}

TEST_F(TravelOffer, AClaimPaysItsPriceStepsGoldWithItsPlacement) {
  s->At(2026, 3, 7);
  ASSERT_TRUE(t().CheckTime());
  t().ModifySaleIndex(1);
  t().OnPackBought();
  t().ModifyLevelPassed(t().GetTargetOnMilestone(3));
  EXPECT_TRUE(t().IsAnyClaimablePrize());
  const int before = s->wallet->gameData.gold;
  EXPECT_EQ(t().HandleOnClaim(3), t().goldList_70[3]);
  EXPECT_EQ(s->wallet->gameData.gold, before + t().goldList_70[3]);
  EXPECT_TRUE(t().IsClaimOnIndex(3));
  ASSERT_FALSE(s->GoldSources().empty());
  EXPECT_EQ(s->GoldSources().back(), "TRAVEL_OFFER_SALE_1_PRIZE_3");
  // Steps -1 and 0 both pay the first list; 3 and beyond the last.
  for (auto [step, list] :
       {std::pair{-1, &t().goldList_60}, {0, &t().goldList_60}, {2, &t().goldList_80}, {7, &t().goldList_90}}) {
    t().ModifySaleIndex(step);
    EXPECT_EQ(t().GetGoldBaseOnIndex(0), (*list)[0]) << step;
  }
}

TEST_F(TravelOffer, ASavedClaimListOfAnotherLengthIsMadeTenInPlace) {
  // An empty list would clamp its indexes to 0..-1 and count as "all claimed"; a short one would
  // read the gold list past the claim range.
  for (const char* stored :
       {R"({"claimFlag":[]})", R"({"claimFlag":[true,false,true]})",
        R"({"claimFlag":[true,false,true,false,false,false,false,false,false,false,true,true]})"}) {
    engine::PlayerPrefs::SetString(t().key, stored);
    t().Load();
    ASSERT_EQ(t().gameData.claimFlag.size(), 10u) << stored;
    EXPECT_FALSE(t().IsClaimAllPrize()) << stored;
    const bool claimedFirst = std::string(stored).find("true") != std::string::npos;
    EXPECT_EQ(t().IsClaimOnIndex(0), claimedFirst) << stored;
    EXPECT_EQ(t().IsClaimOnIndex(2), claimedFirst) << stored;
    EXPECT_FALSE(t().IsClaimOnIndex(9)) << stored;
  }
  // Each list is read by its own range: a gold list shorter than the claim list pays its last entry.
  t().goldList_60 = {7, 8};
  t().ModifySaleIndex(0);
  EXPECT_EQ(t().GetGoldBaseOnIndex(5), 8);
  t().goldList_60.clear();
  EXPECT_EQ(t().GetGoldBaseOnIndex(5), 0);
  EXPECT_EQ(t().GetTargetOnMilestone(99), t().levelRequirementList.back());
}

}  // namespace
