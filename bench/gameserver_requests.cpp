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

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameServerMix.h"
#include "gameserver/GameServer.h"
#include "gameserver/GameService.h"
#include "gameserver/GameStore.h"
#include "gameserver/ServerClock.h"

namespace {

using namespace velorim::gameserver;
using Json = nlohmann::json;
using velorim::bench::MixPlayer;
using velorim::bench::RunMix;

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
  std::vector<MixPlayer> players;
  for (int c = 0; c < kClients; ++c) {
    HttpRequest gn;
    gn.path = "/bus/res";
    gn.body = Json{{"cmd", "gn"}, {"id", "bench-" + std::to_string(c)}}.dump();
    const Json d = Json::parse(service.Handle(gn).body)["d"];
    players.push_back({d["nId"], d["tk"]});
  }
  RunMix(state, players, {kRequestsPerClient}, [&](int) {
    auto client = std::make_unique<httplib::Client>(server.Url());
    if (tls) client->set_ca_cert_store(TrustOnly(server.caCertificatePem()));
    return client;
  });
  server.Stop();
  store.reset();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_GameServer16Clients)->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
