// The executable while another program holds its saved game locked (a second process, the
// prefs_lock_holder program): a lock that blocks reading stops the run before anything is played,
// with the file named and exit code 5 (4 for a file that cannot be read for another reason); a lock
// that blocks writing never stalls the run, costs exit code 4 when it lasts, and loses nothing when
// it is let go during the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/KillChild.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

#if defined(VELORIM_EXECUTABLE) && defined(VELORIM_PREFS_LOCK_HOLDER)
namespace {

using velorim::test::Child;
using velorim::test::TempFolder;

/// Another program holding the store file: "read" blocks reading and writing, "write" writing.
class LockHolder {
 public:
  LockHolder(const std::string& file, const char* mode) : child_({VELORIM_PREFS_LOCK_HOLDER, file, mode}, true) {
    held_ = child_.ReadUntil("held\n");
  }
  bool held() const { return held_; }
  const std::string& output() const { return child_.output(); }
  /// Lets go of the lock; true when the holder committed and ended well.
  bool Release() {
    child_.CloseInput();
    return child_.Finish() == 0;
  }

 private:
  Child child_;
  bool held_ = false;
};

/// Every row of the store file as "type:value", by key.
std::map<std::string, std::string> Rows(const std::string& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* v = sqlite3_column_text(st, 2);
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            std::to_string(sqlite3_column_int(st, 1)) + ":" + (v ? reinterpret_cast<const char*>(v) : "");
      }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return rows;
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class StoreLock : public ::testing::Test {
 protected:
  /// A data folder with the save of a first run (home reached, wallet and level saved), and no
  /// analytics record of that run.
  void SetUp() override {
    std::string out;
    ASSERT_EQ(Run({"--headless", "--frames", "900", "--data-dir", data}, &out), 0) << out;
    ASSERT_FALSE(Rows(file).empty());
    fs::remove(data + "/analytics_events.jsonl");
  }
  static int Run(std::vector<std::string> args, std::string* out) {
    args.insert(args.begin(), VELORIM_EXECUTABLE);
    return velorim::test::RunToEnd(args, out);
  }

  TempFolder dir;
  const std::string data = dir.path() + "/data";
  const std::string file = data + "/prefs.db";
};

}  // namespace

TEST_F(StoreLock, AReadBlockingLockStopsTheRunBeforeAnythingIsPlayed) {
  const auto before = Rows(file);
  LockHolder holder(file, "read");
  ASSERT_TRUE(holder.held()) << holder.output();
  std::string out;
  EXPECT_EQ(Run({"--headless", "--frames", "300", "--data-dir", data}, &out), 5) << out;
  EXPECT_NE(out.find("The saved game " + file + " is held by another program"), std::string::npos) << out;
  EXPECT_EQ(out.find("Ran 300 frames"), std::string::npos) << "no frame ran\n" << out;
  EXPECT_EQ(Read(data + "/analytics_events.jsonl").find("g_game_start"), std::string::npos) << "nothing played";
  ASSERT_TRUE(holder.Release()) << holder.output();
  EXPECT_EQ(Rows(file), before) << "the saved game is as it was";
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos) << e.path();
}

// A saved game that cannot be read for another reason (a folder where its journal goes) is never
// played over either: the run names it and ends with 4.
TEST_F(StoreLock, AnUnreadableSavedGameStopsTheRunWithFour) {
  const auto before = Rows(file);
  fs::remove(file + "-wal");  // what the reading above left
  fs::remove(file + "-shm");
  fs::create_directory(file + "-wal");
  std::string out;
  EXPECT_EQ(Run({"--headless", "--frames", "300", "--data-dir", data}, &out), 4) << out;
  EXPECT_NE(out.find("The saved game " + file + " cannot be read"), std::string::npos) << out;
  EXPECT_EQ(out.find("Ran 300 frames"), std::string::npos) << out;
  EXPECT_EQ(Read(data + "/analytics_events.jsonl").find("g_game_start"), std::string::npos);
  fs::remove(file + "-wal");
  EXPECT_EQ(Rows(file), before);
}

// Held through the whole run: one save point waits the busy time-out, the rest a moment; the run
// says so once, keeps the saved game as it was and ends with exit code 4.
TEST_F(StoreLock, AWriteBlockingLockHeldThroughTheRunNeitherStallsItNorPassesForSaved) {
  const auto before = Rows(file);
  // The same run on a copy without the lock: the time it takes on this machine, now.
  const std::string reference = dir.path() + "/reference";
  fs::copy(data, reference, fs::copy_options::recursive);
  std::string out;
  auto timed = [&](const std::string& folder, int* code) {
    const auto start = std::chrono::steady_clock::now();
    *code = Run({"--headless", "--frames", "300", "--data-dir", folder}, &out);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  int code = -1;
  const double free_seconds = timed(reference, &code);
  ASSERT_EQ(code, 0) << out;
  LockHolder holder(file, "write");
  ASSERT_TRUE(holder.held()) << holder.output();
  const double seconds = timed(data, &code);
  EXPECT_EQ(code, 4) << out;
  // One busy time-out (3 s) and a margin over the free run; a run that waited at every save point
  // would take far longer.
  EXPECT_LT(seconds, free_seconds + 4.5) << out;
  EXPECT_NE(out.find("Ran 300 frames"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "is held by another program"), 1) << out;
  EXPECT_NE(out.find("Nothing could be saved to " + file), std::string::npos) << out;
  ASSERT_TRUE(holder.Release()) << holder.output();
  EXPECT_EQ(Rows(file), before);
}

// Let go during the run: everything the run kept in memory reaches the file, exactly what the same
// run without the lock saves.
TEST_F(StoreLock, AWriteBlockingLockLetGoDuringTheRunLosesNothing) {
  const std::string reference = dir.path() + "/reference";
  fs::copy(data, reference, fs::copy_options::recursive);
  const std::vector<std::string> run = {VELORIM_EXECUTABLE, "--headless", "--frames", "3000", "--data-dir"};
  std::string out;
  {
    std::vector<std::string> argv = run;
    argv.push_back(reference);
    ASSERT_EQ(velorim::test::RunToEnd(argv, &out), 0) << out;
  }
  LockHolder holder(file, "write");
  ASSERT_TRUE(holder.held()) << holder.output();
  std::vector<std::string> argv = run;
  argv.push_back(data);
  Child game(argv, false);
  ASSERT_TRUE(game.ReadUntil("is held by another program")) << game.output();
  ASSERT_TRUE(holder.Release()) << holder.output();
  EXPECT_EQ(game.Finish(), 0) << game.output();
  EXPECT_NE(game.output().find("is free again"), std::string::npos) << game.output();
  EXPECT_EQ(Rows(file), Rows(reference + "/prefs.db")) << game.output();
}

#ifdef VELORIM_XVFB_RUN
// In the window the run shows the same message over an empty screen and quits.
TEST_F(StoreLock, TheWindowShowsTheMessageAndQuits) {
  LockHolder holder(file, "read");
  ASSERT_TRUE(holder.held()) << holder.output();
  const std::string shot = dir.path() + "/message.png";
  std::string out;
  // The display's libraries (SDL, D-Bus) keep allocations until the process ends, which the
  // sanitizer lane's leak check would report: the window runs without it, as the window tests do.
  EXPECT_EQ(velorim::test::RunToEnd(
                {"/usr/bin/env", "ASAN_OPTIONS=detect_leaks=0", VELORIM_XVFB_RUN, "-a", VELORIM_EXECUTABLE, "--frames",
                 "20", "--virtual-clock", "--offline", "--screenshot", shot, "--data-dir", data},
                &out),
            5)
      << out;
  EXPECT_NE(out.find("is held by another program"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(shot)) << out;
  EXPECT_EQ(Read(data + "/analytics_events.jsonl").find("g_game_start"), std::string::npos);
  EXPECT_TRUE(holder.Release());
}
#endif
#endif
