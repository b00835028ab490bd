/*
 * Opens the database, owns its one connection and the prepared statements, and runs the queries
 * for players, copies and idempotent replies. The query methods hold `mutex_` while they work; it
 * is recursive because Begin and Commit lock again through Exec, and because RunOnce calls `apply`
 * with the lock held, so that callback can use the store on the same thread. Transactions nest by
 * `depth_`: only the outermost level sends BEGIN, COMMIT or ROLLBACK to SQLite.
 */
#include "gameserver/SqliteStore.h"

#include <cstdio>

#include "gameserver/SqliteStore_Stmt.h"

namespace velorim::gameserver {

namespace {

constexpr int kSchemaVersion = 1;

// Run at every Open; IF NOT EXISTS leaves present tables and their rows alone, so an edited column
// list here does not alter a table that already exists.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, device TEXT NOT NULL, token_hash BLOB NOT NULL,
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS copies(id TEXT PRIMARY KEY, d TEXT NOT NULL, av INTEGER NOT NULL, vrs INTEGER NOT NULL,
  pl INTEGER NOT NULL, saved_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS idempotent_replies(id TEXT NOT NULL, key TEXT NOT NULL, reply TEXT NOT NULL,
  at_ms INTEGER NOT NULL, PRIMARY KEY(id, key));
CREATE INDEX IF NOT EXISTS idempotent_age ON idempotent_replies(at_ms);
CREATE TABLE IF NOT EXISTS month_scores(mk INTEGER NOT NULL, id TEXT NOT NULL, n TEXT NOT NULL, a INTEGER NOT NULL,
  cc TEXT NOT NULL, sc INTEGER NOT NULL, ti INTEGER NOT NULL, PRIMARY KEY(mk, id));
CREATE INDEX IF NOT EXISTS month_order ON month_scores(mk, sc DESC, ti, id);
CREATE TABLE IF NOT EXISTS contest_entries(kind TEXT NOT NULL, period INTEGER NOT NULL, id TEXT NOT NULL,
  pool INTEGER NOT NULL, gr INTEGER NOT NULL, n TEXT NOT NULL, a INTEGER NOT NULL, cc TEXT NOT NULL,
  lg INTEGER NOT NULL, sc INTEGER NOT NULL, ti INTEGER NOT NULL, cl INTEGER NOT NULL,
  PRIMARY KEY(kind, period, id));
CREATE INDEX IF NOT EXISTS contest_groups ON contest_entries(kind, period, gr);
CREATE INDEX IF NOT EXISTS contest_player ON contest_entries(kind, id, period);
CREATE TABLE IF NOT EXISTS profiles(pj INTEGER NOT NULL, id TEXT NOT NULL, name TEXT NOT NULL, cc TEXT NOT NULL,
  ava INTEGER NOT NULL, sc INTEGER NOT NULL, info TEXT NOT NULL, time INTEGER NOT NULL, PRIMARY KEY(pj, id));
CREATE INDEX IF NOT EXISTS profile_order ON profiles(pj, sc DESC, time, id);
CREATE INDEX IF NOT EXISTS profile_country ON profiles(pj, cc, sc DESC, time, id);
)sql";

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error) {
  sqlite3* db = nullptr;
  // NOMUTEX turns off SQLite's own lock on the connection, leaving `mutex_` to keep threads apart.
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = "cannot open the store '" + path + "': " + (db ? sqlite3_errmsg(db) : "out of memory");
    // A failed open can still hand back a handle that must be closed, after its message has been
    // read; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);
  // From here on `store` owns `db`, so the early returns below close it through the destructor.
  std::unique_ptr<SqliteStore> store(new SqliteStore(db));
  int version = -1;
  {
    std::lock_guard lock(store->mutex_);
    Stmt v(*store, "PRAGMA user_version");
    if (v.Row()) version = static_cast<int>(v.Int(0));
  }
  if (version != 0 && version != kSchemaVersion) {
    if (error)
      *error = version < 0 ? "'" + path + "' is not a readable SQLite store"
                           : "'" + path + "' holds a store of another version (" + std::to_string(version) + ")";
    return nullptr;
  }
  // The version is written last: a new store whose setup fails part way keeps 0, and the next Open
  // runs the schema again.
  if (!store->Exec("PRAGMA journal_mode=WAL") || !store->Exec("PRAGMA synchronous=NORMAL") || !store->Exec(kSchema) ||
      !store->Exec("PRAGMA user_version=1")) {
    if (error) *error = "'" + path + "' cannot be set up as a store: " + sqlite3_errmsg(db);
    return nullptr;
  }
  return store;
}

SqliteStore::SqliteStore(sqlite3* db) : db_(db) {}

SqliteStore::~SqliteStore() {
  // Statements go before the connection, since sqlite3_close refuses to close while any of them
  // remains.
  for (auto& [sql, st] : statements_) sqlite3_finalize(st);
  sqlite3_close(db_);
}

bool SqliteStore::Exec(const char* sql) {
  std::lock_guard lock(mutex_);
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  std::fprintf(stderr, "velorim-server: store: %s\n", message ? message : "failed");
  sqlite3_free(message);
  return false;
}

sqlite3_stmt* SqliteStore::Prepare(const char* sql) {
  // The key is the address of the text, not its content, so `sql` must be a string literal or
  // something else that lives unchanged as long as the store.
  if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
    Fail("prepare");
    return nullptr;
  }
  statements_[sql] = st;
  return st;
}

void SqliteStore::Fail(const char* what) {
  std::fprintf(stderr, "velorim-server: store %s failed: %s\n", what, sqlite3_errmsg(db_));
}

bool SqliteStore::Begin() {
  // IMMEDIATE takes the write lock at the start, so a transaction that reads first cannot lose the
  // right to write to another connection half way.
  if (depth_++ > 0) return true;
  if (Exec("BEGIN IMMEDIATE")) return true;
  depth_ = 0;
  return false;
}

// A commit that fails is rolled back, so the connection never stays inside a transaction.
bool SqliteStore::Commit() {
  // An inner commit makes nothing durable; its writes stand or fall with the outermost level.
  if (--depth_ > 0) return true;
  if (Exec("COMMIT")) return true;
  Exec("ROLLBACK");
  return false;
}

void SqliteStore::Rollback() {
  // An inner rollback undoes nothing by itself, so the outer caller must also roll back when the
  // inner work fails.
  if (--depth_ > 0) return;
  Exec("ROLLBACK");
}

bool SqliteStore::AddPlayer(const std::string& id, const std::string& device, const std::string& tokenHash,
                            int64_t nowMs) {
  std::lock_guard lock(mutex_);
  // A plain INSERT: an id already present breaks the primary key and fails, and the existing token
  // hash stays.
  Stmt s(*this, "INSERT INTO players(id, device, token_hash, created_ms) VALUES(?, ?, ?, ?)");
  return s.Bind(id).Bind(device).BindBlob(tokenHash).Bind(nowMs).Run();
}

std::optional<std::string> SqliteStore::TokenHash(const std::string& id) {
  std::lock_guard lock(mutex_);
  Stmt s(*this, "SELECT token_hash FROM players WHERE id = ?");
  s.Bind(id);
  if (!s.Row()) return std::nullopt;
  return s.Text(0);
}

std::optional<GameStore::Copy> SqliteStore::LoadCopy(const std::string& id) {
  std::lock_guard lock(mutex_);
  Stmt s(*this, "SELECT d, av, vrs, pl FROM copies WHERE id = ?");
  s.Bind(id);
  if (!s.Row()) return std::nullopt;
  return Copy{s.Text(0), static_cast<int>(s.Int(1)), s.Int(2), static_cast<int>(s.Int(3))};
}

bool SqliteStore::SaveCopy(const std::string& id, const Copy& copy, int64_t nowMs) {
  std::lock_guard lock(mutex_);
  // One row per id, and the last save wins; `vrs` is stored without being compared with the old
  // one.
  Stmt s(*this,
         "INSERT INTO copies(id, d, av, vrs, pl, saved_ms) VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
         "d = excluded.d, av = excluded.av, vrs = excluded.vrs, pl = excluded.pl, saved_ms = excluded.saved_ms");
  return s.Bind(id).Bind(copy.d).Bind(copy.aV).Bind(copy.vrs).Bind(copy.pl).Bind(nowMs).Run();
}

// Runs `apply` at most once per id and key for as long as the reply is kept: a repeat gets the
// stored reply back. The effects of `apply` and the record of its reply share one transaction, so
// neither is saved without the other.
std::optional<std::string> SqliteStore::RunOnce(const std::string& id, const std::string& key,
                                                const std::function<std::optional<std::string>(bool& keep)>& apply,
                                                int64_t nowMs) {
  std::lock_guard lock(mutex_);
  bool keep = false;
  // Without a key there is nothing to recognise a repeat by, so `apply` runs with no transaction
  // around it and `keep` has no effect.
  if (key.empty()) return apply(keep);
  if (!Begin()) return std::nullopt;
  {
    Stmt seen(*this, "SELECT reply FROM idempotent_replies WHERE id = ? AND key = ?");
    seen.Bind(id).Bind(key);
    if (seen.Row()) {
      std::string reply = seen.Text(0);
      Commit();
      return reply;
    }
  }
  std::optional<std::string> reply = apply(keep);
  // A reply with `keep` left false is still committed but not recorded, so the same key runs
  // `apply` again.
  if (reply && keep) {
    Stmt kept(*this, "INSERT INTO idempotent_replies(id, key, reply, at_ms) VALUES(?, ?, ?, ?)");
    // Dropping the reply sends control to Rollback below, which also undoes what `apply` wrote.
    if (!kept.Bind(id).Bind(key).Bind(*reply).Bind(nowMs).Run()) reply.reset();
  }
  // Old replies are deleted once per kPruneEvery kept ones, not on each call; the count starts
  // again with the process.
  if (reply && keep && ++keptSincePrune_ >= kPruneEvery) {
    keptSincePrune_ = 0;
    Stmt prune(*this, "DELETE FROM idempotent_replies WHERE at_ms < ?");
    if (!prune.Bind(nowMs - kKeepKeysMs).Run()) reply.reset();
  }
  if (reply && Commit()) return reply;
  // Commit has already lowered `depth_` and rolled back, so calling Rollback as well would take
  // the depth to -1.
  if (reply) return std::nullopt;
  Rollback();
  return std::nullopt;
}

}  // namespace velorim::gameserver
