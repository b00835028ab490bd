#pragma once
// ServiceFixture: a game server's service on a fresh store, on a test clock standing at Monday
// 2026-12-28 10:00 UTC+7, without rate limits unless a test sets them. The store is the test's
// parameter: a SQLite file in a temporary folder, or a new database on the binary's throwaway
// PostgreSQL cluster (PgCluster). Helpers sign a player up ("gn") and send commands with the
// player's token. Suites instantiate with VELORIM_ON_BOTH_STORES(Suite).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "gameserver/GameService.h"
#include "gameserver/GameStore.h"
#include "gameserver/PgCluster.h"
#include "gameserver/ServerClock.h"
#include "support/TempFolder.h"

namespace velorim::test {

using gameserver::GameService;
using gameserver::GameStore;
using gameserver::HttpReply;
using gameserver::HttpRequest;
using gameserver::ServerClock;
using gameserver::ServiceOptions;
using Json = nlohmann::json;

// 2026-12-28 03:00 UTC: a Monday, 10:00 at UTC+7.
constexpr int64_t kMonday10 = 1798426800000LL;
constexpr int64_t kHourMs = 3600LL * 1000;
constexpr int64_t kDayMs = 24 * kHourMs;

struct Player {
  std::string id, token;
};

enum class StoreKind { Sqlite, Postgres };

inline std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

#define VELORIM_ON_BOTH_STORES(Suite) \
  INSTANTIATE_TEST_SUITE_P(Stores, Suite, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName)

class ServiceFixture : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    if (GetParam() == StoreKind::Sqlite) {
      where_ = folder_.path() + "/velorim-server.db";
    } else {
      PgCluster* cluster = PgCluster::Shared();
      ASSERT_TRUE(cluster);
      where_ = cluster->NewDatabase();
    }
    Open();
  }

  void Open(ServiceOptions options = Unlimited()) {
    service_.reset();
    store_.reset();
    std::string error;
    store_ = GameStore::Open(where_, &error);
    ASSERT_TRUE(store_) << error;
    service_ = std::make_unique<GameService>(*store_, clock_, std::move(options));
  }
  static ServiceOptions Unlimited() {
    ServiceOptions o;
    o.playerRate = 0;
    o.addressRate = 0;
    return o;
  }

  HttpReply Post(const std::string& path, const std::string& body, const std::string& token = "",
                 const std::string& key = "") {
    HttpRequest r;
    r.path = path;
    r.body = body;
    if (!token.empty()) r.authorization = "Bearer " + token;
    r.idempotencyKey = key;
    return service_->Handle(r);
  }
  /// A game-server command from `p`: `fields` are added after `cmd` and `id`.
  Json Game(const Player& p, const std::string& cmd, const Json& fields = Json::object(), const std::string& key = "") {
    Json body = {{"cmd", cmd}, {"id", p.id}};
    body.update(fields);
    const HttpReply reply = Post("/bus/res", body.dump(), p.token, key);
    EXPECT_EQ(reply.status, 200) << cmd << ": " << reply.body;
    return Json::parse(reply.body, nullptr, false);
  }
  Json Board(const Player& p, const std::string& command, const Json& fields = Json::object()) {
    Json body = {{"command", command}, {"pjId", 8}, {"id", p.id}};
    body.update(fields);
    const HttpReply reply = Post("/zembo/api/res", body.dump(), p.token);
    EXPECT_EQ(reply.status, 200) << command << ": " << reply.body;
    return Json::parse(reply.body, nullptr, false);
  }
  Player SignUp(const std::string& device = "device-1") {
    const HttpReply reply = Post("/bus/res", Json{{"cmd", "gn"}, {"id", device}}.dump());
    const Json j = Json::parse(reply.body, nullptr, false);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(j.value("stt", -1), 0);
    return Player{j["d"].value("nId", ""), j["d"].value("tk", "")};
  }
  static Json Weekly(const std::string& n, int lg) {
    return {{"n", n}, {"a", 12005}, {"cc", "VN"}, {"lg", lg}, {"ti", 0}};
  }
  static Json KingCup(const std::string& n, int s = 50) {
    return {{"n", n}, {"a", 3002}, {"cc", "VN"}, {"lg", 1}, {"info", ""}, {"s", s}, {"ti", 0}};
  }
  static Json Top(const std::string& n, int sc) { return {{"n", n}, {"a", 0}, {"cc", "VN"}, {"sc", sc}}; }

  TempFolder folder_;
  std::string where_;  // the store: a SQLite file or a database URL
  ServerClock clock_ = ServerClock::Test(kMonday10);
  std::unique_ptr<GameStore> store_;
  std::unique_ptr<GameService> service_;
};

}  // namespace velorim::test
