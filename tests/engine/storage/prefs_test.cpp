#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/storage/PlayerPrefs.h"
#include "support/Harness.h"
#include "support/KillChild.h"

using namespace engine;
using velorim::test::Harness;
namespace fs = std::filesystem;

namespace {

class TempFolder {
 public:
  TempFolder() {
    std::string t = (fs::temp_directory_path() / "velorim-prefs-XXXXXX").string();
    path_ = mkdtemp(t.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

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

TEST(PlayerPrefs, CorruptStoreIsMovedAsideAndAFreshOneStarts) {
  for (const char* content : {"this is not a database at all, just some text that fills a page......",
                              "SQLite format 3\0garbage"}) {
    TempFolder dir;
    std::string file = (fs::path(dir.path()) / "prefs.db").string();
    {
      std::ofstream out(file, std::ios::binary);
      std::string bytes(content, std::char_traits<char>::length(content));
      bytes.resize(8192, '\x5A');
      out << bytes;
    }
    Harness h;
    LogCapture log;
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
        EXPECT_EQ(fs::file_size(e.path()), 8192u);  // kept as it was
      }
    }
    EXPECT_EQ(aside, 1);
  }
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
  std::mt19937 rng(20240305);
  long next = 1;
  int lastRound = -1;  // -1: nothing saved yet
  for (int run = 0; run < 200; ++run) {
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
