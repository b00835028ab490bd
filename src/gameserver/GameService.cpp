/*
 * Answers one HTTP exchange at a time. Handle refuses by path, method, size and type, then admits
 * the caller by address, token and player, and passes the parsed command to Dispatch. Dispatch
 * runs it through Run's handler table and turns the result into text; an empty result stands for a
 * store failure and becomes a 500. The country lookup takes its own short path but draws on the
 * same address allowance. The store, the clock and the two limiters are shared by all requests.
 */
#include "gameserver/GameService.h"

#include <algorithm>
#include <cctype>

#include "gameserver/PlayerToken.h"

namespace velorim::gameserver {

namespace {

constexpr const char* kGamePath = "/bus/res";
constexpr const char* kBoardPath = "/zembo/api/res";

// Compares the media type without parameters, spaces or case: "Application/JSON; charset=utf-8"
// passes. The characters go through unsigned char because the cctype functions are undefined for
// negative values.
bool IsJsonType(const std::string& contentType) {
  std::string media = contentType.substr(0, contentType.find(';'));
  media.erase(std::remove_if(media.begin(), media.end(), [](unsigned char c) { return std::isspace(c); }), media.end());
  std::transform(media.begin(), media.end(), media.begin(), [](unsigned char c) { return std::tolower(c); });
  return media == "application/json";
}

bool IsTokenForm(const std::string& token) {
  return token.size() == 14 && std::all_of(token.begin(), token.end(),
                                           [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string Dump(const nlohmann::ordered_json& j) {
  // By default dump throws on a string that is not UTF-8; `replace` writes U+FFFD instead, so a
  // reply can still be sent.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The commands that add to a score, where a repeated request would count twice; Dispatch sends
// these through RunOnce.
bool IsScorePush(const std::string& code) { return code == "stm" || code == "swc" || code == "sdc"; }

}  // namespace

std::string HttpReply::Header(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (k == name) return v;
  return "";
}

// The limiters read options_ after the argument has been moved into it, which works because
// options_ is declared before them in the class. Keep that order.
GameService::GameService(GameStore& store, const ServerClock& clock, ServiceOptions options)
    : store_(store),
      clock_(clock),
      options_(std::move(options)),
      perPlayer_(options_.playerRate, options_.playerBurst),
      perAddress_(options_.addressRate, options_.addressBurst) {}

void GameService::Log(const std::string& line) const {
  if (options_.log) options_.log(line);
}

// An absent `d` leaves the key out instead of writing null. The JSON type keeps insertion order,
// so the order of these statements is the order on the wire.
GameService::Json GameService::GameReply(int stt, std::optional<Json> d) {
  Json j = Json::object();
  j["stt"] = stt;
  if (d) j["d"] = std::move(*d);
  return j;
}

GameService::Json GameService::BoardReply(int status, std::optional<Json> data) {
  Json j = Json::object();
  if (data) j["data"] = std::move(*data);
  j["status"] = status;
  return j;
}

// Builds the error body in the shape of the endpoint, with -1 under "stt" or "status", and logs
// the reason. Callers add headers such as "Allow" or "Retry-After" to the returned reply.
HttpReply GameService::Refuse(int status, Endpoint endpoint, const std::string& why, const HttpRequest& r) {
  Log(std::to_string(status) + " " + r.method + " " + r.path + " from " + r.remoteAddr + ": " + why);
  Json body = Json::object();
  body[endpoint == Endpoint::Game ? "stt" : "status"] = -1;
  body["error"] = why;
  HttpReply reply{status, Dump(body), {}};
  if (status == 401) reply.headers.emplace_back("WWW-Authenticate", "Bearer");
  return reply;
}

HttpReply GameService::Handle(const HttpRequest& r) {
  if (r.path == "/") return Lookup(r);
  Endpoint endpoint;
  if (r.path == kGamePath) {
    endpoint = Endpoint::Game;
  } else if (r.path == kBoardPath) {
    endpoint = Endpoint::Leaderboard;
  } else {
    return Refuse(404, Endpoint::Game, "no such path", r);
  }
  if (r.method != "POST") {
    HttpReply reply = Refuse(405, endpoint, "only POST is served here", r);
    reply.headers.emplace_back("Allow", "POST");
    return reply;
  }
  // The transport has its own limit; this one also covers callers that use Handle directly.
  if (r.body.size() > options_.maxBody) return Refuse(413, endpoint, "the body is over 64 KB", r);
  if (!IsJsonType(r.contentType)) return Refuse(415, endpoint, "the body must be application/json", r);
  // Held in a named variable so that it lasts until Handle returns, through admission and the
  // command itself.
  const auto hold = store_.HoldForRequest();
  const int64_t now = clock_.NowMs();
  // The body is read before the address bucket is taken, but refused after it: reading changes
  // nothing, and it lets a shared store take the address bucket, check the token and take the
  // player's bucket in one round trip. A store that is not shared leaves the limits to this
  // process's limiters.
  ReadResult read = RequestReader::Read(endpoint, r.body);
  // "gn" is how a player gets a token in the first place, so it passes without one; its requests
  // count against the address alone.
  const bool named = read.request && read.request->code != "gn";
  const std::string token = named ? PlayerToken::FromAuthorization(r.authorization) : "";
  const bool shared = store_.shared();
  GameStore::Admission admission;
  if (!shared) admission.addressWait = perAddress_.Take(r.remoteAddr, now);
  if (!admission.addressWait) {
    // Without a token the id stays empty, no player is looked up on the caller's behalf, and the
    // request ends in the 401 below.
    const std::string id = named && !token.empty() ? read.request->id : "";
    // A store that is not shared gets rates of 0, which turn its buckets off; the local limiters
    // have done or will do that work. The prefix keeps an address and a player id with the same
    // text in separate buckets.
    admission = store_.Admit({"address\n" + r.remoteAddr, shared ? options_.addressRate : 0, options_.addressBurst}, id,
                             id.empty() ? "" : PlayerToken::Hash(token),
                             {"player\n" + id, shared ? options_.playerRate : 0, options_.playerBurst}, now);
  }
  if (admission.addressWait) {
    HttpReply reply = Refuse(429, endpoint, "too many requests from this address", r);
    reply.headers.emplace_back("Retry-After", std::to_string(*admission.addressWait));
    return reply;
  }
  // Comes after the address bucket, so malformed bodies use up the address's allowance too.
  if (!read.request) return Refuse(400, endpoint, read.error, r);
  const CommandRequest& req = *read.request;
  if (named) {
    // A missing token, an empty id, an id without a stored hash and a wrong token all get the same
    // answer.
    if (token.empty() || req.id.empty() || !admission.tokenHash || !PlayerToken::Matches(*admission.tokenHash, token))
      return Refuse(401, endpoint, "the token does not match the player", r);
    if (!shared) admission.playerWait = perPlayer_.Take(req.id, now);
    if (admission.playerWait) {
      HttpReply reply = Refuse(429, endpoint, "too many requests from this player", r);
      reply.headers.emplace_back("Retry-After", std::to_string(*admission.playerWait));
      return reply;
    }
  }
  return Dispatch(req, r.idempotencyKey);
}

// A shared store keeps the buckets, so the limit holds across every process serving it; the key
// names the kind of bucket, and the process's own limiter keys by the name alone.
std::optional<int> GameService::Limit(RateLimiter& local, const std::string& bucket, double rate, double burst,
                                      int64_t nowMs) {
  if (!store_.shared()) return local.Take(bucket.substr(bucket.find('\n') + 1), nowMs);
  return store_.TakeToken(bucket, rate, burst, nowMs);
}

HttpReply GameService::Dispatch(const CommandRequest& req, const std::string& idempotencyKey) {
  std::optional<std::string> body;
  if (IsScorePush(req.code)) {
    body = store_.RunOnce(
        req.id, idempotencyKey,
        [&](bool& keep) -> std::optional<std::string> {
          Result r = Run(req);
          if (!r) return std::nullopt;
          // Set for a counted score but not for a refusal such as kNotJoined, so a player who
          // joins afterwards can send the same key again and have the score counted.
          keep = (*r)["stt"] == 0;
          return Dump(*r);
        },
        clock_.NowMs());
  } else if (Result r = Run(req)) {
    // Other commands run directly and their idempotency key is ignored.
    body = Dump(*r);
  }
  if (!body) {
    Log("500 " + req.code + ": the store failed");
    Json j = Json::object();
    j[req.endpoint == Endpoint::Game ? "stt" : "status"] = -1;
    j["error"] = "the server's store failed";
    return HttpReply{500, Dump(j), {}};
  }
  return HttpReply{200, std::move(*body), {}};
}

// Finds the handler by its command code. A code missing from the table gives the same empty result
// as a store failure and so a 500, which means a new command has to be added both here and to what
// RequestReader accepts.
GameService::Result GameService::Run(const CommandRequest& req) {
  using Handler = Result (GameService::*)(const CommandRequest&);
  static const std::vector<std::pair<std::string, Handler>> kHandlers = {
      {"gn", &GameService::PlayerIdCommand},   {"lg", &GameService::LoadCopyCommand},
      {"sg", &GameService::SaveCopyCommand},   {"stm", &GameService::PushTopMonth},
      {"rtm", &GameService::LoadTopMonth},     {"jwc", &GameService::JoinWeekly},
      {"swc", &GameService::PushWeekly},       {"cwc", &GameService::ClaimWeekly},
      {"jdc", &GameService::JoinKingCup},      {"sdc", &GameService::PushKingCup},
      {"rdc", &GameService::KingCupYesterday}, {"cdc", &GameService::ClaimKingCup},
      {"pushPrf", &GameService::PushProfile},  {"readPrf", &GameService::ReadProfile},
      {"readLdb", &GameService::ReadBoard},
  };
  for (const auto& [code, handler] : kHandlers)
    if (code == req.code) return (this->*handler)(req);
  return std::nullopt;
}

HttpReply GameService::Lookup(const HttpRequest& r) {
  if (r.method != "GET" && r.method != "HEAD") {
    HttpReply reply = Refuse(405, Endpoint::Game, "only GET is served here", r);
    reply.headers.emplace_back("Allow", "GET");
    return reply;
  }
  // Checks the form of the token and nothing more; it is not matched to a player. A malformed one
  // is refused before the address bucket is touched.
  if (!r.token || !IsTokenForm(*r.token))
    return Refuse(400, Endpoint::Game, "the lookup needs `token`: 14 lowercase hexadecimal characters", r);
  if (const auto wait =
          Limit(perAddress_, "address\n" + r.remoteAddr, options_.addressRate, options_.addressBurst, clock_.NowMs())) {
    HttpReply reply = Refuse(429, Endpoint::Game, "too many requests from this address", r);
    reply.headers.emplace_back("Retry-After", std::to_string(*wait));
    return reply;
  }
  Json j = Json::object();
  j["ip"] = r.remoteAddr;
  j["country"] = options_.country;
  return HttpReply{200, Dump(j), {}};
}

}  // namespace velorim::gameserver
