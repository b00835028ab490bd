// The executable against our own game server: velorim-server started on loopback with a fresh
// certificate, a headless run reaching it with --server and --server-ca. The run signs up, keeps
// the player id and its token in the saved game, and leaves the player's profile on the server,
// where the player (and only the player's token) reads it back.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "support/ChildProcess.h"
#include "support/KillChild.h"
#include "support/TempFolder.h"

#if defined(VELORIM_EXECUTABLE) && defined(VELORIM_SERVER_EXECUTABLE)
namespace {

using Json = nlohmann::json;

/// The text value of `key` in the saved game's store file ("" when it has none).
std::string StoredText(const std::string& file, const std::string& key) {
  std::string value;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

TEST(ServerRun, AHeadlessRunLeavesItsProfileOnOurServer) {
  velorim::test::TempFolder dir;
  const std::string ca = dir.path() + "/ca.pem";
  velorim::test::Child server(
      {VELORIM_SERVER_EXECUTABLE, "--port", "0", "--ca-out", ca, "--data-dir", dir.path() + "/server", "--stdin-watch"},
      true);
  ASSERT_TRUE(server.ReadUntil("\n")) << server.output();
  std::smatch m;
  const std::string line = server.output();
  ASSERT_TRUE(std::regex_search(line, m, std::regex(R"(listening (https://127\.0\.0\.1:(\d+)))"))) << line;
  const std::string url = m[1];
  const int port = std::stoi(m[2]);

  const std::string data = dir.path() + "/data";
  std::string out;
  ASSERT_EQ(velorim::test::RunToEnd({VELORIM_EXECUTABLE, "--headless", "--frames", "1200", "--data-dir", data,
                                     "--server", url, "--server-ca", ca, "--region", "FR"},
                                    &out),
            0)
      << out;
  const std::string id = StoredText(data + "/prefs.db", "PMC_Player_Id");
  const std::string token = StoredText(data + "/prefs.db", "PMC_Player_Token");
  ASSERT_FALSE(id.empty()) << out;
  ASSERT_FALSE(token.empty()) << out;
  EXPECT_EQ(out.find(token), std::string::npos) << "the token is never printed";

  httplib::SSLClient client("127.0.0.1", port);
  client.set_ca_cert_path(ca.c_str());
  client.enable_server_certificate_verification(true);
  const std::string body = Json{{"command", "readPrf"}, {"pjId", 8}, {"id", id}}.dump();
  auto read = client.Post("/zembo/api/res", {{"Authorization", "Bearer " + token}}, body, "application/json");
  ASSERT_TRUE(read) << httplib::to_string(read.error());
  ASSERT_EQ(read->status, 200) << read->body;
  const Json reply = Json::parse(read->body, nullptr, false);
  ASSERT_TRUE(reply.contains("data")) << read->body;
  EXPECT_EQ(reply["data"]["id"], id) << read->body;
  EXPECT_EQ(reply["data"]["name"], "User" + id) << read->body;
  EXPECT_EQ(reply["data"]["cc"], "FR") << read->body;

  auto stranger = client.Post("/zembo/api/res", {{"Authorization", "Bearer not-the-token"}}, body, "application/json");
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->status, 401);

  server.CloseInput();
  EXPECT_EQ(server.Finish(), 0) << server.output();
}

}  // namespace
#endif
