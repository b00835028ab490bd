/*
 * Picks the store that a location string names, and builds the combined calls out of the
 * single-purpose virtual methods. A store that can answer several questions at once may override
 * these and must give the same results. The default token bucket and test clock answer nothing,
 * which reads as "may pass" and "no shared time".
 */
#include "gameserver/GameStore.h"

#include "gameserver/PgStore.h"
#include "gameserver/SqliteStore.h"

namespace velorim::gameserver {

std::unique_ptr<GameStore> GameStore::Open(const std::string& where, std::string* error) {
  if (where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0) return PgStore::Open(where, error);
  // The seven characters of the prefix are cut off: "sqlite:game.db" opens "game.db", the same
  // file as a bare "game.db".
  if (where.rfind("sqlite:", 0) == 0) return SqliteStore::Open(where.substr(7), error);
  return SqliteStore::Open(where, error);
}

GameStore::MonthView GameStore::MonthWithRank(int mk, int limit, const std::string& id) {
  return MonthView{MonthTop(mk, limit), MonthRank(mk, id), OldestMonthBefore(mk)};
}

GameStore::GroupPair GameStore::GroupAndUnclaimed(const std::string& kind, int64_t period, int gr, int64_t beforePeriod,
                                                  const std::string& id) {
  GroupPair pair;
  // A `gr` of 0 stands for no seat, so `group` stays empty; the unclaimed group is looked up
  // either way.
  if (gr != 0) pair.group = Group(kind, period, gr);
  if (const auto last = LatestUnclaimed(kind, beforePeriod, id)) pair.unclaimed = Group(kind, last->period, last->gr);
  return pair;
}

GameStore::BoardView GameStore::BoardWithRank(int64_t pj, const std::string& cc, int skip, int limit,
                                              const std::string& id) {
  return BoardView{Board(pj, cc, skip, limit), ProfileRank(pj, cc, id)};
}

std::optional<int> GameStore::TakeToken(const std::string&, double, double, int64_t) { return std::nullopt; }

GameStore::Admission GameStore::Admit(const Bucket& address, const std::string& id, const std::string& presentedHash,
                                      const Bucket& player, int64_t nowMs) {
  Admission a;
  a.addressWait = TakeToken(address.name, address.perSecond, address.burst, nowMs);
  // A refused address ends here, before the hash is read or the player's bucket is charged.
  if (a.addressWait || id.empty()) return a;
  a.tokenHash = TokenHash(id);
  // A request with the wrong token leaves the named player's allowance untouched.
  if (a.tokenHash && *a.tokenHash == presentedHash)
    a.playerWait = TakeToken(player.name, player.perSecond, player.burst, nowMs);
  return a;
}

std::optional<int64_t> GameStore::WriteClock(int64_t, bool) { return std::nullopt; }

}  // namespace velorim::gameserver
