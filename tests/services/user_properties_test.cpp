// User properties: the day check and its first-day event, the purchase and ad counters, the
// campaign properties, the doubled-reward counters, the first-open date and the level groups.
#include <gtest/gtest.h>

#include "services/AnalyticsFixture.h"

namespace {

// Every test starts from a booted game. The calls go to fm, the counters live in the game data or
// PlayerPrefs, and the results are read back as user properties and events from the local SDK.
class UserPropertiesTest : public services_test::AnalyticsTest {
 protected:
  void SetUp() override { Boot(); }
  void RunDayCheck() {
    // This starts a routine rather than finishing the work at once, so a few frames must run
    // before the results are read.
    fm->OnSetUserProperty();
    h->RunFrames(3);
  }
};

}  // namespace

TEST_F(UserPropertiesTest, DayCheckCountsTrustedDaysAndSendsTheFirstDayEventOnce) {
  RunDayCheck();  // the first start: the new game's base open time is years ago
  EXPECT_EQ(dm->gameData.dayPlayed, 1);
  EXPECT_EQ(sdk().UserProperty("day_played"), "1");
  EXPECT_TRUE(Events("g_levelplay_1stday").empty());

  // A repeated check on the same day must leave the count alone, or each start of the game would
  // add a day.
  RunDayCheck();  // the same day again
  EXPECT_EQ(dm->gameData.dayPlayed, 1);

  // The stored level is 0-based, so 2 is reported as level_max 3. The event goes out on the step
  // from day 1 to day 2, and the third day sends no second one.
  level->gameData.level = 2;
  h->SetDeviceUtc(2026, 3, 11, 13, 0, 0);
  RunDayCheck();
  EXPECT_EQ(dm->gameData.dayPlayed, 2);
  EXPECT_EQ(sdk().UserProperty("day_played"), "2");
  auto first = Events("g_levelplay_1stday");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(services_test::Params(first[0]), (std::vector<std::string>{"level_max:t=3"}));

  h->SetDeviceUtc(2026, 3, 12, 14, 0, 0);
  RunDayCheck();
  EXPECT_EQ(dm->gameData.dayPlayed, 3);
  EXPECT_EQ(Events("g_levelplay_1stday").size(), 1u);
}

TEST_F(UserPropertiesTest, TheRoutineWaitsForTheSdk) {
  fm->fireBaseReady = false;
  fm->OnSetUserProperty();
  h->RunFrames(3);
  EXPECT_EQ(dm->gameData.dayPlayed, 0);
  // OnSetUserProperty is not called again: the routine started above is still waiting and goes on
  // once the flag is set.
  fm->fireBaseReady = true;
  h->RunFrames(2);
  EXPECT_EQ(dm->gameData.dayPlayed, 1);
}

TEST_F(UserPropertiesTest, CountersAddSaveAndReport) {
  fm->CheckRewardWatched();
  fm->CheckRewardWatched();
  fm->CheckInterWatched();
  EXPECT_EQ(sdk().UserProperty("watch_ads_reward"), "2");
  EXPECT_EQ(sdk().UserProperty("watch_ads_inter"), "1");
  fm->CheckPurchasedValue(1.99f, "EUR");
  EXPECT_EQ(sdk().UserProperty("total_value_purchase"), "1.99");
  EXPECT_EQ(sdk().UserProperty("currency_code"), "EUR");

  // The starter pack call reports the stored 4 as it is, while the three pack calls after it add
  // one before they report.
  dm->gameData.starterPackCount = 4;
  fm->CheckDefaultStarterPackBought();
  EXPECT_EQ(sdk().UserProperty("starter_count"), "4");
  fm->CheckIapPackBought();
  fm->CheckRemoveAdsPackBought();
  fm->CheckSeasonPackBought();
  EXPECT_EQ(sdk().UserProperty("iap_count"), "1");
  EXPECT_EQ(sdk().UserProperty("remove_ads_count"), "1");
  EXPECT_EQ(sdk().UserProperty("season_count"), "1");
  EXPECT_EQ(dm->gameData.iapPackCount, 1);

  level->gameData.level = 8;
  fm->CheckCurrentLevel();
  EXPECT_EQ(sdk().UserProperty("Level"), "9");
}

TEST_F(UserPropertiesTest, CampaignPropertiesAndTheCaseSensitiveRemarketingWord) {
  fm->CheckDefaultCampName();
  EXPECT_EQ(sdk().UserProperty("camp_name"), "no_camp");
  // The capital R does not match the remarketing word, so campname_rmk stays unset; the lower-case
  // word further down matches in the middle of the name.
  fm->CheckCampaign("Remarketing_spring");
  EXPECT_EQ(sdk().UserProperty("camp_name"), "Remarketing_spring");
  EXPECT_FALSE(sdk().UserProperty("campname_rmk"));
  fm->CheckCamName_3("x_remarketing_y");
  EXPECT_EQ(sdk().UserProperty("camp_name3"), "x_remarketing_y");
  EXPECT_EQ(sdk().UserProperty("campname_rmk"), "x_remarketing_y");
  // A stored campaign name takes the place of no_camp.
  dm->gameData.campName = "iap_camp";
  fm->CheckDefaultCampName();
  EXPECT_EQ(sdk().UserProperty("camp_name"), "iap_camp");
}

TEST_F(UserPropertiesTest, DoubledRewardCountersCountOnlyLevelsAtOrBelowTheirMark) {
  level->gameData.level = 199;  // level number 200
  // With true the current count is reported without adding to it; with false it grows by one.
  fm->Check_x2_reward_count(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("key_x2_reward_count_lv_300"), 0);
  EXPECT_EQ(sdk().UserProperty("x2_reward_count_lv_300"), "0");
  fm->Check_x2_reward_count(false);
  fm->Check_x2_reward_count(false);
  EXPECT_EQ(sdk().UserProperty("x2_reward_count_lv_300"), "2");
  EXPECT_EQ(sdk().UserProperty("x2_reward_count_lv_350"), "2");
  // Level 200 is past the marks 150 and 180, so those counters get neither a property nor a stored
  // key.
  EXPECT_FALSE(sdk().UserProperty("x2_reward_count_lv_150"));
  EXPECT_FALSE(sdk().UserProperty("x2_reward_count_lv_180"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("key_x2_reward_count_lv_150"));

  // Cleared first, so that the empty list below speaks for level 351 alone, which is past the
  // highest mark, 350.
  sdk().ClearRecords();
  level->gameData.level = 350;  // level number 351: nothing
  fm->Check_x2_reward_count(false);
  EXPECT_TRUE(sdk().UserProperties().empty());
}

// The answer is yes when today's day of the month minus the stored one is above 2. From 1 to 4
// March that is 3; from 30 March to 2 April it is 2 - 30 = -28, so a change of month gives no.
TEST_F(UserPropertiesTest, FirstOpenDayComparesDaysOfTheMonthOnly) {
  EXPECT_FALSE(fm->IsDay_4());  // nothing stored
  h->SetDeviceUtc(2026, 3, 30, 10);
  fm->MarkFirstOpen();
  h->SetDeviceUtc(2026, 4, 2, 10);
  fm->MarkFirstOpen();  // kept: set once
  EXPECT_FALSE(fm->IsDay_4());
  h->SetDeviceUtc(2026, 5, 3, 10);  // 3 - 30 is not above 2
  EXPECT_FALSE(fm->IsDay_4());

  // The mark is written once, so the key must go before a new first day can be stored.
  engine::PlayerPrefs::DeleteKey(FirebaseManager::kFirstOpenForPredictionKey);
  h->SetDeviceUtc(2026, 3, 1, 10);
  fm->MarkFirstOpen();
  h->SetDeviceUtc(2026, 3, 4, 10);
  EXPECT_TRUE(fm->IsDay_4());
  // A stored text that is no date gives no.
  engine::PlayerPrefs::SetString(FirebaseManager::kFirstOpenForPredictionKey, "yesterday");
  EXPECT_FALSE(fm->IsDay_4());
}

TEST_F(UserPropertiesTest, LevelGroupsAtTheFirstLevelOfEachGroup) {
  level->gameData.level = 10;  // level number 11
  fm->CheckLevelGroup_5();
  fm->CheckLevelGroup_10();
  fm->CheckLevelGroup_20();
  EXPECT_EQ(sdk().UserProperty("group_5"), "11_15");
  EXPECT_EQ(sdk().UserProperty("group_10"), "11_20");
  // Level 11 opens a group of 5 and a group of 10 but lies inside a group of 20, so no group_20 is
  // sent.
  EXPECT_FALSE(sdk().UserProperty("group_20"));
}
