// The executable with the attribution stand-ins: a local endpoint, conversion data from a file and
// a launch link, seen in what the run prints and the records it leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/KillChild.h"
#include "support/TempFolder.h"

namespace {
std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

#ifdef VELORIM_EXECUTABLE
TEST(Executable, ALocalAttributionServerAndALaunchLink) {
  velorim::test::TempFolder dir;
  const std::string data = dir.path() + "/data";
  const std::string replies = dir.path() + "/replies.json";
  const std::string conversion = dir.path() + "/conversion.json";
  std::ofstream(replies) << R"({"*": {"campaign_name": "local_IAP_camp", "error": ""}})";
  std::ofstream(conversion) << R"({"campaign":"conv_camp","af_status":"Non-organic"})";
  std::string out;
  const int code =
      velorim::test::RunToEnd({VELORIM_EXECUTABLE, "--headless", "--frames", "600", "--data-dir", data,
                               "--attribution-server", "local", "--attribution-replies", replies, "--conversion-data",
                               conversion, "--deeplink", "velorim://open?x=1", "--not-android"},
                              &out);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("Attribution server: https://127.0.0.1:"), std::string::npos) << out;
  // The SDK started (the campaign steps wait for the start-up routine, which needs the game manager).
  EXPECT_NE(Read(data + "/attribution_events.jsonl").find(R"("type":"start")"), std::string::npos);
  EXPECT_NE(Read(data + "/analytics_events.jsonl").find("velorim://open?x=1"), std::string::npos);
  // The quit scheduled the reminders.
  EXPECT_NE(Read(data + "/notifications.jsonl").find(R"("type":"scheduled")"), std::string::npos);

  EXPECT_EQ(velorim::test::RunToEnd({VELORIM_EXECUTABLE, "--headless", "--data-dir", data, "--conversion-data",
                                     dir.path() + "/missing.json"},
                                    &out),
            2);
  EXPECT_EQ(velorim::test::RunToEnd({VELORIM_EXECUTABLE, "--headless", "--data-dir", data, "--attribution-server",
                                     "http://plain.example.com"},
                                    &out),
            2);
}
#endif
