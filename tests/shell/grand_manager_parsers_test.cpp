// The game manager's three remote-configuration parsers.
#include <gtest/gtest.h>

#include "monetisation/AdsManager.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

namespace {

// Feeds text to the ads facade, calls one of the game manager's fetch methods and reads the parsed
// result, the log and the callback. Both components sit on one bare object under a harness,
// without starting the whole game. The text must be set before the fetch, and some tests make
// several fetches in a row to see which earlier values survive a bad one.
class ParsersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* g = engine::GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    gm = g->AddComponent<GrandManager>();
  }
  velorim::test::Harness h;
  AdsManager* ads = nullptr;
  GrandManager* gm = nullptr;
};

// Flattens the ten levels so that one comparison covers them. The order here must match the
// expected lists below; the lava quest, for example, is the fifth value, 25 by default and 10 in
// the one-member case.
std::vector<int32_t> Indexes(const ConfigHolder::EventUnlockLevelConfigData& d) {
  return {d.kelvaroWinStreakUnlockLevelIndex, d.carRaceUnlockLevelIndex,   d.spaceMissionUnlockLevelIndex,
          d.puzzleBreakUnlockLevelIndex,      d.lavaQuestUnlockLevelIndex, d.dailyRewardUnlockLevelIndex,
          d.dailyLoginUnlockLevelIndex,       d.treasureUnlockLevelIndex,  d.oceanOdysseyUnlockLevelIndex,
          d.travelOfferUnlockLevelIndex};
}

}  // namespace

TEST_F(ParsersTest, EventUnlockLevels) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<int32_t> expected;
    const char* logged;  // a line that must appear, or nullptr for none at all
  } cases[] = {
      {"no value", "", {20, 30, 30, 40, 25, 0, 0, 15, 45, 65}, nullptr},
      {"one member",
       R"({"lavaQuestUnlockLevelIndex": 10})",
       {20, 30, 30, 40, 10, 0, 0, 15, 45, 65},
       "Fetch Event Unlock Level config thanh cong roi cac bac oi"},
      {"not JSON",
       "lava=10",
       {20, 30, 30, 40, 25, 0, 0, 15, 45, 65},
       "KO fetch dc Event Unlock Level config r, vo van that"},
      {"null", "null", {20, 30, 30, 40, 25, 0, 0, 15, 45, 65}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gm->eventUnlockLevelConfigData.treasureUnlockLevelIndex = 99;  // replaced by every fetch
    ads->eventUnlockLevelConfigString = c.text;
    engine::LogCapture log;
    gm->FetchEventUnlockLevel();
    // Expecting 15 where 99 was just written proves that a fetch starts again from the defaults,
    // even when the text is empty or broken.
    EXPECT_EQ(Indexes(gm->EventConfigData()), c.expected);
    if (c.logged)
      EXPECT_TRUE(log.Contains(c.logged));
    else
      EXPECT_TRUE(log.Lines().empty());
  }
  // Creating the component is enough to register it as the singleton.
  EXPECT_EQ(engine::Ref<GrandManager>(gm), GrandManager::ins);
}

TEST_F(ParsersTest, StartResourcesCallTheirCallbackOnlyAfterAParse) {
  std::vector<int32_t> golds;
  auto onSuccess = [&](const StartResourcesConfig& c) { golds.push_back(c.gold); };

  ads->startResourcesConfigString = R"({"gold": 500})";
  gm->FetchResourceConfig(onSuccess);
  EXPECT_EQ(golds, (std::vector<int32_t>{500}));
  // Members absent from the record take their defaults, so only the gold changes here.
  EXPECT_EQ(gm->ResourcesConfig().refresh, 2);
  EXPECT_EQ(gm->resourcesConfig.sort, 2);

  engine::LogCapture log;
  ads->startResourcesConfigString = R"({"gold": "lots"})";
  gm->FetchResourceConfig(onSuccess);
  EXPECT_EQ(golds.size(), 1u);
  // A value of the wrong type discards the record and brings the default 300 back; the 500 of the
  // previous fetch does not survive. The callback stays silent, as it does for the empty and null
  // texts below.
  EXPECT_EQ(gm->resourcesConfig.gold, 300);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "KO fetch dc Start Resources config r, vo van that"));

  ads->startResourcesConfigString = "";
  gm->FetchResourceConfig(onSuccess);
  ads->startResourcesConfigString = "null";
  gm->FetchResourceConfig(onSuccess);
  EXPECT_EQ(golds.size(), 1u);

  ads->startResourcesConfigString = R"({"gold": -500, "clear": 2147483647})";
  gm->FetchResourceConfig();  // no callback given
  // Out-of-range numbers are clamped instead of refused: -500 becomes 0 and 2147483647 becomes
  // kMaxGold. The callback is optional, so this call also covers its absence.
  EXPECT_EQ(gm->resourcesConfig.gold, 0);
  EXPECT_EQ(gm->resourcesConfig.clear, ConfigHolder::kMaxGold);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "clamped"));
}

TEST_F(ParsersTest, SecretKeyIsDecodedAndNeverLogged) {
  engine::LogCapture log;
  gm->FetchSecretKey();  // no value
  EXPECT_EQ(gm->SecretKey(), "");

  ads->secretKey = "c2VzYW1l";  // "sesame"
  gm->FetchSecretKey();
  EXPECT_EQ(gm->secretKey, "sesame");
  EXPECT_TRUE(log.Contains("Fetch secret key thanh cong"));

  ads->secretKey = "not base64!";
  gm->FetchSecretKey();
  // Unlike the two configurations above, a key that was decoded once is kept when a later text is
  // broken or absent.
  EXPECT_EQ(gm->secretKey, "sesame");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "KO fetch dc secret key r, vo van that"));

  ads->secretKey = "";
  gm->FetchSecretKey();
  EXPECT_EQ(gm->secretKey, "sesame");
  // The capture was opened at the start of the test, so these checks cover the log lines of every
  // fetch above, for the decoded and the encoded form.
  EXPECT_FALSE(log.Contains("sesame"));
  EXPECT_FALSE(log.Contains("c2VzYW1l"));
}

TEST_F(ParsersTest, WithoutTheAdsFacadeEveryParserKeepsItsDefaults) {
  // The facade is destroyed before the first fetch, so the parsers have to cope with its absence
  // and leave the manager's initial values in place.
  engine::Object::DestroyImmediate(ads);
  gm->FetchEventUnlockLevel();
  gm->FetchResourceConfig();
  gm->FetchSecretKey();
  EXPECT_EQ(gm->eventUnlockLevelConfigData.lavaQuestUnlockLevelIndex, 25);
  EXPECT_EQ(gm->resourcesConfig.gold, 300);
  EXPECT_EQ(gm->secretKey, "");
}
