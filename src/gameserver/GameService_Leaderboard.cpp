// GameService: the leaderboard server's commands: "pushPrf" sets the player's profile and score
// (the level reached), "readPrf" reads it back, "readLdb" reads the global board (`cc` "") or a
// country's, at most 100 rows. A profile's `time` is when its score last changed, so of equal
// scores the one reached first ranks first.
#include <algorithm>

#include "gameserver/GameService.h"

namespace velorim::gameserver {

namespace {

nlohmann::ordered_json ProfileRow(const GameStore::Profile& p) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["cc"] = p.cc;
  j["sc"] = p.sc;
  j["name"] = p.name;
  j["id"] = p.id;
  j["time"] = p.time;
  j["ava"] = p.ava;
  j["info"] = p.info;
  return j;
}

}  // namespace

GameService::Result GameService::PushProfile(const CommandRequest& req) {
  GameStore::Profile p;
  p.pj = req.projectId;
  p.id = req.id;
  p.name = req.Str("name");
  p.cc = req.Str("cc");
  p.ava = static_cast<int>(req.Int("ava"));
  p.sc = req.Int("sc");
  p.info = req.Str("info");
  const auto before = store_.FindProfile(p.pj, p.id);
  p.time = before && before->sc == p.sc ? before->time : clock_.NowMs();
  if (!store_.PutProfile(p)) return std::nullopt;
  return BoardReply(0);
}

GameService::Result GameService::ReadProfile(const CommandRequest& req) {
  const auto p = store_.FindProfile(req.projectId, req.id);
  if (!p) return BoardReply(0);
  return BoardReply(0, ProfileRow(*p));
}

GameService::Result GameService::ReadBoard(const CommandRequest& req) {
  const std::string& cc = req.Str("cc");
  const int skip = static_cast<int>(std::max<int64_t>(0, req.Int("skip")));
  const int limit = static_cast<int>(std::clamp<int64_t>(req.Int("limit"), 0, kMaxLimit));
  const GameStore::BoardView board = store_.BoardWithRank(req.projectId, cc, skip, limit, req.id);
  Json arr = Json::array();
  for (const auto& p : board.rows) arr.push_back(ProfileRow(p));
  Json data = Json::object();
  data["arr"] = std::move(arr);
  data["rk"] = board.rank;
  return BoardReply(0, std::move(data));
}

}  // namespace velorim::gameserver
