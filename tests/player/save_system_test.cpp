#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/json/Json.h"
#include "player/MiniFragment.h"
#include "player/PlayerFixture.h"
#include "support/KillChild.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::JsonConvert;
using engine::PlayerPrefs;
using engine::TimeSpan;
using player_test::Session;
using player_test::TempFolder;

namespace {

constexpr const char* kMain = "NozxFelabzmxNakyjiy";

/// A store that counts its calls, to observe the save system's order and timing.
class CountingFragment : public DataFragment {
 public:
  struct Data {
    int value = 7;
    VELORIM_FIELDS(Data, value)
  };
  Data gameData;
  int loads = 0, saves = 0, resets = 0, migrations = 0;
  void Load() override {
    ++loads;
    if (!LoadData(gameData, key)) ResetData();
  }
  void Save() override {
    ++saves;
    SaveData(gameData, key);
  }
  void ResetData() override {
    ++resets;
    gameData = Data();
  }
  void Update() override { ++migrations; }
};

CountingFragment* AddCounter(Session& s) {
  auto* c = engine::Resources::Keep(std::make_unique<CountingFragment>());
  c->key = "Counting_Data";
  s.dm->dataFragmentList.emplace_back(c);
  return c;
}

GameData NewGameRecord() {
  GameData g;
  g.INit();
  return g;
}

class SaveSystem : public ::testing::Test {
 protected:
  TempFolder dir;
};

}  // namespace

TEST_F(SaveSystem, FreshStoreStartsANewGameOneFrameAfterCreation) {
  Session s(dir.path());
  s.Boot();
  CountingFragment* c = AddCounter(s);
  s.dm->SaveData(true);  // before the load: writes nothing
  EXPECT_FALSE(PlayerPrefs::HasKey(kMain));
  s.h->RunFrames(1);
  EXPECT_FALSE(s.dm->IsDoneLoadData());
  s.h->RunFrames(1);
  ASSERT_TRUE(s.dm->IsDoneLoadData());

  GameData expected = NewGameRecord();
  expected.itemDictVer = DataManager::itemDictVer;
  EXPECT_EQ(JsonConvert::SerializeObject(s.dm->gameData), JsonConvert::SerializeObject(expected));
  EXPECT_EQ(c->loads, 1);
  EXPECT_EQ(c->resets, 1);
  EXPECT_EQ(c->migrations, 1);
  EXPECT_EQ(s.wallet->gameData.gold, 300);
  EXPECT_EQ(s.wallet->gameData.lives, 5);
  EXPECT_EQ(s.level->gameData.permutationIndex, -1);
  EXPECT_EQ(s.profile->gameData.userName, "");
  EXPECT_FALSE(PlayerPrefs::HasKey(kMain));  // loading alone writes no main record
}

TEST_F(SaveSystem, SavedStoreRoundTripsEveryFieldExactly) {
  std::string mainText, walletText, levelText;
  const DateTime base = DateTime(2025, 7, 14, 0, 0, 0, 0, DateTimeKind::Unspecified).AddTicks(1234567);
  const DateTime activity = DateTime(2026, 3, 10, 13, 14, 15, 0, DateTimeKind::Local).AddTicks(9876543);
  {
    Session s(dir.path());
    s.BootAndLoad();
    player_test::SetTrustedClock(false);  // the wallet keeps its times exactly as written
    GameData& g = s.dm->gameData;
    int n = 1;
    g.VisitFields([&](const char*, auto member) {
      using F = std::remove_cvref_t<decltype(g.*member)>;
      if constexpr (std::is_same_v<F, bool>)
        g.*member = !(g.*member);
      else if constexpr (std::is_same_v<F, float>)
        g.*member = 0.1f * static_cast<float>(n);
      else if constexpr (std::is_integral_v<F>)
        g.*member = static_cast<F>(n * 1000003);
      else if constexpr (std::is_same_v<F, std::string>)
        g.*member = "camp \"é\" " + std::to_string(n);
      ++n;
    });
    g.dataKey = DataManager::dataKey;
    g.itemDictVer = DataManager::itemDictVer;
    g.baseOpenTime = base;
    g.lastActivityTime = activity;
    g.remoteConfigTime = INT64_MIN + 5;
    ResourcesDataFragment::Data& w = s.wallet->gameData;
    w.gold = -12;
    w.lives = 3;
    w.unlimitedLivesUntilRootSeconds = 0.1 + 0.2;
    w.pendingUnlimitedLivesSeconds = 1.0 / 3.0;
    w.pendingRewardUnlimitedLives = 5e-324;
    w.nextLifeRegenAtRootSeconds = ResourcesDataFragment::GetNowRootSeconds() + 1000.0 / 3.0;  // within a period
    w.isRewardFreeLive = true;
    w.swapCarNum = 1, w.vipBusNum = 2, w.swapMinionNum = 3, w.pendingGold = 4, w.pendingLives = 5;
    w.pendingSwapCar = 6, w.pendingVipBus = 7, w.pendingSwapMinion = 8, w.lifeRegenQueue = 9;
    s.level->gameData.level = 42;
    s.profile->gameData = {3, 2, 1, "Ана-Marie"};
    s.dm->SaveData(true);
    mainText = PlayerPrefs::GetString(kMain);
    walletText = PlayerPrefs::GetString(s.wallet->key);
    levelText = PlayerPrefs::GetString(s.level->key);
  }  // killed: no quit, only the save point is on disk
  Session s(dir.path());
  player_test::SetTrustedClock(false);
  s.BootAndLoad();
  EXPECT_EQ(s.dm->gameData.baseOpenTime, base);
  EXPECT_EQ(s.dm->gameData.baseOpenTime.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(s.dm->gameData.lastActivityTime.Ticks(), activity.Ticks());
  EXPECT_EQ(s.dm->gameData.lastActivityTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(s.dm->gameData.remoteConfigTime, INT64_MIN + 5);
  EXPECT_EQ(s.wallet->gameData.unlimitedLivesUntilRootSeconds, 0.1 + 0.2);
  EXPECT_EQ(s.wallet->gameData.pendingUnlimitedLivesSeconds, 1.0 / 3.0);
  EXPECT_EQ(s.wallet->gameData.pendingRewardUnlimitedLives, 5e-324);
  EXPECT_EQ(s.profile->gameData.userName, "Ана-Marie");
  EXPECT_EQ(JsonConvert::SerializeObject(s.dm->gameData), mainText);
  EXPECT_EQ(JsonConvert::SerializeObject(s.wallet->gameData), walletText);
  EXPECT_EQ(JsonConvert::SerializeObject(s.level->gameData), levelText);
}

TEST_F(SaveSystem, DateTwinWinsOverTheDateTextAndOldRecordsKeepConstructorValues) {
  {
    Session s(dir.path());
    GameData g = NewGameRecord();
    g.baseOpenTime = DateTime(2030, 1, 1);  // text and twin disagree
    g.baseOpenTimeLong = DateTime(2024, 5, 6).ToBinary();
    auto j = nlohmann::json::parse(JsonConvert::SerializeObject(g));
    j.erase("levelCheckpointStart");
    PlayerPrefs::SetString(kMain, j.dump());
    PlayerPrefs::Save();
  }
  Session s(dir.path());
  s.BootAndLoad();
  EXPECT_EQ(s.dm->gameData.baseOpenTime, DateTime(2024, 5, 6));
  EXPECT_EQ(s.dm->gameData.levelCheckpointStart, 0);
  EXPECT_EQ(s.dm->gameData.levelCheckPointEnd, 1);
}

TEST_F(SaveSystem, WrongMarkerStartsANewGameButStoresKeepTheirState) {
  {
    Session s(dir.path());
    GameData g = NewGameRecord();
    g.dataKey = 1;
    g.dayPlayed = 9;
    PlayerPrefs::SetString(kMain, JsonConvert::SerializeObject(g));
    PlayerPrefs::SetString("ResourcesDataFragment_Data", R"({"gold":777})");
    PlayerPrefs::Save();
  }
  std::string oldText;
  {
    Session s(dir.path());
    oldText = PlayerPrefs::GetString(kMain);
    engine::LogCapture log;
    s.BootAndLoad();
    EXPECT_EQ(s.dm->gameData.dataKey, DataManager::dataKey);
    EXPECT_EQ(s.dm->gameData.dayPlayed, 0);
    EXPECT_EQ(s.wallet->gameData.gold, 777);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "validity marker 1"));
    s.dm->SaveData(true);
  }
  Session s(dir.path());
  EXPECT_EQ(PlayerPrefs::GetString(std::string(kMain) + "_corrupt"), oldText);  // the old record, kept
}

// A saved game that another program holds locked cannot be read: the save system loads nothing,
// starts no new game, keeps the load flag down (so the loading screen never goes on) and writes
// nothing, even on pause and quit; the file keeps the player's 4321 tickets.
TEST_F(SaveSystem, ASavedGameHeldByAnotherProgramIsNeverReplacedByANewGame) {
  {
    Session s(dir.path());
    s.BootAndLoad();
    s.wallet->gameData.gold = 4321;
    s.dm->gameData.dayPlayed = 12;
    s.dm->SaveData(true);
  }
  const std::string file = (std::filesystem::path(dir.path()) / "prefs.db").string();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE", "SELECT count(*) FROM prefs"})
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  {
    Session s(dir.path());
    PlayerPrefs::SetBusyTimeout(50);
    engine::LogCapture log;
    s.Boot();
    CountingFragment* c = AddCounter(s);
    s.h->RunFrames(10);
    EXPECT_FALSE(s.dm->IsDoneLoadData());
    EXPECT_EQ(c->loads + c->resets + c->migrations, 0) << "no store loaded or reset";
    EXPECT_NE(s.dm->gameData.dataKey, DataManager::dataKey) << "no new game";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DataManager: the saved game at " + file));
    s.dm->SaveData(true);
    s.h->Pause();
    s.h->Quit();
    EXPECT_EQ(c->saves, 0);
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Session s(dir.path());
  s.BootAndLoad();
  EXPECT_EQ(s.wallet->gameData.gold, 4321);
  EXPECT_EQ(s.dm->gameData.dayPlayed, 12);
}

// Stored rows of another type than the record reader expects: a known type (a number, or a row
// whose value does not fit its type) is kept aside like unparsable text and the record starts
// from its defaults; a type the store does not know is left untouched, even by the saves.
TEST_F(SaveSystem, StoredRowsOfAnotherTypeKeepTheirText) {
  const std::string walletText = R"({"gold":12345})";
  struct Case {
    const char* name;
    const char* sql;   // applied to the saved wallet row
    bool keptAside;    // the text reaches "<key>_corrupt"
    const char* text;  // the text expected there
  };
  const Case cases[] = {
      {"an int row holding the record text", "UPDATE prefs SET type = 0", true, R"({"gold":12345})"},
      {"a float row holding the record text", "UPDATE prefs SET type = 1", true, R"({"gold":12345})"},
      {"an int row", "UPDATE prefs SET type = 0, value = 12345", true, "12345"},
      {"a row of an unknown type", "UPDATE prefs SET type = 7", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    {
      Session s(folder.path());
      PlayerPrefs::SetString("ResourcesDataFragment_Data", walletText);
      ASSERT_TRUE(PlayerPrefs::Save());
    }
    {
      sqlite3* db = nullptr;
      sqlite3_open((std::filesystem::path(folder.path()) / "prefs.db").c_str(), &db);
      std::string sql = std::string(c.sql) + " WHERE key = 'ResourcesDataFragment_Data'";
      ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    {
      Session s(folder.path());
      engine::LogCapture log;
      s.BootAndLoad();
      EXPECT_EQ(s.wallet->gameData.gold, 300);  // from its defaults
      s.wallet->AddGold(5, "TEST", false);
      s.dm->SaveData(true);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ResourcesDataFragment_Data"));
    }
    Session s(folder.path());
    EXPECT_EQ(PlayerPrefs::GetString("ResourcesDataFragment_Data_corrupt"), c.text);
    if (!c.keptAside) {  // still the row the first run saved: nothing wrote over it
      sqlite3* db = nullptr;
      sqlite3_open((std::filesystem::path(folder.path()) / "prefs.db").c_str(), &db);
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key = 'ResourcesDataFragment_Data'", -1, &st,
                         nullptr);
      ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
      EXPECT_EQ(sqlite3_column_int(st, 0), 7);
      EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), walletText);
      sqlite3_finalize(st);
      sqlite3_close(db);
    } else {
      EXPECT_EQ(JsonConvert::DeserializeObject<ResourcesDataFragment::Data>(
                    PlayerPrefs::GetString("ResourcesDataFragment_Data"))
                    ->gold,
                305);  // the new record is saved once the old text is safe
    }
  }
}

// A store key that would write over another record is refused: empty, the main record's key, or
// another store's key. The rest of the registry loads and saves as usual.
TEST_F(SaveSystem, StoresWithABadKeyAreLeftOutOfTheRegistry) {
  Session s(dir.path());
  s.Boot();
  std::vector<CountingFragment*> bad;
  for (const char* key : {"", kMain, "ResourcesDataFragment_Data"}) {
    auto* c = engine::Resources::Keep(std::make_unique<CountingFragment>());
    c->key = key;
    bad.push_back(c);
  }
  engine::LogCapture log;
  EXPECT_FALSE(s.dm->TryAddDataFragment(bad[0]));
  EXPECT_FALSE(s.dm->TryAddDataFragment(bad[1]));
  EXPECT_FALSE(s.dm->TryAddDataFragment(bad[2]));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  for (auto* c : bad) s.dm->dataFragmentList.emplace_back(c);  // as the designers may set it
  s.h->RunFrames(2);
  ASSERT_TRUE(s.dm->IsDoneLoadData());
  EXPECT_EQ(s.dm->dataFragmentList.size(), 3u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 6);
  s.wallet->gameData.gold = 4321;
  s.dm->SaveData(true);
  for (auto* c : bad) EXPECT_EQ(c->loads + c->saves, 0);
  EXPECT_EQ(JsonConvert::DeserializeObject<GameData>(PlayerPrefs::GetString(kMain))->dataKey, DataManager::dataKey);
  EXPECT_EQ(
      JsonConvert::DeserializeObject<ResourcesDataFragment::Data>(PlayerPrefs::GetString("ResourcesDataFragment_Data"))
          ->gold,
      4321);
}

// A store that reads the main record while it loads (the campaign name), as later stores may.
class MainRecordReader : public DataFragment {
 public:
  std::string campNameSeen = "unread";
  void Load() override { campNameSeen = DataManager::ins->gameData.campName; }
  void Save() override {}
  void ResetData() override {}
};

TEST_F(SaveSystem, StoresLoadingAfterTheMainRecordSeeTheStoredRecord) {
  {
    Session s(dir.path());
    GameData g = NewGameRecord();
    g.campName = "camp_spring";
    PlayerPrefs::SetString(kMain, JsonConvert::SerializeObject(g));
    PlayerPrefs::Save();
  }
  Session s(dir.path());
  s.Boot();
  auto* reader = engine::Resources::Keep(std::make_unique<MainRecordReader>());
  reader->key = "MainRecordReader_Data";
  s.dm->dataFragmentList.emplace_back(reader);
  s.h->RunFrames(2);
  EXPECT_EQ(reader->campNameSeen, "camp_spring");
}

// A record that does not parse: that record starts from its defaults, its text is kept aside
// (and reaches the disk with the save that overwrites it), the others load, the load finishes.
class CorruptRecord : public SaveSystem, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptRecord, DefaultsKeepsTheTextAsideAndLoadsTheRest) {
  const std::string bad = GetParam();
  const std::string walletKey = "ResourcesDataFragment_Data";
  {
    Session s(dir.path());
    GameData g = NewGameRecord();
    g.dayPlayed = 4;
    PlayerPrefs::SetString(kMain, JsonConvert::SerializeObject(g));
    PlayerPrefs::SetString(walletKey, bad);
    PlayerPrefs::SetString("LevelDataFragment_Data", R"({"level":12})");
    PlayerPrefs::Save();
  }
  {
    engine::LogCapture log;
    Session s(dir.path());
    s.BootAndLoad();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "KO load dc Data r, vo van that"));
    EXPECT_EQ(s.wallet->gameData.gold, 300);
    EXPECT_EQ(s.wallet->gameData.lives, 5);
    EXPECT_EQ(s.level->gameData.level, 12);
    EXPECT_EQ(s.dm->gameData.dayPlayed, 4);
    s.dm->SaveData(true);
  }
  Session s(dir.path());
  EXPECT_EQ(PlayerPrefs::GetString(walletKey + "_corrupt"), bad);
  EXPECT_NE(PlayerPrefs::GetString(walletKey), bad);
}

INSTANTIATE_TEST_SUITE_P(Texts, CorruptRecord,
                         ::testing::Values("{\"gold\": 5", "not json", "[1,2,3]", "42", "{\"gold\":\"many\"}",
                                           "{\"lives\":null}", "{\"gold\":1.5}", "{\"gold\":99999999999}"));

TEST_F(SaveSystem, CorruptMainRecordIsKeptAsideAndAGameStarts) {
  {
    Session s(dir.path());
    PlayerPrefs::SetString(kMain, "{\"dataKey\":10320232,");
    PlayerPrefs::SetString("LevelDataFragment_Data", R"({"level":3})");
    PlayerPrefs::Save();
  }
  Session s(dir.path());
  s.BootAndLoad();
  EXPECT_EQ(s.dm->gameData.dataKey, DataManager::dataKey);
  EXPECT_EQ(s.level->gameData.level, 3);
  EXPECT_EQ(PlayerPrefs::GetString(std::string(kMain) + "_corrupt"), "{\"dataKey\":10320232,");
}

TEST_F(SaveSystem, SecondCorruptionDoesNotOverwriteTheFirstCopy) {
  Session s(dir.path());
  PlayerPrefs::SetString("k", "first");
  int v = 0;
  MiniFragment<CountingFragment::Data> mini("k");
  mini.LoadData();
  PlayerPrefs::SetString("k", "second");
  mini.LoadData();
  EXPECT_EQ(PlayerPrefs::GetString("k_corrupt"), "first");
  EXPECT_EQ(PlayerPrefs::GetString("k_corrupt_2"), "second");
  EXPECT_EQ(mini.data.value, 7);
  PlayerPrefs::SetString("k", R"({"value":3})");
  mini.LoadData();
  EXPECT_EQ(mini.data.value, 3);
  mini.data.value = 11;
  mini.SaveData();
  v = JsonConvert::DeserializeObject<CountingFragment::Data>(PlayerPrefs::GetString("k"))->value;
  EXPECT_EQ(v, 11);
}

TEST_F(SaveSystem, SaveTriggersWriteOncePerPauseAndFocusPair) {
  Session s(dir.path());
  s.Boot();
  CountingFragment* c = AddCounter(s);
  s.h->RunFrames(2);
  s.h->SetDeviceUtc(2026, 3, 11, 8, 30, 0);
  s.h->Pause();
  s.h->LoseFocus();
  EXPECT_EQ(c->saves, 1);
  EXPECT_EQ(s.dm->gameData.lastActivityTime, DateTime::Now());
  s.h->GainFocus();
  s.h->LoseFocus();
  EXPECT_EQ(c->saves, 2);
  s.h->Resume();
  s.h->Pause();
  EXPECT_EQ(c->saves, 3);
  s.dm->SaveData(false);  // main record alone
  EXPECT_EQ(c->saves, 3);
  s.h->Quit();  // right after a pause: writes again
  EXPECT_EQ(c->saves, 4);
}

TEST_F(SaveSystem, MigrationRunsOncePerStamp) {
  struct Case {
    int storedStamp;
    int migrations;
  };
  for (Case k : {Case{0, 1}, Case{1, 1}, Case{26072024, 0}}) {
    TempFolder d;
    {
      Session s(d.path());
      GameData g = NewGameRecord();
      g.itemDictVer = k.storedStamp;
      PlayerPrefs::SetString(kMain, JsonConvert::SerializeObject(g));
      PlayerPrefs::Save();
    }
    Session s(d.path());
    s.Boot();
    CountingFragment* c = AddCounter(s);
    s.h->RunFrames(2);
    EXPECT_EQ(c->migrations, k.migrations) << "stamp " << k.storedStamp;
    EXPECT_EQ(s.dm->gameData.itemDictVer, DataManager::itemDictVer);
    s.dm->SaveData(false);
    s.dm->ForceLoad();
    EXPECT_EQ(c->migrations, k.migrations) << "stamp " << k.storedStamp << " after a second load";
  }
}

TEST_F(SaveSystem, NewDayBeginsAtTrustedLocalMidnight) {
  struct Case {
    int utcHour, utcMinute, offsetMinutes, dayOffset;
    bool newDay;
    int64_t daysMoved;
    double leftSeconds;
  };
  // Mark: 2026-03-10 00:00 (local wall time, unspecified kind).
  const Case cases[] = {
      {23, 59, 0, 0, false, 0, 60},             // one minute before midnight
      {0, 0, 0, 1, true, 1, 86400},             // midnight exactly
      {5, 0, 0, 3, true, 3, 86400 - 5 * 3600},  // three days later: once, three whole days
      {22, 30, 120, 0, true, 1, 86400 - 1800},  // UTC still the 10th, local already the 11th
      {0, 30, -60, 1, false, 0, 1800},          // UTC the 11th, local still the 10th
  };
  for (const Case& k : cases) {
    Session s(dir.path());
    s.BootAndLoad();
    s.h->SetUtcOffsetMinutes(k.offsetMinutes);
    s.h->SetDeviceUtc(2026, 3, 10 + k.dayOffset, k.utcHour, k.utcMinute, 0);
    s.dm->gameData.baseOpenTime = DateTime(2026, 3, 10);
    TimeSpan left;
    EXPECT_EQ(s.dm->CheckNewDay(left), k.newDay) << k.utcHour << ":" << k.utcMinute;
    EXPECT_EQ(s.dm->gameData.baseOpenTime, DateTime(2026, 3, 10).AddDays(static_cast<double>(k.daysMoved)));
    EXPECT_NEAR(left.TotalSeconds(), k.leftSeconds, 1e-6);
    EXPECT_FALSE(s.dm->CheckNewDay(left));
  }
}

TEST_F(SaveSystem, FirstSaveCountsTheFirstPlayDay) {
  Session s(dir.path());
  s.BootAndLoad();
  FirebaseManager::Ins->fireBaseReady = true;
  s.dm->SaveData(false);
  s.h->RunFrames(3);
  EXPECT_EQ(s.dm->gameData.dayPlayed, 1);
  EXPECT_EQ(s.analytics().UserProperty("day_played"), "1");
  EXPECT_TRUE(s.analytics().EventsNamed("g_levelplay_1stday").empty());
  s.h->SetDeviceUtc(2026, 3, 11, 0, 0, 1);
  s.dm->SaveData(false);
  s.h->RunFrames(3);
  EXPECT_EQ(s.dm->gameData.dayPlayed, 2);
  auto first = s.analytics().EventsNamed("g_levelplay_1stday");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(*first[0].parameters[0].text(), "1");
}

#ifdef VELORIM_WALLET_KILL_CHILD
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

// A child plays wallet changes and full saves; it is killed at random moments. After every kill
// the stored wallet is one completed save (its fields all from the same moment), the main record,
// level and profile come from one save point, and no announced save point is lost.
TEST_F(SaveSystem, KillDuringWalletSavesLeavesACompletedSave) {
  const uint32_t seed = velorim::test::KillTestSeed(20260310);
  std::mt19937 rng(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  int lastDay = 0;
  for (int run = 0, runs = velorim::test::KillTestRuns(40); run < runs; ++run) {
    const int lines = 1 + static_cast<int>(rng() % 4);
    const unsigned spin = rng() % 400000;
    long announced =
        velorim::test::RunAndKill({VELORIM_WALLET_KILL_CHILD, dir.path(), VELORIM_ASSETS_DIR}, lines, spin);
    ASSERT_GT(announced, 0) << "child did not start";

    Session s(dir.path());
    auto main = JsonConvert::DeserializeObject<GameData>(PlayerPrefs::GetString(kMain));
    auto wallet = JsonConvert::DeserializeObject<ResourcesDataFragment::Data>(
        PlayerPrefs::GetString("ResourcesDataFragment_Data"));
    auto level =
        JsonConvert::DeserializeObject<LevelDataFragment::Data>(PlayerPrefs::GetString("LevelDataFragment_Data"));
    auto profile =
        JsonConvert::DeserializeObject<ProfileDataFragment::Data>(PlayerPrefs::GetString("ProfileDataFragment_Data"));
    const auto walletIsOneMoment = [&](int minRounds) {
      const int r = wallet->swapCarNum;  // rounds the wallet has seen
      EXPECT_GE(r, minRounds) << "run " << run;
      EXPECT_EQ(wallet->gold, 300 + 7 * r) << "run " << run;
      EXPECT_EQ(wallet->vipBusNum, 2 * r) << "run " << run;
      EXPECT_EQ(wallet->swapMinionNum, 3 * r) << "run " << run;
      EXPECT_EQ(wallet->pendingGold, 5 * r) << "run " << run;
      EXPECT_EQ(wallet->lives, 5) << "run " << run;
    };
    if (!main) {
      // Killed before the first save point completed: no wallet yet, or the one the wallet saved
      // by itself (its lives change) in a first round.
      ASSERT_EQ(lastDay, 0) << "run " << run << ": a completed save point was lost";
      if (wallet) walletIsOneMoment(1);
      continue;
    }
    ASSERT_TRUE(wallet && level && profile) << "run " << run;
    const int day = main->dayPlayed;
    ASSERT_GE(day, std::max<long>(announced - 1, lastDay)) << "run " << run;
    EXPECT_EQ(level->level, day + 10) << "run " << run;
    EXPECT_EQ(profile->userName, "R" + std::to_string(day)) << "run " << run;
    walletIsOneMoment(day);
    lastDay = day;
  }
}
#endif
