// The serialisable map through the asset reader and writer: round trips, empty lists and the bad
// lists that lose one pair, never the rest.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetSerializer.h"
#include "framework/SerializableDictionary.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The defaulted comparison of this value type is what lets whole maps of prizes be compared below.
struct Prize {
  std::string item;
  int amount = 0;
  VELORIM_FIELDS(Prize, item, amount)
  bool operator==(const Prize&) const = default;
};

using PrizeMap = std::unordered_map<int, Prize>;
using WeightMap = std::unordered_map<std::string, float>;

/// An asset record holding maps.
struct PrizeTable {
  SerializableDictionary<int, Prize> byLevel;
  SerializableDictionary<std::string, float> weights;
  // Names the fields for the serializer; they appear in the JSON in this order, as the text of the
  // empty table below shows.
  VELORIM_FIELDS(PrizeTable, byLevel, weights)
};

TEST(SerializableDictionary, ThreePairsSurviveAWriteAndARead) {
  velorim::test::Harness h;
  PrizeTable in;
  in.byLevel = {{5, {"gold", 100}}, {12, {"sort", 1}}, {40, {"life", 2}}};
  in.weights["rare"] = 0.25f;
  const std::string text = AssetSerializer::Write(in);
  EXPECT_EQ(in.byLevel.KeyList.size(), 3u);  // the lists mirror the map in its order
  // An unordered map has no fixed order, so no particular key is expected at i, only that the key
  // and the value at one index belong together.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(in.byLevel.at(in.byLevel.KeyList[i]), in.byLevel.ValueList[i]);
  EXPECT_NE(text.find(R"("KeyList":[)"), std::string::npos);

  PrizeTable out;
  out.byLevel[99] = {"stale", 1};  // rebuilt from the lists: nothing else stays
  ASSERT_TRUE(AssetSerializer::Read(std::string_view(text), out));
  // The casts compare only the base maps, whose equality ignores order, and leave KeyList and
  // ValueList out of it.
  EXPECT_EQ(static_cast<const PrizeMap&>(out.byLevel), static_cast<const PrizeMap&>(in.byLevel));
  EXPECT_EQ(out.weights.at("rare"), 0.25f);
}

TEST(SerializableDictionary, EmptyListsGiveAnEmptyMap) {
  velorim::test::Harness h;
  PrizeTable empty;
  const std::string text = AssetSerializer::Write(empty);
  // Both lists are written even when they are empty, and reading them back removes the pair put
  // into the target beforehand.
  EXPECT_EQ(text, R"({"byLevel":{"KeyList":[],"ValueList":[]},"weights":{"KeyList":[],"ValueList":[]}})");
  PrizeTable out;
  out.weights["x"] = 1;
  ASSERT_TRUE(AssetSerializer::Read(std::string_view(text), out));
  EXPECT_TRUE(out.byLevel.empty());
  EXPECT_TRUE(out.weights.empty());
}

TEST(SerializableDictionary, ABadPairIsLeftOutWithALogLineAndTheRestKept) {
  velorim::test::Harness h;
  // logged is a part of the expected warning, or null where no warning may appear.
  struct Case {
    const char* name;
    const char* json;
    WeightMap expected;
    const char* logged;
  };
  // In the first row index 2 repeats "a", so its value 3 is lost, "a" keeps 1 and "c" still gets
  // the 4 at its own index. In the second only index 0 has a value, so keys 1 and 2 drop out.
  const Case cases[] = {
      {"a repeated key keeps the first pair",
       R"({"weights":{"KeyList":["a","b","a","c"],"ValueList":[1,2,3,4]}})",
       {{"a", 1}, {"b", 2}, {"c", 4}},
       "key 2 of 4 repeats an earlier key"},
      {"keys without values are left out",
       R"({"weights":{"KeyList":["a","b","c"],"ValueList":[1]}})",
       {{"a", 1}},
       "2 of 3 keys have no value (keys 1 to 2)"},
      {"extra values are ignored", R"({"weights":{"KeyList":["a"],"ValueList":[1,2,3]}})", {{"a", 1}}, nullptr},
  };
  for (const Case& c : cases) {
    // Table and log are new for each case, so pairs and warnings do not carry over into the next.
    PrizeTable out;
    LogCapture log;
    ASSERT_TRUE(AssetSerializer::Read(std::string_view(c.json), out)) << c.name;
    EXPECT_EQ(static_cast<const WeightMap&>(out.weights), c.expected) << c.name;
    if (c.logged)
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.name;
    else
      EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.name;
  }
}

}  // namespace
