// The asset reader and writer call the serialisation hooks in the documented order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetSerializer.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Points at a vector local to the running test. The hooks dereference it unchecked, so it must be
// set before a read or write that runs them, and cleared before that vector goes out of scope.
std::vector<std::string>* gCalls = nullptr;

// `live` is missing from the field list, so it survives a round trip through `stored` alone: 4 is
// copied to `stored`, written as "stored":4, read back and copied to `live`. Without the hooks the
// text would hold 0.
struct Part : ISerializationCallbackReceiver {
  std::string tag;
  int stored = 0;
  int live = 0;  // not stored: rebuilt from `stored`
  void OnBeforeSerialize() override {
    stored = live;
    gCalls->push_back("before " + tag);
  }
  void OnAfterDeserialize() override {
    live = stored;
    gCalls->push_back("after " + tag);
  }
  VELORIM_FIELDS(Part, tag, stored)
};

struct Holder : ISerializationCallbackReceiver {
  Part single;
  std::vector<Part> parts;
  void OnBeforeSerialize() override { gCalls->push_back("before holder"); }
  void OnAfterDeserialize() override { gCalls->push_back("after holder"); }
  VELORIM_FIELDS(Holder, single, parts)
};

TEST(AssetSerializer, HooksRunOwnerFirstBeforeWritingAndPartsFirstAfterReading) {
  velorim::test::Harness h;
  std::vector<std::string> calls;
  gCalls = &calls;
  Holder in;
  in.single.tag = "s";
  in.single.live = 4;
  in.parts.resize(2);
  in.parts[0].tag = "p0";
  in.parts[0].live = 7;
  // `live` stays 0 here, and the expected text still contains "stored":0, so default values are
  // written too.
  in.parts[1].tag = "p1";
  const std::string text = AssetSerializer::Write(in);
  EXPECT_EQ(calls, (std::vector<std::string>{"before holder", "before s", "before p0", "before p1"}));
  EXPECT_EQ(text, R"({"single":{"tag":"s","stored":4},"parts":[{"tag":"p0","stored":7},{"tag":"p1","stored":0}]})");

  calls.clear();
  Holder out;
  ASSERT_TRUE(AssetSerializer::Read(std::string_view(text), out));
  EXPECT_EQ(calls, (std::vector<std::string>{"after s", "after p0", "after p1", "after holder"}));
  EXPECT_EQ(out.single.live, 4);
  EXPECT_EQ(out.parts[0].live, 7);

  // A failed read is logged, calls no hook and leaves the record.
  calls.clear();
  LogCapture log;
  // The text "x" cannot fill an int. `out` still holds the 4 from the earlier read, which shows
  // whether a failed read changes the record.
  EXPECT_FALSE(AssetSerializer::Read(std::string_view(R"({"single":{"stored":"x"}})"), out));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetSerializer: cannot read"));
  EXPECT_EQ(out.single.stored, 4);
  gCalls = nullptr;
}

}  // namespace
