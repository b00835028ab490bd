#pragma once
// PgStore::Lease and PgStore::Query: a thread's connection and one statement on it. Values are
// bound by position in binary form (int8, float8, bytea) and results come back binary, so no
// value is ever written into SQL text. RunAll sends several statements in one round trip (libpq's
// pipeline mode): the database runs them in order, each on its own snapshot, and a failed one
// skips the rest. Only PgStore's sources include it.
#include <libpq-fe.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gameserver/PgStore.h"

namespace velorim::gameserver {

class PgStore::Lease {
 public:
  explicit Lease(PgStore& store);
  ~Lease();
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  PGconn* conn() const { return held_ ? held_->pooled->conn : nullptr; }
  /// The name `sql` is prepared under on this connection, "" before it is prepared.
  std::string& prepared(const char* sql) { return held_->pooled->prepared[sql]; }
  PgStore& store() const { return store_; }
  /// Transaction depth of the thread on this store (0 outside one).
  int& depth() { return held_->depth; }
  /// Marks the connection as not to be pooled again (its state is not known after a failure).
  void Discard() { held_->pooled->broken = true; }

  struct Held {
    PgStore* store = nullptr;
    Pooled* pooled = nullptr;
    int leases = 0;
    int depth = 0;
  };

 private:
  PgStore& store_;
  Held* held_ = nullptr;
};

class PgStore::Query {
 public:
  Query(Lease& lease, const char* sql) : lease_(lease), sql_(sql) {}
  ~Query() { PQclear(result_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& Bind(const std::string& v) { return Add(17, v, 1); }
  Query& Bind(int64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(static_cast<uint64_t>(v) >> (56 - 8 * i));
    return Add(20, std::string(reinterpret_cast<char*>(b), 8), 1);
  }
  Query& Bind(int v) { return Bind(static_cast<int64_t>(v)); }
  Query& Bind(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    return Add(701, std::string(reinterpret_cast<char*>(b), 8), 1);
  }
  /// Runs the statement; whether it succeeded (a failure logs one line).
  bool Run();
  /// Runs `queries` (all on one lease) in one round trip, in order; whether every one succeeded.
  /// A failure logs one line, and the statements after it are skipped (they read as failed).
  static bool RunAll(const std::vector<Query*>& queries);
  /// The command tag ("COMMIT", "ROLLBACK", "INSERT 0 1", ...), "" before a run.
  std::string tag() const { return result_ ? PQcmdStatus(result_) : ""; }
  int rows() const { return result_ ? PQntuples(result_) : 0; }
  /// Rows the statement changed.
  int64_t changed() const;
  bool IsNull(int row, int col) const { return PQgetisnull(result_, row, col) != 0; }
  int64_t Int(int row, int col) const;
  double Double(int row, int col) const;
  bool Bool(int row, int col) const { return PQgetlength(result_, row, col) == 1 && PQgetvalue(result_, row, col)[0]; }
  std::string Text(int row, int col) const {
    return std::string(PQgetvalue(result_, row, col), static_cast<size_t>(PQgetlength(result_, row, col)));
  }

 private:
  /// Prepares the statement on the connection once; its name, "" on a failure.
  const std::string& Prepare();
  bool Take(PGresult* result);

  Query& Add(unsigned oid, std::string value, int format) {
    types_.push_back(oid);
    values_.push_back(std::move(value));
    formats_.push_back(format);
    return *this;
  }

  Lease& lease_;
  const char* sql_;
  std::vector<unsigned> types_;
  std::vector<std::string> values_;
  std::vector<int> formats_;
  PGresult* result_ = nullptr;
};

}  // namespace velorim::gameserver
