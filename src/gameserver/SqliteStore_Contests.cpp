// SqliteStore: top-month scores, contest seats and leaderboard profiles. Every table orders the
// same way: the higher score first, then the earlier time, then the smaller id.
#include "gameserver/SqliteStore.h"
#include "gameserver/SqliteStore_Stmt.h"

namespace velorim::gameserver {

namespace {

// Declared here and defined at the end; each expects the exact column order of the SELECT lists
// that use it.
GameStore::MonthRow ReadMonthRow(const SqliteStore::Stmt& s);
GameStore::Entry ReadEntry(const SqliteStore::Stmt& s);
GameStore::Profile ReadProfile(const SqliteStore::Stmt& s);

}  // namespace

// `sc` is an amount to add, not a total: a stored 120 and a new 30 give 150. The other columns
// take the newest values, so among equal totals the player whose last addition came earlier ranks
// higher.
bool SqliteStore::AddMonthScore(const MonthRow& r) {
  std::lock_guard lock(mutex_);
  Stmt s(*this,
         "INSERT INTO month_scores(mk, id, n, a, cc, sc, ti) VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(mk, id) DO UPDATE "
         "SET n = excluded.n, a = excluded.a, cc = excluded.cc, sc = sc + excluded.sc, ti = excluded.ti");
  return s.Bind(r.mk).Bind(r.id).Bind(r.n).Bind(r.a).Bind(r.cc).Bind(r.sc).Bind(r.ti).Run();
}

std::vector<GameStore::MonthRow> SqliteStore::MonthTop(int mk, int limit) {
  std::lock_guard lock(mutex_);
  // The month_order index holds rows in this same order. SQLite reads a negative LIMIT as no
  // limit.
  Stmt s(*this, "SELECT mk, id, n, a, cc, sc, ti FROM month_scores WHERE mk = ? ORDER BY sc DESC, ti, id LIMIT ?");
  s.Bind(mk).Bind(limit);
  std::vector<MonthRow> rows;
  while (s.Row()) rows.push_back(ReadMonthRow(s));
  return rows;
}

int SqliteStore::MonthRank(int mk, const std::string& id) {
  std::lock_guard lock(mutex_);
  // The rank is 1 plus the number of rows that sort before the player's, by the same three keys as
  // MonthTop. With scores 300 (ti 5), 300 (ti 9) and 200, the second player has one row ahead and
  // gets 2. The result is 0 when the player has no row that month.
  Stmt s(*this,
         "SELECT 1 + (SELECT COUNT(*) FROM month_scores m WHERE m.mk = p.mk AND (m.sc > p.sc OR (m.sc = p.sc AND "
         "(m.ti < p.ti OR (m.ti = p.ti AND m.id < p.id))))) FROM month_scores p WHERE p.mk = ? AND p.id = ?");
  s.Bind(mk).Bind(id);
  return s.Row() ? static_cast<int>(s.Int(0)) : 0;
}

std::optional<int> SqliteStore::OldestMonthBefore(int mk) {
  std::lock_guard lock(mutex_);
  Stmt s(*this, "SELECT MIN(mk) FROM month_scores WHERE mk < ?");
  s.Bind(mk);
  if (!s.Row()) return std::nullopt;
  const int64_t oldest = s.Int(0);
  // MIN over no rows still returns one row, holding NULL, which SQLite converts to the integer 0.
  // The test turns that into nothing, so month keys have to be positive.
  return oldest > 0 ? std::optional<int>(static_cast<int>(oldest)) : std::nullopt;
}

std::optional<GameStore::Entry> SqliteStore::FindEntry(const std::string& kind, int64_t period, const std::string& id) {
  std::lock_guard lock(mutex_);
  Stmt s(*this,
         "SELECT period, id, n, cc, pool, gr, a, lg, sc, ti, cl FROM contest_entries WHERE kind = ? AND period = ? "
         "AND id = ?");
  s.Bind(kind).Bind(period).Bind(id);
  if (!s.Row()) return std::nullopt;
  return ReadEntry(s);
}

// Seats a player in a group of the period, or refreshes the seat already held. A repeated join
// changes only `n`, `a` and `cc`; the group, pool, score and claimed flag stay, so joining again
// cannot move a player or reset a score. Finding the group and inserting the row happen in one
// transaction, so the free seat found cannot be taken in between.
std::optional<GameStore::Entry> SqliteStore::Join(const std::string& kind, const Entry& e, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  if (!Begin()) return std::nullopt;
  bool ok = true;
  if (FindEntry(kind, e.period, e.id)) {
    Stmt s(*this, "UPDATE contest_entries SET n = ?, a = ?, cc = ? WHERE kind = ? AND period = ? AND id = ?");
    ok = s.Bind(e.n).Bind(e.a).Bind(e.cc).Bind(kind).Bind(e.period).Bind(e.id).Run();
  } else {
    // 0 means no open group was found; real groups are numbered from 1.
    int64_t gr = 0;
    {
      // Takes the lowest-numbered group of the same pool that still has a free seat, so groups
      // fill up one after another.
      Stmt open(*this,
                "SELECT gr FROM contest_entries WHERE kind = ? AND period = ? AND pool = ? GROUP BY gr "
                "HAVING COUNT(*) < ? ORDER BY gr LIMIT 1");
      open.Bind(kind).Bind(e.period).Bind(e.pool).Bind(kGroupSeats);
      if (open.Row()) gr = open.Int(0);
      // No row can mean either no open group or a failed query; only the first may go on to start
      // a new group.
      ok = !open.failed() || gr > 0;
    }
    if (ok && gr == 0) {
      // The maximum is taken over all pools of the period, so a group number belongs to one pool
      // only, and Group can select by `gr` alone. With group 1 full in pool 1 and group 2 in pool
      // 2, the next player of pool 1 opens group 3.
      Stmt next(*this, "SELECT COALESCE(MAX(gr), 0) + 1 FROM contest_entries WHERE kind = ? AND period = ?");
      next.Bind(kind).Bind(e.period);
      ok = next.Row();
      if (ok) gr = next.Int(0);
    }
    if (ok) {
      // A new seat starts with score 0 and unclaimed, whatever `e.sc` and `e.cl` hold, and its
      // `ti` is the time of joining.
      Stmt add(*this,
               "INSERT INTO contest_entries(kind, period, id, pool, gr, n, a, cc, lg, sc, ti, cl) "
               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0)");
      ok = add.Bind(kind)
               .Bind(e.period)
               .Bind(e.id)
               .Bind(e.pool)
               .Bind(gr)
               .Bind(e.n)
               .Bind(e.a)
               .Bind(e.cc)
               .Bind(e.lg)
               .Bind(nowMs)
               .Run();
    }
  }
  if (!ok) {
    Rollback();
    return std::nullopt;
  }
  // Read back inside the transaction, so the caller gets the seat as stored, with its group number
  // and any score from before.
  auto seat = FindEntry(kind, e.period, e.id);
  if (!seat) {
    Rollback();
    return std::nullopt;
  }
  // A failed Commit has already rolled back, so no Rollback follows here.
  if (!Commit()) return std::nullopt;
  return seat;
}

bool SqliteStore::AddEntryScore(const std::string& kind, int64_t period, const std::string& id, int64_t sc,
                                int64_t nowMs) {
  std::lock_guard lock(mutex_);
  Stmt s(*this, "UPDATE contest_entries SET sc = sc + ?, ti = ? WHERE kind = ? AND period = ? AND id = ?");
  if (!s.Bind(sc).Bind(nowMs).Bind(kind).Bind(period).Bind(id).Run()) return false;
  // An UPDATE that matches no row still succeeds, so the change count is what tells a player
  // without a seat. It describes the connection's latest write, so it must be read before the lock
  // is released.
  return sqlite3_changes(db_) > 0;
}

std::vector<GameStore::Entry> SqliteStore::Group(const std::string& kind, int64_t period, int gr) {
  std::lock_guard lock(mutex_);
  Stmt s(*this,
         "SELECT period, id, n, cc, pool, gr, a, lg, sc, ti, cl FROM contest_entries WHERE kind = ? AND period = ? "
         "AND gr = ? ORDER BY sc DESC, ti, id");
  s.Bind(kind).Bind(period).Bind(gr);
  std::vector<Entry> rows;
  while (s.Row()) rows.push_back(ReadEntry(s));
  return rows;
}

bool SqliteStore::SetClaimed(const std::string& kind, int64_t period, const std::string& id) {
  std::lock_guard lock(mutex_);
  // Setting 1 again changes nothing, so a repeated claim is harmless here. Unlike AddEntryScore,
  // the result does not tell whether a seat matched.
  Stmt s(*this, "UPDATE contest_entries SET cl = 1 WHERE kind = ? AND period = ? AND id = ?");
  return s.Bind(kind).Bind(period).Bind(id).Run();
}

std::optional<GameStore::Entry> SqliteStore::LatestUnclaimed(const std::string& kind, int64_t beforePeriod,
                                                             const std::string& id) {
  std::lock_guard lock(mutex_);
  // `beforePeriod` itself is excluded. With seats in periods 10, 11 and 12, 11 claimed and
  // beforePeriod = 12, the answer is 10.
  Stmt s(*this,
         "SELECT period, id, n, cc, pool, gr, a, lg, sc, ti, cl FROM contest_entries WHERE kind = ? AND id = ? "
         "AND period < ? AND cl = 0 ORDER BY period DESC LIMIT 1");
  s.Bind(kind).Bind(id).Bind(beforePeriod);
  if (!s.Row()) return std::nullopt;
  return ReadEntry(s);
}

bool SqliteStore::PutProfile(const Profile& p) {
  std::lock_guard lock(mutex_);
  // The score is replaced, not added as in AddMonthScore, so a later push can also lower it.
  Stmt s(*this,
         "INSERT INTO profiles(pj, id, name, cc, ava, sc, info, time) VALUES(?, ?, ?, ?, ?, ?, ?, ?) "
         "ON CONFLICT(pj, id) DO UPDATE SET name = excluded.name, cc = excluded.cc, ava = excluded.ava, "
         "sc = excluded.sc, info = excluded.info, time = excluded.time");
  return s.Bind(p.pj).Bind(p.id).Bind(p.name).Bind(p.cc).Bind(p.ava).Bind(p.sc).Bind(p.info).Bind(p.time).Run();
}

std::optional<GameStore::Profile> SqliteStore::FindProfile(int64_t pj, const std::string& id) {
  std::lock_guard lock(mutex_);
  Stmt s(*this, "SELECT pj, id, name, cc, ava, sc, info, time FROM profiles WHERE pj = ? AND id = ?");
  s.Bind(pj).Bind(id);
  if (!s.Row()) return std::nullopt;
  return ReadProfile(s);
}

std::vector<GameStore::Profile> SqliteStore::Board(int64_t pj, const std::string& cc, int skip, int limit) {
  std::lock_guard lock(mutex_);
  // An empty `cc` switches the filter off; it is bound twice because each ? is a parameter of its
  // own. OFFSET counts rows after filtering, so skip 20 with limit 10 gives ranks 21 to 30 of that
  // board. Note that `limit` is bound before `skip`.
  Stmt s(*this,
         "SELECT pj, id, name, cc, ava, sc, info, time FROM profiles WHERE pj = ? AND (? = '' OR cc = ?) "
         "ORDER BY sc DESC, time, id LIMIT ? OFFSET ?");
  s.Bind(pj).Bind(cc).Bind(cc).Bind(limit).Bind(skip);
  std::vector<Profile> rows;
  while (s.Row()) rows.push_back(ReadProfile(s));
  return rows;
}

int SqliteStore::ProfileRank(int64_t pj, const std::string& cc, const std::string& id) {
  std::lock_guard lock(mutex_);
  // The `cc` filter applies both to the rows counted and to the player's own row, so the rank
  // agrees with Board for the same `cc`, and a player outside it gets 0. The binds follow the
  // order of the ? marks in the text, with the pair in the inner count first.
  Stmt s(*this,
         "SELECT 1 + (SELECT COUNT(*) FROM profiles m WHERE m.pj = p.pj AND (? = '' OR m.cc = ?) AND (m.sc > p.sc OR "
         "(m.sc = p.sc AND (m.time < p.time OR (m.time = p.time AND m.id < p.id))))) FROM profiles p "
         "WHERE p.pj = ? AND p.id = ? AND (? = '' OR p.cc = ?)");
  s.Bind(cc).Bind(cc).Bind(pj).Bind(id).Bind(cc).Bind(cc);
  return s.Row() ? static_cast<int>(s.Int(0)) : 0;
}

namespace {

GameStore::MonthRow ReadMonthRow(const SqliteStore::Stmt& s) {
  GameStore::MonthRow r;
  r.mk = static_cast<int>(s.Int(0));
  r.id = s.Text(1);
  r.n = s.Text(2);
  r.a = static_cast<int>(s.Int(3));
  r.cc = s.Text(4);
  r.sc = s.Int(5);
  r.ti = s.Int(6);
  return r;
}

// FindEntry, Group and LatestUnclaimed share this column order, which differs from the table's
// own; a column added to one SELECT has to be added to all three and here.
GameStore::Entry ReadEntry(const SqliteStore::Stmt& s) {
  GameStore::Entry e;
  e.period = s.Int(0);
  e.id = s.Text(1);
  e.n = s.Text(2);
  e.cc = s.Text(3);
  e.pool = static_cast<int>(s.Int(4));
  e.gr = static_cast<int>(s.Int(5));
  e.a = static_cast<int>(s.Int(6));
  e.lg = static_cast<int>(s.Int(7));
  e.sc = s.Int(8);
  e.ti = s.Int(9);
  e.cl = s.Int(10) != 0;
  return e;
}

// Serves FindProfile and Board, whose SELECT lists must stay the same. `pj`, `sc` and `time` keep
// their 64 bits; only `ava` is narrowed.
GameStore::Profile ReadProfile(const SqliteStore::Stmt& s) {
  GameStore::Profile p;
  p.pj = s.Int(0);
  p.id = s.Text(1);
  p.name = s.Text(2);
  p.cc = s.Text(3);
  p.ava = static_cast<int>(s.Int(4));
  p.sc = s.Int(5);
  p.info = s.Text(6);
  p.time = s.Int(7);
  return p;
}

}  // namespace

}  // namespace velorim::gameserver
