// Configuration holders: the parse rules of CustomRemoteDataHolder over the records, the record
// checks, the safe ranges, and the component's lifetime.
#include <gtest/gtest.h>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "services/ConfigHolder.h"
#include "support/Harness.h"

namespace {

using Capping = ConfigHolder::CappingInterOnFinishLevel;
using Daily = ConfigHolder::DailyRewardForCampIapConfigData;

// One text and what the holder must make of it. The four numbers in `expected` follow the order in
// which the test reads the record's fields, so both must change together.
struct CappingCase {
  const char* what;
  const char* text;
  std::vector<int32_t> expected;  // indexInterWin, indexInterLose, cappingInterWin, cappingInterLose
  bool errorLogged;
};

}  // namespace

TEST(ConfigHolderParse, TheCappingRecordAcrossTexts) {
  velorim::test::Harness h;
  // The defaults are 5, 10, 120, 120. A record is taken whole or not at all: with "indexInterLose"
  // of the wrong type, the valid 3 for "indexInterWin" is dropped too and the result is 5 again.
  // 4294967296 is 2^32, one past what even an unsigned 32-bit field holds, and it fails the record
  // instead of wrapping to 0.
  const CappingCase cases[] = {
      {"empty text: defaults, no log", "", {5, 10, 120, 120}, false},
      {"blank text: defaults, no log", "  \n", {5, 10, 120, 120}, false},
      {"null: defaults, no log", "null", {5, 10, 120, 120}, false},
      {"malformed: defaults and the error", "{", {5, 10, 120, 120}, true},
      {"one member: the others keep their defaults", R"({"indexInterWin": 3})", {3, 10, 120, 120}, false},
      {"unknown members are ignored", R"({"cappingInterLose": 60, "other": [1]})", {5, 10, 120, 60}, false},
      {"a member of the wrong type fails the record",
       R"({"indexInterWin": 3, "indexInterLose": "x"})",
       {5, 10, 120, 120},
       true},
      {"a fraction is not an integer", R"({"indexInterWin": 2.5})", {5, 10, 120, 120}, true},
      {"integer text reads as the integer", R"({"indexInterWin": "7"})", {7, 10, 120, 120}, false},
      {"a top-level array is no record", "[1,2]", {5, 10, 120, 120}, true},
      {"out of the 32-bit range", R"({"cappingInterWin": 4294967296})", {5, 10, 120, 120}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture and holder for each case, so the exact error count below cannot include a
    // message from the case before.
    engine::LogCapture log;
    CustomRemoteDataHolder<Capping> holder;
    holder.FetchConfig(c.text);
    // Even malformed text leaves a record in place. ASSERT, because the next line dereferences it.
    ASSERT_TRUE(holder.config);
    const Capping& r = *holder.config;
    EXPECT_EQ((std::vector<int32_t>{r.indexInterWin, r.indexInterLose, r.cappingInterWin, r.cappingInterLose}),
              c.expected);
    // The raw text is kept as it came, also when it could not be parsed.
    EXPECT_EQ(holder.configString, c.text);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "KO fetch dc config r, vo van that"), c.errorLogged);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errorLogged ? 1 : 0);
  }
}

TEST(ConfigHolderParse, ListsKeepTheirDefaultEntriesWithTheParsedOnesAppended) {
  velorim::test::Harness h;
  CustomRemoteDataHolder<Daily> daily;
  // The one-argument form stores the text and parses it at once; the form without arguments
  // returns the stored text.
  daily.ConfigString(R"({"freeReward": 8, "adsRewardList": [60]})");
  EXPECT_EQ(daily.ConfigString(), R"({"freeReward": 8, "adsRewardList": [60]})");
  EXPECT_EQ(daily.config->freeReward, 8);
  // The four defaults 15, 25, 25, 45 stay in front and the parsed 60 follows them, so a configured
  // list extends the defaults and does not replace them.
  EXPECT_EQ(daily.config->adsRewardList, (std::vector<int32_t>{15, 25, 25, 45, 60}));
  daily.ConfigString(R"({"adsRewardList": null})");  // null empties a list
  EXPECT_TRUE(daily.config->adsRewardList.empty());
  // Each parse starts from a new record: the list emptied by the previous text is back to its four
  // defaults.
  daily.ConfigString("");
  EXPECT_EQ(daily.config->adsRewardList, (std::vector<int32_t>{15, 25, 25, 45}));
}

TEST(ConfigHolderParse, GoldAmountsAreBroughtIntoTheirSafeRange) {
  velorim::test::Harness h;
  engine::LogCapture log;
  CustomRemoteDataHolder<ConfigHolder::ReviveTicketTax> tax;
  // Both values are valid integers, so the record parses; the negative amounts are then raised to
  // 0 and a warning names the record type.
  tax.FetchConfig(R"({"increaseNum": -50, "maxNum": -1})");
  EXPECT_EQ(tax.config->increaseNum, 0);
  EXPECT_EQ(tax.config->maxNum, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ReviveTicketTax"));

  CustomRemoteDataHolder<ConfigHolder::WinTicketPrizeForIapCampConfigData> prize;
  // 2000000000 still fits a 32-bit integer (the limit is 2147483647), so this checks the upper
  // bound kMaxGold and not a parse failure. "superHardTicket" is absent and keeps its default of
  // 30.
  prize.FetchConfig(R"({"normalTicket": 2000000000, "hardTicket": -5})");
  EXPECT_EQ(prize.config->normalTicket, ConfigHolder::kMaxGold);
  EXPECT_EQ(prize.config->hardTicket, 0);
  EXPECT_EQ(prize.config->superHardTicket, 30);

  CustomRemoteDataHolder<Daily> daily;
  daily.FetchConfig(R"({"freeReward": -1, "adsRewardList": [-10]})");
  EXPECT_EQ(daily.config->freeReward, 0);
  // Parsed entries come after the defaults, so back() is the -10 from the text, brought up to 0.
  // The range check therefore reaches into lists as well.
  EXPECT_EQ(daily.config->adsRewardList.back(), 0);

  // Drops the warnings from the cases above, so the last check sees only what an in-range record
  // logs.
  log.Clear();
  tax.FetchConfig(R"({"increaseNum": 50, "maxNum": 250})");
  EXPECT_EQ(tax.config->increaseNum, 50);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "clamped"));
}

TEST(ConfigHolderParse, GetConfigWritesTheRecordBack) {
  velorim::test::Harness h;
  CustomRemoteDataHolder<Capping> holder;
  // GetConfig returns its result in configString. With no record parsed yet it writes the JSON
  // text "null".
  holder.GetConfig();
  EXPECT_EQ(holder.configString, "null");
  holder.FetchConfig(R"({"indexInterWin": 3})");
  holder.GetConfig();
  // The record is written in full and without spaces: the parsed 3 together with the three members
  // that kept their defaults. The text passed to FetchConfig is overwritten.
  EXPECT_EQ(holder.configString,
            R"({"indexInterWin":3,"indexInterLose":10,"cappingInterWin":120,"cappingInterLose":120})");
}

TEST(ConfigHolderRecords, WatchAdsLevelsAndUnlockLevels) {
  velorim::test::Harness h;
  ConfigHolder::LevelWatchAdsForIapCampConfigData none;
  // A record without configured levels matches no index, including -1 and 0.
  for (int level : {-1, 0, 1, 50}) EXPECT_FALSE(none.IsWatchAdsLevel(level));
  CustomRemoteDataHolder<ConfigHolder::LevelWatchAdsForIapCampConfigData> watch;
  watch.FetchConfig(R"({"levelIndexList": [3, 8]})");
  EXPECT_TRUE(watch.config->IsWatchAdsLevel(8));
  EXPECT_FALSE(watch.config->IsWatchAdsLevel(4));

  CustomRemoteDataHolder<ConfigHolder::EventUnlockLevelConfigData> unlock;
  unlock.FetchConfig(R"({"treasureUnlockLevelIndex": 5})");
  const auto& u = *unlock.config;
  EXPECT_FALSE(u.IsTreasureUnlock());  // no level store: locked
  auto* level = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  // The unlock checks read the player's level through this static pointer, so the record itself
  // needs no reference to the store.
  LevelDataFragment::cur = level;
  level->gameData.level = 4;
  EXPECT_FALSE(u.IsTreasureUnlock());
  // The threshold is inclusive: with an unlock index of 5, level 4 is locked and level 5 is open.
  level->gameData.level = 5;
  EXPECT_TRUE(u.IsTreasureUnlock());
  EXPECT_FALSE(u.IsKelvaroWinStreakUnlock());  // 20
  EXPECT_TRUE(u.IsDailyLoginUnlock());         // 0
  EXPECT_EQ(u.travelOfferUnlockLevelIndex, 65);
  // At level 45 the defaults of these six features are all reached, while the travel offer's
  // default of 65 is not.
  level->gameData.level = 45;
  EXPECT_TRUE(u.IsOceanOdysseyUnlock() && u.IsPuzzleBreakUnlock() && u.IsCarRaceUnlock() && u.IsSpaceMissionUnlock() &&
              u.IsLavaQuestUnlock() && u.IsDailyRewardUnlock());
}

TEST(ConfigHolderComponent, SetsCurAndSurvivesSceneLoads) {
  velorim::test::Harness h;
  engine::SceneManager::RegisterScene("ConfigHolderTest_A",
                                      [] { engine::GameObject::Create("ConfigHolder")->AddComponent<ConfigHolder>(); });
  engine::SceneManager::RegisterScene("ConfigHolderTest_B", [] {});
  engine::SceneManager::LoadScene("ConfigHolderTest_A");
  h.RunFrames(1);
  ASSERT_TRUE(ConfigHolder::cur);
  // Kept as a raw pointer to compare identity later: after the second load `cur` must still be
  // this very component, neither cleared nor replaced.
  ConfigHolder* first = ConfigHolder::cur.get();
  EXPECT_FALSE(first->reviveTicketTax.config);  // created empty
  // Scene B creates nothing, so a holder found afterwards can only be the one made in scene A.
  engine::SceneManager::LoadScene("ConfigHolderTest_B");
  h.RunFrames(1);
  EXPECT_EQ(ConfigHolder::cur.get(), first);
}

TEST(DailyRewardForCampIap, UnlocksAtTheLevelStoresAssetIndex) {
  velorim::test::Harness h;
  ConfigHolder::DailyRewardForCampIapConfigData data;
  data.unlockLevelIndex = 3;
  EXPECT_FALSE(data.IsUnlock());  // no level store
  auto* level = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  LevelDataFragment::cur = level;
  // The list size decides where the asset index wraps. Levels 2 and 3 lie inside the 200 entries
  // and are used as they are.
  level->busLevelSoList.resize(200);
  level->gameData.level = 2;
  EXPECT_FALSE(data.IsUnlock());
  level->gameData.level = 3;
  EXPECT_TRUE(data.IsUnlock());
  // Past the list the asset index wraps back (200 assets: player level 250 plays asset 150).
  data.unlockLevelIndex = 151;
  // Compared directly, 250 would pass the threshold of 151; the wrapped index 150 does not, so the
  // reward is locked.
  level->gameData.level = 250;
  EXPECT_FALSE(data.IsUnlock());
  // 199 is the last index inside the list, so it does not wrap and passes 151.
  level->gameData.level = 199;
  EXPECT_TRUE(data.IsUnlock());
}
