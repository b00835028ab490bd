// Several servers on one PostgreSQL database, each with its own store and connections as a
// separate process has: joins at once fill groups of exactly fifty with nobody twice, one
// Idempotency-Key sent to both counts once, the rate limit and the test clock are shared. And
// what the PostgreSQL store refuses to open.
#include <libpq-fe.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "gameserver/ContestCalendar.h"
#include "gameserver/PgStore.h"
#include "gameserver/ServiceFixture.h"

namespace velorim::test {
namespace {

using gameserver::PgStore;

// Two services, each on its own store of the same database, sharing the test clock.
class SharedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PgCluster* cluster = PgCluster::Shared();
    ASSERT_TRUE(cluster);
    url_ = cluster->NewDatabase();
    for (int i = 0; i < 2; ++i) Open(i, Unlimited());
  }
  void Open(int i, ServiceOptions options) {
    service_[i].reset();
    store_[i].reset();
    std::string error;
    store_[i] = GameStore::Open(url_, &error);
    ASSERT_TRUE(store_[i]) << error;
    clock_[i] = ServerClock::Test(kMonday10);
    clock_[i].ShareThrough(*store_[i]);
    service_[i] = std::make_unique<GameService>(*store_[i], clock_[i], std::move(options));
  }
  static ServiceOptions Unlimited() {
    ServiceOptions o;
    o.playerRate = 0;
    o.addressRate = 0;
    return o;
  }
  HttpReply Send(int i, const Player& p, const Json& body, const std::string& key = "") {
    HttpRequest r;
    r.path = "/bus/res";
    r.body = body.dump();
    r.authorization = "Bearer " + p.token;
    r.idempotencyKey = key;
    return service_[i]->Handle(r);
  }
  Player SignUp(int i, const std::string& device) {
    HttpRequest r;
    r.path = "/bus/res";
    r.body = Json{{"cmd", "gn"}, {"id", device}}.dump();
    const Json j = Json::parse(service_[i]->Handle(r).body, nullptr, false);
    return Player{j["d"].value("nId", ""), j["d"].value("tk", "")};
  }

  std::string url_;
  std::unique_ptr<GameStore> store_[2];
  ServerClock clock_[2];
  std::unique_ptr<GameService> service_[2];
};

TEST_F(SharedStoreTest, PlayersJoiningAtOnceOnTwoServersFillGroupsOfExactlyFifty) {
  constexpr int kPlayers = 400, kThreads = 16;
  std::vector<Player> players;
  for (int i = 0; i < kPlayers; ++i) players.push_back(SignUp(i % 2, "device-" + std::to_string(i)));
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = t; i < kPlayers; i += kThreads) {
        const Json body = {{"cmd", "jwc"}, {"id", players[i].id}, {"n", "P"}, {"a", 1}, {"cc", "VN"}, {"lg", 2},
                           {"ti", 0}};
        if (Send(i % 2, players[i], body).status != 200) ++failed;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(failed, 0);
  const int64_t week = gameserver::ContestCalendar::WeekKey(kMonday10);
  std::set<std::string> seen;
  for (int gr = 1; gr <= kPlayers / GameStore::kGroupSeats + 1; ++gr) {
    const auto group = store_[0]->Group("w", week, gr);
    EXPECT_EQ(group.size(), gr <= kPlayers / GameStore::kGroupSeats ? 50u : 0u) << "group " << gr;
    for (const auto& e : group) EXPECT_TRUE(seen.insert(e.id).second) << e.id << " is seated twice";
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kPlayers));
}

TEST_F(SharedStoreTest, OneKeySentToBothServersAtOnceCountsOnce) {
  const Player p = SignUp(0, "device-1");
  std::vector<std::thread> threads;
  std::atomic<int> ok{0};
  for (int round = 0; round < 5; ++round) {
    const std::string key = "push-" + std::to_string(round);
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([&, t, key] {
        const Json body = {{"cmd", "stm"}, {"id", p.id}, {"n", "Ann"}, {"a", 0}, {"cc", "VN"}, {"sc", 10}};
        const HttpReply r = Send(t % 2, p, body, key);
        if (r.status == 200 && Json::parse(r.body, nullptr, false).value("stt", -1) == 0) ++ok;
      });
    for (auto& t : threads) t.join();
    threads.clear();
  }
  EXPECT_EQ(ok, 40) << "every copy of a push gets the first reply";
  const auto top = store_[1]->MonthTop(gameserver::ContestCalendar::MonthKey(kMonday10), 10);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].sc, 50) << "five keys, ten points each, however many copies were sent";
}

TEST_F(SharedStoreTest, TheRateLimitHoldsAcrossBothServers) {
  ServiceOptions limited = Unlimited();
  limited.playerRate = 1;
  limited.playerBurst = 4;
  for (int i = 0; i < 2; ++i) Open(i, limited);
  const Player p = SignUp(0, "device-1");
  const Json read = {{"cmd", "lg"}, {"id", p.id}};
  std::vector<int> statuses;
  for (int i = 0; i < 8; ++i) statuses.push_back(Send(i % 2, p, read).status);
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 200, 429, 429, 429, 429})) << "one bucket of four";
  const HttpReply refused = Send(1, p, read);
  EXPECT_EQ(refused.Header("Retry-After"), "1");
  clock_[0].Advance(2000);  // the shared clock: both servers see two more requests' worth
  EXPECT_EQ(Send(1, p, read).status, 200);
  EXPECT_EQ(Send(0, p, read).status, 200);
  EXPECT_EQ(Send(1, p, read).status, 429);
}

TEST_F(SharedStoreTest, TheTestClockIsSharedAndAJoinerAdoptsItsTime) {
  clock_[1].Advance(5 * kDayMs);
  EXPECT_EQ(clock_[0].NowMs(), kMonday10 + 5 * kDayMs);
  clock_[0].Set(kMonday10 + kHourMs);
  EXPECT_EQ(clock_[1].NowMs(), kMonday10 + kHourMs);
  ServerClock late = ServerClock::Test(0);
  late.ShareThrough(*store_[0]);
  EXPECT_EQ(late.NowMs(), kMonday10 + kHourMs) << "a process that starts later takes the running time";
}

// A statement that fails inside a round trip of several (here refused by a constraint the test
// adds) rolls its whole transaction back and leaves the connection fit for the next request.
TEST_F(SharedStoreTest, AFailureWithinATransactionCountsNothingAndTheKeyCanBeSentAgain) {
  const Player p = SignUp(0, "device-1");
  const Json push = {{"cmd", "stm"}, {"id", p.id}, {"n", "Ann"}, {"a", 0}, {"cc", "VN"}, {"sc", 10}};
  const Json join = {{"cmd", "jdc"}, {"id", p.id}, {"n", "Ann"}, {"a", 0}, {"cc", "VN"},
                     {"lg", 1},      {"info", ""}, {"s", 50},    {"ti", 0}};
  PGconn* c = PQconnectdb(url_.c_str());
  auto exec = [&](const char* sql) {
    PGresult* r = PQexec(c, sql);
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
    PQclear(r);
  };
  exec("ALTER TABLE idempotent_replies ADD CONSTRAINT short_replies CHECK (length(reply) < 5)");
  exec("ALTER TABLE contest_entries ADD CONSTRAINT no_seats CHECK (gr < 0)");
  EXPECT_EQ(Send(0, p, push, "key-1").status, 500) << "the reply cannot be kept, so the push is not counted";
  EXPECT_EQ(Send(0, p, join).status, 500) << "the seat cannot be taken";
  EXPECT_TRUE(store_[0]->MonthTop(gameserver::ContestCalendar::MonthKey(kMonday10), 10).empty());
  exec("ALTER TABLE idempotent_replies DROP CONSTRAINT short_replies");
  exec("ALTER TABLE contest_entries DROP CONSTRAINT no_seats");
  PQfinish(c);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Send(i, p, push, "key-1").status, 200);
  EXPECT_EQ(Json::parse(Send(1, p, join).body)["d"]["arr"].size(), 1u) << "the period's lock was let go";
  const auto top = store_[0]->MonthTop(gameserver::ContestCalendar::MonthKey(kMonday10), 10);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].sc, 10) << "the key counts once, when it first succeeds";
}

TEST(PgStoreTest, AUrlWithThePasswordInItIsRefusedAndNotEchoed) {
  for (const char* url : {"postgresql://velorim:s3cret@127.0.0.1:5432/db", "postgresql://127.0.0.1/db?password=s3cret",
                          "postgres://u:s3cret@h/db?sslmode=disable"}) {
    std::string error;
    EXPECT_FALSE(GameStore::Open(url, &error)) << url;
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
    EXPECT_NE(error.find("PGPASSWORD"), std::string::npos) << error;
  }
  for (const char* url : {"postgresql://velorim@127.0.0.1:5432/db", "postgresql://h/db?user=a:b", "postgresql://h/d"})
    EXPECT_FALSE(PgStore::UrlHasPassword(url)) << url;
}

TEST(PgStoreTest, ADatabaseOfANewerSchemaIsRefusedAndKept) {
  PgCluster* cluster = PgCluster::Shared();
  ASSERT_TRUE(cluster);
  const std::string url = cluster->NewDatabase();
  std::string error;
  ASSERT_TRUE(GameStore::Open(url, &error)) << error;
  ASSERT_TRUE(GameStore::Open(url, &error)) << "opening again migrates nothing: " << error;
  PGconn* c = PQconnectdb(url.c_str());
  PQclear(PQexec(c, "UPDATE schema_version SET version = 99"));
  EXPECT_FALSE(GameStore::Open(url, &error));
  EXPECT_NE(error.find("newer version (99)"), std::string::npos) << error;
  PGresult* r = PQexec(c, "SELECT version FROM schema_version");
  ASSERT_EQ(PQntuples(r), 1);
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "99");
  PQclear(r);
  PQfinish(c);
}

TEST(PgStoreTest, ADatabaseOfTheFirstSchemaIsMovedOnAndKeepsItsRows) {
  PgCluster* cluster = PgCluster::Shared();
  ASSERT_TRUE(cluster);
  const std::string url = cluster->NewDatabase();
  std::string error;
  ASSERT_TRUE(GameStore::Open(url, &error)) << error;
  PGconn* c = PQconnectdb(url.c_str());
  // Back to the first schema: its index on the buckets' time, version 1.
  PQclear(PQexec(c,
                 "CREATE INDEX rate_age ON rate_buckets(at_ms); ALTER TABLE rate_buckets RESET (fillfactor); "
                 "UPDATE schema_version SET version = 1"));
  {
    auto store = GameStore::Open(url, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(store->TakeToken("player\nann", 1, 1, kMonday10));
    EXPECT_TRUE(store->TakeToken("player\nann", 1, 1, kMonday10));
  }
  auto store = GameStore::Open(url, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_TRUE(store->TakeToken("player\nann", 1, 1, kMonday10)) << "the bucket outlived the reopening";
  PGresult* r =
      PQexec(c,
             "SELECT (SELECT MAX(version) FROM schema_version), (SELECT COUNT(*) FROM pg_indexes WHERE "
             "indexname = 'rate_age'), (SELECT reloptions::text FROM pg_class WHERE relname = 'rate_buckets')");
  ASSERT_EQ(PQntuples(r), 1);
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "2");
  EXPECT_STREQ(PQgetvalue(r, 0, 1), "0");
  EXPECT_STREQ(PQgetvalue(r, 0, 2), "{fillfactor=50}");
  PQclear(r);
  PQfinish(c);
}

TEST(PgStoreTest, AnUnreachableDatabaseIsAClearError) {
  std::string error;
  EXPECT_FALSE(GameStore::Open("postgresql://velorim@127.0.0.1:1/none?connect_timeout=2", &error));
  EXPECT_EQ(error.rfind("cannot connect to the database", 0), 0u) << error;
}

}  // namespace
}  // namespace velorim::test
