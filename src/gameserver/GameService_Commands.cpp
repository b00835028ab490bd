// GameService: the game server's own commands: the player id, the cloud copy, the top month and
// the weekly contest.
#include "gameserver/ContestCalendar.h"
#include "gameserver/GameService.h"
#include "gameserver/PlayerToken.h"

namespace velorim::gameserver {

namespace {

nlohmann::ordered_json MonthItem(const GameStore::MonthRow& r) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["cc"] = r.cc;
  j["sc"] = r.sc;
  j["a"] = r.a;
  j["ti"] = r.ti;
  j["id"] = r.id;
  j["n"] = r.n;
  j["mk"] = r.mk;
  return j;
}

// The contest period goes out as "wk". The pool the group was drawn from is not sent.
nlohmann::ordered_json WeeklyItem(const GameStore::Entry& e) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["cc"] = e.cc;
  j["sc"] = e.sc;
  j["a"] = e.a;
  j["wk"] = e.period;
  j["ti"] = e.ti;
  j["cl"] = e.cl;
  j["id"] = e.id;
  j["lg"] = e.lg;
  j["gr"] = e.gr;
  j["n"] = e.n;
  return j;
}

// The group's rows and the 1-based place of `id` among them (0 when absent).
std::pair<nlohmann::ordered_json, int> WeeklyRows(const std::vector<GameStore::Entry>& group, const std::string& id) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  int place = 0;
  for (const auto& e : group) {
    rows.push_back(WeeklyItem(e));
    // Taken after the push, so the first row gives 1. Nothing is sorted here: the place follows
    // the order in which the store returns the group.
    if (e.id == id) place = static_cast<int>(rows.size());
  }
  return {std::move(rows), place};
}

}  // namespace

// Makes a new id and token and tries to register them. If the store does not accept the pair, a
// fresh one is drawn, up to three attempts, after which the command fails with a 500. The store
// receives the token's hash, so this reply is the one place where the token itself is handed out.
GameService::Result GameService::PlayerIdCommand(const CommandRequest& req) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto id = PlayerToken::NewPlayerId();
    const auto token = PlayerToken::NewToken();
    if (!id || !token) return std::nullopt;
    if (!store_.AddPlayer(*id, req.id, PlayerToken::Hash(*token), clock_.NowMs())) continue;
    Json d = Json::object();
    d["nId"] = *id;
    d["tk"] = *token;
    return GameReply(0, std::move(d));
  }
  return std::nullopt;
}

GameService::Result GameService::LoadCopyCommand(const CommandRequest& req) {
  // A player without a saved copy gets the default fields with `stt` 0, not an error.
  const GameStore::Copy copy = store_.LoadCopy(req.id).value_or(GameStore::Copy{});
  Json d = Json::object();
  d["d"] = copy.d;
  d["aV"] = copy.aV;
  d["vrs"] = copy.vrs;
  d["pl"] = copy.pl;
  return GameReply(0, std::move(d));
}

GameService::Result GameService::SaveCopyCommand(const CommandRequest& req) {
  GameStore::Copy copy{req.Str("d"), static_cast<int>(req.Int("aV")), req.Int("vrs"), static_cast<int>(req.Int("pl"))};
  if (!store_.SaveCopy(req.id, copy, clock_.NowMs())) return std::nullopt;
  return GameReply(0);
}

GameService::Result GameService::PushTopMonth(const CommandRequest& req) {
  // Read once, so the month and the row's time agree even when the request arrives as the month
  // changes.
  const int64_t now = clock_.NowMs();
  GameStore::MonthRow row;
  row.mk = ContestCalendar::MonthKey(now);
  row.id = req.id;
  row.n = req.Str("n");
  row.a = static_cast<int>(req.Int("a"));
  row.cc = req.Str("cc");
  row.sc = req.Int("sc");
  row.ti = now;
  if (!store_.AddMonthScore(row)) return std::nullopt;
  return GameReply(0);
}

GameService::Result GameService::LoadTopMonth(const CommandRequest& req) {
  const int mk = ContestCalendar::MonthKey(clock_.NowMs());
  auto list = [](const std::vector<GameStore::MonthRow>& rows) {
    Json l = Json::array();
    for (const auto& r : rows) l.push_back(MonthItem(r));
    return l;
  };
  const GameStore::MonthView month = store_.MonthWithRank(mk, options_.topRows, req.id);
  Json d = Json::object();
  d["arr"] = list(month.top);
  Json h = Json::array();
  if (month.oldestBefore) {
    // Walks back month by month to the oldest one stored, or until kPastMonths lists are gathered.
    // From 202601 with an oldest month of 202511 it adds 202512 and 202511, then stops at 202510;
    // yyyymm keys compare in date order. A month without scores still adds its list, so the
    // position in `h` tells how far back a month lies.
    for (int m = ContestCalendar::PreviousMonth(mk); m >= *month.oldestBefore && h.size() < kPastMonths;
         m = ContestCalendar::PreviousMonth(m))
      h.push_back(list(store_.MonthTop(m, options_.topRows)));
  }
  d["h"] = std::move(h);
  d["rk"] = month.rank;
  return GameReply(0, std::move(d));
}

// Builds the reply shared by joining and pushing: the seat's own group with the player's place,
// and the group of the week before. Both places are counted afresh from the group's rows.
GameService::Result GameService::WeeklyView(const GameStore::Entry& seat) {
  Json d = Json::object();
  auto [arr, rk] = WeeklyRows(store_.Group("w", seat.period, seat.gr), seat.id);
  Json pArr = Json::array();
  int pRk = 0;
  // Looks exactly one week back. A player who sat out that week gets an empty `pArr` and a `pRk`
  // of 0, even with older groups on record.
  if (const auto last = store_.FindEntry("w", seat.period - 1, seat.id))
    std::tie(pArr, pRk) = WeeklyRows(store_.Group("w", last->period, last->gr), seat.id);
  d["arr"] = std::move(arr);
  d["pArr"] = std::move(pArr);
  d["pRk"] = pRk;
  d["rk"] = rk;
  return d;
}

// Fills in what the request knows; the group number is left alone, and callers continue with the
// seat that Join returns. `pool` is separate from the league `lg` because it decides who may be
// grouped together; the weekly contest passes the league for both.
GameStore::Entry GameService::SeatFrom(const CommandRequest& req, int64_t period, int pool) {
  GameStore::Entry e;
  e.period = period;
  e.id = req.id;
  e.n = req.Str("n");
  e.a = static_cast<int>(req.Int("a"));
  e.cc = req.Str("cc");
  e.lg = static_cast<int>(req.Int("lg"));
  e.pool = pool;
  return e;
}

GameService::Result GameService::JoinWeekly(const CommandRequest& req) {
  // Weekly groups are drawn within a league.
  const auto seat = store_.Join(
      "w", SeatFrom(req, ContestCalendar::WeekKey(clock_.NowMs()), static_cast<int>(req.Int("lg"))), clock_.NowMs());
  if (!seat) return std::nullopt;
  Result d = WeeklyView(*seat);
  if (!d) return std::nullopt;
  return GameReply(0, std::move(*d));
}

GameService::Result GameService::PushWeekly(const CommandRequest& req) {
  const int64_t now = clock_.NowMs();
  // Kept for all the steps below, so a push arriving around Monday 00:00 UTC+7 scores and reads
  // back the same week.
  const int64_t wk = ContestCalendar::WeekKey(now);
  if (!store_.AddEntryScore("w", wk, req.id, req.Int("sc"), now)) {
    // A failed add has two meanings, told apart by the seat: if it exists the store failed, and if
    // it does not the player never joined this week.
    if (store_.FindEntry("w", wk, req.id)) return std::nullopt;
    return GameReply(kNotJoined);
  }
  // Read again after the score was added, to build the view from the seat as it now stands.
  const auto seat = store_.FindEntry("w", wk, req.id);
  if (!seat) return std::nullopt;
  Result d = WeeklyView(*seat);
  if (!d) return std::nullopt;
  return GameReply(0, std::move(*d));
}

GameService::Result GameService::ClaimWeekly(const CommandRequest& req) {
  const int64_t wk = ContestCalendar::WeekKey(clock_.NowMs());
  // Only the week just ended can be claimed: during week 10 this looks for a seat in week 9, and a
  // seat in week 8 gives kNothingToClaim.
  const auto last = store_.FindEntry("w", wk - 1, req.id);
  if (!last) return GameReply(kNothingToClaim);
  // Marked without looking at whether it was claimed before, so a client that lost the reply can
  // repeat the command and still get its rank.
  if (!store_.SetClaimed("w", last->period, req.id)) return std::nullopt;
  // PushWeekly writes to the current week, so it no longer changes the scores this place is
  // counted from.
  const int rk = WeeklyRows(store_.Group("w", last->period, last->gr), req.id).second;
  Json d = Json::object();
  d["rk"] = rk;
  return GameReply(0, std::move(d));
}

}  // namespace velorim::gameserver
