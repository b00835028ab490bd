// FirebaseManager: user properties. They follow the saved counters of GameData and are set in
// every build; only the day check waits for the SDK.
#include <fmt/format.h>

#include <exception>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"

namespace {

// Without a level store the player counts as level 1. The level property, the x2 counters, the
// prediction and the level groups all take their level from here.
int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1; }

// Upper level limits, one x2 reward counter for each. Check_x2_reward_count builds both the saved
// key and the property name from these numbers, so changing one starts a new counter.
constexpr int kX2Levels[4] = {150, 180, 300, 350};

}  // namespace

// Does nothing while the manager is inactive. The routine receives a Ref and not a bare pointer,
// so it can notice that the manager has gone while it waited.
void FirebaseManager::OnSetUserProperty() {
  if (!isActiveAndEnabled()) return;
  StartCoroutine(UserPropertyRoutine(engine::Ref<FirebaseManager>(this)));
}

engine::Routine FirebaseManager::UserPropertyRoutine(engine::Ref<FirebaseManager> self) {
  // The wait also ends when the manager is gone, or it would go on with nothing left to wait for;
  // that is why self is tested again after it. Within the condition, the test of DataManager::ins
  // has to stay ahead of its use.
  engine::WaitUntil ready(
      [self] { return !self || (self->fireBaseReady && DataManager::ins && DataManager::ins->IsDoneLoadData()); });
  co_await ready;
  if (!self) co_return;
  // A development build leaves here, so this routine neither counts a day nor sends day_played
  // there.
  if (engine::Engine::IsDevelopmentBuild()) co_return;
  try {
    self->CheckDayPlayed();
  } catch (const std::exception& e) {
    engine::Debug::LogErrorFormat("OnSetUserProperty: {}", e.what());
  }
}

void FirebaseManager::CheckDayPlayed() {
  if (!DataManager::ins) return;
  DataManager& dm = *DataManager::ins;
  engine::TimeSpan timeLeft;
  // The counter moves only when the data manager reports a new day. The remaining time is an
  // output the call requires and is not used here.
  if (dm.CheckNewDay(timeLeft)) {
    dm.gameData.dayPlayed += 1;
    dm.SaveData(false);
    // Inside the new-day branch this holds only as the count goes from 1 to 2, so later checks on
    // the same day do not send the event again. A stored level of 6 is sent as "7"; without a
    // level store "1" is sent.
    if (dm.gameData.dayPlayed == 2) {
      int level = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
      g_levelplay_1stday(std::to_string(level + 1));
    }
  }
  // Sent on each check, new day or not, so the property is refreshed with the saved count.
  OnSetProperty("day_played", int64_t{dm.gameData.dayPlayed});
}

// The numeric overloads end here. A failure in the SDK is logged and goes no further, so a caller
// that sets several properties continues with the next.
void FirebaseManager::OnSetProperty(const std::string& key, const std::string& value) {
  try {
    platform::Analytics::Sdk().SetUserProperty(key, value);
  } catch (const std::exception& e) {
    engine::Debug::LogErrorFormat("OnSetProperty {} failed: {}", key, e.what());
  }
}

// Callers write int64_t{...} to pick this overload exactly, because an int converts equally well
// to int64_t and to float.
void FirebaseManager::OnSetProperty(const std::string& key, int64_t value) {
  OnSetProperty(key, std::to_string(value));
}

// The fmt default gives the shortest text that reads back as the same float: 4.99 is sent as
// "4.99", where std::to_string would give "4.990000".
void FirebaseManager::OnSetProperty(const std::string& key, float value) {
  OnSetProperty(key, fmt::format("{}", value));
}

// Count, save, then send: the property carries the running total, and the total is handed to
// SaveData before the SDK is involved.
void FirebaseManager::CheckRewardWatched() {
  if (!DataManager::ins) return;
  DataManager::ins->gameData.rewardWatched += 1;
  DataManager::ins->SaveData(false);
  OnSetProperty("watch_ads_reward", int64_t{DataManager::ins->gameData.rewardWatched});
}

void FirebaseManager::CheckInterWatched() {
  if (!DataManager::ins) return;
  DataManager::ins->gameData.interWatched += 1;
  DataManager::ins->SaveData(false);
  OnSetProperty("watch_ads_inter", int64_t{DataManager::ins->gameData.interWatched});
}

// The amount is added to the saved total and the total is sent: 2.5 after an earlier 5 sends 7.5.
// The currency code is the one from this call and is not saved here.
void FirebaseManager::CheckPurchasedValue(float value, const std::string& currencyCode) {
  if (!DataManager::ins) return;
  DataManager::ins->gameData.purchasedValue += value;
  DataManager::ins->SaveData(false);
  OnSetProperty("total_value_purchase", DataManager::ins->gameData.purchasedValue);
  OnSetProperty("currency_code", currencyCode);
}

void FirebaseManager::CheckResolution(const std::string& resolution) { OnSetProperty("resolution", resolution); }

void FirebaseManager::CheckCurrentLevel() { OnSetProperty("Level", int64_t{Level()}); }

// Sends the saved campaign name again. An empty name and an absent DataManager both end as
// "no_camp".
void FirebaseManager::CheckDefaultCampName() {
  std::string name = DataManager::ins ? DataManager::ins->gameData.campName : "";
  CheckCampaign(name.empty() ? "no_camp" : name);
}

void FirebaseManager::CheckCampaign(const std::string& campaignName) {
  OnSetProperty("camp_name", campaignName);
  CheckMktCampaign(campaignName);
}

// A case-sensitive search anywhere in the name: "summer_remarketing_1" matches, "Remarketing" does
// not. Without a match campname_rmk is left untouched, not cleared.
void FirebaseManager::CheckMktCampaign(const std::string& campaignName) {
  if (campaignName.find("remarketing") != std::string::npos) OnSetProperty("campname_rmk", campaignName);
}

// Uses the same filter as CheckCampaign, so when both names match, the later call decides
// campname_rmk.
void FirebaseManager::CheckCamName_3(const std::string& campName_3) {
  OnSetProperty("camp_name3", campName_3);
  CheckMktCampaign(campName_3);
}

void FirebaseManager::CheckCampSource(const std::string& source) { OnSetProperty("camp_source", source); }

void FirebaseManager::CheckUserSource(const std::string& us) { OnSetProperty("user_source", us); }

void FirebaseManager::CheckAppsFlyerId(const std::string& appsflyerId) { OnSetProperty("appsflyer_id", appsflyerId); }

// The counter is a reference into the saved game data, so the increment is part of what SaveData
// is asked to store. With add false the current count is sent and nothing changes.
void FirebaseManager::CountPack(int32_t& counter, const char* property, bool add) {
  if (add) {
    counter += 1;
    if (DataManager::ins) DataManager::ins->SaveData(false);
  }
  OnSetProperty(property, int64_t{counter});
}

// Each use defines a pair: CheckDefaultName sends the saved count, CheckName raises it first.
// DataManager must be tested in the generated body, before a reference to one of its fields is
// formed for CountPack.
#define VELORIM_PACK_COUNTER(Name, field, property)                                     \
  void FirebaseManager::CheckDefault##Name() {                                          \
    if (DataManager::ins) CountPack(DataManager::ins->gameData.field, property, false); \
  }                                                                                     \
  void FirebaseManager::Check##Name() {                                                 \
    if (DataManager::ins) CountPack(DataManager::ins->gameData.field, property, true);  \
  }

// This row gives CheckDefaultIapPackBought and CheckIapPackBought, both on gameData.iapPackCount.
VELORIM_PACK_COUNTER(IapPackBought, iapPackCount, "iap_count")
VELORIM_PACK_COUNTER(StarterPackBought, starterPackCount, "starter_count")
VELORIM_PACK_COUNTER(RemoveAdsPackBought, removeAdsPackCount, "remove_ads_count")
VELORIM_PACK_COUNTER(SeasonPackBought, seasonPackCount, "season_count")
#undef VELORIM_PACK_COUNTER

void FirebaseManager::Check_x2_reward_count(bool isDefaultCheck) {
  int level = Level();
  // A real reward raises each counter whose limit is not yet passed. At level 200 the counters for
  // 300 and 350 go up; at exactly 150 all four do.
  if (!isDefaultCheck) {
    for (int n : kX2Levels) {
      if (level > n) continue;
      std::string key = fmt::format("key_x2_reward_count_lv_{}", n);
      engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
    }
  }
  // Runs for default checks too and sends the counters still open, with 0 for one never written.
  // Once the level passes a limit, that counter is neither raised nor sent.
  for (int n : kX2Levels) {
    if (level > n) continue;
    OnSetProperty(fmt::format("x2_reward_count_lv_{}", n),
                  int64_t{engine::PlayerPrefs::GetInt(fmt::format("key_x2_reward_count_lv_{}", n), 0)});
  }
}

void FirebaseManager::MarkFirstOpen() {
  // The first stamp must stay: writing it again would move the date that IsDay_4 counts from.
  if (engine::PlayerPrefs::HasKey(kFirstOpenForPredictionKey)) return;
  engine::PlayerPrefs::SetString(kFirstOpenForPredictionKey,
                                 engine::JsonConvert::SerializeObject(UnbiasedTime::TrueDateTime()));
}

bool FirebaseManager::IsDay_4() const {
  if (!engine::PlayerPrefs::HasKey(kFirstOpenForPredictionKey)) return false;
  auto first = engine::JsonConvert::DeserializeObject<engine::DateTime>(
      engine::PlayerPrefs::GetString(kFirstOpenForPredictionKey));
  // A stamp that cannot be read back gives the same answer as no stamp, and CheckIapD_3 then does
  // nothing.
  if (!first) return false;
  return UnbiasedTime::TrueDateTime().Day() - first->Day() > 2;
}

void FirebaseManager::CheckIapD_3() {
  if (!IsDay_4() || engine::PlayerPrefs::HasKey(kPredictionKey)) return;
  // The mark is set before the tests, so the prediction is tried once, and a player who meets none
  // of them is not tested again later. Here only the key's presence matters, not its number.
  engine::PlayerPrefs::SetInt(kPredictionKey, 2710);
  auto* wallet = ResourcesDataFragment::cur.get();
  const int level = Level();
  const int gold = wallet ? wallet->Gold() : 0;
  const int boosters = wallet ? wallet->SwapCarNum() + wallet->VipBusNum() + wallet->SwapMinionNum() : 0;
  const int outOfSlot =
      PlayerRecordDataFragment::cur ? PlayerRecordDataFragment::cur->gameData.loseDueToOutOfSlotNum : 0;
  engine::Debug::LogFormat("CheckIapD_3 level {} gold {} boosters {} outOfSlot {}", level, gold, boosters, outOfSlot);
  // Three independent tests in this order; a later one that holds overwrites an earlier one.
  if (level > 48 && gold <= 382 && boosters > 12 && outOfSlot <= 100)
    OnSetProperty("Prediction_iap_D3", std::string("Prediction_iap_D3_type6"));
  if (level >= 13 && level <= 23 && gold <= 260 && boosters <= 2 && outOfSlot <= 8)
    OnSetProperty("Prediction_iap_D3", std::string("Prediction_iap_D3_type2"));
  // Level 50 with 300 gold, 5 boosters and 10 out-of-slot losses gives type7. The limit of 12
  // boosters separates this from type6 and level 24 separates it from type2, so no player meets
  // two tests.
  if (level >= 24 && gold <= 382 && boosters <= 12 && outOfSlot < 30)
    OnSetProperty("Prediction_iap_D3", std::string("Prediction_iap_D3_type7"));
}

// Sends only on the first level of a group of k. With k = 5, level 6 gives "6_10", while level 7
// returns and the property keeps its earlier value. k must not be 0, since it is the divisor.
void FirebaseManager::CheckLevelGroup(int k, const char* property) {
  int level = Level();
  if ((level - 1) % k != 0) return;
  std::string value = fmt::format("{}_{}", level, level + k - 1);
  engine::Debug::LogFormat("{} {}", property, value);
  OnSetProperty(property, value);
}

// The group sizes are independent: level 21 sends "21_25", "21_30" and "21_40" through the first
// three, and nothing for 50, whose next group begins at 51.
void FirebaseManager::CheckLevelGroup_5() { CheckLevelGroup(5, "group_5"); }
void FirebaseManager::CheckLevelGroup_10() { CheckLevelGroup(10, "group_10"); }
void FirebaseManager::CheckLevelGroup_20() { CheckLevelGroup(20, "group_20"); }
void FirebaseManager::CheckLevelGroup_50() { CheckLevelGroup(50, "group_50"); }

void FirebaseManager::CheckGAID(const std::string& id) { OnSetProperty("GAID", id); }

void FirebaseManager::CheckIDFA(const std::string& id) { OnSetProperty("IDFA", id); }
