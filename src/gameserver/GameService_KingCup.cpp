// GameService: the King Cup commands: "jdc" joins today's group of 50, "sdc" adds to today's
// score, "rdc" shows the previous contest while it is unclaimed, "cdc" claims it.
#include <algorithm>

#include "gameserver/ContestCalendar.h"
#include "gameserver/GameService.h"

namespace velorim::gameserver {

namespace {

constexpr const char* kDay = "d";

nlohmann::ordered_json KingCupItem(const GameStore::Entry& e, int rank) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["cc"] = e.cc;
  j["sc"] = e.sc;
  j["a"] = e.a;
  j["ck"] = 0;
  j["ti"] = e.ti;
  j["cl"] = e.cl;
  j["id"] = e.id;
  j["lg"] = e.lg;
  j["gr"] = e.gr;
  j["n"] = e.n;
  j["rank"] = rank;
  j["priority"] = 0;
  return j;
}

// The group's rows, best first, at most `rows` of them but always the player's own; and the
// player's 1-based place (0 when absent).
std::pair<nlohmann::ordered_json, int> KingCupRows(const std::vector<GameStore::Entry>& group, const std::string& id,
                                                   size_t rows) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  int place = 0;
  for (size_t i = 0; i < group.size(); ++i)
    if (group[i].id == id) place = static_cast<int>(i) + 1;
  const size_t take = std::min(rows, group.size());
  for (size_t i = 0; i < take; ++i) {
    // The last row shown is the player's own when the player ranks below the rows wanted.
    const size_t from = i + 1 == take && place > static_cast<int>(take) ? static_cast<size_t>(place - 1) : i;
    list.push_back(KingCupItem(group[from], static_cast<int>(from) + 1));
  }
  return {std::move(list), place};
}

}  // namespace

GameService::Result GameService::KingCupView(const std::string& id, std::optional<GameStore::Entry> today, int rows) {
  const size_t wanted = rows > 0 && rows <= GameStore::kGroupSeats ? static_cast<size_t>(rows) : GameStore::kGroupSeats;
  Json d = Json::object();
  const int64_t dk = ContestCalendar::DayKey(clock_.NowMs());
  const GameStore::GroupPair groups =
      store_.GroupAndUnclaimed(kDay, today ? today->period : 0, today ? today->gr : 0, dk, id);
  Json arr = Json::array();
  int rk = 0;
  if (today) std::tie(arr, rk) = KingCupRows(groups.group, id, wanted);
  auto [pArr, pRk] = KingCupRows(groups.unclaimed, id, GameStore::kGroupSeats);
  d["arr"] = std::move(arr);
  d["pArr"] = std::move(pArr);
  d["pRk"] = pRk;
  d["rk"] = rk;
  return d;
}

GameService::Result GameService::JoinKingCup(const CommandRequest& req) {
  // King Cup groups are drawn from every league together.
  const auto seat = store_.Join(kDay, SeatFrom(req, ContestCalendar::DayKey(clock_.NowMs()), 0), clock_.NowMs());
  if (!seat) return std::nullopt;
  Result d = KingCupView(req.id, seat, static_cast<int>(req.Int("s")));
  if (!d) return std::nullopt;
  return GameReply(0, std::move(*d));
}

GameService::Result GameService::PushKingCup(const CommandRequest& req) {
  const int64_t now = clock_.NowMs();
  const int64_t dk = ContestCalendar::DayKey(now);
  if (store_.AddEntryScore(kDay, dk, req.id, req.Int("sc"), now)) return GameReply(0);
  if (store_.FindEntry(kDay, dk, req.id)) return std::nullopt;
  return GameReply(kNotJoined);
}

GameService::Result GameService::KingCupYesterday(const CommandRequest& req) {
  const int64_t dk = ContestCalendar::DayKey(clock_.NowMs());
  Result d = KingCupView(req.id, store_.FindEntry(kDay, dk, req.id), GameStore::kGroupSeats);
  if (!d) return std::nullopt;
  return GameReply(0, std::move(*d));
}

GameService::Result GameService::ClaimKingCup(const CommandRequest& req) {
  const int64_t dk = ContestCalendar::DayKey(clock_.NowMs());
  const auto previous = store_.LatestUnclaimed(kDay, dk, req.id);
  if (!previous) return GameReply(kNothingToClaim);
  const int rk = KingCupRows(store_.Group(kDay, previous->period, previous->gr), req.id, 1).second;
  if (!store_.SetClaimed(kDay, previous->period, req.id)) return std::nullopt;
  Json d = Json::object();
  d["rk"] = rk;
  return GameReply(0, std::move(d));
}

}  // namespace velorim::gameserver
