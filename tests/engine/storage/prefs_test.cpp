#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "support/Harness.h"
#include "support/KillChild.h"
#include "support/TempFolder.h"

using namespace engine;
using velorim::test::Harness;
namespace fs = std::filesystem;

namespace {

using velorim::test::TempFolder;

/// A second connection to a store file, as another process (an sqlite3 shell) would hold it.
class OtherConnection {
 public:
  explicit OtherConnection(const std::string& file) { sqlite3_open(file.c_str(), &db_); }
  ~OtherConnection() { sqlite3_close(db_); }
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  /// The stored text of a key's value ("" when there is none).
  std::string Text(const char* key) {
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    return out;
  }
  int Int(const char* key) { return std::atoi(Text(key).c_str()); }

 private:
  sqlite3* db_ = nullptr;
};

std::vector<std::string> CorruptCopies(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) out.push_back(name);
  }
  return out;
}

void SaveGold(const std::string& folder, int gold) {
  Harness h;
  PlayerPrefs::SetDataFolder(folder);
  PlayerPrefs::SetInt("gold", gold);
  PlayerPrefs::SetString("name", "Ada");
  ASSERT_TRUE(PlayerPrefs::Save());
}

std::string RealUtcDate() {
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromUnixTimeSeconds(secs.count()).ToString("yyyyMMdd");
}

}  // namespace

TEST(PlayerPrefs, TypedValuesDefaultsAndPersistence) {
  TempFolder dir;
  {
    Harness h;
    PlayerPrefs::SetDataFolder(dir.path());
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    PlayerPrefs::SetInt("i", -5);
    PlayerPrefs::SetFloat("f", 0.1f);
    PlayerPrefs::SetString("s", "h\xC3\xA9llo ' \"; DROP TABLE prefs; --");
    PlayerPrefs::SetString("null", nullptr);
    PlayerPrefs::SetString("gone", "x");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.0f), 2.0f);  // another type reads as the default
    EXPECT_TRUE(PlayerPrefs::HasKey("null"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SetInt("unsaved", 1);
  }  // no quit: the last changes are not written
  {
    Harness h;
    PlayerPrefs::SetDataFolder(dir.path());
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "h\xC3\xA9llo ' \"; DROP TABLE prefs; --");
    EXPECT_EQ(PlayerPrefs::GetString("null", "d"), "");
    EXPECT_TRUE(PlayerPrefs::HasKey("gone"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SetInt("paused", 1);
    h.Pause();  // pausing saves
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 2);
    h.Quit();  // quitting saves
  }
  {
    Harness h;
    PlayerPrefs::SetDataFolder(dir.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    EXPECT_FALSE(PlayerPrefs::HasKey("paused"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
  }
}

TEST(PlayerPrefs, ASaveWritesOnlyTheValuesThatChanged) {
  TempFolder dir;
  Harness h;
  PlayerPrefs::SetDataFolder(dir.path());
  PlayerPrefs::SetInt("same", 5);
  PlayerPrefs::SetString("text", "a");
  PlayerPrefs::SetFloat("zero", 0.0f);
  PlayerPrefs::SetInt("back", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Another program marks the rows on disk, so that a rewrite of any of them shows.
  OtherConnection other(PlayerPrefs::StorePath());
  ASSERT_TRUE(other.Exec("UPDATE prefs SET value = '77' WHERE key IN ('same', 'back')"));
  ASSERT_TRUE(other.Exec("UPDATE prefs SET value = 'disk' WHERE key = 'text'"));
  ASSERT_TRUE(other.Exec("UPDATE prefs SET value = '0.5' WHERE key = 'zero'"));

  PlayerPrefs::SetInt("same", 5);        // the value it holds: nothing to write
  PlayerPrefs::SetString("text", "a");   // the same
  PlayerPrefs::SetFloat("zero", -0.0f);  // equal to 0 but another value: written
  PlayerPrefs::SetInt("back", 2);        // changed, then back before the save: written
  PlayerPrefs::SetInt("back", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(other.Text("same"), "77");
  EXPECT_EQ(other.Text("text"), "disk");
  EXPECT_NE(other.Text("zero"), "0.5");
  EXPECT_EQ(other.Int("back"), 1);
  EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("zero")));
}

TEST(PlayerPrefs, CorruptStoreIsMovedAsideAndAFreshOneStarts) {
  for (const char* content :
       {"this is not a database at all, just some text that fills a page......", "SQLite format 3\0garbage"}) {
    TempFolder dir;
    std::string file = (fs::path(dir.path()) / "prefs.db").string();
    {
      std::ofstream out(file, std::ios::binary);
      std::string bytes(content, std::char_traits<char>::length(content));
      bytes.resize(8192, '\x5A');
      out << bytes;
    }
    Harness h;
    h.engine().device().SetUtcNow(DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind::Utc).Ticks());  // virtual
    LogCapture log;
    const std::string before = RealUtcDate();
    PlayerPrefs::SetDataFolder(dir.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::SetInt("x", 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved to"));
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      std::string name = e.path().filename().string();
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
        ++aside;
        const std::string date = name.substr(std::string("prefs.db.corrupt-").size(), 8);
        EXPECT_TRUE(date == before || date == RealUtcDate()) << name;  // the real date, not the virtual one
        EXPECT_EQ(fs::file_size(e.path()), 8192u);                     // kept as it was
      }
    }
    EXPECT_EQ(aside, 1);
  }
}

// A store another connection holds is waited for, never taken for corrupt: nothing is renamed,
// nothing saved before is lost, and the first save after the release writes what the run holds.
TEST(PlayerPrefs, LockedOrUnreadableStoreIsNeverTakenForCorrupt) {
  struct Case {
    const char* name;
    bool rollbackJournal;  // the other connection switched the file out of WAL (readers blocked)
    bool walFolder;        // a folder sits where the journal goes
  };
  for (const Case& c : {Case{"exclusive transaction", false, false}, Case{"exclusive, rollback journal", true, false},
                        Case{"folder in place of the journal", false, true}}) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    SaveGold(dir.path(), 12345);
    const std::string file = (fs::path(dir.path()) / "prefs.db").string();
    std::optional<OtherConnection> other;
    if (c.walFolder) {
      fs::create_directory(file + "-wal");
    } else {
      other.emplace(file);
      if (c.rollbackJournal) {
        ASSERT_TRUE(other->Exec("PRAGMA journal_mode=DELETE"));
      }
      ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));
      ASSERT_TRUE(other->Exec("UPDATE prefs SET value = value WHERE key = 'gold'"));
    }
    const bool readable = !c.rollbackJournal && !c.walFolder;
    {
      Harness h;
      LogCapture log;
      PlayerPrefs::SetBusyTimeout(50);
      PlayerPrefs::SetDataFolder(dir.path());
      EXPECT_EQ(PlayerPrefs::GetInt("gold", 300), readable ? 12345 : 300);
      PlayerPrefs::SetInt("gold", readable ? 12346 : 300);
      EXPECT_FALSE(PlayerPrefs::Save());  // still locked after the time-out
      EXPECT_TRUE(log.Contains(LogLevel::Error, file));
      EXPECT_TRUE(CorruptCopies(dir.path()).empty());
      if (other) {
        ASSERT_TRUE(other->Exec("COMMIT"));
        other.reset();
      } else {
        fs::remove(file + "-wal");
      }
      // Read: the retry writes. Not read: what this run holds was not built from the file.
      EXPECT_EQ(PlayerPrefs::Save(), readable);
    }
    Harness h;
    PlayerPrefs::SetDataFolder(dir.path());
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), readable ? 12346 : 12345);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_TRUE(CorruptCopies(dir.path()).empty());
  }
}

// The first read says how it went, so that the application can refuse to play over a saved game
// it could not read: another program's lock, a file that cannot be read, no usable folder.
TEST(PlayerPrefs, StoreStateSaysHowTheFirstReadWent) {
  struct Case {
    const char* name;
    PlayerPrefs::StoreState state;
    const char* reason;  // a part of the reason given ("" for Read)
  };
  const Case cases[] = {
      {"a saved file", PlayerPrefs::StoreState::Read, ""},
      {"no file yet", PlayerPrefs::StoreState::Read, ""},
      {"a corrupt file (moved aside)", PlayerPrefs::StoreState::Read, ""},
      {"held whole by another program", PlayerPrefs::StoreState::Held, "locked"},
      {"a folder in place of the journal", PlayerPrefs::StoreState::Unreadable, "WAL"},
      {"a file in place of the folder", PlayerPrefs::StoreState::MemoryOnly, "folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string name = c.name;
    std::string folder = dir.path();
    const std::string file = (fs::path(folder) / "prefs.db").string();
    if (name != "no file yet" && name != "a file in place of the folder") SaveGold(folder, 4321);
    std::optional<OtherConnection> other;
    if (name == "a corrupt file (moved aside)") {
      fs::remove(file + "-wal");
      fs::remove(file + "-shm");
      std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'Z');
    } else if (name == "held whole by another program") {
      other.emplace(file);
      ASSERT_TRUE(other->Exec("PRAGMA locking_mode=EXCLUSIVE"));
      ASSERT_TRUE(other->Exec("BEGIN EXCLUSIVE"));
      ASSERT_TRUE(other->Exec("SELECT count(*) FROM prefs"));
    } else if (name == "a folder in place of the journal") {
      fs::create_directory(file + "-wal");
    } else if (name == "a file in place of the folder") {
      std::ofstream(folder + "/file") << "x";
      folder += "/file/sub";
    }
    {
      Harness h;
      LogCapture log;
      PlayerPrefs::SetBusyTimeout(50);
      PlayerPrefs::SetDataFolder(folder);
      EXPECT_EQ(PlayerPrefs::State(), PlayerPrefs::StoreState::Unread);
      std::string reason;
      EXPECT_EQ(PlayerPrefs::Open(reason), c.state);
      EXPECT_EQ(PlayerPrefs::State(), c.state);
      EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
      if (c.state == PlayerPrefs::StoreState::Read) {
        EXPECT_TRUE(reason.empty()) << reason;
      } else {
        EXPECT_TRUE(log.Contains(LogLevel::Error, PlayerPrefs::StorePath())) << "the log names the file";
        EXPECT_FALSE(PlayerPrefs::Save());
      }
      if (c.state == PlayerPrefs::StoreState::Held) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "held by another program"));
      }
    }
    other.reset();
    if (c.state == PlayerPrefs::StoreState::Held || c.state == PlayerPrefs::StoreState::Unreadable) {
      fs::remove(file + "-wal");  // the folder, when it is one
      Harness h;
      PlayerPrefs::SetDataFolder(dir.path());
      EXPECT_EQ(PlayerPrefs::GetInt("gold"), 4321) << "the file was left as it was";
    }
  }
}

// A file another program holds for writing stalls only the first save: it waits the busy time-out,
// says so once and keeps the changes; later saves wait a moment only, the store tries again by
// itself on the engine's clock, and once the holder lets go everything kept is written.
TEST(PlayerPrefs, AFileHeldForWritingStallsOnlyTheFirstSaveAndIsSavedOnceFree) {
  using Clock = std::chrono::steady_clock;
  TempFolder dir;
  SaveGold(dir.path(), 1);
  const std::string file = (fs::path(dir.path()) / "prefs.db").string();
  auto stored = [&file](const char* key) {
    OtherConnection reader(file);
    return reader.Int(key);
  };
  std::optional<OtherConnection> other(std::in_place, file);
  ASSERT_TRUE(other->Exec("BEGIN IMMEDIATE"));
  Harness h;
  LogCapture log;
  PlayerPrefs::SetBusyTimeout(400);
  PlayerPrefs::SetDataFolder(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1);  // reading goes on while another program writes
  PlayerPrefs::SetInt("gold", 2);
  Clock::time_point start = Clock::now();
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(350)) << "the first save waits the busy time-out";
  EXPECT_TRUE(PlayerPrefs::IsHeldForWriting());
  start = Clock::now();
  for (int i = 0; i < 20; ++i) {
    PlayerPrefs::SetInt("gold", 3 + i);
    EXPECT_FALSE(PlayerPrefs::Save());
  }
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(20 * (PlayerPrefs::kHeldWaitMs + 15)))
      << "later saves wait a moment only";
  h.RunFor(3 * PlayerPrefs::kHeldRetrySeconds);  // the store's own retries meet the lock too
  int held = 0;
  for (const LogLine& l : log.Lines()) held += l.text.find("held by another program") != std::string::npos;
  EXPECT_EQ(held, 1) << "said once";
  EXPECT_EQ(stored("gold"), 1);

  ASSERT_TRUE(other->Exec("COMMIT"));
  other.reset();
  PlayerPrefs::SetString("name", "Bea");  // kept in memory, not saved by the game
  h.RunFor(PlayerPrefs::kHeldRetrySeconds + 0.1);
  EXPECT_FALSE(PlayerPrefs::IsHeldForWriting());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "free again"));
  EXPECT_EQ(stored("gold"), 22) << "the retry wrote what was kept";
  OtherConnection reader(file);
  EXPECT_EQ(reader.Text("name"), "Bea");
}

// A save that meets another connection's short write waits for it instead of failing.
TEST(PlayerPrefs, SaveWaitsOutABriefLock) {
  TempFolder dir;
  SaveGold(dir.path(), 1);
  Harness h;
  PlayerPrefs::SetBusyTimeout(5000);
  PlayerPrefs::SetDataFolder(dir.path());
  PlayerPrefs::SetInt("gold", 2);
  const std::string file = PlayerPrefs::StorePath();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  if (pid == 0) {  // another process takes the write lock, says so, and lets go a moment later
    OtherConnection other(file);
    char ok = other.Exec("BEGIN EXCLUSIVE") ? '1' : '0';
    (void)!write(ready[1], &ok, 1);
    usleep(300 * 1000);
    other.Exec("COMMIT");
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');
  EXPECT_TRUE(PlayerPrefs::Save());  // waits for the lock instead of failing
  close(ready[0]);
  close(ready[1]);
  waitpid(pid, nullptr, 0);
}

// Rows of a type this build does not know are never written over or deleted.
TEST(PlayerPrefs, RowsOfAnUnknownTypeStayUntouched) {
  TempFolder dir;
  SaveGold(dir.path(), 5);
  const std::string file = (fs::path(dir.path()) / "prefs.db").string();
  {
    OtherConnection other(file);
    ASSERT_TRUE(other.Exec("INSERT INTO prefs (key, type, value) VALUES ('future', 9, x'0102')"));
  }
  {
    Harness h;
    LogCapture log;
    PlayerPrefs::SetDataFolder(dir.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("future"));
    PlayerPrefs::SetString("future", "overwrite");
    EXPECT_EQ(PlayerPrefs::GetString("future"), "overwrite");  // this run's memory
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"future\""));
    PlayerPrefs::DeleteKey("future");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT type, hex(value) FROM prefs WHERE key = 'future'", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 9);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "0102");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// One game per data folder: a second holder (another process) is refused; the first keeps it.
TEST(PlayerPrefs, DataFolderLockIsHeldByOneProcess) {
  TempFolder dir;
  Harness h;
  PlayerPrefs::SetDataFolder(dir.path());
  std::string reason;
  ASSERT_EQ(PlayerPrefs::LockDataFolder(reason), PlayerPrefs::FolderLock::Taken) << reason;
  pid_t pid = fork();
  if (pid == 0) {
    Harness child;
    PlayerPrefs::SetDataFolder(dir.path());
    std::string why;
    _exit(PlayerPrefs::LockDataFolder(why) == PlayerPrefs::FolderLock::InUse &&
                  why.find("prefs.lock") != std::string::npos
              ? 0
              : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  PlayerPrefs::SetDataFolder(dir.path() + "/other");  // moving to another folder lets go of it
  pid = fork();
  if (pid == 0) {
    Harness child;
    PlayerPrefs::SetDataFolder(dir.path());
    std::string why;
    _exit(PlayerPrefs::LockDataFolder(why) == PlayerPrefs::FolderLock::Taken ? 0 : 1);
  }
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(PlayerPrefs, UnusableFolderKeepsValuesInMemory) {
  TempFolder dir;
  std::string blocker = (fs::path(dir.path()) / "file").string();
  std::ofstream(blocker) << "x";
  Harness h;
  LogCapture log;
  PlayerPrefs::SetDataFolder(blocker + "/sub");
  PlayerPrefs::SetInt("x", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "memory"));
}

#ifdef VELORIM_STORE_KILL_CHILD
// A child saves in a loop; it is killed at random moments. After every kill the store holds one
// whole completed round: never a mix of two rounds, never less than the last round announced.
TEST(PlayerPrefs, KillDuringSaveLeavesOneCompletedSave) {
  TempFolder dir;
  const uint32_t seed = velorim::test::KillTestSeed(20240305);
  std::mt19937 rng(seed);
  long next = 1;
  int lastRound = -1;  // -1: nothing saved yet
  SCOPED_TRACE("seed " + std::to_string(seed));
  for (int run = 0, runs = velorim::test::KillTestRuns(200); run < runs; ++run) {
    const int lines = 1 + static_cast<int>(rng() % 3);
    const unsigned spin = rng() % 200000;
    long announced =
        velorim::test::RunAndKill({VELORIM_STORE_KILL_CHILD, dir.path(), std::to_string(next)}, lines, spin);
    ASSERT_GT(announced, 0) << "child did not start";

    Harness h;
    PlayerPrefs::SetDataFolder(dir.path());
    int round = PlayerPrefs::GetInt("round", -1);
    // The child starts at round `next` and announces each round just before saving it: rounds
    // next .. announced - 1 completed; before that, the store keeps what the last run left.
    const long completed = announced - 1 >= next ? announced - 1 : lastRound;
    ASSERT_GE(round, completed) << "run " << run;
    if (round < 0) {
      ASSERT_FALSE(PlayerPrefs::HasKey("k0i")) << "run " << run;  // never a half-written first save
      continue;
    }
    for (int k = 0; k < 30; ++k) {
      std::string key = "k" + std::to_string(k);
      ASSERT_EQ(PlayerPrefs::GetInt(key + "i"), round * 31 + k) << "run " << run;
      ASSERT_EQ(PlayerPrefs::GetFloat(key + "f"), static_cast<float>(round) + 0.5f);
      ASSERT_EQ(PlayerPrefs::GetString(key + "s"),
                std::string(static_cast<size_t>(100 + (round * 7L + k) % 900), static_cast<char>('a' + k % 26)) +
                    std::to_string(round));
    }
    lastRound = round;
    next = round + 1;
  }
}
#endif
