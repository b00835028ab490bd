// Level update times: the holder's table from the remote "LEVEL_UPDATE_TIME" and its JSON form.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/level/LevelUpdateConfigJsonConverter.h"
#include "board/level/LevelUpdateRemoteDataHolder.h"
#include "engine/core/Core.h"
#include "support/Harness.h"

namespace {

// One remote text with the complete table it must produce, not just the entries it adds.
struct UpdateCase {
  const char* what;
  const char* text;
  std::map<int32_t, std::string> expected;
  bool errorLogged;
};

}  // namespace

TEST(LevelUpdateTimes, TheTableAcrossRemoteTexts) {
  velorim::test::Harness h;
  // Parsing is all or nothing: the letter key "a" also discards the valid entry for 5. The key
  // 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits, so it has to be
  // refused.
  const UpdateCase cases[] = {
      {"no value: no labels", "", {}, false},
      {"null: no labels", "null", {}, false},
      {"member 5 labels level number 5 only", R"({"5": "2025-09-30"})", {{5, "2025-09-30"}}, false},
      {"several members, free text",
       R"({"12": "2025-10-01", "3": "v2 hot fix"})",
       {{3, "v2 hot fix"}, {12, "2025-10-01"}},
       false},
      {"a letter key fails the whole value", R"({"5": "2025-09-30", "a": "x"})", {}, true},
      {"a value that is not text fails", R"({"5": 20250930})", {}, true},
      {"a key beyond 32 bits fails", R"({"4294967296": "x"})", {}, true},
      {"malformed text fails", R"({"5": )", {}, true},
      {"a bare array fails", R"(["5"])", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A capture per case keeps an error logged by one text from counting for the next.
    engine::LogCapture log;
    LevelUpdateRemoteDataHolder holder;
    // The old entry shows that a fetch replaces the table: 99 must be gone after a good text, an
    // empty one or a failed one.
    holder.updatedLevels = {{99, "stale"}};
    holder.FetchConfig(c.text);
    EXPECT_EQ(holder.updatedLevels, c.expected);
    // The table is held both in the holder and in its Config, and look-ups exist on each, so the
    // two must match.
    EXPECT_EQ(holder.Config.updatedLevels, c.expected);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "LevelUpdateRemoteDataHolder parse failed: "), c.errorLogged);
  }
}

TEST(LevelUpdateTimes, LookUpsByLevelNumber) {
  velorim::test::Harness h;
  engine::LogCapture log;
  LevelUpdateRemoteDataHolder holder;
  std::string label = "untouched";
  EXPECT_FALSE(holder.GetUpdateTime(5, label));
  holder.FetchConfig(R"({"5": "2025-09-30"})");
  EXPECT_TRUE(holder.GetUpdateTime(5, label));
  EXPECT_EQ(label, "2025-09-30");
  EXPECT_TRUE(log.Contains("Detach level update time 5"));
  label = "";
  EXPECT_FALSE(holder.GetUpdateTime(6, label));
  EXPECT_EQ(label, "");
  EXPECT_TRUE(holder.TryGetUpdateTime(5, label));
  EXPECT_TRUE(holder.Config.TryGetUpdateTime(5, label));
  EXPECT_FALSE(holder.Config.TryGetUpdateTime(4, label));
}

TEST(LevelUpdateTimes, TheJsonFormIsTheBareDictionary) {
  velorim::test::Harness h;
  LevelUpdateRemoteDataHolder holder;
  holder.FetchConfig(R"({"12": "2025-10-01", "5": "a\"b"})");
  holder.GetConfig();
  // Keys come out in numeric order. Sorted as text, "12" would precede "5", and the input also had
  // 12 first.
  EXPECT_EQ(holder.configString, R"({"5":"a\"b","12":"2025-10-01"})");
  EXPECT_EQ(LevelUpdateConfigJsonConverter::WriteJson(nullptr).dump(), "{}");
  LevelUpdateRemoteDataHolder again;
  // The written text has to be readable by FetchConfig, including the escaped quote.
  again.FetchConfig(holder.configString);
  EXPECT_EQ(again.updatedLevels, holder.updatedLevels);
}
