// Two velorim-server processes on one PostgreSQL database, over plain HTTP on loopback: 400
// players joining the same week at once through both land in groups of exactly fifty with nobody
// twice, one Idempotency-Key sent to both counts once, the rate limit holds across both, and a
// process killed mid-request loses no score it accepted (the reply comes after the commit).
#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <thread>

#include "gameserver/ContestCalendar.h"
#include "gameserver/ServerProcess.h"
#include "gameserver/ServiceFixture.h"

namespace velorim::test {
namespace {

// The servers' test clock: kMonday10.
constexpr const char* kClock = "1798426800000";

Json PostTo(const std::string& server, const Player& p, const Json& body, const std::string& key = "",
            int* status = nullptr) {
  httplib::Client c(server);
  c.set_read_timeout(10, 0);
  c.set_tcp_nodelay(true);
  httplib::Headers h;
  if (!p.token.empty()) h.emplace("Authorization", "Bearer " + p.token);
  if (!key.empty()) h.emplace("Idempotency-Key", key);
  auto res = c.Post("/bus/res", h, body.dump(), "application/json");
  if (status) *status = res ? res->status : -1;
  return res ? Json::parse(res->body, nullptr, false) : Json();
}

Player SignUpAt(const std::string& server, const std::string& device) {
  const Json j = PostTo(server, Player{}, {{"cmd", "gn"}, {"id", device}});
  return j.contains("d") ? Player{j["d"].value("nId", ""), j["d"].value("tk", "")} : Player{};
}

class ProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PgCluster* cluster = PgCluster::Shared();
    ASSERT_TRUE(cluster);
    url_ = cluster->NewDatabase();
  }
  std::string url_;
};

TEST_F(ProcessesTest, TwoProcessesSeatCountAndLimitAsOne) {
  ServerProcess a(VELORIM_SERVER_BIN, url_, {"--player-rate", "2", "--test-clock", kClock}),
      b(VELORIM_SERVER_BIN, url_, {"--player-rate", "2", "--test-clock", kClock});  // a burst of 4
  ASSERT_NE(a.url(), "");
  ASSERT_NE(b.url(), "");
  const std::string servers[2] = {a.url(), b.url()};
  constexpr int kPlayers = 400, kThreads = 16;
  std::vector<Player> players(kPlayers);
  std::vector<std::thread> threads;
  std::atomic<int> failed{0};
  auto inParallel = [&](const std::function<void(int)>& work) {
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        for (int i = t; i < kPlayers; i += kThreads) work(i);
      });
    for (auto& t : threads) t.join();
    threads.clear();
  };
  inParallel([&](int i) { players[i] = SignUpAt(servers[i % 2], "device-" + std::to_string(i)); });
  inParallel([&](int i) {
    const Json body = {{"cmd", "jwc"}, {"id", players[i].id}, {"n", "P"}, {"a", 1}, {"cc", "VN"}, {"lg", 4}, {"ti", 0}};
    if (PostTo(servers[(i / kThreads) % 2], players[i], body).value("stt", -1) != 0) ++failed;
  });
  EXPECT_EQ(failed, 0);
  std::string error;
  auto store = GameStore::Open(url_, &error);
  ASSERT_TRUE(store) << error;
  const int64_t week = gameserver::ContestCalendar::WeekKey(kMonday10);
  std::set<std::string> seen;
  for (int gr = 1; gr <= 9; ++gr) {
    const auto group = store->Group("w", week, gr);
    EXPECT_EQ(group.size(), gr <= 8 ? 50u : 0u) << "group " << gr;
    for (const auto& e : group) EXPECT_TRUE(seen.insert(e.id).second) << e.id << " is seated twice";
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kPlayers));

  // One key, both processes at once: counted once, both answered alike.
  const Player& p = players[0];
  const Json push = {{"cmd", "swc"}, {"id", p.id}, {"sc", 7}, {"ti", 0}};
  Json second;
  std::thread other([&] { second = PostTo(servers[1], p, push, "one-key"); });
  const Json first = PostTo(servers[0], p, push, "one-key");
  other.join();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.value("stt", -1), 0);
  const auto seat = store->FindEntry("w", week, p.id);
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->sc, 7);

  // One bucket of 4 for the player on both processes: the join took one, three more pass.
  const Player& q = players[1];
  std::vector<int> statuses(6);
  for (int i = 0; i < 6; ++i) PostTo(servers[i % 2], q, {{"cmd", "lg"}, {"id", q.id}}, "", &statuses[i]);
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429, 429, 429}));
}

TEST_F(ProcessesTest, AProcessKilledMidRequestLosesNoAcceptedScore) {
  auto a = std::make_unique<ServerProcess>(VELORIM_SERVER_BIN, url_,
                                           std::vector<std::string>{"--player-rate", "0", "--test-clock", kClock});
  ServerProcess b(VELORIM_SERVER_BIN, url_, {"--player-rate", "0", "--test-clock", kClock});
  ASSERT_NE(a->url(), "");
  const Player p = SignUpAt(b.url(), "device-1");
  const Json push = {{"cmd", "stm"}, {"id", p.id}, {"n", "Ann"}, {"a", 0}, {"cc", "VN"}, {"sc", 1}};
  std::atomic<int> accepted{0}, sent{0};
  std::atomic<bool> done{false};
  std::thread client([&] {
    httplib::Client c(a->url());
    c.set_keep_alive(true);
    c.set_tcp_nodelay(true);
    for (int i = 0;; ++i) {
      sent = i + 1;
      auto res = c.Post("/bus/res", {{"Authorization", "Bearer " + p.token}, {"Idempotency-Key", std::to_string(i)}},
                        push.dump(), "application/json");
      if (!res || res->status != 200) break;
      ++accepted;
    }
    done = true;
  });
  while (accepted < 200 && !done) std::this_thread::yield();
  const bool stoppedEarly = done;
  a->Kill();
  client.join();
  ASSERT_FALSE(stoppedEarly) << "the server stopped answering before it was killed";
  std::string error;
  auto store = GameStore::Open(url_, &error);
  ASSERT_TRUE(store) << error;
  const int mk = gameserver::ContestCalendar::MonthKey(kMonday10);
  const int64_t counted = store->MonthTop(mk, 1).at(0).sc;
  EXPECT_GE(counted, accepted.load()) << "every accepted push is in the database";
  EXPECT_LE(counted, sent.load());
  // The client sends the unanswered push again, to the other process: it counts once.
  int status = 0;
  PostTo(b.url(), p, push, std::to_string(sent - 1), &status);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(store->MonthTop(mk, 1).at(0).sc, sent.load());
}

}  // namespace
}  // namespace velorim::test
