// libFuzzer target: the game server's request reader, on both endpoints, and the commands behind
// it. Nothing may crash; a refused body names its reason; a body that reads reads again the same
// from its own JSON text; and, sent as an authorised player, it gets a JSON reply of status 200
// (500 never: the store takes any field values).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "gameserver/GameService.h"
#include "gameserver/GameStore.h"
#include "gameserver/RequestReader.h"
#include "gameserver/ServerClock.h"

namespace {

using namespace velorim::gameserver;

struct Server {
  ServerClock clock = ServerClock::Test(1798426800000LL);
  std::unique_ptr<GameStore> store;
  std::unique_ptr<GameService> service;
  std::string id, token;

  Server() {
    std::string error;
    store = GameStore::Open(":memory:", &error);
    if (!store) std::abort();
    ServiceOptions o;
    o.playerRate = 0;
    o.addressRate = 0;
    service = std::make_unique<GameService>(*store, clock, o);
    HttpRequest gn;
    gn.path = "/bus/res";
    gn.body = R"({"cmd":"gn","id":"fuzz-device"})";
    const auto reply = nlohmann::json::parse(service->Handle(gn).body);
    id = reply["d"]["nId"];
    token = reply["d"]["tk"];
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh in-memory store now and then, so a long run does not grow without bound.
  static auto holder = std::make_unique<Server>();
  static int runs = 0;
  if (++runs % 4096 == 0) holder = std::make_unique<Server>();
  Server& server = *holder;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (Endpoint endpoint : {Endpoint::Game, Endpoint::Leaderboard}) {
    ReadResult read = RequestReader::Read(endpoint, text);
    if (!read.request) {
      if (read.error.empty()) std::abort();
      continue;
    }
    const CommandRequest& req = *read.request;
    if (req.code.empty() || !read.error.empty()) std::abort();
    const ReadResult again = RequestReader::Read(endpoint, req.body.dump());
    if (!again.request || again.request->code != req.code || again.request->id != req.id) std::abort();
    if (req.code == "gn") continue;
    nlohmann::json body = req.body;
    body["id"] = server.id;
    HttpRequest r;
    r.path = endpoint == Endpoint::Game ? "/bus/res" : "/zembo/api/res";
    r.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    r.authorization = "Bearer " + server.token;
    r.idempotencyKey = size % 2 ? "" : std::string(text.substr(0, 8));
    const HttpReply reply = server.service->Handle(r);
    if (reply.status == 500) std::abort();
    if (reply.status == 200 && !nlohmann::json::parse(reply.body, nullptr, false).is_object()) std::abort();
  }
  return 0;
}
