// The VIP passes: independent lengths, rebuy restarts, the ads block, the VIP day and the saved
// record with its twins.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/VipPassDataFragment.h"
#include "player/PlayerFixture.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Moves the device clock by hand and checks how the time left, the active flags and the ads block
// follow it. Buying a pass starts its length at the current time, and a CheckVip call returns the
// time left and clears the flag of a pass that has run out. The ads block follows purchases and
// checks, not the loaded record alone. Each test starts at noon UTC on 1 May 2026 with an empty
// data folder.
struct VipPass : ::testing::Test {
  player_test::TempFolder folder;
  velorim::test::Harness h;
  VipPassDataFragment* vip = nullptr;
  void SetUp() override {
    PlayerPrefs::SetDataFolder(folder.path());
    h.SetDeviceUtc(2026, 5, 1, 12, 0, 0);
    vip = Resources::Keep(std::make_unique<VipPassDataFragment>());
    vip->key = "VipPassDataFragment_Data";
  }
};

TEST_F(VipPass, PassesRunIndependentlyAndBlockAdsOnlyAfterACheck) {
  TimeSpan left;
  EXPECT_FALSE(vip->CheckVip_3(left));
  EXPECT_EQ(left.TotalSeconds(), 0);
  EXPECT_FALSE(vip->IsBlockAds());

  vip->SetVip_3();
  vip->SetVip_15();
  EXPECT_TRUE(vip->IsBlockAds());
  h.SetDeviceUtc(2026, 5, 3, 12, 0, 0);  // two days later
  EXPECT_TRUE(vip->CheckVip_3(left));
  // Two of the three days are used, which leaves one: 86400 s. Adding the rebuy to it would give
  // 345600 s instead of 259200 s.
  EXPECT_NEAR(left.TotalSeconds(), 86400, 1e-3);
  vip->SetVip_3();  // rebuy on the last day: the full length, not the sum
  EXPECT_TRUE(vip->CheckVip_3(left));
  EXPECT_NEAR(left.TotalSeconds(), VipPassDataFragment::TIME_SPACE_3_DAY, 1e-3);

  // The rebuy on 3 May moved the end to 6 May at noon; the 15-day pass lasts until 16 May at noon.
  h.SetDeviceUtc(2026, 5, 7, 12, 0, 1);  // the 3-day pass is over, the 15-day one runs
  EXPECT_FALSE(vip->CheckVip_3(left));
  EXPECT_EQ(left.TotalSeconds(), 0);
  EXPECT_FALSE(vip->gameData.isVip_3_Active);
  EXPECT_TRUE(vip->IsBlockAds());
  h.SetDeviceUtc(2026, 5, 17, 12, 0, 1);
  EXPECT_FALSE(vip->CheckVip_15(left));
  EXPECT_FALSE(vip->IsBlockAds());
}

TEST_F(VipPass, AClockEarlierThanThePurchaseCountsAsActive) {
  vip->SetVip_7();
  h.SetDeviceUtc(2026, 4, 30, 12, 0, 0);
  TimeSpan left;
  // The time left is not capped at the pass length, so a clock one day behind the purchase gives
  // more than seven days.
  EXPECT_TRUE(vip->CheckVip_7(left));
  EXPECT_GT(left.TotalSeconds(), VipPassDataFragment::TIME_SPACE_7_DAY);
}

TEST_F(VipPass, NewVipDayStartsAtLocalMidnightAndClearsTheClaims) {
  // With no offset local midnight is UTC midnight, so 23:59 and 00:01 lie on either side of it.
  h.SetUtcOffsetMinutes(0);
  h.SetDeviceUtc(2026, 5, 1, 23, 59, 0);
  // This first check records 1 May as the current day; the claims are set after it because a new
  // day would clear them.
  vip->CheckNewDay();
  vip->gameData.isVip_3_DailyClaimed = vip->gameData.isVip_7_DailyClaimed = true;
  EXPECT_FALSE(vip->CheckNewDay());
  EXPECT_TRUE(vip->gameData.isVip_3_DailyClaimed);
  h.SetDeviceUtc(2026, 5, 2, 0, 1, 0);
  EXPECT_TRUE(vip->CheckNewDay());
  EXPECT_FALSE(vip->gameData.isVip_3_DailyClaimed);
  EXPECT_FALSE(vip->gameData.isVip_7_DailyClaimed);
  EXPECT_EQ(vip->gameData.baseOpenTime, DateTime(2026, 5, 2));
  EXPECT_TRUE(PlayerPrefs::HasKey(vip->key));  // the new day is saved
}

TEST_F(VipPass, TheRecordRoundTripsWithItsTwinsAuthoritative) {
  vip->SetVip_15();
  vip->gameData.isEverBuyLargestPack = true;
  const DateTime bought = vip->gameData.baseOpenTime_15;
  vip->Save();
  const std::string text = PlayerPrefs::GetString(vip->key);
  EXPECT_LT(text.find("isVip_3_Active"), text.find("baseOpenTimeLong_15"));
  EXPECT_LT(text.find("baseOpenTimeLong_15"), text.find("isEverBuyLargestPack"));

  auto* again = Resources::Keep(std::make_unique<VipPassDataFragment>());
  again->key = vip->key;
  again->Load();
  EXPECT_EQ(again->gameData.baseOpenTime_15, bought);
  EXPECT_TRUE(again->gameData.isVip_15_Active);
  EXPECT_TRUE(again->gameData.isEverBuyLargestPack);
  EXPECT_FALSE(again->IsBlockAds());  // not checked yet

  // A twin that disagrees with its date text wins.
  auto j = nlohmann::json::parse(text);
  // Only the number changes and the date text keeps its old value, so 2 January can come from the
  // twin alone.
  j["baseOpenTimeLong_3"] = DateTime(2026, 1, 2).ToBinary();
  PlayerPrefs::SetString(vip->key, j.dump());
  again->Load();
  EXPECT_EQ(again->gameData.baseOpenTime_3, DateTime(2026, 1, 2));
}

TEST_F(VipPass, AMissingOrCorruptRecordResetsAndTheDayIsCheckedOnceTheClockIsTrusted) {
  // The clock is marked invalid before Load because the day check that follows a load waits for a
  // valid one.
  UnbiasedTime::SetIsValidTime(false);
  PlayerPrefs::SetString(vip->key, "{not json");
  vip->Load();
  EXPECT_FALSE(vip->gameData.isVip_3_Active);
  EXPECT_EQ(vip->gameData.baseOpenTime, Variables::rootDate);
  h.RunFrames(3);
  EXPECT_EQ(vip->gameData.baseOpenTime, Variables::rootDate);  // untrusted clock: not yet
  UnbiasedTime::SetIsValidTime(true);
  // No call to CheckNewDay is made here; running frames is enough to finish the waiting check.
  h.RunFrames(3);
  EXPECT_EQ(vip->gameData.baseOpenTime, DateTime::Now().Date());
}

}  // namespace
