#pragma once
// SqliteStore: the GameStore in one SQLite file (WAL journal, synchronous NORMAL), for one server
// process: one connection, serialised by a lock. It is not shared, so the rate limits and the test
// clock stay in the process's memory.
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gameserver/GameStore.h"

namespace velorim::gameserver {

class SqliteStore final : public GameStore {
 public:
  /// Opens (creating when missing) the store at `path`; nothing, and `error` set, when the file
  /// cannot be opened or is not a store of ours. An existing file is never emptied.
  static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // GameStore.
  bool AddPlayer(const std::string& id, const std::string& device, const std::string& tokenHash,
                 int64_t nowMs) override;
  std::optional<std::string> TokenHash(const std::string& id) override;

  // Cloud copies.
  std::optional<Copy> LoadCopy(const std::string& id) override;
  bool SaveCopy(const std::string& id, const Copy& copy, int64_t nowMs) override;

  std::optional<std::string> RunOnce(const std::string& id, const std::string& key,
                                     const std::function<std::optional<std::string>(bool& keep)>& apply,
                                     int64_t nowMs) override;

  // Top month.
  bool AddMonthScore(const MonthRow& row) override;
  std::vector<MonthRow> MonthTop(int mk, int limit) override;
  int MonthRank(int mk, const std::string& id) override;
  std::optional<int> OldestMonthBefore(int mk) override;

  // Contests.
  std::optional<Entry> FindEntry(const std::string& kind, int64_t period, const std::string& id) override;
  std::optional<Entry> Join(const std::string& kind, const Entry& entry, int64_t nowMs) override;
  bool AddEntryScore(const std::string& kind, int64_t period, const std::string& id, int64_t sc,
                     int64_t nowMs) override;
  std::vector<Entry> Group(const std::string& kind, int64_t period, int gr) override;
  bool SetClaimed(const std::string& kind, int64_t period, const std::string& id) override;
  std::optional<Entry> LatestUnclaimed(const std::string& kind, int64_t beforePeriod, const std::string& id) override;

  // Leaderboard profiles.
  bool PutProfile(const Profile& p) override;
  std::optional<Profile> FindProfile(int64_t pj, const std::string& id) override;
  std::vector<Profile> Board(int64_t pj, const std::string& cc, int skip, int limit) override;
  int ProfileRank(int64_t pj, const std::string& cc, const std::string& id) override;

  /// One use of a prepared statement (SqliteStore_Stmt.h); for the store's own sources.
  class Stmt;

 private:
  explicit SqliteStore(sqlite3* db);
  bool Exec(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  bool Begin();
  bool Commit();
  void Rollback();
  void Fail(const char* what);

  sqlite3* db_;
  std::recursive_mutex mutex_;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
  int depth_ = 0;
  int keptSincePrune_ = 0;
};

}  // namespace velorim::gameserver
