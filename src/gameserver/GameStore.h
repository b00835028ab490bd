#pragma once
// GameStore: the game server's saved state in one SQLite file (WAL journal, synchronous NORMAL):
// players (id, the device identifier they first came with, the SHA-256 of their token), cloud
// copies, top-month scores, contest entries (weekly contest and King Cup days), leaderboard
// profiles and the replies of score pushes already counted under an Idempotency-Key. Every value
// from a request reaches SQLite as a bound parameter, never as SQL text, so any text is stored
// verbatim. One connection, serialised by a lock; a composite change (a join, a push counted
// once) is one transaction. Methods never throw; a failed statement logs one line to stderr and
// reads as "nothing" (or false), and the caller answers 500.
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace velorim::gameserver {

class GameStore {
 public:
  struct Copy {
    std::string d;
    int aV = 0;
    int64_t vrs = 0;
    int pl = 0;
  };
  struct MonthRow {
    int mk = 0;
    std::string id, n, cc;
    int a = 0;
    int64_t sc = 0, ti = 0;
  };
  /// One player's seat in a contest period: `kind` "w" (week key) or "d" (King Cup day key).
  struct Entry {
    int64_t period = 0;
    std::string id, n, cc;
    int pool = 0, gr = 0, a = 0, lg = 0;
    int64_t sc = 0, ti = 0;
    bool cl = false;
  };
  struct Profile {
    int64_t pj = 0;
    std::string id, name, cc, info;
    int ava = 0;
    int64_t sc = 0, time = 0;
  };

  static constexpr int kGroupSeats = 50;
  static constexpr int64_t kKeepKeysMs = 30LL * 24 * 3600 * 1000;
  static constexpr int kPruneEvery = 1000;

  /// Opens (creating when missing) the store at `path`; nothing, and `error` set, when the file
  /// cannot be opened or is not a store of ours. An existing file is never emptied.
  static std::unique_ptr<GameStore> Open(const std::string& path, std::string* error);
  ~GameStore();
  GameStore(const GameStore&) = delete;
  GameStore& operator=(const GameStore&) = delete;

  // Players.
  bool AddPlayer(const std::string& id, const std::string& device, const std::string& tokenHash, int64_t nowMs);
  std::optional<std::string> TokenHash(const std::string& id);

  // Cloud copies.
  std::optional<Copy> LoadCopy(const std::string& id);
  bool SaveCopy(const std::string& id, const Copy& copy, int64_t nowMs);

  /// Runs `apply` (which returns the reply text, nothing on a failure) once per (player, key): a
  /// key seen before gives the reply stored then, without running `apply`. A reply is kept for its
  /// key only when `apply` sets `keep` (a refusal is not: the same key may be sent again). An empty
  /// key always runs it. One transaction. Keys are kept for 30 days (older ones are dropped now
  /// and then), far longer than any client retries a push.
  std::optional<std::string> RunOnce(const std::string& id, const std::string& key,
                                     const std::function<std::optional<std::string>(bool& keep)>& apply, int64_t nowMs);

  // Top month.
  bool AddMonthScore(const MonthRow& row);
  std::vector<MonthRow> MonthTop(int mk, int limit);
  /// The player's 1-based place in the month, 0 without a score there.
  int MonthRank(int mk, const std::string& id);
  /// The oldest month before `mk` that holds scores; nothing when there is none.
  std::optional<int> OldestMonthBefore(int mk);

  // Contests.
  std::optional<Entry> FindEntry(const std::string& kind, int64_t period, const std::string& id);
  /// Seats the player in the first group of (period, pool) with a free seat (a new group when all
  /// are full), or refreshes name, avatar and country of an existing seat; the seat after it.
  std::optional<Entry> Join(const std::string& kind, const Entry& entry, int64_t nowMs);
  /// Adds to the seat's score; false when the player has no seat in the period.
  bool AddEntryScore(const std::string& kind, int64_t period, const std::string& id, int64_t sc, int64_t nowMs);
  /// The group's seats, best first (score, then earlier time, then id).
  std::vector<Entry> Group(const std::string& kind, int64_t period, int gr);
  bool SetClaimed(const std::string& kind, int64_t period, const std::string& id);
  /// The player's latest unclaimed seat before `period`.
  std::optional<Entry> LatestUnclaimed(const std::string& kind, int64_t beforePeriod, const std::string& id);

  // Leaderboard profiles.
  bool PutProfile(const Profile& p);
  std::optional<Profile> FindProfile(int64_t pj, const std::string& id);
  /// Best first; `cc` "" for the global board, else that country's.
  std::vector<Profile> Board(int64_t pj, const std::string& cc, int skip, int limit);
  int ProfileRank(int64_t pj, const std::string& cc, const std::string& id);

  /// One use of a prepared statement (GameStore_Stmt.h); for the store's own sources.
  class Stmt;

 private:
  explicit GameStore(sqlite3* db);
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
