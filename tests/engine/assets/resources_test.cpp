/*
 * Exercises the asset store against fixture files: loading by name, following references,
 * remembering failures, rejecting names and releasing what nothing holds. A load is expected to
 * turn a file into an object through FromJson and then call OnLoaded, and later loads of that name
 * give the same object. The tests tell a cached result from a fresh one by pointer equality, by a
 * counter in the object and by the number of logged errors. Static slots outlive a single test, so
 * the tests depend on them being emptied when an engine ends or on resetting them first.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/media/Audio.h"
#include "engine/media/Rendering.h"
#include "support/Harness.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

const char* kFixtures = VELORIM_SOURCE_DIR "/tests/fixtures/assets";

// The JSON accessors throw when "label" or "value" is absent or has the wrong type, while a value
// of 0 or less is refused by returning false. "other" is optional and leaves the reference empty
// when absent.
struct Thing : engine::ScriptableObject {
  std::string label;
  int value = 0;
  engine::AssetRef<Thing> other;
  int loadedCalls = 0;
  // Filled by the first Thing whose OnLoaded runs while it is empty; later ones leave it alone. As
  // an engine::Ref it also keeps that asset in use.
  static inline engine::Ref<Thing> ins;

  bool FromJson(const nlohmann::json& j) override {
    label = j.at("label").get<std::string>();
    value = j.at("value").get<int>();
    if (j.contains("other")) other = j.at("other").get<engine::AssetRef<Thing>>();
    return value > 0;
  }
  void OnLoaded() override {
    ++loadedCalls;
    if (!ins) ins = this;
  }
};

struct Other : engine::ScriptableObject {
  bool FromJson(const nlohmann::json&) override { return true; }
};

class ResourcesTest : public ::testing::Test {
 protected:
  // Built before SetUp runs, so an engine exists when the root is set. It also outlives the locals
  // of a test body, including references and log captures.
  velorim::test::Harness h;
  void SetUp() override { Resources::SetRoot(kFixtures); }
};

TEST_F(ResourcesTest, LoadsByNameOnceAndFollowsReferences) {
  Thing* a = Resources::Load<Thing>("things/Alpha");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->label, "first");
  EXPECT_EQ(a->value, 3);
  EXPECT_EQ(a->name, "things/Alpha");
  EXPECT_EQ(Resources::Load<Thing>("things/Alpha.json"), a);  // the same object, loaded once
  EXPECT_EQ(a->loadedCalls, 1);
  EXPECT_EQ(Thing::ins.get(), a);

  Thing* b = Resources::Load<Thing>("things/Beta");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->other.get(), a);
  EXPECT_EQ(b->other->value, 3);
}

TEST_F(ResourcesTest, FolderLoadSkipsBrokenFilesAndReportsEach) {
  LogCapture log;
  std::vector<Thing*> all = Resources::LoadAll<Thing>("things");
  ASSERT_EQ(all.size(), 2u);  // Broken (not JSON) and WrongKind (label is a number) are left out
  EXPECT_EQ(all[0]->label, "first");
  EXPECT_EQ(all[1]->label, "second");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "things/Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "things/WrongKind"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  // Failures are remembered: asking again neither reloads nor logs again.
  log.Clear();
  EXPECT_EQ(Resources::Load<Thing>("things/Broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, MissingWrongTypeAndUnsafeNamesGiveNothing) {
  LogCapture log;
  EXPECT_EQ(Resources::Load<Thing>("things/Nope"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "things/Nope"));

  ASSERT_NE(Resources::Load<Thing>("things/Alpha"), nullptr);
  // Alpha is already loaded as a Thing, so asking for it as an Other must give null and not a
  // wrongly typed pointer.
  EXPECT_EQ(Resources::Load<Other>("things/Alpha"), nullptr);

  // The names cover parent steps, an absolute path, an empty segment, a backslash, an empty name
  // and a leading dot. Clearing the log inside the loop makes the count of one apply to a single
  // name.
  for (const char* bad :
       {"../things/Alpha", "/etc/passwd", "things/../../x", "things//Alpha", "things\\Alpha", "", "./x"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Resources::IsSafeName(bad));
    log.Clear();
    EXPECT_EQ(Resources::Load<Other>(bad), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  EXPECT_TRUE(Resources::IsSafeName("levels/Level_1"));
}

TEST_F(ResourcesTest, UnusedAssetsAreReleasedAtTheEndOfTheFrameAndLoadAgain) {
  LogCapture log;
  // The slot must be empty and held/Static loaded first, or OnLoaded would leave another asset in
  // the slot and held/Static would have no holder.
  Thing::ins.reset();
  ASSERT_NE(Resources::Load<Thing>("held/Static"), nullptr);  // held by its static slot
  engine::Ref<Thing> kept = Resources::Load<Thing>("held/Kept");
  ASSERT_NE(Resources::Load<Thing>("held/Top")->other.get(), nullptr);  // Top holds Bottom, nothing holds Top
  // Cycle1 and Cycle2 refer to each other, so neither loses its last holder. The table below
  // expects both to stay loaded, though nothing outside the pair holds them.
  Thing* cycle = Resources::Load<Thing>("held/Cycle1");
  ASSERT_EQ(cycle->other->other.get(), cycle);  // two assets holding only each other
  EXPECT_EQ(Resources::Load<Thing>("things/Broken"), nullptr);
  // Weak pointers watch the material and the clip without counting as holders, so they can report
  // the release without preventing it.
  std::weak_ptr<engine::ObjectControl> lone = engine::Material::Create("Lone")->control();
  engine::AudioClip* clip = engine::AudioClip::Create("Beep", 1.0f);
  std::weak_ptr<engine::ObjectControl> clipControl = clip->control();
  auto* player = engine::GameObject::Create("Player");
  player->AddComponent<engine::AudioSource>()->clip = clip;
  log.Clear();

  auto op = Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::UnloadUnusedAssets(), op) << "requests before the release share it";
  // Destroy is deferred, so the clip is still held when the release is requested. For clipControl
  // to expire after one frame, the release has to look for holders after that frame's destruction.
  engine::Object::Destroy(player);  // the clip's only holder goes at the end of this frame
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(Resources::IsLoaded("held/Top")) << "nothing is released before the frame ends";
  h.RunFrames(1);
  EXPECT_TRUE(op->isDone());

  struct Case {
    const char* name;
    bool loaded;
  } cases[] = {{"held/Static", true},  {"held/Kept", true},   {"held/Top", false},
               {"held/Bottom", false}, {"held/Cycle1", true}, {"held/Cycle2", true}};
  for (const Case& c : cases) EXPECT_EQ(Resources::IsLoaded(c.name), c.loaded) << c.name;
  EXPECT_TRUE(lone.expired());
  EXPECT_TRUE(clipControl.expired());
  EXPECT_EQ(kept->label, "kept");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "unused assets"));

  // A released asset loads again from its file as a new object; a failed load stays failed.
  Thing* top = Resources::Load<Thing>("held/Top");
  ASSERT_NE(top, nullptr);
  // The counter lives in the object, so a count of 1 fits a new object whose OnLoaded ran once.
  EXPECT_EQ(top->loadedCalls, 1);
  EXPECT_EQ(top->other->label, "bottom");
  log.Clear();
  EXPECT_EQ(Resources::Load<Thing>("things/Broken"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(ResourcesLifetime, AssetsAndStaticSlotsEndWithTheEngine) {
  {
    velorim::test::Harness h;
    Resources::SetRoot(kFixtures);
    Thing::ins.reset();
    ASSERT_NE(Resources::Load<Thing>("things/Alpha"), nullptr);
    EXPECT_TRUE(Thing::ins);
  }
  // The slot is static and would outlive the engine by itself; ending the engine has to empty it,
  // or the next one would start with an old asset.
  EXPECT_FALSE(Thing::ins);
  velorim::test::Harness next;
  Resources::SetRoot(kFixtures);
  Thing* again = Resources::Load<Thing>("things/Alpha");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->loadedCalls, 1);  // a new engine loads its own copy
}

TEST(ResourcesRepository, ReadsTheRepositoryAssetFolder) {
  velorim::test::Harness h;
  Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto j = Resources::ReadJson("i18n/en");
  ASSERT_TRUE(j.has_value());
  EXPECT_TRUE(j->contains("terms"));
  // One table per language of the game.
  std::vector<std::string> tables = Resources::List("i18n");
  // Reads the real asset folder, not the fixtures, so adding or removing a language table means
  // changing this count.
  EXPECT_EQ(tables.size(), 14u);
  EXPECT_NE(std::find(tables.begin(), tables.end(), "i18n/en"), tables.end());
}

}  // namespace
