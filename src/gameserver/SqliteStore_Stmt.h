#pragma once
// SqliteStore::Stmt: one use of a cached prepared statement, its values bound by position and
// reset when the use ends. Only SqliteStore's sources include it; used under the store's lock.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "gameserver/SqliteStore.h"

namespace velorim::gameserver {

class SqliteStore::Stmt {
 public:
  Stmt(SqliteStore& store, const char* sql) : store_(store), st_(store.Prepare(sql)) {}
  ~Stmt() {
    if (st_) {
      sqlite3_reset(st_);
      sqlite3_clear_bindings(st_);
    }
  }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  Stmt& Bind(const std::string& v) {
    if (st_) sqlite3_bind_text(st_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Stmt& Bind(int64_t v) {
    if (st_) sqlite3_bind_int64(st_, ++n_, v);
    return *this;
  }
  Stmt& BindBlob(const std::string& v) {
    if (st_) sqlite3_bind_blob(st_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  /// The next row; false at the end or on a failure (then `failed()`).
  bool Row() {
    if (!st_ || failed_) return false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
      failed_ = true;
      store_.Fail("step");
    }
    return false;
  }
  /// Runs a statement that returns no rows; whether it succeeded.
  bool Run() {
    Row();
    return st_ && !failed_;
  }
  bool failed() const { return !st_ || failed_; }
  int64_t Int(int col) const { return sqlite3_column_int64(st_, col); }
  std::string Text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_blob(st_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st_, col))) : std::string();
  }

 private:
  SqliteStore& store_;
  sqlite3_stmt* st_;
  int n_ = 0;
  bool failed_ = false;
};

}  // namespace velorim::gameserver
