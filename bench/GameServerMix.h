#pragma once
// The game-server benchmarks' request mix and client loop: each client on its own kept-alive
// connection sends, in turn, a top-month push under an Idempotency-Key, the top-month read, a
// King Cup join and the global board, as fast as the replies come, for a number of requests or
// for a time after a warm-up that is not counted. RunMix fills the benchmark's counters: requests
// per second, the 50th and 99th percentile latency in ms, and the failures (the first one is
// described on stderr).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace velorim::bench {

struct MixPlayer {
  std::string id, token;
};

/// Request `i` of the mix, for player `p`.
inline std::string MixBody(int i, const MixPlayer& p) {
  using Json = nlohmann::json;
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

/// How long one pass lasts: `perClient` requests from every client, or, with `seconds` above 0,
/// as many as the clients send in `seconds` after `warmupSeconds` whose requests are not counted
/// (the servers open their database connections and prepare their statements then).
struct MixBound {
  int perClient = 0;
  double seconds = 0;
  double warmupSeconds = 0;
};

/// Runs the mix from every player at once within `bound`, player c on the client `connect(c)`
/// returns; one timed pass per benchmark iteration.
inline void RunMix(benchmark::State& state, const std::vector<MixPlayer>& players, MixBound bound,
                   const std::function<std::unique_ptr<httplib::Client>(int)>& connect) {
  using Clock = std::chrono::steady_clock;
  const int clients = static_cast<int>(players.size());
  const bool timed = bound.seconds > 0;
  std::vector<double> latencies;
  std::atomic<int> failures{0};
  double seconds = 0;
  for (auto _ : state) {
    std::vector<std::vector<double>> each(players.size());
    const auto start = Clock::now();
    const auto counted = start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(timed ? bound.warmupSeconds : 0));
    const auto end =
        counted + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bound.seconds));
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
      threads.emplace_back([&, c] {
        const std::unique_ptr<httplib::Client> client = connect(c);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        const MixPlayer& p = players[static_cast<size_t>(c)];
        for (int i = 0; timed ? Clock::now() < end : i < bound.perClient; ++i) {
          httplib::Headers headers = {{"Authorization", "Bearer " + p.token}};
          if (i % 4 == 0) headers.emplace("Idempotency-Key", "k" + std::to_string(i));
          const char* path = i % 4 == 3 ? "/zembo/api/res" : "/bus/res";
          const auto t0 = Clock::now();
          auto res = client->Post(path, headers, MixBody(i, p), "application/json");
          const auto t1 = Clock::now();
          const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
          if ((!res || res->status != 200) && failures++ == 0) {
            const std::string why =
                res ? "status " + std::to_string(res->status) + " " + res->body : httplib::to_string(res.error());
            std::fprintf(stderr, "first failure: client %d, request %d, after %.1f ms: %s\n", c, i, ms, why.c_str());
          }
          // A timed pass counts the requests answered between the warm-up and the end.
          if (!timed || (t1 >= counted && t1 <= end)) each[static_cast<size_t>(c)].push_back(ms);
        }
      });
    for (auto& t : threads) t.join();
    seconds = timed ? bound.seconds : std::chrono::duration<double>(Clock::now() - start).count();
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

}  // namespace velorim::bench
