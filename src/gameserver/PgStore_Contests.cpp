// PgStore: top-month scores, contest seats and leaderboard profiles, ordered as every store
// orders them: the higher score first, then the earlier time, then the smaller id (as bytes).
#include "gameserver/PgStore.h"
#include "gameserver/PgStore_Query.h"

namespace velorim::gameserver {

namespace {

// The three readers take columns by position, so a SELECT or RETURNING list handed to one of them
// must keep its column order. A column moved or added in the middle would land in the wrong field
// without an error.
GameStore::MonthRow ReadMonthRow(const PgStore::Query& q, int row);
GameStore::Entry ReadEntry(const PgStore::Query& q, int row);
GameStore::Profile ReadProfile(const PgStore::Query& q, int row);

// The statements of the month's and the boards' reads, each prepared once per connection
// whichever method sends it.
const char* const kMonthTop =
    "SELECT mk, id, n, a, cc, sc, ti FROM month_scores WHERE mk = $1 ORDER BY sc DESC, ti, id LIMIT $2";
// The rank is one more than the number of rows ahead, so its comparison must mirror the ORDER BY
// of kMonthTop or a player's rank would disagree with their place in the list. With scores 50, 40
// at time 5 and 40 at time 7, the last row has two ahead and ranks 3. A player with no row that
// month yields no row at all, not a rank.
const char* const kMonthRank =
    "SELECT 1 + (SELECT COUNT(*) FROM month_scores m WHERE m.mk = p.mk AND (m.sc > p.sc OR (m.sc = p.sc AND "
    "(m.ti < p.ti OR (m.ti = p.ti AND m.id < p.id))))) FROM month_scores p WHERE p.mk = $1 AND p.id = $2";
// MIN over no rows still returns one row, holding NULL, so readers must test IsNull and not only
// the row count.
const char* const kOldestMonth = "SELECT MIN(mk) FROM month_scores WHERE mk < $1";
// An empty country selects every country's profiles. The limit is $3 and the offset $4, so they
// are bound in that order, the reverse of the methods' skip, limit.
const char* const kBoard =
    "SELECT pj, id, name, cc, ava, sc, info, time FROM profiles WHERE pj = $1 AND ($2 = ''::bytea OR cc = $2) "
    "ORDER BY sc DESC, time, id LIMIT $3 OFFSET $4";
const char* const kGroup =
    "SELECT period, id, n, cc, pool, gr, a, lg, sc, ti, cl FROM contest_entries WHERE kind = $1 AND "
    "period = $2 AND gr = $3 ORDER BY sc DESC, ti, id";
// The group of the player's latest unclaimed seat before a period, in the group's order.
const char* const kUnclaimedGroup =
    "SELECT e.period, e.id, e.n, e.cc, e.pool, e.gr, e.a, e.lg, e.sc, e.ti, e.cl FROM contest_entries e JOIN "
    "(SELECT period, gr FROM contest_entries WHERE kind = $1 AND id = $2 AND period < $3 AND cl = 0 "
    "ORDER BY period DESC LIMIT 1) last ON e.kind = $1 AND e.period = last.period AND e.gr = last.gr "
    "ORDER BY e.sc DESC, e.ti, e.id";
// The country is $1 here, ahead of the project number, unlike in kBoard. It filters both the rows
// counted and the player's own row, so a player of another country gets no row instead of a rank
// among strangers.
const char* const kProfileRank =
    "SELECT 1 + (SELECT COUNT(*) FROM profiles m WHERE m.pj = p.pj AND ($1 = ''::bytea OR m.cc = $1) AND "
    "(m.sc > p.sc OR (m.sc = p.sc AND (m.time < p.time OR (m.time = p.time AND m.id < p.id))))) "
    "FROM profiles p WHERE p.pj = $2 AND p.id = $3 AND ($1 = ''::bytea OR p.cc = $1)";

}  // namespace

bool PgStore::AddMonthScore(const MonthRow& r) {
  Lease lease(*this);
  // The alias m names the stored row, so the sum is made inside the database and concurrent adds
  // both count: 30 stored and 12 sent leaves 42. The other columns, the tie-breaking time
  // included, take the values of the latest call.
  Query q(lease,
          "INSERT INTO month_scores AS m(mk, id, n, a, cc, sc, ti) VALUES($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(mk, "
          "id) DO UPDATE SET n = excluded.n, a = excluded.a, cc = excluded.cc, sc = m.sc + excluded.sc, "
          "ti = excluded.ti");
  return q.Bind(r.mk).Bind(r.id).Bind(r.n).Bind(r.a).Bind(r.cc).Bind(r.sc).Bind(r.ti).Run();
}

std::vector<GameStore::MonthRow> PgStore::MonthTop(int mk, int limit) {
  Lease lease(*this);
  Query q(lease, kMonthTop);
  std::vector<MonthRow> rows;
  // A failed read gives an empty list, which the caller can't tell from a month without scores.
  if (!q.Bind(mk).Bind(limit).Run()) return rows;
  for (int i = 0; i < q.rows(); ++i) rows.push_back(ReadMonthRow(q, i));
  return rows;
}

int PgStore::MonthRank(int mk, const std::string& id) {
  Lease lease(*this);
  Query q(lease, kMonthRank);
  // Ranks start at 1, so 0 is free to mean that the player has no row or the read failed.
  if (!q.Bind(mk).Bind(id).Run() || q.rows() == 0) return 0;
  return static_cast<int>(q.Int(0, 0));
}

std::optional<int> PgStore::OldestMonthBefore(int mk) {
  Lease lease(*this);
  Query q(lease, kOldestMonth);
  if (!q.Bind(mk).Run() || q.rows() == 0 || q.IsNull(0, 0)) return std::nullopt;
  const int64_t oldest = q.Int(0, 0);
  // A month number of zero or less counts as none.
  return oldest > 0 ? std::optional<int>(static_cast<int>(oldest)) : std::nullopt;
}

GameStore::MonthView PgStore::MonthWithRank(int mk, int limit, const std::string& id) {
  Lease lease(*this);
  Query top(lease, kMonthTop), rank(lease, kMonthRank), oldest(lease, kOldestMonth);
  MonthView view;
  // Each read has its own snapshot, so a score committed between them can show in the rank and not
  // in the list. If any of the three fails, the view is returned as constructed, with nothing
  // filled in from the others.
  if (!Query::RunAll({&top.Bind(mk).Bind(limit), &rank.Bind(mk).Bind(id), &oldest.Bind(mk)})) return view;
  for (int i = 0; i < top.rows(); ++i) view.top.push_back(ReadMonthRow(top, i));
  if (rank.rows() > 0) view.rank = static_cast<int>(rank.Int(0, 0));
  if (oldest.rows() > 0 && !oldest.IsNull(0, 0) && oldest.Int(0, 0) > 0)
    view.oldestBefore = static_cast<int>(oldest.Int(0, 0));
  return view;
}

std::optional<GameStore::Entry> PgStore::FindEntry(const std::string& kind, int64_t period, const std::string& id) {
  Lease lease(*this);
  Query q(lease,
          "SELECT period, id, n, cc, pool, gr, a, lg, sc, ti, cl FROM contest_entries WHERE kind = $1 AND "
          "period = $2 AND id = $3");
  if (!q.Bind(kind).Bind(period).Bind(id).Run() || q.rows() == 0) return std::nullopt;
  return ReadEntry(q, 0);
}

// A player already seated has their name, picture and country refreshed without the period's
// lock, in one statement that returns the seat: seats are never taken away, so that update needs
// no ordering with other joins, and most joins are of players already seated. Otherwise one round
// trip opens a transaction, waits for the period's lock and seats the player in the first group
// of the pool with a free seat, or in a new group numbered after every group of the period
// (whatever its pool), and commits: the seat's statement starts once the lock is held, so two
// joins never see the same free seat, and a seat the same player took meanwhile is refreshed.
std::optional<GameStore::Entry> PgStore::Join(const std::string& kind, const Entry& e, int64_t nowMs) {
  Lease lease(*this);
  {
    Query q(lease,
            "UPDATE contest_entries SET n = $1, a = $2, cc = $3 WHERE kind = $4 AND period = $5 AND id = $6 "
            "RETURNING period, id, n, cc, pool, gr, a, lg, sc, ti, cl");
    // A failure ends the join here; only a successful update that matched no row goes on to take a
    // seat.
    if (!q.Bind(e.n).Bind(e.a).Bind(e.cc).Bind(kind).Bind(e.period).Bind(e.id).Run()) return std::nullopt;
    if (q.rows() > 0) return ReadEntry(q, 0);
  }
  // The lock lasts until the transaction ends. When Join runs inside a transaction the thread
  // already has open, that is the outer one's end, and other new joins of the period wait until
  // then.
  Query lock(lease, "SELECT pg_advisory_xact_lock($1)");
  // Suppose group 1 of pool 1 is full and group 2 belongs to pool 2: a player of pool 1 finds no
  // free seat and opens group 3. In an empty period MAX is NULL, which COALESCE turns to 0, so the
  // first group is 1. On a conflict only name, picture and country change; the seat keeps its
  // group, score, time and claim.
  Query seat(lease,
             "INSERT INTO contest_entries(kind, period, id, pool, gr, n, a, cc, lg, sc, ti, cl) "
             "SELECT $1, $2, $3, $4, COALESCE((SELECT gr FROM contest_entries WHERE kind = $1 AND period = $2 "
             "AND pool = $4 GROUP BY gr HAVING COUNT(*) < $5 ORDER BY gr LIMIT 1), (SELECT COALESCE(MAX(gr), 0) + 1 "
             "FROM contest_entries WHERE kind = $1 AND period = $2)), $6, $7, $8, $9, 0, $10, 0 "
             "ON CONFLICT(kind, period, id) DO UPDATE SET n = excluded.n, a = excluded.a, cc = excluded.cc "
             "RETURNING period, id, n, cc, pool, gr, a, lg, sc, ti, cl");
  // The key leaves out the pool because a new group's number comes from the whole period: two
  // pools locked apart could both pick the same number. Joins of another kind or period use
  // another name and need not wait for this one.
  lock.Bind(LockKey("join\n" + kind + "\n" + std::to_string(e.period)));
  // Binds fill $1 upwards in call order, so kGroupSeats must stay fifth, where HAVING compares
  // against it. The score, time and claim in `e` are ignored: a new seat starts at 0, unclaimed,
  // with nowMs as its time.
  seat.Bind(kind).Bind(e.period).Bind(e.id).Bind(e.pool).Bind(kGroupSeats).Bind(e.n).Bind(e.a).Bind(e.cc).Bind(e.lg);
  seat.Bind(nowMs);
  // Inserted or refreshed, the seat comes back as exactly one row, so any other count is treated
  // as a failed join.
  if (!Transact(lease, {&lock, &seat}) || seat.rows() != 1) return std::nullopt;
  return ReadEntry(seat, 0);
}

bool PgStore::AddEntryScore(const std::string& kind, int64_t period, const std::string& id, int64_t sc, int64_t nowMs) {
  Lease lease(*this);
  Query q(lease, "UPDATE contest_entries SET sc = sc + $1, ti = $2 WHERE kind = $3 AND period = $4 AND id = $5");
  // False also when the player has no seat, since an update creates none. The time moves with
  // every addition, so among equal scores the player whose last addition is earlier ranks higher.
  return q.Bind(sc).Bind(nowMs).Bind(kind).Bind(period).Bind(id).Run() && q.changed() > 0;
}

std::vector<GameStore::Entry> PgStore::Group(const std::string& kind, int64_t period, int gr) {
  Lease lease(*this);
  Query q(lease, kGroup);
  std::vector<Entry> rows;
  if (!q.Bind(kind).Bind(period).Bind(gr).Run()) return rows;
  for (int i = 0; i < q.rows(); ++i) rows.push_back(ReadEntry(q, i));
  return rows;
}

GameStore::GroupPair PgStore::GroupAndUnclaimed(const std::string& kind, int64_t period, int gr, int64_t beforePeriod,
                                                const std::string& id) {
  Lease lease(*this);
  Query group(lease, kGroup), unclaimed(lease, kUnclaimedGroup);
  std::vector<Query*> queries;
  // Group numbers start at 1, so 0 stands for no group and its query is not sent. An unsent query
  // reports no rows, which leaves pair.group empty in the loop below.
  if (gr != 0) queries.push_back(&group.Bind(kind).Bind(period).Bind(gr));
  queries.push_back(&unclaimed.Bind(kind).Bind(id).Bind(beforePeriod));
  GroupPair pair;
  if (!Query::RunAll(queries)) return pair;
  for (int i = 0; i < group.rows(); ++i) pair.group.push_back(ReadEntry(group, i));
  for (int i = 0; i < unclaimed.rows(); ++i) pair.unclaimed.push_back(ReadEntry(unclaimed, i));
  return pair;
}

bool PgStore::SetClaimed(const std::string& kind, int64_t period, const std::string& id) {
  Lease lease(*this);
  Query q(lease, "UPDATE contest_entries SET cl = 1 WHERE kind = $1 AND period = $2 AND id = $3");
  // True means the statement ran, even if it matched no seat, unlike AddEntryScore. Claiming twice
  // leaves the same state.
  return q.Bind(kind).Bind(period).Bind(id).Run();
}

std::optional<GameStore::Entry> PgStore::LatestUnclaimed(const std::string& kind, int64_t beforePeriod,
                                                         const std::string& id) {
  Lease lease(*this);
  // The bound is strict, so a seat in beforePeriod itself is not returned. With seats in periods
  // 5, 7 and 9, of which 7 is claimed, asking before 9 gives 5.
  Query q(lease,
          "SELECT period, id, n, cc, pool, gr, a, lg, sc, ti, cl FROM contest_entries WHERE kind = $1 AND id = $2 "
          "AND period < $3 AND cl = 0 ORDER BY period DESC LIMIT 1");
  if (!q.Bind(kind).Bind(id).Bind(beforePeriod).Run() || q.rows() == 0) return std::nullopt;
  return ReadEntry(q, 0);
}

bool PgStore::PutProfile(const Profile& p) {
  Lease lease(*this);
  // The new score replaces the stored one, where AddMonthScore adds: 30 followed by 12 leaves 12.
  Query q(lease,
          "INSERT INTO profiles(pj, id, name, cc, ava, sc, info, time) VALUES($1, $2, $3, $4, $5, $6, $7, $8) "
          "ON CONFLICT(pj, id) DO UPDATE SET name = excluded.name, cc = excluded.cc, ava = excluded.ava, "
          "sc = excluded.sc, info = excluded.info, time = excluded.time");
  return q.Bind(p.pj).Bind(p.id).Bind(p.name).Bind(p.cc).Bind(p.ava).Bind(p.sc).Bind(p.info).Bind(p.time).Run();
}

std::optional<GameStore::Profile> PgStore::FindProfile(int64_t pj, const std::string& id) {
  Lease lease(*this);
  Query q(lease, "SELECT pj, id, name, cc, ava, sc, info, time FROM profiles WHERE pj = $1 AND id = $2");
  if (!q.Bind(pj).Bind(id).Run() || q.rows() == 0) return std::nullopt;
  return ReadProfile(q, 0);
}

std::vector<GameStore::Profile> PgStore::Board(int64_t pj, const std::string& cc, int skip, int limit) {
  Lease lease(*this);
  Query q(lease, kBoard);
  std::vector<Profile> rows;
  if (!q.Bind(pj).Bind(cc).Bind(limit).Bind(skip).Run()) return rows;
  for (int i = 0; i < q.rows(); ++i) rows.push_back(ReadProfile(q, i));
  return rows;
}

int PgStore::ProfileRank(int64_t pj, const std::string& cc, const std::string& id) {
  Lease lease(*this);
  Query q(lease, kProfileRank);
  if (!q.Bind(cc).Bind(pj).Bind(id).Run() || q.rows() == 0) return 0;
  return static_cast<int>(q.Int(0, 0));
}

// The rank counts from the top of the whole board, not of the page: with skip 20, the first row
// returned is in place 21. The player need not be on the page to get one.
GameStore::BoardView PgStore::BoardWithRank(int64_t pj, const std::string& cc, int skip, int limit,
                                            const std::string& id) {
  Lease lease(*this);
  Query board(lease, kBoard), rank(lease, kProfileRank);
  BoardView view;
  // The two statements number country and project differently, hence the swapped binds.
  if (!Query::RunAll({&board.Bind(pj).Bind(cc).Bind(limit).Bind(skip), &rank.Bind(cc).Bind(pj).Bind(id)})) return view;
  for (int i = 0; i < board.rows(); ++i) view.rows.push_back(ReadProfile(board, i));
  if (rank.rows() > 0) view.rank = static_cast<int>(rank.Int(0, 0));
  return view;
}

namespace {

GameStore::MonthRow ReadMonthRow(const PgStore::Query& q, int i) {
  GameStore::MonthRow r;
  r.mk = static_cast<int>(q.Int(i, 0));
  r.id = q.Text(i, 1);
  r.n = q.Text(i, 2);
  r.a = static_cast<int>(q.Int(i, 3));
  r.cc = q.Text(i, 4);
  r.sc = q.Int(i, 5);
  r.ti = q.Int(i, 6);
  return r;
}

// Also reads the row returned by both of Join's statements, so their RETURNING lists follow this
// order too.
GameStore::Entry ReadEntry(const PgStore::Query& q, int i) {
  GameStore::Entry e;
  e.period = q.Int(i, 0);
  e.id = q.Text(i, 1);
  e.n = q.Text(i, 2);
  e.cc = q.Text(i, 3);
  e.pool = static_cast<int>(q.Int(i, 4));
  e.gr = static_cast<int>(q.Int(i, 5));
  e.a = static_cast<int>(q.Int(i, 6));
  e.lg = static_cast<int>(q.Int(i, 7));
  e.sc = q.Int(i, 8);
  e.ti = q.Int(i, 9);
  // The claim is stored as a number, 0 for unclaimed, and becomes a bool only here.
  e.cl = q.Int(i, 10) != 0;
  return e;
}

GameStore::Profile ReadProfile(const PgStore::Query& q, int i) {
  GameStore::Profile p;
  p.pj = q.Int(i, 0);
  p.id = q.Text(i, 1);
  p.name = q.Text(i, 2);
  p.cc = q.Text(i, 3);
  p.ava = static_cast<int>(q.Int(i, 4));
  p.sc = q.Int(i, 5);
  p.info = q.Text(i, 6);
  p.time = q.Int(i, 7);
  return p;
}

}  // namespace

}  // namespace velorim::gameserver
