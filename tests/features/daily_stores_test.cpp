// The daily login and daily reward stores on their own: the records in field order, a damaged
// record giving the defaults, and the load-time window check waiting for a trusted clock.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/DailyLoginDataFragment.h"
#include "features/DailyRewardDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "support/Harness.h"

namespace {

// Exercises the two stores without booting a game session: Fresh creates one, gives it its key,
// calls OnLoaded and then erases whatever is saved under that key. One test stores broken text for
// both and checks the defaults and the order of the saved fields. The other switches the clock's
// validity off and on and runs frames to see when an expired window is cleared.
template <class Store>
Store* Fresh(const char* key) {
  auto* s = engine::Resources::Keep(std::make_unique<Store>());
  s->key = key;
  s->OnLoaded();
  engine::PlayerPrefs::DeleteKey(key);
  return s;
}

// Parses into ordered_json because it keeps keys in the order of the text; the plain json type
// sorts them and would hide a change of field order.
std::vector<std::string> Keys(const std::string& key) {
  std::vector<std::string> keys;
  const auto j = nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(key));
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(DailyStores, TheRecordsKeepTheirFieldOrderAndADamagedOneGivesTheDefaults) {
  velorim::test::Harness h;
  auto* login = Fresh<DailyLoginDataFragment>("DailyLoginDataFragment_Data");
  auto* reward = Fresh<DailyRewardDataFragment>("DailyRewardDataFragment_Data");
  // The two records are damaged differently: this one lacks its closing brace, the next is valid
  // JSON but an array instead of an object.
  engine::PlayerPrefs::SetString(login->key, "{\"trackingDayIndex\": \"three\"");
  engine::PlayerPrefs::SetString(reward->key, "[1, 2]");
  // A value other than the default, so the 0 after Load shows that the failed read replaced the
  // data.
  login->gameData.trackingDayIndex = 5;
  login->Load();
  reward->Load();
  EXPECT_EQ(login->gameData.trackingDayIndex, 0);
  EXPECT_TRUE(login->gameData.isClaimMoreToday);
  EXPECT_EQ(reward->gameData.baseOpenTime, engine::DateTime(2222, 1, 1));
  EXPECT_EQ(reward->gameData.itemFlags.size(), 4u);
  login->Save();
  reward->Save();
  EXPECT_EQ(Keys(login->key), (std::vector<std::string>{"baseOpenTime", "baseOpenTimeLong", "trackingDayIndex",
                                                        "isClaimedToday", "isClaimMoreToday"}));
  EXPECT_EQ(Keys(reward->key),
            (std::vector<std::string>{"baseOpenTime", "baseOpenTimeLong", "lastFreeTime", "itemFlags"}));
}

TEST(DailyStores, TheLoadTimeWindowCheckWaitsForTheTrustedClock) {
  velorim::test::Harness h;
  h.SetDeviceUtc(2026, 3, 10, 21, 0, 0);
  auto* reward = Fresh<DailyRewardDataFragment>("DailyRewardDataFragment_Data");
  reward->ResetData();
  reward->gameData.baseOpenTime = engine::DateTime(2026, 3, 10, 8, 0, 0);  // 13 hours ago
  reward->gameData.itemFlags.assign({true, false, false, false});
  reward->Save();
  // Validity is withdrawn before Load, so the window check has to stay pending through the three
  // frames that follow.
  UnbiasedTime::SetIsValidTime(false);
  reward->Load();
  h.RunFrames(3);
  EXPECT_TRUE(reward->IsClaimed(0)) << "no check without a trusted clock";
  UnbiasedTime::SetIsValidTime(true);
  h.RunFrames(3);
  EXPECT_FALSE(reward->IsClaimed(0));
  EXPECT_TRUE(reward->CheckValid(0) && !reward->CheckValid(1));
}

}  // namespace
