#pragma once
// GameService: the game server's answers, one HTTP exchange at a time, without the HTTP
// transport (GameServer carries them; tests and the benchmark may call Handle directly).
//
//   POST /bus/res         game server: {"cmd", "id", ...} -> {"stt": 0, "d": {...}}
//   POST /zembo/api/res   leaderboard server: {"command", "pjId", "id", ...} -> {"data": {...}, "status": 0}
//   GET  /?token=T        country lookup: {"ip": address, "country": the configured country};
//                         400 unless T is 14 lowercase hexadecimal characters, 405 another method
//
// Refusals, checked in this order: 404 another path; 405 another method (with "Allow"); 413 a
// body over 64 KB; 415 a content type other than application/json; 429 too many requests from
// the address (with "Retry-After" in seconds); 400 a body the RequestReader refuses (not JSON, a
// missing or wrong-typed field, an unknown command, a negative score, a name over 32 characters
// or not UTF-8); 401 every command but "gn" whose "Authorization: Bearer" token does not match the
// stored hash of the body's `id` (an unknown id too); 429 too many requests from that player,
// counted only once the token has matched (so nobody can spend another player's allowance).
// 500 the store failed. Game refusals are status 200 with a non-zero `stt`:
//   2 (kNotJoined) a score for a contest period the player has not joined;
//   3 (kNothingToClaim) a claim with no finished contest to claim.
// A score push ("stm", "swc", "sdc") sent with an "Idempotency-Key" header is counted once per
// player and key: the same key again gets the first reply and changes nothing.
//
// Contest periods come from ContestCalendar on the server's clock: King Cup groups of 50 a day
// (the player's latest unclaimed earlier group is `pArr` until "cdc" claims it), weekly groups of
// 50 per league from Monday 00:00 UTC+7 (last week's group is `pArr`; "cwc" marks it claimed and
// may be sent again), top month with at most 12 earlier months in `h`. Request `ti` values are
// carried by the client's debug clock and do not move the server's periods. On a shared store
// (GameStore::shared) the rate limits are the store's, so they hold across processes. Thread-safe.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameserver/GameStore.h"
#include "gameserver/RateLimiter.h"
#include "gameserver/RequestReader.h"
#include "gameserver/ServerClock.h"

namespace velorim::gameserver {

struct HttpRequest {
  std::string method = "POST";
  std::string path;
  std::string body;
  std::string remoteAddr = "127.0.0.1";
  std::string contentType = "application/json";
  std::string authorization;         // the "Authorization" header, as sent
  std::string idempotencyKey;        // the "Idempotency-Key" header, "" without one
  std::optional<std::string> token;  // the `token` query parameter of the lookup
};

struct HttpReply {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string Header(const std::string& name) const;
};

struct ServiceOptions {
  /// Requests per second and burst per player and per address; a rate of 0 turns the limit off.
  double playerRate = 10, playerBurst = 20;
  double addressRate = 100, addressBurst = 200;
  std::string country = "US";  // the lookup's answer
  size_t maxBody = 64 * 1024;
  int topRows = 100;                            // rows of a top-month month
  std::function<void(const std::string&)> log;  // one line per refusal and failure; may be unset
};

class GameService {
 public:
  static constexpr int kNotJoined = 2;
  static constexpr int kNothingToClaim = 3;
  static constexpr int kMaxLimit = 100;
  static constexpr int kPastMonths = 12;

  GameService(GameStore& store, const ServerClock& clock, ServiceOptions options);

  HttpReply Handle(const HttpRequest& request);

 private:
  using Json = nlohmann::ordered_json;
  using Result = std::optional<Json>;  // nothing: the store failed

  HttpReply Lookup(const HttpRequest& r);
  HttpReply Refuse(int status, Endpoint endpoint, const std::string& why, const HttpRequest& r);
  std::optional<int> Limit(RateLimiter& local, const std::string& bucket, double rate, double burst, int64_t nowMs);
  HttpReply Dispatch(const CommandRequest& req, const std::string& idempotencyKey);
  Result Run(const CommandRequest& req);
  void Log(const std::string& line) const;

  // Game server (GameService_Commands.cpp).
  Result PlayerIdCommand(const CommandRequest& req);
  Result LoadCopyCommand(const CommandRequest& req);
  Result SaveCopyCommand(const CommandRequest& req);
  Result PushTopMonth(const CommandRequest& req);
  Result LoadTopMonth(const CommandRequest& req);
  Result JoinWeekly(const CommandRequest& req);
  Result PushWeekly(const CommandRequest& req);
  Result ClaimWeekly(const CommandRequest& req);
  /// The seat a contest join asks for: the request's player, name, picture, country and league
  /// in `period`, grouped by `pool`.
  static GameStore::Entry SeatFrom(const CommandRequest& req, int64_t period, int pool);
  Result WeeklyView(const GameStore::Entry& seat);
  // King Cup (GameService_KingCup.cpp).
  Result JoinKingCup(const CommandRequest& req);
  Result PushKingCup(const CommandRequest& req);
  Result KingCupYesterday(const CommandRequest& req);
  Result ClaimKingCup(const CommandRequest& req);
  Result KingCupView(const std::string& id, std::optional<GameStore::Entry> today, int rows);
  // Leaderboard server (GameService_Leaderboard.cpp).
  Result PushProfile(const CommandRequest& req);
  Result ReadProfile(const CommandRequest& req);
  Result ReadBoard(const CommandRequest& req);

  static Json GameReply(int stt, std::optional<Json> d = std::nullopt);
  static Json BoardReply(int status, std::optional<Json> data = std::nullopt);

  GameStore& store_;
  const ServerClock& clock_;
  ServiceOptions options_;
  RateLimiter perPlayer_;
  RateLimiter perAddress_;
};

}  // namespace velorim::gameserver
