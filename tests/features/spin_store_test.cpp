// The lucky spin's saved store: defaults, the record in field order, the twin trusted on load, the
// passed-level counter.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/SpinDataFragment.h"
#include "support/Harness.h"

using engine::DateTime;

namespace {

// Gives each test a new store under a fixed key and deletes whatever that key held, so no earlier
// record leaks in. Nothing is loaded here: a test that skips Load works on the values the store
// was constructed with.
struct SpinStore : ::testing::Test {
  velorim::test::Harness h;
  SpinDataFragment* spin = nullptr;
  void SetUp() override {
    spin = engine::Resources::Keep(std::make_unique<SpinDataFragment>());
    spin->key = "SpinDataFragment";
    engine::PlayerPrefs::DeleteKey(spin->key);
  }
  // Reads the raw record behind the store's back. The ordered JSON type matters, as the plain one
  // sorts its keys and would hide the order in which they were written. Parsing throws on text
  // that is not JSON, so call this after a Save.
  nlohmann::ordered_json Stored() const {
    return nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(spin->key));
  }
};

TEST_F(SpinStore, NothingStoredGivesTheDefaultsAndTheRecordKeepsItsFieldOrder) {
  // A leftover 9 shows that Load with nothing stored puts the defaults back instead of leaving
  // gameData as it was.
  spin->gameData.levelPassedNum = 9;
  spin->Load();
  EXPECT_EQ(spin->gameData.baseOpenTime, DateTime(2022, 1, 1));
  EXPECT_EQ(spin->gameData.levelPassedNum, 0);
  EXPECT_EQ(spin->gameData.spinRank, 0);
  EXPECT_TRUE(spin->gameData.isAdsAble);

  // All four values differ from their defaults, so a field lost on the way would show up after the
  // reload.
  spin->gameData.baseOpenTime = DateTime(2026, 3, 4, 10, 0, 0);
  spin->gameData.levelPassedNum = 3;
  spin->gameData.spinRank = 2;
  spin->gameData.isAdsAble = false;
  spin->Save();
  const auto stored = Stored();
  std::vector<std::string> keys;
  for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"baseOpenTime", "baseOpenTimeLong", "levelPassedNum", "spinRank", "isAdsAble"}));
  EXPECT_EQ(stored["baseOpenTimeLong"].get<int64_t>(), DateTime(2026, 3, 4, 10, 0, 0).ToBinary())
      << "the twin is set from the date before the write";

  // Wipes the values in memory first; what the checks then find must come from the record.
  spin->ResetData();
  spin->Load();
  EXPECT_EQ(spin->gameData.baseOpenTime, DateTime(2026, 3, 4, 10, 0, 0));
  EXPECT_EQ(spin->gameData.levelPassedNum, 3);
  EXPECT_EQ(spin->gameData.spinRank, 2);
  EXPECT_FALSE(spin->gameData.isAdsAble);
}

TEST_F(SpinStore, TheTwinIsTrustedOnLoadUnlessItIsNoDate) {
  spin->gameData.baseOpenTime = DateTime(2026, 3, 4, 10, 0, 0);
  spin->Save();
  auto j = Stored();
  // Only the number is changed while the date text still says 4 March 2026, so the date that comes
  // back tells which of the two Load followed.
  j["baseOpenTimeLong"] = DateTime(2025, 7, 1, 8, 30, 0).ToBinary();
  engine::PlayerPrefs::SetString(spin->key, j.dump());
  spin->Load();
  EXPECT_EQ(spin->gameData.baseOpenTime, DateTime(2025, 7, 1, 8, 30, 0));

  j["baseOpenTimeLong"] = std::numeric_limits<int64_t>::max();  // UTC kind, ticks past the last date
  engine::PlayerPrefs::SetString(spin->key, j.dump());
  // Starts capturing just before the second Load, so the warning found belongs to the unusable
  // number.
  engine::LogCapture log;
  spin->Load();
  EXPECT_EQ(spin->gameData.baseOpenTime, DateTime(2026, 3, 4, 10, 0, 0)) << "the date text is kept";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "baseOpenTime"));
}

TEST_F(SpinStore, PassedLevelCountsAndStopsAtTheTop) {
  spin->PassedLevel();
  spin->PassedLevel();
  EXPECT_EQ(spin->gameData.levelPassedNum, 2);
  // At the largest int32 the counter has to stay put: adding 1 would be signed overflow, which is
  // undefined behavior in C++.
  spin->gameData.levelPassedNum = std::numeric_limits<int32_t>::max();
  spin->PassedLevel();
  EXPECT_EQ(spin->gameData.levelPassedNum, std::numeric_limits<int32_t>::max());
}

}  // namespace
