// The remote configuration: one fetch per start, activation, and the mapping of the fourteen keys
// into AdsManager (and through its properties into the configuration holders).
#include <gtest/gtest.h>

#include <fstream>

#include "services/AnalyticsFixture.h"

namespace {

// The server sends every value as text, whatever the type of its field: "true" becomes a bool and
// "7" an integer. For the check to mean anything, a value should differ from what its field holds
// without it.
const std::map<std::string, std::string> kEveryKey = {
    {"HARDNESS_LEVEL_CONFIGS", R"({"highWeightLevelDatas":[{"levelIndex":4,"config":{"anchorPoint":3}}]})"},
    {"ADS_CONFIG", R"({"interCapping":90})"},
    {"WIN_LOSE_CAPPING_INTER", R"({"indexInterWin":3})"},
    {"MAP_CONFIG", R"({"mapConfigItems":[]})"},
    {"START_RESOURCES_CONFIG", R"({"gold":500})"},
    {"SHOW_ADS_RW_BUTTON", "true"},
    {"EVENT_UNLOCK_LEVEL_CONFIG", R"({"lavaQuestUnlockLevelIndex":10})"},
    {"SECRET_KEY", "c2VzYW1l"},
    {"CHEAT_ENABLED", "true"},
    {"REWARD_ADS_NUM", "7"},
    {"BLENDED_CAMP_NAME", "a,b"},
    {"LEVEL_UPDATE_TIME", R"({"5":"2025-09-30"})"},
    {"HARDNESS_CONFIGS", R"({"hardnessDatas":[{"levelIndex":4,"config":{"type":2}}]})"},
    {"ADD_SLOT_ON_REVIVE", "1"},
};

// Runs the mapping against chosen server values. Both the values and the fetch outcome have to be
// set between Create() and the first frames, before the fetch of the start-up uses them.
class RemoteConfigTest : public services_test::AnalyticsTest {
 protected:
  /// Starts the game with these server values and runs until the mapping had its chance.
  void StartWith(std::map<std::string, std::string> server, platform::TaskStatus outcome = {}) {
    Create();
    sdk().SetServerValues(std::move(server));
    // Reads the options, changes one and writes them back, so that the others stay as the fixture
    // set them.
    auto o = sdk().options();
    o.fetchOutcome = outcome;
    sdk().SetOptions(o);
    // This flag only says that the fetch has ended, whether it succeeded or not. The fields are
    // written some frames later.
    ASSERT_TRUE(h->RunUntil([&] { return fm->is_remote_config_done; }, 3.0));
    h->RunFrames(3);  // activation, then the mapping on the main thread
  }
};

}  // namespace

TEST_F(RemoteConfigTest, EveryKeyReachesItsFieldAndTheWinStreakLevelBecomes20) {
  StartWith(kEveryKey);
  EXPECT_EQ(ads->LevelHardnessConfig(), kEveryKey.at("HARDNESS_LEVEL_CONFIGS"));
  EXPECT_EQ(ads->AdsConfigPrime, kEveryKey.at("ADS_CONFIG"));
  EXPECT_EQ(ads->cappingInterOnFinishLevelString, kEveryKey.at("WIN_LOSE_CAPPING_INTER"));
  EXPECT_EQ(ads->mapConfigString, kEveryKey.at("MAP_CONFIG"));
  EXPECT_EQ(ads->startResourcesConfigString, kEveryKey.at("START_RESOURCES_CONFIG"));
  EXPECT_TRUE(ads->IsShowAdsRwButton);
  EXPECT_EQ(ads->eventUnlockLevelConfigString, kEveryKey.at("EVENT_UNLOCK_LEVEL_CONFIG"));
  EXPECT_EQ(ads->secretKey, "c2VzYW1l");
  EXPECT_TRUE(ads->cheatEnabled);
  EXPECT_EQ(ads->RewardAdsNum, 7);
  EXPECT_EQ(ads->BlendedCampName, "a,b");
  EXPECT_EQ(ads->levelUpdateString, kEveryKey.at("LEVEL_UPDATE_TIME"));
  EXPECT_EQ(ads->HardnessConfigString(), kEveryKey.at("HARDNESS_CONFIGS"));
  EXPECT_TRUE(ads->addSlotOnRevive);
  // No key carries this value; the mapping sets it itself after the last key. Other tests
  // therefore wait for 20 as the sign that the mapping ran to its end.
  EXPECT_EQ(ads->WinStreakLevel, 20);

  // The two properties parse into their holders at once; MAP_CONFIG goes to the field only.
  ASSERT_TRUE(holder->highWeightConfig.config);
  // The entry is looked up by its "levelIndex" of 4, not by its position in the list.
  EXPECT_EQ(holder->highWeightConfig.config->GetHighWeighConfigData(4).config.anchorPoint, 3);
  ASSERT_TRUE(holder->hardnessConfig.config);
  // The number 2 in the text is read as the enum value Triangle.
  EXPECT_EQ(holder->hardnessConfig.config->GetHardnessConfigData(4).config.type, MapLoopType::Triangle);
  EXPECT_FALSE(holder->mapConfigData.config);
}

TEST_F(RemoteConfigTest, AMissingKeyOverwritesTheSceneValueWithTheStaticDefault) {
  Create();
  // Written after Create() and before the mapping, which is why this test does not go through
  // StartWith. The values differ from the static defaults, so a field that was skipped would show.
  ads->IsShowAdsRwButton = true;
  ads->RewardAdsNum = 3;
  ads->AdsConfigPrime = "scene";
  // No server values are set, so each key falls back to its static default: false, 0 and the empty
  // string.
  ASSERT_TRUE(h->RunUntil([&] { return ads->WinStreakLevel == 20; }, 3.0));
  EXPECT_FALSE(ads->IsShowAdsRwButton);
  EXPECT_EQ(ads->RewardAdsNum, 0);
  EXPECT_EQ(ads->AdsConfigPrime, "");
}

TEST_F(RemoteConfigTest, TheRewardAllowanceIsClampedToTheIntRange) {
  // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a believable 5; 2147483648 is one
  // above INT32_MAX and would wrap to a negative number. Both must end at INT32_MAX. -3 is raised
  // to 0, and blanks around a number are accepted.
  struct Case {
    const char* value;
    int32_t expected;
  } cases[] = {{"4294967301", INT32_MAX}, {"2147483648", INT32_MAX}, {"-3", 0}, {" 12 ", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    engine::LogCapture log;
    StartWith({{"REWARD_ADS_NUM", c.value}});
    EXPECT_EQ(ads->RewardAdsNum, c.expected);
    // A clamped value does not stop the mapping; it still reaches its last step.
    EXPECT_EQ(ads->WinStreakLevel, 20);
    // Every case but " 12 " is changed by the clamp, and only a change is logged.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "REWARD_ADS_NUM"), c.expected != 12);
  }
}

TEST_F(RemoteConfigTest, AValueOfTheWrongFormStopsTheMappingThere) {
  engine::LogCapture log;
  auto server = kEveryKey;
  // Neither true nor false. This is the sixth key in the mapping's order, so five fields are
  // written before it stops.
  server["SHOW_ADS_RW_BUTTON"] = "maybe";
  StartWith(server);
  // The five keys before it are written...
  EXPECT_EQ(ads->LevelHardnessConfig(), server.at("HARDNESS_LEVEL_CONFIGS"));
  EXPECT_EQ(ads->AdsConfigPrime, server.at("ADS_CONFIG"));
  EXPECT_EQ(ads->cappingInterOnFinishLevelString, server.at("WIN_LOSE_CAPPING_INTER"));
  EXPECT_EQ(ads->mapConfigString, server.at("MAP_CONFIG"));
  EXPECT_EQ(ads->startResourcesConfigString, server.at("START_RESOURCES_CONFIG"));
  // ...the rest and the win-streak level keep their values.
  EXPECT_FALSE(ads->IsShowAdsRwButton);
  EXPECT_EQ(ads->eventUnlockLevelConfigString, "");
  EXPECT_EQ(ads->secretKey, "");
  EXPECT_EQ(ads->RewardAdsNum, 0);
  EXPECT_EQ(ads->HardnessConfigString(), "");
  // Still 25, the value from before the mapping, because the step that sets 20 comes after the
  // keys.
  EXPECT_EQ(ads->WinStreakLevel, 25);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error RefrectProperties: SHOW_ADS_RW_BUTTON"));
  // The value sent for SECRET_KEY must not show up in the log at any level.
  EXPECT_FALSE(log.Contains("c2VzYW1l"));
}

TEST_F(RemoteConfigTest, AFailedFetchMapsTheValuesCachedByAnEarlierStart) {
  {
    // The inner scope closes the stream, so the cache is completely on disk before the game starts
    // and reads it.
    std::ofstream cache(std::filesystem::path(folder.path()) / "remote_config_cache.json");
    cache << R"({"ADS_CONFIG":"cached","REWARD_ADS_NUM":"4"})";
  }
  Create();
  sdk().SetDataFolder(folder.path());
  // The server holds a different value from the cache, so finding "cached" below shows that the
  // failed fetch brought nothing in.
  sdk().SetServerValues({{"ADS_CONFIG", "fresh"}});
  auto o = sdk().options();
  o.fetchOutcome = platform::TaskStatus::Faulted;
  sdk().SetOptions(o);
  ASSERT_TRUE(h->RunUntil([&] { return ads->WinStreakLevel == 20; }, 3.0));
  EXPECT_TRUE(fm->is_remote_config_done);
  EXPECT_EQ(ads->AdsConfigPrime, "cached");
  EXPECT_EQ(ads->RewardAdsNum, 4);
}

TEST_F(RemoteConfigTest, AFailedFirstFetchWithoutACacheMapsTheStaticDefaults) {
  engine::LogCapture log;
  // The server has a value for each key, but a canceled fetch delivers none, and without a cache
  // the static defaults remain. The mapping still runs to its end and sets 20.
  StartWith(kEveryKey, platform::TaskStatus::Canceled);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "canceled or faulted"));
  EXPECT_EQ(ads->AdsConfigPrime, "");
  EXPECT_EQ(ads->WinStreakLevel, 20);
}

TEST_F(RemoteConfigTest, TheHandlerHearsWhetherTheFetchCompleted) {
  Boot();
  std::vector<bool> heard;
  fm->fetch([&](bool ok) { heard.push_back(ok); });
  auto o = sdk().options();
  o.fetchOutcome = platform::TaskStatus::Faulted;
  // The outcome changes between the two calls and before any time runs; the first fetch must still
  // report true.
  sdk().SetOptions(o);
  fm->fetch([&](bool ok) { heard.push_back(ok); });
  h->RunFor(1.0);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(RemoteConfigTest, WithoutTheAdsFacadeTheMappingLogsAndChangesNothing) {
  engine::LogCapture log;
  Boot();
  // Destroys the component at once and not at the end of the frame, so the direct call below
  // already finds no AdsManager. `ads` must not be used after this line.
  engine::Object::DestroyImmediate(ads);
  fm->RefrectProperties();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error RefrectProperties: no AdsManager"));
}
