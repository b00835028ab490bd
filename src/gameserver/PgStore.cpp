/*
 * Keeps the game state in PostgreSQL through a bounded pool of libpq connections. A store method
 * takes a Lease, builds Query objects on it, binds their parameters and runs them singly or as one
 * pipeline. Leases taken on one thread for the same store share a connection and its transaction
 * depth, which is how RunOnce wraps the store calls of its callback in its own transaction. The
 * transaction helpers count that depth, so just the outermost begin and end reach the database.
 * Open brings the schema up to date before it hands the store out.
 */
#include "gameserver/PgStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameserver/PgStore_Query.h"

namespace velorim::gameserver {

namespace {

// Schema steps: step i moves a database from version i to version i + 1.
const char* const kMigrations[] = {
    R"sql(
CREATE TABLE players(id BYTEA PRIMARY KEY, device BYTEA NOT NULL, token_hash BYTEA NOT NULL,
  created_ms BIGINT NOT NULL);
CREATE TABLE copies(id BYTEA PRIMARY KEY, d BYTEA NOT NULL, av BIGINT NOT NULL, vrs BIGINT NOT NULL,
  pl BIGINT NOT NULL, saved_ms BIGINT NOT NULL);
CREATE TABLE idempotent_replies(id BYTEA NOT NULL, key BYTEA NOT NULL, reply BYTEA NOT NULL,
  at_ms BIGINT NOT NULL, PRIMARY KEY(id, key));
CREATE INDEX idempotent_age ON idempotent_replies(at_ms);
CREATE TABLE month_scores(mk BIGINT NOT NULL, id BYTEA NOT NULL, n BYTEA NOT NULL, a BIGINT NOT NULL,
  cc BYTEA NOT NULL, sc BIGINT NOT NULL, ti BIGINT NOT NULL, PRIMARY KEY(mk, id));
CREATE INDEX month_order ON month_scores(mk, sc DESC, ti, id);
CREATE TABLE contest_entries(kind BYTEA NOT NULL, period BIGINT NOT NULL, id BYTEA NOT NULL,
  pool BIGINT NOT NULL, gr BIGINT NOT NULL, n BYTEA NOT NULL, a BIGINT NOT NULL, cc BYTEA NOT NULL,
  lg BIGINT NOT NULL, sc BIGINT NOT NULL, ti BIGINT NOT NULL, cl BIGINT NOT NULL,
  PRIMARY KEY(kind, period, id));
CREATE INDEX contest_groups ON contest_entries(kind, period, gr);
CREATE INDEX contest_pools ON contest_entries(kind, period, pool, gr);
CREATE INDEX contest_player ON contest_entries(kind, id, period);
CREATE TABLE profiles(pj BIGINT NOT NULL, id BYTEA NOT NULL, name BYTEA NOT NULL, cc BYTEA NOT NULL,
  ava BIGINT NOT NULL, sc BIGINT NOT NULL, info BYTEA NOT NULL, time BIGINT NOT NULL, PRIMARY KEY(pj, id));
CREATE INDEX profile_order ON profiles(pj, sc DESC, time, id);
CREATE INDEX profile_country ON profiles(pj, cc, sc DESC, time, id);
CREATE TABLE rate_buckets(bucket BYTEA PRIMARY KEY, tokens DOUBLE PRECISION NOT NULL, at_ms BIGINT NOT NULL,
  ok BOOLEAN NOT NULL);
CREATE INDEX rate_age ON rate_buckets(at_ms);
CREATE TABLE test_clock(one INT PRIMARY KEY CHECK(one = 1), ms BIGINT NOT NULL);
)sql",
    // Every request updates its buckets: without an index on a column it changes, and with room
    // on each page, an update stays on its page (a heap-only update) instead of leaving a dead
    // entry in every index. The rare pruning of idle buckets reads the whole table instead.
    R"sql(
DROP INDEX rate_age;
ALTER TABLE rate_buckets SET (fillfactor = 50);
)sql",
};
// The number of steps above, so appending a step raises the version. With two steps, a database at
// version 1 runs kMigrations[1] alone and ends at 2. Steps already applied somewhere must keep
// their place and text, as they are not run there again.
constexpr int64_t kSchemaVersion = static_cast<int64_t>(sizeof(kMigrations) / sizeof(kMigrations[0]));
// The advisory lock the schema is set up under, so processes starting at once do it one by one.
constexpr int64_t kSchemaLock = 0x76656c6f72696d31LL;
// Counted per process in CountTake: the take that brings the count to 10000 also deletes the idle
// buckets.
constexpr int kPruneBucketsEvery = 10000;
// A bucket idle this long has refilled at any rate the server takes in practice.
constexpr int64_t kBucketIdleMs = 24LL * 3600 * 1000;

// The connections this thread holds now, one entry per store. Being thread-local, the list needs
// no lock, but a Lease must be destroyed on the thread that made it.
thread_local std::vector<PgStore::Lease::Held> heldConnections;

void LogFailure(const char* what, const char* message) {
  // libpq messages end in a newline, which is trimmed to keep the log entry on one line; a null
  // message prints as "failed".
  std::string m = message ? message : "failed";
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  std::fprintf(stderr, "velorim-server: store %s failed: %s\n", what, m.c_str());
}

}  // namespace

bool PgStore::UrlHasPassword(const std::string& url) {
  const size_t scheme = url.find("://");
  const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t end = url.find_first_of("/?", from);
  const std::string authority = url.substr(from, end == std::string::npos ? std::string::npos : end - from);
  const size_t at = authority.rfind('@');
  if (at != std::string::npos && authority.substr(0, at).find(':') != std::string::npos) return true;
  const size_t query = url.find('?');
  if (query == std::string::npos) return false;
  // The added "&" lets the first parameter match like the later ones, while a name that merely
  // ends in "password" does not match.
  const std::string params = "&" + url.substr(query + 1);
  return params.find("&password=") != std::string::npos;
}

std::unique_ptr<PgStore> PgStore::Open(const std::string& url, std::string* error, int maxConnections) {
  if (UrlHasPassword(url)) {
    if (error) *error = "the database URL must not hold the password: set PGPASSWORD or use a pgpass file";
    return nullptr;
  }
  // With a cap below 1, no request could open a connection once the first was lost.
  std::unique_ptr<PgStore> store(new PgStore(url, std::max(1, maxConnections)));
  // The first connection is made here rather than on demand, so a wrong URL or an unreachable
  // server is reported to the caller of Open.
  PGconn* first = store->Connect(error);
  if (!first) return nullptr;
  {
    std::lock_guard lock(store->mutex_);
    // The connection goes into the pool and is counted before Migrate runs, because Migrate leases
    // its connection from the pool like any other method.
    store->idle_.push_back(new Pooled{first, {}});
    store->open_ = 1;
  }
  // On failure the unique_ptr destroys the store, and with it the pooled connection; Migrate's own
  // lease has ended by then.
  if (!store->Migrate(error)) return nullptr;
  return store;
}

PgStore::PgStore(std::string url, int maxConnections) : url_(std::move(url)), maxConnections_(maxConnections) {}

// Closes the idle connections. One still leased is not in this list, and its Lease refers back to
// the store, so leases and request holds must end before the store does.
PgStore::~PgStore() {
  for (Pooled* c : idle_) {
    PQfinish(c->conn);
    delete c;
  }
}

PGconn* PgStore::Connect(std::string* error) {
  PGconn* conn = PQconnectdb(url_.c_str());
  if (conn && PQstatus(conn) == CONNECTION_OK) {
    // Notices ("already exists, skipping") are the database's chatter, not the server's log.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    return conn;
  }
  // The message belongs to the connection, so it is copied before PQfinish frees it. PQfinish
  // accepts null.
  const std::string why = conn ? PQerrorMessage(conn) : "out of memory";
  PQfinish(conn);
  if (error) {
    *error = "cannot connect to the database: " + why;
    while (!error->empty() && error->back() == '\n') error->pop_back();
  } else {
    // Acquire passes no `error`, so a connection that fails while serving requests is logged
    // instead.
    LogFailure("connect", why.c_str());
  }
  return nullptr;
}

// Requests waiting for a connection are served in the order they came: a returned connection
// goes to the longest waiter, never to a request that arrives meanwhile, so under a full pool no
// request waits many turns while others pass it.
PgStore::Pooled* PgStore::Acquire() {
  // Gives a pooled connection, or null when a new one could not be opened. It blocks without a
  // time limit while the pool is at its cap.
  std::unique_lock lock(mutex_);
  if (waiters_.empty() && !idle_.empty()) {
    // The connection returned last is reused first.
    Pooled* conn = idle_.back();
    idle_.pop_back();
    return conn;
  }
  if (waiters_.empty() && open_ < maxConnections_) {
    // The slot is counted before the lock is dropped for connecting, so others cannot pass the cap
    // meanwhile. With a cap of 2 and one open, this request makes it 2 and the next one queues.
    ++open_;
  } else {
    // The queue holds a pointer to this stack object. HandOn takes it off the queue before waking
    // it, so no pointer outlives the wait.
    Waiter me;
    waiters_.push_back(&me);
    // The condition guards against spurious wake-ups. A woken waiter has either a connection or
    // leave to open one, in which case HandOn has already counted the slot.
    me.handed.wait(lock, [&] { return me.given || me.mayOpen; });
    if (me.given) return me.given;
  }
  lock.unlock();
  // Connecting can take long, so it runs without the lock; other requests can take and return
  // connections meanwhile.
  PGconn* conn = Connect(nullptr);
  if (conn) return new Pooled{conn, {}};
  lock.lock();
  // The slot is given back and offered to the next waiter, which would otherwise sleep on although
  // there is room to open a connection.
  --open_;
  HandOn(nullptr);
  return nullptr;
}

// A connection the server dropped is closed here, and the next request opens a new one.
void PgStore::Release(Pooled* conn) {
  std::lock_guard lock(mutex_);
  // A connection still inside a transaction or a pipeline is closed too: the next user's
  // statements would run as part of that unfinished work.
  if (!conn->broken && PQstatus(conn->conn) == CONNECTION_OK && PQtransactionStatus(conn->conn) == PQTRANS_IDLE &&
      PQpipelineStatus(conn->conn) == PQ_PIPELINE_OFF) {
    HandOn(conn);
  } else {
    PQfinish(conn->conn);
    delete conn;
    --open_;
    HandOn(nullptr);
  }
}

// Passes on either a returned connection or, with null, a free slot. Callers hold mutex_ and have
// already lowered open_ when they pass null.
void PgStore::HandOn(Pooled* conn) {
  if (waiters_.empty()) {
    if (conn) idle_.push_back(conn);
    return;
  }
  if (!conn && open_ >= maxConnections_) return;
  Waiter* next = waiters_.front();
  waiters_.pop_front();
  if (conn) {
    next->given = conn;
  } else {
    // Counted on the waiter's behalf before it wakes, so a request arriving in between cannot take
    // the slot.
    ++open_;
    next->mayOpen = true;
  }
  // Signalled while the caller still holds mutex_: the waiter cannot return and destroy its
  // condition variable before this call is done.
  next->handed.notify_one();
}

namespace {

class LeaseHold final : public GameStore::RequestHold {
 public:
  // Its lease keeps the count for this thread above zero, so the leases that store methods take
  // and drop meanwhile reuse the connection instead of returning it to the pool.
  explicit LeaseHold(PgStore& store) : lease_(store) {}

 private:
  PgStore::Lease lease_;
};

}  // namespace

// The handle comes back even when no connection could be had. Its lease is then empty, and each
// later method tries to acquire one itself.
std::unique_ptr<GameStore::RequestHold> PgStore::HoldForRequest() { return std::make_unique<LeaseHold>(*this); }

PgStore::Lease::Lease(PgStore& store) : store_(store) {
  // A nested lease must join the connection the thread already has. A second connection would sit
  // outside the open transaction, and in a full pool threads could wait on each other for good.
  for (Held& h : heldConnections)
    if (h.store == &store) {
      ++h.leases;
      held_ = &h;
      return;
    }
  Pooled* conn = store.Acquire();
  // The lease stays empty; Begin and Query::Run check for that through conn() and report failure.
  if (!conn) return;
  heldConnections.push_back(Held{&store, conn, 1, 0});
  held_ = &heldConnections.back();
}

PgStore::Lease::~Lease() {
  // With a request hold in place the count goes from 1 to 2 and back to 1 around a method, and
  // reaches 0 when the hold ends.
  if (!held_ || --held_->leases > 0) return;
  // Read before the erase, since held_ points into the vector.
  Pooled* conn = held_->pooled;
  heldConnections.erase(
      std::find_if(heldConnections.begin(), heldConnections.end(), [&](const Held& h) { return h.store == &store_; }));
  store_.Release(conn);
}

// Gives the statement's name on this connection, preparing it on first use; empty on failure, so a
// later run tries again. The name comes from the address of the SQL text, so the text must be a
// constant that stays in place, such as a literal. The parameter types of the first run stay with
// the prepared statement.
const std::string& PgStore::Query::Prepare() {
  std::string& name = lease_.prepared(sql_);
  if (!name.empty()) return name;
  PGconn* conn = lease_.conn();
  const std::string fresh = "s" + std::to_string(reinterpret_cast<uintptr_t>(sql_));
  std::vector<Oid> types(types_.begin(), types_.end());
  PGresult* made = PQprepare(conn, fresh.c_str(), sql_, static_cast<int>(types.size()), types.data());
  const bool ok = made && PQresultStatus(made) == PGRES_COMMAND_OK;
  if (!ok) LogFailure("prepare", made ? PQresultErrorField(made, PG_DIAG_MESSAGE_PRIMARY) : PQerrorMessage(conn));
  PQclear(made);
  if (ok) name = fresh;
  return name;
}

// A statement skipped after an earlier failure in its pipeline is not logged again.
bool PgStore::Query::Take(PGresult* result) {
  // The Query owns its result and frees the one before it. After a failure it holds none, so
  // changed() answers 0 rather than a stale count.
  PQclear(result_);
  result_ = result;
  const ExecStatusType st = result_ ? PQresultStatus(result_) : PGRES_FATAL_ERROR;
  if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) return true;
  if (st != PGRES_PIPELINE_ABORTED)
    LogFailure("statement",
               result_ ? PQresultErrorField(result_, PG_DIAG_MESSAGE_PRIMARY) : PQerrorMessage(lease_.conn()));
  PQclear(result_);
  result_ = nullptr;
  return false;
}

bool PgStore::Query::Run() {
  // Cleared first, so a run that fails early leaves no rows of an earlier run to be read.
  PQclear(result_);
  result_ = nullptr;
  PGconn* conn = lease_.conn();
  if (!conn) return false;
  const std::string& name = Prepare();
  if (name.empty()) return false;
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (const std::string& v : values_) {
    values.push_back(v.data());
    lengths.push_back(static_cast<int>(v.size()));
  }
  // The final 1 asks for binary results, the form that Int and Double decode.
  return Take(PQexecPrepared(conn, name.c_str(), static_cast<int>(values.size()), values.data(), lengths.data(),
                             formats_.data(), 1));
}

// Every statement is prepared first (once per connection), then all are sent with one sync and
// their results read in order. A connection whose pipeline did not end as expected is not pooled
// again.
bool PgStore::Query::RunAll(const std::vector<Query*>& queries) {
  // The queries must share one lease, since the first one's connection carries them all. True
  // means that each statement succeeded and the pipeline ended in order.
  if (queries.empty()) return true;
  Lease& lease = queries.front()->lease_;
  PGconn* conn = lease.conn();
  if (!conn) return false;
  if (queries.size() == 1) return queries.front()->Run();
  // PQprepare is not allowed in pipeline mode, so this must come before entering it. The Prepare
  // calls in the sending loop then just return the stored names.
  for (Query* q : queries)
    if (q->Prepare().empty()) return false;
  if (PQenterPipelineMode(conn) != 1) return false;
  bool sent = true;
  for (Query* q : queries) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string& v : q->values_) {
      values.push_back(v.data());
      lengths.push_back(static_cast<int>(v.size()));
    }
    sent = sent && PQsendQueryPrepared(conn, q->Prepare().c_str(), static_cast<int>(values.size()), values.data(),
                                       lengths.data(), q->formats_.data(), 1) == 1;
  }
  // The sync bounds an error: after a failed statement the server skips the rest up to this point.
  // For BEGIN, a failing INSERT and COMMIT, the INSERT is logged and the COMMIT comes back as
  // aborted, unlogged.
  sent = sent && PQpipelineSync(conn) == 1;
  bool ok = sent;
  for (Query* q : queries) {
    // Take stands before `&& ok` so that it runs for each query even after a failure; otherwise
    // later results would stay unread and the pipeline could not be left.
    ok = q->Take(sent ? PQgetResult(conn) : nullptr) && ok;
    // The end of this statement's results.
    while (PGresult* more = sent ? PQgetResult(conn) : nullptr) {
      // The sync has come before this statement's results ended, so nothing more is to be read.
      // Clearing `sent` stops the reading, and the check below then drops the connection.
      if (PQresultStatus(more) == PGRES_PIPELINE_SYNC) sent = false;
      PQclear(more);
    }
  }
  PGresult* sync = sent ? PQgetResult(conn) : nullptr;
  const bool synced = sync && PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
  PQclear(sync);
  if (!synced || PQexitPipelineMode(conn) != 1) {
    if (sent) LogFailure("pipeline", PQerrorMessage(conn));
    lease.Discard();
    return false;
  }
  // A failed statement in a pipeline that ended in order leaves the connection usable; the caller
  // still has to end an open transaction.
  return ok;
}

int64_t PgStore::Query::changed() const {
  // PQcmdTuples gives an empty string for commands without a row count, which reads as 0.
  const char* n = result_ ? PQcmdTuples(result_) : "";
  return *n ? std::stoll(n) : 0;
}

// Binary integers arrive most significant byte first, in 2, 4 or 8 bytes. The casts restore the
// sign: a four-byte -1 is gathered as 4294967295 and becomes -1 again as int32_t. A NULL has
// length 0 and reads as 0.
int64_t PgStore::Query::Int(int row, int col) const {
  const auto* p = reinterpret_cast<const unsigned char*>(PQgetvalue(result_, row, col));
  const int len = PQgetlength(result_, row, col);
  uint64_t v = 0;
  for (int i = 0; i < len; ++i) v = (v << 8) | p[i];
  if (len == 4) return static_cast<int32_t>(v);
  if (len == 2) return static_cast<int16_t>(v);
  return static_cast<int64_t>(v);
}

double PgStore::Query::Double(int row, int col) const {
  const auto* p = reinterpret_cast<const unsigned char*>(PQgetvalue(result_, row, col));
  // Anything but an eight-byte value, NULL included, reads as 0, so the SQL must yield DOUBLE
  // PRECISION.
  if (PQgetlength(result_, row, col) != 8) return 0;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = (bits << 8) | p[i];
  double v = 0;
  std::memcpy(&v, &bits, 8);
  return v;
}

// Opens a transaction or joins the one open on this connection. After true the caller must call
// Commit, CommitWith or Rollback once; after false there is nothing to end.
bool PgStore::Begin(Lease& lease) {
  if (!lease.conn()) return false;
  if (lease.depth()++ > 0) return true;
  Query q(lease, "BEGIN");
  if (q.Run()) return true;
  lease.depth() = 0;
  return false;
}

// COMMIT of a transaction a failed statement aborted answers "ROLLBACK": that is a failure too.
bool PgStore::Commit(Lease& lease) {
  // An inner commit just steps out one level; its changes become lasting when the outermost one
  // succeeds.
  if (--lease.depth() > 0) return true;
  PGresult* r = PQexec(lease.conn(), "COMMIT");
  const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK && std::string(PQcmdStatus(r)) == "COMMIT";
  if (!ok) LogFailure("commit", r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr);
  PQclear(r);
  if (!ok && PQtransactionStatus(lease.conn()) != PQTRANS_IDLE) PQclear(PQexec(lease.conn(), "ROLLBACK"));
  return ok;
}

// Runs the last statements of a transaction and its COMMIT in one round trip. It needs a
// transaction begun earlier and ends the caller's level whether it succeeds or not, so no Rollback
// may follow.
bool PgStore::CommitWith(Lease& lease, const std::vector<Query*>& queries) {
  // An inner level must not send COMMIT, which would end the outer caller's transaction too.
  if (lease.depth() > 1) {
    if (Query::RunAll(queries)) return Commit(lease);
    Rollback(lease);
    return false;
  }
  Query commit(lease, "COMMIT");
  std::vector<Query*> all(queries.begin(), queries.end());
  all.push_back(&commit);
  lease.depth() = 0;
  const bool ok = Query::RunAll(all) && commit.tag() == "COMMIT";
  if (!ok && commit.tag() == "ROLLBACK") LogFailure("commit", "the transaction was rolled back");
  // When one of the statements fails, the server skips the COMMIT and the transaction stays open,
  // so it is rolled back here.
  if (!ok && lease.conn() && PQtransactionStatus(lease.conn()) != PQTRANS_IDLE)
    PQclear(PQexec(lease.conn(), "ROLLBACK"));
  return ok;
}

void PgStore::Rollback(Lease& lease) {
  // An inner rollback undoes nothing by itself. If a statement failed, PostgreSQL has already
  // aborted the whole transaction, and the outer COMMIT will answer "ROLLBACK".
  if (--lease.depth() > 0) return;
  PQclear(PQexec(lease.conn(), "ROLLBACK"));
}

// Like Begin, but sends the first statements along with the BEGIN. On false the level is already
// closed again.
bool PgStore::BeginWith(Lease& lease, const std::vector<Query*>& queries) {
  if (!lease.conn()) return false;
  if (lease.depth() > 0) {
    ++lease.depth();
    if (Query::RunAll(queries)) return true;
    Rollback(lease);
    return false;
  }
  Query begin(lease, "BEGIN");
  std::vector<Query*> all = {&begin};
  all.insert(all.end(), queries.begin(), queries.end());
  const bool ok = Query::RunAll(all);
  if (ok) {
    // Set after success, as the failure path below ends the transaction itself.
    lease.depth() = 1;
    return true;
  }
  if (lease.conn() && PQtransactionStatus(lease.conn()) != PQTRANS_IDLE) PQclear(PQexec(lease.conn(), "ROLLBACK"));
  return false;
}

// Runs the statements as one whole transaction in a single round trip. Inside an open transaction
// it joins that one, and the changes then wait for the outer commit.
bool PgStore::Transact(Lease& lease, const std::vector<Query*>& queries) {
  if (!lease.conn()) return false;
  if (lease.depth() > 0) return BeginWith(lease, queries) && Commit(lease);
  Query begin(lease, "BEGIN"), commit(lease, "COMMIT");
  std::vector<Query*> all = {&begin};
  all.insert(all.end(), queries.begin(), queries.end());
  all.push_back(&commit);
  const bool ok = Query::RunAll(all) && commit.tag() == "COMMIT";
  if (!ok && lease.conn() && PQtransactionStatus(lease.conn()) != PQTRANS_IDLE)
    PQclear(PQexec(lease.conn(), "ROLLBACK"));
  return ok;
}

// Folds a name into 64 bits, one byte at a time, with xor and a wrapping multiplication. No
// process state enters, so processes sharing a database get the same key for a name; changing a
// constant would break that agreement between old and new processes. Two names that collide merely
// share a key.
int64_t PgStore::LockKey(const std::string& name) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  return static_cast<int64_t>(h);
}

// Does all its work in one transaction. PostgreSQL rolls back schema changes like any others, so a
// failing step leaves the database at the version it had.
bool PgStore::Migrate(std::string* error) {
  Lease lease(*this);
  auto fail = [&](const std::string& why) {
    if (lease.conn() && lease.depth() > 0) Rollback(lease);
    if (error) *error = why;
    return false;
  };
  if (!Begin(lease)) return fail("cannot begin setting up the store");
  Query lock(lease, "SELECT pg_advisory_xact_lock($1)");
  Query table(lease, "CREATE TABLE IF NOT EXISTS schema_version(version BIGINT NOT NULL)");
  Query read(lease, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
  // The order matters: the lock comes first, so the version read is the one a process before this
  // one committed. Each statement is prepared when it runs, so `read` finds the table just
  // created. A new database reads as version 0.
  if (!lock.Bind(kSchemaLock).Run() || !table.Run() || !read.Run() || read.rows() != 1)
    return fail("cannot read the store's schema version");
  const int64_t version = read.Int(0, 0);
  if (version > kSchemaVersion)
    return fail("the database holds a store of a newer version (" + std::to_string(version) + ")");
  for (int64_t v = version; v < kSchemaVersion; ++v) {
    // A step holds several statements, which PQexec accepts in one string and a prepared statement
    // does not.
    PGresult* r = PQexec(lease.conn(), kMigrations[v]);
    const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
    const std::string why = r ? PQresultErrorMessage(r) : "no reply";
    PQclear(r);
    if (!ok) return fail("cannot set up the store's schema: " + why.substr(0, why.find('\n')));
  }
  if (version < kSchemaVersion) {
    // Replacing the old row keeps a single version in the table.
    Query clear(lease, "DELETE FROM schema_version");
    Query set(lease, "INSERT INTO schema_version(version) VALUES($1)");
    if (!clear.Run() || !set.Bind(kSchemaVersion).Run()) return fail("cannot record the store's schema version");
  }
  if (!Commit(lease)) {
    if (error) *error = "cannot commit the store's schema";
    return false;
  }
  return true;
}

bool PgStore::AddPlayer(const std::string& id, const std::string& device, const std::string& tokenHash, int64_t nowMs) {
  Lease lease(*this);
  // Without an ON CONFLICT clause, an id that exists already fails on the primary key: the answer
  // is false and the stored token hash stays as it was.
  Query q(lease, "INSERT INTO players(id, device, token_hash, created_ms) VALUES($1, $2, $3, $4)");
  return q.Bind(id).Bind(device).Bind(tokenHash).Bind(nowMs).Run();
}

std::optional<std::string> PgStore::TokenHash(const std::string& id) {
  Lease lease(*this);
  Query q(lease, "SELECT token_hash FROM players WHERE id = $1");
  // An unknown player and a failed read look the same to the caller. rows() is asked after a
  // successful run alone.
  if (!q.Bind(id).Run() || q.rows() == 0) return std::nullopt;
  return q.Text(0, 0);
}

std::optional<GameStore::Copy> PgStore::LoadCopy(const std::string& id) {
  Lease lease(*this);
  Query q(lease, "SELECT d, av, vrs, pl FROM copies WHERE id = $1");
  if (!q.Bind(id).Run() || q.rows() == 0) return std::nullopt;
  return Copy{q.Text(0, 0), static_cast<int>(q.Int(0, 1)), q.Int(0, 2), static_cast<int>(q.Int(0, 3))};
}

bool PgStore::SaveCopy(const std::string& id, const Copy& copy, int64_t nowMs) {
  Lease lease(*this);
  // Replaces the whole saved copy without comparing `vrs`, so the last save to commit wins; any
  // version check is up to the caller.
  Query q(lease,
          "INSERT INTO copies(id, d, av, vrs, pl, saved_ms) VALUES($1, $2, $3, $4, $5, $6) ON CONFLICT(id) DO UPDATE "
          "SET d = excluded.d, av = excluded.av, vrs = excluded.vrs, pl = excluded.pl, saved_ms = excluded.saved_ms");
  return q.Bind(id).Bind(copy.d).Bind(copy.aV).Bind(copy.vrs).Bind(copy.pl).Bind(nowMs).Run();
}

// The key's row is claimed first, in the transaction's first round trip: a claim made by a
// request still running blocks the next one on the primary key until the first commits (the key
// is counted: the next reads its reply) or rolls back or gives it up (the next claims it). The
// reply, or the claim given up on a refusal, and the commit go in the last round trip.
std::optional<std::string> PgStore::RunOnce(const std::string& id, const std::string& key,
                                            const std::function<std::optional<std::string>(bool& keep)>& apply,
                                            int64_t nowMs) {
  bool keep = false;
  // Without a key there is no surrounding transaction here: the store calls `apply` makes commit
  // on their own.
  if (key.empty()) return apply(keep);
  Lease lease(*this);
  Query claim(lease,
              "INSERT INTO idempotent_replies(id, key, reply, at_ms) VALUES($1, $2, ''::bytea, $3) "
              "ON CONFLICT(id, key) DO NOTHING");
  if (!BeginWith(lease, {&claim.Bind(id).Bind(key).Bind(nowMs)})) return std::nullopt;
  // No row inserted means the key was counted before. The SELECT is a new statement, so it sees
  // the row whose commit the INSERT may have waited for.
  if (claim.changed() == 0) {
    Query seen(lease, "SELECT reply FROM idempotent_replies WHERE id = $1 AND key = $2");
    if (!CommitWith(lease, {&seen.Bind(id).Bind(key)}) || seen.rows() == 0) return std::nullopt;
    return seen.Text(0, 0);
  }
  // Must run on this thread: its store calls then find this lease and join the transaction, so
  // their changes and the stored reply commit together or not at all.
  const std::optional<std::string> reply = apply(keep);
  if (!reply) {
    // Takes the claim back along with the changes, so the same key can be tried again.
    Rollback(lease);
    return std::nullopt;
  }
  bool prune = false;
  if (keep) {
    std::lock_guard count(countMutex_);
    // Kept replies are counted per process; the 1000th adds the deletion of keys older than 30
    // days to its last round trip.
    if (++keptSincePrune_ >= kPruneEvery) {
      keptSincePrune_ = 0;
      prune = true;
    }
  }
  Query kept(lease, "UPDATE idempotent_replies SET reply = $3 WHERE id = $1 AND key = $2");
  Query refused(lease, "DELETE FROM idempotent_replies WHERE id = $1 AND key = $2");
  Query old(lease, "DELETE FROM idempotent_replies WHERE at_ms < $1");
  // A refusal deletes the claim, but its reply is still returned and whatever `apply` changed is
  // still committed.
  std::vector<Query*> last = {keep ? &kept.Bind(id).Bind(key).Bind(*reply) : &refused.Bind(id).Bind(key)};
  if (prune) last.push_back(&old.Bind(nowMs - kKeepKeysMs));
  // The reply goes out after a successful commit alone, so a client is not told of a push that was
  // lost.
  return CommitWith(lease, last) ? reply : std::nullopt;
}

namespace {

// One bucket's upsert: $1 its name, $2 the rate per second, $3 the burst, $4 the time. The bucket
// refills by the time passed, up to the burst, and gives one token when it holds one.
#define VELORIM_BUCKET_REFILL(rate, burst, now) \
  "LEAST(" burst ", b.tokens + GREATEST(" now " - b.at_ms, 0) * " rate " / 1000.0)"
// The SET expressions all read the old row, so `ok` and `tokens` judge the same refill. At rate 2
// and burst 5, a bucket with 0.5 tokens after 400 ms refills to 0.5 + 400 * 2 / 1000 = 1.3: it
// passes and keeps 0.3. After 100 ms it holds 0.7 and refuses, storing the 0.7. The 1e-9 absorbs
// rounding just below one token, and GREATEST keeps an older time from moving at_ms back.
#define VELORIM_BUCKET_SET(rate, burst, now) \
  "ON CONFLICT(bucket) DO UPDATE SET tokens = CASE WHEN " VELORIM_BUCKET_REFILL(rate, burst, now) \
  " >= 1 - 1e-9 THEN " VELORIM_BUCKET_REFILL(rate, burst, now) " - 1 ELSE " VELORIM_BUCKET_REFILL(  \
      rate, burst, now) " END, ok = " VELORIM_BUCKET_REFILL(rate, burst, now) " >= 1 - 1e-9, "    \
  "at_ms = GREATEST(b.at_ms, " now ") RETURNING ok, tokens"

// A new bucket starts full and gives its first token at once, hence `$3 - 1`; the burst must be at
// least 1.
const char* const kTakeToken =
    "INSERT INTO rate_buckets AS b(bucket, tokens, at_ms, ok) VALUES($1, $3 - 1, $4, TRUE) " VELORIM_BUCKET_SET(
        "$2", "$3", "$4");

// A request's admission in one statement: the address bucket ($1 name, $2 rate, $3 burst), the
// token hash of player $4, and, when the address passed and the hash is $5, the player bucket
// ($6 name, $7 rate, $8 burst); $9 the time. A rate of 0 takes nothing.
const char* const kAdmit =
    "WITH a AS (INSERT INTO rate_buckets AS b(bucket, tokens, at_ms, ok) SELECT $1, $3 - 1, $9, TRUE WHERE $2 > 0 "
    VELORIM_BUCKET_SET("$2", "$3", "$9") "), "
    "p AS (SELECT token_hash FROM players WHERE id = $4 AND NOT EXISTS(SELECT 1 FROM a WHERE NOT a.ok)), "
    "t AS (INSERT INTO rate_buckets AS b(bucket, tokens, at_ms, ok) SELECT $6, $8 - 1, $9, TRUE FROM p "
    "WHERE $7 > 0 AND p.token_hash = $5 " VELORIM_BUCKET_SET("$7", "$8", "$9") ") "
    "SELECT (SELECT ok FROM a), (SELECT tokens FROM a), (SELECT token_hash FROM p), (SELECT ok FROM t), "
    "(SELECT tokens FROM t)";

#undef VELORIM_BUCKET_SET
#undef VELORIM_BUCKET_REFILL

// The wait a bucket that refused gives: the whole seconds until it holds a token, at least 1.
int WaitSeconds(double tokens, double perSecond) {
  // With 0.25 tokens at rate 0.5 the wait is 0.75 / 0.5 = 1.5, rounded up to 2. Subtracting 1e-9
  // keeps a wait of exactly 2 from rounding up to 3. The rate must be above 0, which both callers
  // see to.
  return std::max(1, static_cast<int>(std::ceil((1.0 - tokens) / perSecond - 1e-9)));
}

}  // namespace

// The mutex guards the counter alone; the deletion runs after it is released, on the caller's
// connection. Its failure is logged and does not change the caller's answer.
void PgStore::CountTake(Lease& lease, int64_t nowMs) {
  bool prune = false;
  {
    std::lock_guard count(countMutex_);
    if (++takenSincePrune_ >= kPruneBucketsEvery) {
      takenSincePrune_ = 0;
      prune = true;
    }
  }
  if (prune) {
    Query drop(lease, "DELETE FROM rate_buckets WHERE at_ms < $1");
    drop.Bind(nowMs - kBucketIdleMs).Run();
  }
}

std::optional<int> PgStore::TakeToken(const std::string& bucket, double perSecond, double burst, int64_t nowMs) {
  if (perSecond <= 0) return std::nullopt;
  // A burst below 1 could never hold a whole token and would refuse for good.
  burst = std::max(1.0, burst);
  Lease lease(*this);
  Query q(lease, kTakeToken);
  // Both failures read as "may pass".
  if (!q.Bind(bucket).Bind(perSecond).Bind(burst).Bind(nowMs).Run() || q.rows() != 1) return std::nullopt;
  CountTake(lease, nowMs);
  if (q.Bool(0, 0)) return std::nullopt;
  return WaitSeconds(q.Double(0, 1), perSecond);
}

// On a failure of the store the request passes both buckets and has no token hash: it is refused
// as unauthorised, as a failed lookup is.
GameStore::Admission PgStore::Admit(const Bucket& address, const std::string& id, const std::string& presentedHash,
                                    const Bucket& player, int64_t nowMs) {
  Admission result;
  // A negative rate becomes 0, which the statement treats as no limit.
  const double addressRate = std::max(0.0, address.perSecond), playerRate = std::max(0.0, player.perSecond);
  // Without a player there is no hash to read and no second bucket, so the address bucket alone is
  // asked.
  if (id.empty()) {
    result.addressWait = TakeToken(address.name, addressRate, address.burst, nowMs);
    return result;
  }
  Lease lease(*this);
  Query q(lease, kAdmit);
  q.Bind(address.name).Bind(addressRate).Bind(std::max(1.0, address.burst)).Bind(id).Bind(presentedHash);
  q.Bind(player.name).Bind(playerRate).Bind(std::max(1.0, player.burst)).Bind(nowMs);
  if (!q.Run() || q.rows() != 1) return result;
  // NULL means the bucket was not touched, here because its rate is 0. That also keeps a rate of 0
  // out of the division in WaitSeconds.
  if (!q.IsNull(0, 0) && !q.Bool(0, 0)) result.addressWait = WaitSeconds(q.Double(0, 1), addressRate);
  // NULL for an unknown player, and also when the address was refused, since the statement then
  // skips the lookup.
  if (!q.IsNull(0, 2)) result.tokenHash = q.Text(0, 2);
  if (!q.IsNull(0, 3) && !q.Bool(0, 3)) result.playerWait = WaitSeconds(q.Double(0, 4), playerRate);
  // Counts one take per admission, even when both buckets were charged, and none when neither was.
  if (addressRate > 0 || !q.IsNull(0, 3)) CountTake(lease, nowMs);
  return result;
}

std::optional<int64_t> PgStore::ReadClock() {
  Lease lease(*this);
  Query q(lease, "SELECT ms FROM test_clock WHERE one = 1");
  if (!q.Run() || q.rows() == 0) return std::nullopt;
  return q.Int(0, 0);
}

std::optional<int64_t> PgStore::WriteClock(int64_t ms, bool advance) {
  Lease lease(*this);
  // Moving the clock adds inside the database, so advances from two processes both count; it gives
  // nothing when no time was set before. Setting it creates or overwrites the single row.
  Query q(lease, advance ? "UPDATE test_clock SET ms = ms + $1 WHERE one = 1 RETURNING ms"
                         : "INSERT INTO test_clock(one, ms) VALUES(1, $1) ON CONFLICT(one) DO UPDATE SET ms = "
                           "excluded.ms RETURNING ms");
  if (!q.Bind(ms).Run() || q.rows() == 0) return std::nullopt;
  return q.Int(0, 0);
}

}  // namespace velorim::gameserver
