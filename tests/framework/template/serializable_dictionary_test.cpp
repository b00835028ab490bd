// The template framework's serialisable map: the same stored form and rebuild rules.
#include <gtest/gtest.h>

#include "engine/assets/AssetSerializer.h"
#include "framework/template/SerializableDictionary.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Writes a dictionary field through the asset serializer and reads it back, then reads
// hand-written text with a repeated key to check the rebuild.
struct Record {
  Plugins::Marrowick::Scripts::Data::SerializableDictionary<std::string, int> counts;
  VELORIM_FIELDS(Record, counts)
};

TEST(TemplateSerializableDictionary, RoundTripsAndSkipsARepeatedKey) {
  velorim::test::Harness h;
  Record in;
  in.counts = {{"a", 1}, {"b", 2}, {"c", 3}};
  Record out;
  ASSERT_TRUE(AssetSerializer::Read(std::string_view(AssetSerializer::Write(in)), out));
  EXPECT_EQ(out.counts.size(), 3u);
  EXPECT_EQ(out.counts.at("c"), 3);

  LogCapture log;
  // Keys and values pair up by index. The second "a" is dropped with its value 2, so "b" keeps 3
  // and does not shift. `out` is reused, and its earlier "c" is gone.
  ASSERT_TRUE(
      AssetSerializer::Read(std::string_view(R"({"counts":{"KeyList":["a","a","b"],"ValueList":[1,2,3]}})"), out));
  EXPECT_EQ(out.counts.size(), 2u);
  EXPECT_EQ(out.counts.at("a"), 1);
  EXPECT_EQ(out.counts.at("b"), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "repeats an earlier key"));
}

}  // namespace
