// The game server past one process: the same mix as gameserver_requests (a top-month push under
// an Idempotency-Key, the top-month read, a King Cup join, the global board) over plain HTTP on
// loopback, from 16 and 64 clients on kept-alive connections spread evenly over the processes,
// against one SQLite process and against 1, 2 and 4 processes on one PostgreSQL database (a
// throwaway cluster this benchmark starts and deletes). Reports requests per second and the 50th
// and 99th percentile latency. Targets: on PostgreSQL four processes serve at least 1.8x what one
// serves, and the 99th percentile stays under 50 ms at 64 clients. Bounded runs.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/PgCluster.h"
#include "gameserver/ServerProcess.h"

namespace {

using Json = nlohmann::json;
using velorim::test::PgCluster;
using velorim::test::ServerProcess;

constexpr int kRequestsTotal = 12800;

struct Player {
  std::string id, token;
};

std::string Body(int i, const Player& p) {
  switch (i % 4) {
    case 0:
      return Json{{"cmd", "stm"}, {"id", p.id}, {"n", "Bench"}, {"a", 0}, {"cc", "VN"}, {"sc", 1}}.dump();
    case 1:
      return Json{{"cmd", "rtm"}, {"id", p.id}}.dump();
    case 2:
      return Json{{"cmd", "jdc"}, {"id", p.id}, {"n", "Bench"}, {"a", 0}, {"cc", "VN"},
                  {"lg", 1},      {"info", ""}, {"s", 50},      {"ti", 0}}
          .dump();
    default:
      return Json{{"command", "readLdb"}, {"pjId", 8}, {"id", p.id}, {"cc", ""}, {"skip", 0}, {"limit", 100}}.dump();
  }
}

// Runs the mix from `clients` clients, client c on servers[c % size]; fills the counters.
void Drive(benchmark::State& state, const std::vector<std::string>& servers, int clients) {
  std::vector<Player> players;
  for (int c = 0; c < clients; ++c) {
    httplib::Client client(servers[static_cast<size_t>(c) % servers.size()]);
    auto res =
        client.Post("/bus/res", Json{{"cmd", "gn"}, {"id", "bench-" + std::to_string(c)}}.dump(), "application/json");
    if (!res || res->status != 200) {
      state.SkipWithError("sign-up failed");
      return;
    }
    const Json d = Json::parse(res->body)["d"];
    players.push_back({d["nId"], d["tk"]});
  }
  const int perClient = kRequestsTotal / clients;
  std::vector<double> latencies;
  std::atomic<int> failures{0};
  double seconds = 0;
  for (auto _ : state) {
    std::vector<std::vector<double>> each(static_cast<size_t>(clients));
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
      threads.emplace_back([&, c] {
        httplib::Client client(servers[static_cast<size_t>(c) % servers.size()]);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        const Player& p = players[static_cast<size_t>(c)];
        for (int i = 0; i < perClient; ++i) {
          httplib::Headers headers = {{"Authorization", "Bearer " + p.token}};
          if (i % 4 == 0) headers.emplace("Idempotency-Key", "k" + std::to_string(i));
          const char* path = i % 4 == 3 ? "/zembo/api/res" : "/bus/res";
          const auto t0 = std::chrono::steady_clock::now();
          auto res = client.Post(path, headers, Body(i, p), "application/json");
          const auto t1 = std::chrono::steady_clock::now();
          if (!res || res->status != 200) ++failures;
          each[static_cast<size_t>(c)].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
      });
    for (auto& t : threads) t.join();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& l : each) latencies.insert(latencies.end(), l.begin(), l.end());
  }
  std::sort(latencies.begin(), latencies.end());
  auto percentile = [&](double q) {
    return latencies.empty() ? 0.0
                             : latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))];
  };
  state.counters["req_per_s"] = seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0;
  state.counters["p50_ms"] = percentile(0.50);
  state.counters["p99_ms"] = percentile(0.99);
  state.counters["failures"] = failures.load();
}

const std::vector<std::string> kServerOptions = {"--player-rate", "0", "--threads", "72"};

// args: clients.
void BM_SqliteOneProcess(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("velorim-bench-scale-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    ServerProcess server(VELORIM_SERVER_BIN, "sqlite:" + (folder / "velorim-server.db").string(), kServerOptions);
    if (server.url().empty()) {
      state.SkipWithError("the server did not start");
    } else {
      Drive(state, {server.url()}, static_cast<int>(state.range(0)));
    }
  }
  std::filesystem::remove_all(folder);
}

// args: processes, clients.
void BM_PostgresProcesses(benchmark::State& state) {
  PgCluster* cluster = PgCluster::Shared();
  if (!cluster) {
    state.SkipWithError("the PostgreSQL cluster did not start");
    return;
  }
  const std::string url = cluster->NewDatabase();
  std::vector<std::unique_ptr<ServerProcess>> processes;
  std::vector<std::string> servers;
  for (int i = 0; i < state.range(0); ++i) {
    processes.push_back(std::make_unique<ServerProcess>(VELORIM_SERVER_BIN, url, kServerOptions));
    if (processes.back()->url().empty()) {
      state.SkipWithError("a server did not start");
      return;
    }
    servers.push_back(processes.back()->url());
  }
  Drive(state, servers, static_cast<int>(state.range(1)));
}

BENCHMARK(BM_SqliteOneProcess)->Arg(16)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresProcesses)
    ->ArgsProduct({{1, 2, 4}, {16, 64}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
