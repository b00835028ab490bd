// The executable as a user starts it: each way a start can go wrong ends with a clear line and its
// own exit code, and a second copy on one data folder leaves the first copy's save alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/PlayerPrefs.h"
#include "support/Harness.h"
#include "support/KillChild.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using velorim::test::TempFolder;

}  // namespace

#ifdef VELORIM_EXECUTABLE
TEST(Executable, ExitCodes) {
  TempFolder dir;
  const std::string data = dir.path() + "/data";
  const std::string blocker = dir.path() + "/file";
  std::ofstream(blocker) << "x";
  fs::create_directory(dir.path() + "/empty");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "3", "--data-dir", data}, 0, "Ran 3 frames"},
      {{"--headless", "--frames", "0", "--data-dir", data}, 2, "--frames"},
      {{"--headless", "--frames", "-5", "--data-dir", data}, 2, "--frames"},
      {{"--headless", "--no-such-option"}, 2, "no-such-option"},
      {{"--headless", "--time-server", "http://time.example.com/", "--data-dir", data}, 2, "not an https address"},
      {{"--headless", "--date", "yesterday", "--data-dir", data}, 2, "--date"},
      {{"--headless", "--assets", dir.path() + "/missing", "--data-dir", data}, 3, "No asset folder"},
      {{"--headless", "--assets", dir.path() + "/empty", "--data-dir", data}, 3, "No asset folder"},
      {{"--headless", "--frames", "3", "--data-dir", blocker + "/sub"}, 4, "cannot be written"},
      {{"--headless", "--size", "540by1170", "--data-dir", data}, 2, "--size"},
      {{"--headless", "--size", "10x10", "--data-dir", data}, 2, "--size"},
      {{"--headless", "--script", dir.path() + "/missing.txt", "--data-dir", data}, 2, "--script: cannot read"},
      {{"--headless", "--server", "http://127.0.0.1:1/", "--data-dir", data}, 2, "--server: "},
      {{"--headless", "--server-ca", dir.path() + "/missing.pem", "--data-dir", data}, 2, "--server-ca: cannot read"},
      {{"--headless", "--server-ca", blocker, "--data-dir", data}, 2, "--server-ca: cannot read"},
      {{"--headless", "--country-token", dir.path() + "/missing", "--data-dir", data}, 2, "--country-token: cannot"},
      {{"--headless", "--country-token", blocker, "--data-dir", data}, 2, "--country-token: cannot"},
      {{"--headless", "--region", "VNM", "--data-dir", data}, 2, "--region"},
      {{"--headless", "--device-id", "a b", "--data-dir", data}, 2, "--device-id"},
      {{"--headless", "--frames", "3", "--region", "", "--device-id", "dev-1", "--data-dir", data}, 0, "Ran 3 frames"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{VELORIM_EXECUTABLE};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string out;
    EXPECT_EQ(velorim::test::RunToEnd(argv, &out), c.code) << c.args[1] << " ...\n" << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << out;
  }
}

// One game per data folder: while this process holds the folder (as a running game does), a
// second start is refused before it reads or writes anything; the first game's save is intact.
TEST(Executable, SecondCopyOnOneDataFolderIsRefused) {
  TempFolder dir;
  velorim::test::Harness h;
  engine::PlayerPrefs::SetDataFolder(dir.path());
  std::string reason;
  ASSERT_EQ(engine::PlayerPrefs::LockDataFolder(reason), engine::PlayerPrefs::FolderLock::Taken) << reason;
  engine::PlayerPrefs::SetInt("gold", 12345);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  std::string out;
  EXPECT_EQ(
      velorim::test::RunToEnd({VELORIM_EXECUTABLE, "--headless", "--frames", "30", "--data-dir", dir.path()}, &out), 5)
      << out;
  EXPECT_NE(out.find("Another copy"), std::string::npos) << out;
  engine::PlayerPrefs::SetInt("gold", 12346);
  EXPECT_TRUE(engine::PlayerPrefs::Save());  // the first copy goes on saving
  {
    velorim::test::Harness other;  // a fresh read of the file
    engine::PlayerPrefs::SetDataFolder(dir.path());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gold"), 12346);
  }
}
#endif
