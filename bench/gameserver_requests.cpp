// The game server under load: 16 clients on loopback, each on its own kept-alive connection,
// send a bounded run of commands (a top-month push under an Idempotency-Key, the top-month read,
// a King Cup join, the global board) as fast as the replies come. Reports requests per second
// and the 50th and 99th percentile latency (targets: 1,000 per second, 99th percentile 50 ms),
// over HTTPS (arg 1) and plain HTTP (arg 0). The rate limits stay on, set high enough not to bite.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/GameServer.h"
#include "gameserver/GameService.h"
#include "gameserver/GameStore.h"
#include "gameserver/ServerClock.h"

namespace {

using namespace velorim::gameserver;
using Json = nlohmann::json;

constexpr int kClients = 16;
constexpr int kRequestsPerClient = 500;

// A certificate store trusting `pem` alone; the client that takes it frees it.
X509_STORE* TrustOnly(const std::string& pem) {
  X509_STORE* store = X509_STORE_new();
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  if (cert) X509_STORE_add_cert(store, cert);
  X509_free(cert);
  BIO_free(bio);
  return store;
}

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

void BM_GameServer16Clients(benchmark::State& state) {
  const bool tls = state.range(0) != 0;
  const auto folder = std::filesystem::temp_directory_path() / ("velorim-bench-gs-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string error;
  auto store = GameStore::Open((folder / "velorim-server.db").string(), &error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  ServerClock clock;
  ServiceOptions so;
  so.playerRate = 100000;
  so.playerBurst = 200000;
  so.addressRate = 1000000;
  so.addressBurst = 2000000;
  GameService service(*store, clock, so);
  GameServerOptions o;
  o.tls = tls;
  o.threads = kClients + 4;
  GameServer server(service, clock, o);
  if (!server.Start(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<Player> players;
  for (int c = 0; c < kClients; ++c) {
    HttpRequest gn;
    gn.path = "/bus/res";
    gn.body = Json{{"cmd", "gn"}, {"id", "bench-" + std::to_string(c)}}.dump();
    const Json d = Json::parse(service.Handle(gn).body)["d"];
    players.push_back({d["nId"], d["tk"]});
  }
  std::vector<double> latencies;
  std::atomic<int> failures{0};
  double seconds = 0;
  for (auto _ : state) {
    std::vector<std::vector<double>> perClient(kClients);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        auto client = std::make_unique<httplib::Client>(server.Url());
        if (tls) client->set_ca_cert_store(TrustOnly(server.caCertificatePem()));
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        const Player& p = players[static_cast<size_t>(c)];
        for (int i = 0; i < kRequestsPerClient; ++i) {
          httplib::Headers headers = {{"Authorization", "Bearer " + p.token}};
          if (i % 4 == 0) headers.emplace("Idempotency-Key", "k" + std::to_string(i));
          const char* path = i % 4 == 3 ? "/zembo/api/res" : "/bus/res";
          const auto t0 = std::chrono::steady_clock::now();
          auto res = client->Post(path, headers, Body(i, p), "application/json");
          const auto t1 = std::chrono::steady_clock::now();
          if (!res || res->status != 200) ++failures;
          perClient[static_cast<size_t>(c)].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
      });
    }
    for (auto& t : clients) t.join();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& l : perClient) latencies.insert(latencies.end(), l.begin(), l.end());
  }
  server.Stop();
  store.reset();
  std::filesystem::remove_all(folder);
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

BENCHMARK(BM_GameServer16Clients)->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
