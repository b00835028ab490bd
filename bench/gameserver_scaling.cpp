// The game server past one process: the same mix as gameserver_requests (a top-month push under
// an Idempotency-Key, the top-month read, a King Cup join, the global board) over plain HTTP on
// loopback, from 16 and 64 clients on kept-alive connections spread evenly over the processes,
// against one SQLite process and against 1, 2 and 4 processes on one PostgreSQL database (a
// throwaway cluster this benchmark starts and deletes). Reports requests per second and the 50th
// and 99th percentile latency over 5 seconds after a 1-second warm-up. Targets: on PostgreSQL four
// processes serve at least 1.8x what one serves, and the 99th percentile stays under 50 ms at 64
// clients.
//
// Two layouts. Pinned (the first argument 1), one host's worth of server a process: server
// process i runs on cores of its own (kServerCores of them), the database on half of the cores
// left and the clients on the rest, the same for every case, so adding a process adds one host's
// share. Unpinned (0): every process on every core, as the scheduler places them.
// The per-player rate limit stays on (set high enough never to refuse), so each request takes its
// bucket as in production; the address limit is off, since every client here shares one loopback
// address, a single bucket that traffic from many addresses never makes.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameServerMix.h"
#include "gameserver/PgCluster.h"
#include "gameserver/ServerProcess.h"

namespace {

using Json = nlohmann::json;
using velorim::bench::MixBound;
using velorim::bench::MixPlayer;
using velorim::bench::RunMix;
using velorim::test::PgCluster;
using velorim::test::ServerProcess;

constexpr MixBound kBound{0, 5.0, 1.0};
constexpr int kMaxProcesses = 4;
constexpr int kServerCores = 1;

// Which cores each part runs on; every list is every core when unpinned.
struct Layout {
  std::vector<std::vector<int>> servers;  // one list per process
  std::vector<int> database, clients;
};

// Empty when the machine has too few cores for the pinned layout.
std::optional<Layout> MakeLayout(bool pinned) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  std::vector<int> all;
  for (int c = 0; c < cores; ++c) all.push_back(c);
  Layout l;
  if (!pinned) {
    l.servers.assign(kMaxProcesses, all);
    l.database = l.clients = all;
    return l;
  }
  const int serverCores = kMaxProcesses * kServerCores;
  const int rest = cores - serverCores;
  if (rest < 2) return std::nullopt;
  for (int p = 0; p < kMaxProcesses; ++p)
    l.servers.emplace_back(all.begin() + p * kServerCores, all.begin() + (p + 1) * kServerCores);
  const int databaseCores = std::max(1, (rest + 1) / 2);
  l.database.assign(all.begin() + serverCores, all.begin() + serverCores + databaseCores);
  l.clients.assign(all.begin() + serverCores + databaseCores, all.end());
  return l;
}

// Pins the calling thread (and the threads it starts later) to `cpus`.
void PinThisThread(const std::vector<int>& cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int c : cpus) CPU_SET(c, &set);
  sched_setaffinity(0, sizeof set, &set);
}

// Runs the mix from `clients` clients on the layout's client cores, client c on
// servers[c % size]; fills the counters.
void Drive(benchmark::State& state, const std::vector<std::string>& servers, int clients, const Layout& layout) {
  std::vector<MixPlayer> players;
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
  PinThisThread(layout.clients);
  RunMix(state, players, kBound,
         [&](int c) { return std::make_unique<httplib::Client>(servers[static_cast<size_t>(c) % servers.size()]); });
  PinThisThread(MakeLayout(false)->clients);
}

const std::vector<std::string> kServerOptions = {"--player-rate", "100000", "--threads", "72"};

// args: pinned, clients.
void BM_SqliteOneProcess(benchmark::State& state) {
  const auto layout = MakeLayout(state.range(0) != 0);
  if (!layout) {
    state.SkipWithError("too few cores to pin");
    return;
  }
  const auto folder = std::filesystem::temp_directory_path() / ("velorim-bench-scale-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    ServerProcess server(VELORIM_SERVER_BIN, "sqlite:" + (folder / "velorim-server.db").string(), kServerOptions,
                         layout->servers[0]);
    if (server.url().empty()) {
      state.SkipWithError("the server did not start");
    } else {
      Drive(state, {server.url()}, static_cast<int>(state.range(1)), *layout);
    }
  }
  std::filesystem::remove_all(folder);
}

// args: pinned, processes, clients.
void BM_PostgresProcesses(benchmark::State& state) {
  const auto layout = MakeLayout(state.range(0) != 0);
  if (!layout) {
    state.SkipWithError("too few cores to pin");
    return;
  }
  PgCluster* cluster = PgCluster::Shared();
  if (!cluster) {
    state.SkipWithError("the PostgreSQL cluster did not start");
    return;
  }
  if (!cluster->Pin(layout->database)) {
    state.SkipWithError("the database could not be pinned");
    return;
  }
  const std::string url = cluster->NewDatabase();
  std::vector<std::unique_ptr<ServerProcess>> processes;
  std::vector<std::string> servers;
  for (int i = 0; i < state.range(1); ++i) {
    processes.push_back(std::make_unique<ServerProcess>(VELORIM_SERVER_BIN, url, kServerOptions,
                                                        layout->servers[static_cast<size_t>(i)]));
    if (processes.back()->url().empty()) {
      state.SkipWithError("a server did not start");
      return;
    }
    servers.push_back(processes.back()->url());
  }
  Drive(state, servers, static_cast<int>(state.range(2)), *layout);
}

BENCHMARK(BM_SqliteOneProcess)
    ->ArgsProduct({{1, 0}, {16, 64}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresProcesses)
    ->ArgsProduct({{1, 0}, {1, 2, 4}, {16, 64}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
