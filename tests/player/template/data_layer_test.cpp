// The template data layer: PrefsBridge round trips, its file mirror and key registry, refused
// keys, the template stores' file fallback and the template save manager.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/storage/PlayerPrefs.h"
#include "player/template/DataManager.h"
#include "player/template/PrefsBridge.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using namespace engine;
using BaseSystem::PrefsBridge;
namespace tdata = Plugins::Marrowick::Scripts::Data;

namespace {

using velorim::test::TempFolder;

struct DataLayer : ::testing::Test {
  TempFolder folder;
  velorim::test::Harness h;
  void SetUp() override { PlayerPrefs::SetDataFolder(folder.path()); }
  std::filesystem::path File(const std::string& name) const { return std::filesystem::path(folder.path()) / name; }
};

// A key is stored with "Data" appended, so "coins" lives in PlayerPrefs as "coinsData". Each write
// through the bridge also leaves a mirror file and a registry entry, which the second half of the
// test reads back.
TEST_F(DataLayer, PrefsBridgeRoundTripsEveryKindAndLength) {
  PrefsBridge::SetInt("coins", 42);
  PrefsBridge::SetFloat("vol", 0.5f);
  PrefsBridge::SetString("s", "abc");
  PrefsBridge::SetString("long", "a much longer text");
  EXPECT_EQ(PrefsBridge::GetInt("coins"), 42);
  EXPECT_FLOAT_EQ(PrefsBridge::GetFloat("vol", 1.0f), 0.5f);
  EXPECT_EQ(PrefsBridge::GetString("s"), "abc");
  EXPECT_EQ(PrefsBridge::GetString("long"), "a much longer text");
  EXPECT_EQ(PlayerPrefs::GetInt("coinsData"), 42);
  EXPECT_TRUE(PrefsBridge::HasKey("coins"));
  // Deleting removes the stored value but not the mirror file: further down, LoadFromFile still
  // finds "42" for the same key.
  PrefsBridge::DeleteKey("coins");
  EXPECT_FALSE(PrefsBridge::HasKey("coins"));
  EXPECT_EQ(PrefsBridge::GetInt("coins", -1), -1);

  // Mirrors and the registry.
  EXPECT_EQ(PrefsBridge::LoadFromFile("long").value_or(""), "a much longer text");
  EXPECT_EQ(PrefsBridge::LoadFromFile("coins").value_or(""), "42");
  // Registry entries are numbered in order of first write, whatever the value's kind: coins, vol,
  // s and long take Data0 to Data3. The deleted "coins" keeps its entry.
  EXPECT_EQ(PlayerPrefs::GetString("Data0"), "coinsData");
  EXPECT_EQ(PlayerPrefs::GetString("Data3"), "longData");
  PrefsBridge::SetString("long", "again");
  EXPECT_FALSE(PlayerPrefs::HasKey("Data4"));  // registered once
  EXPECT_FALSE(std::filesystem::exists(File("longData.tmp")));
}

// Entries are searched from Data0 upwards and the search ends at the first free one, so a key held
// only after a gap is registered a second time.
TEST_F(DataLayer, TheRegistryGivesAKeyTheFirstFreeEntryUnlessAnEarlierOneHoldsIt) {
  // Taken entries: a number (reads as no key), another key, the text of one NUL; Data3 is free.
  PlayerPrefs::SetInt("Data0", 7);
  PlayerPrefs::SetString("Data1", "otherData");
  PlayerPrefs::SetString("Data2", std::string(1, '\0'));
  PlayerPrefs::SetString("Data4", "laterData");
  // Data1 holds this key and comes before the free Data3, so the save succeeds without a new
  // entry. The one-NUL key likewise matches Data2, which shows that such a text is neither an
  // empty entry nor an empty key.
  EXPECT_TRUE(PrefsBridge::Save("otherData"));
  EXPECT_TRUE(PrefsBridge::Save(std::string(1, '\0')));
  EXPECT_FALSE(PlayerPrefs::HasKey("Data3"));
  EXPECT_TRUE(PrefsBridge::Save("laterData"));  // not held before Data3: it takes Data3
  EXPECT_EQ(PlayerPrefs::GetString("Data3"), "laterData");
  // Data3 was filled by the previous save and Data4 was taken from the start, so the first free
  // entry is now Data5.
  EXPECT_TRUE(PrefsBridge::Save("newData"));
  EXPECT_EQ(PlayerPrefs::GetString("Data5"), "newData");
  EXPECT_EQ(PlayerPrefs::GetInt("Data0"), 7);

  // Fill the rest of the registry. A key it already holds can still be saved, while a new one is
  // refused and no entry is written past the last index, kRegistrySize - 1.
  for (int i = 6; i < PrefsBridge::kRegistrySize; ++i) PlayerPrefs::SetString("Data" + std::to_string(i), "k");
  EXPECT_TRUE(PrefsBridge::Save("k"));
  EXPECT_FALSE(PrefsBridge::Save("fullData"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Data" + std::to_string(PrefsBridge::kRegistrySize)));
}

TEST_F(DataLayer, KeysThatAreNotPlainFileNamesAreRefused) {
  LogCapture log;
  for (const char* bad : {"", "../escape", "a/b", "a\\b", ".."}) {
    EXPECT_FALSE(PrefsBridge::SaveToFile(bad, "x")) << bad;
    EXPECT_FALSE(tdata::DataFragment::SaveToFile(bad, "x")) << bad;
  }
  // Five bad keys, each refused by both classes, with exactly one error logged per refusal.
  EXPECT_EQ(log.Count(LogLevel::Error), 10);
  // With the suffix added, "../escape" would have landed beside the test folder as "escapeData".
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "escapeData"));
  EXPECT_TRUE(tdata::DataFragment::SaveToFile("plain", "{}"));
  EXPECT_EQ(tdata::DataFragment::LoadFromFile("plain").value_or(""), "{}");
  EXPECT_FALSE(tdata::DataFragment::LoadFromFile("missing").has_value());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LoadFromFile failed: File not found at "));
}

struct Record {
  int32_t score = 0;
  std::string name = "none";
  VELORIM_FIELDS(Record, score, name)
};

// A minimal store for the tests. Load falls back to a default Record when LoadData finds nothing,
// so a failed load shows as score 0 and not as the previous values. The counter records how often
// Update runs.
class RecordFragment : public tdata::DataFragment {
 public:
  Record data;
  int updates = 0;
  void Load() override {
    if (!LoadData(data, key)) ResetData();
  }
  void Save() override { SaveData(data, key); }
  void ResetData() override { data = Record(); }
  void Update() override { ++updates; }
};

TEST_F(DataLayer, TemplateStoresFallBackToTheirFile) {
  // Keep takes over the unique_ptr; the test goes on with a plain pointer that it must not delete.
  auto* f = Resources::Keep(std::make_unique<RecordFragment>());
  f->key = "rec";
  f->data = {7, "seven"};
  f->Save();
  PlayerPrefs::DeleteKey("recData");  // the store lost its copy; the mirror file remains
  // Clear the value in memory, so that a score of 7 can only come from the mirror file.
  f->ResetData();
  f->Load();
  EXPECT_EQ(f->data.score, 7);

  PrefsBridge::SetString("GetJsonData", "true");
  // Writing to PlayerPrefs directly bypasses the mirror: the store now says 1 while the file still
  // says 7, which tells the two sources apart.
  PlayerPrefs::SetString("recData", R"({"score":1,"name":"store"})");
  f->Load();
  EXPECT_EQ(f->data.score, 7);  // the file comes first in that mode

  LogCapture log;
  f->key = "";
  f->Save();
  f->Load();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveData failed: Missing Data Key"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadData failed: Missing Data Key"));
}

TEST_F(DataLayer, SaveManagerNewGameAndReload) {
  auto* f = Resources::Keep(std::make_unique<RecordFragment>());
  f->key = "rec";
  auto* dm = tdata::DataManager::ins();
  dm->dataFragmentList = {Ref<tdata::DataFragment>(f)};
  h.RunFrames(2);
  // The remaining checks need the loaded defaults, so the test stops here if loading has not
  // finished within two frames.
  ASSERT_TRUE(dm->IsDoneLoadData);
  EXPECT_EQ(dm->gameData.dataKey, 10320232);
  EXPECT_EQ(dm->gameData.baseOpenTime, DateTime(2020, 1, 1));
  EXPECT_EQ(dm->gameData.itemDictVer, 2122025);
  EXPECT_EQ(f->updates, 1);
  dm->gameData.dayPlayed = 3;
  dm->gameData.baseOpenTime = DateTime(2026, 2, 3, 4, 5, 6);
  f->data.score = 9;
  h.Pause();  // pause saves
  // Wipe both the manager's data and the fragment, so the values checked below must come from what
  // the pause saved.
  dm->gameData = {};
  f->ResetData();
  dm->LoadData();
  EXPECT_EQ(dm->gameData.dayPlayed, 3);
  EXPECT_EQ(dm->gameData.baseOpenTime, DateTime(2026, 2, 3, 4, 5, 6));
  EXPECT_EQ(f->data.score, 9);
  // Update ran once during the first load; calling LoadData again does not run it a second time.
  EXPECT_EQ(f->updates, 1);
}

}  // namespace
