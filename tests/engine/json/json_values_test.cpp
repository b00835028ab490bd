/*
 * Checks how vectors, rotations, colours and asset references are read and written as members of a
 * record. One Pose type carries them through whole-text conversion, through reads from an already
 * parsed value and through in-place filling. Failed reads are expected to log exactly one error.
 * The asset test writes a real file and points Resources at its folder before the reference is
 * used.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class Target : public ScriptableObject {
 public:
  int value = 0;
  bool FromJson(const nlohmann::json& j) override {
    // A missing member gives 0, so the 42 expected by the loading test can come only from the
    // file's contents.
    value = j.value("value", 0);
    return true;
  }
};

struct Pose {
  Vector2 size;
  Vector2Int resolution;
  Vector3 position;
  Quaternion rotation;
  // White has alpha 1, which lets a tint without "a" show that the default is kept.
  Color tint = Color::white();
  AssetRef<Target> target;
  std::vector<Vector3> points;
  VELORIM_FIELDS(Pose, size, resolution, position, rotation, tint, target, points)
};

TEST(JsonValueTypes, ReadAndWriteThroughTheirTables) {
  velorim::test::Harness h;
  auto p = JsonConvert::DeserializeObject<Pose>(
      R"({"size":{"x":1.5,"y":2},"resolution":{"x":1080,"y":2400},"position":{"x":-1,"y":0,"z":-10},
          "rotation":{"x":0,"y":0.70710677,"z":0,"w":0.70710677},"tint":{"r":1,"g":0.5,"b":0},
          "target":"board/Thing","points":[{"x":1},{"z":2}]})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->size.x, 1.5f);
  EXPECT_EQ(p->resolution, Vector2Int(1080, 2400));
  EXPECT_EQ(p->position.z, -10.0f);
  EXPECT_FLOAT_EQ(p->rotation.w, 0.70710677f);
  EXPECT_EQ(p->tint.a, 1.0f) << "a missing member keeps the type's default";
  EXPECT_EQ(p->target.name(), "board/Thing");
  ASSERT_EQ(p->points.size(), 2u);
  EXPECT_EQ(p->points[1].z, 2.0f);

  Pose back = *JsonConvert::DeserializeObject<Pose>(JsonConvert::SerializeObject(*p));
  EXPECT_EQ(back.target.name(), "board/Thing");
  // Exact equality is intended: a float has to come back from its text unchanged.
  EXPECT_EQ(back.rotation.y, p->rotation.y);
  // An empty reference is written as an explicit null rather than left out.
  EXPECT_EQ(JsonConvert::SerializeObject(Pose{}).find("\"target\":null") != std::string::npos, true);
}

TEST(JsonValueTypes, WrongKindsFailTheRecord) {
  velorim::test::Harness h;
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"a fraction in an integer vector", R"({"resolution":{"x":3.5}})"},
      {"a vector as an array", R"({"position":[1,2,3]})"},
      {"a number as an asset name", R"({"target":12})"},
      {"a string in a colour channel", R"({"tint":{"r":"red"}})"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(JsonConvert::DeserializeObject<Pose>(c.text)) << c.what;
    // The bad value may sit two levels down, as in resolution.x, yet it must be reported once and
    // not again for each enclosing level.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
  }
  auto whole = JsonConvert::DeserializeObject<Pose>(R"({"resolution":{"x":3.0},"target":null})");
  ASSERT_TRUE(whole) << "3.0 reads as an integer, null is no reference";
  EXPECT_EQ(whole->resolution.x, 3);
  EXPECT_TRUE(whole->target.empty());
}

TEST(JsonValueTypes, ReadsFromAParsedValue) {
  velorim::test::Harness h;
  nlohmann::json j = nlohmann::json::parse(R"({"position":{"x":2},"target":"t"})");
  auto p = JsonConvert::FromValue<Pose>(j);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->position.x, 2.0f);

  Pose keep;
  keep.position.y = 7;
  // Merging goes down into the vector: x becomes 2 while y, absent from the text, keeps its 7.
  EXPECT_EQ(JsonConvert::PopulateFromValue(j, keep), JsonStatus::Ok);
  EXPECT_EQ(keep.position.x, 2.0f);
  EXPECT_EQ(keep.position.y, 7.0f) << "a missing member keeps the target's value";

  LogCapture log;
  EXPECT_EQ(JsonConvert::PopulateFromValue(nlohmann::json::parse(R"({"position":5})"), keep), JsonStatus::Failed);
  EXPECT_EQ(keep.position.x, 2.0f) << "a failed read leaves the target";
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // A default-constructed nlohmann value is null, which counts as no record and is told apart from
  // a failure.
  EXPECT_EQ(JsonConvert::PopulateFromValue(nlohmann::json(), keep), JsonStatus::NoRecord);
}

TEST(JsonValueTypes, AssetRefsLoadTheirTarget) {
  velorim::test::Harness h;
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  auto root = std::filesystem::temp_directory_path() / ("velorim_json_values_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "board");
  // The stream is a temporary, so it is closed and flushed at the end of this statement, before
  // anything loads the file.
  std::ofstream(root / "board" / "Thing.json") << R"({"value":42})";
  // With this root the name "board/Thing" stands for board/Thing.json beneath it; the folder and
  // the .json ending are not part of the reference.
  Resources::SetRoot(root);
  auto p = JsonConvert::DeserializeObject<Pose>(R"({"target":"board/Thing"})");
  ASSERT_TRUE(p && p->target);
  EXPECT_EQ(p->target->value, 42);
  std::filesystem::remove_all(root);
}

}  // namespace

namespace {

TEST(JsonValueTypes, FillsInPlace) {
  velorim::test::Harness h;
  Pose p;
  p.position.y = 3;
  // Success is a plain bool here, and members absent from the value keep what p already held.
  EXPECT_TRUE(JsonConvert::FillFromValue(nlohmann::json::parse(R"({"position":{"x":1}})"), p));
  EXPECT_EQ(p.position.x, 1.0f);
  EXPECT_EQ(p.position.y, 3.0f);
  LogCapture log;
  // For the failing call the test fixes the result and the single error, and says nothing about
  // p's contents afterwards.
  EXPECT_FALSE(JsonConvert::FillFromValue(nlohmann::json::parse(R"({"size":{"x":"wide"}})"), p));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
