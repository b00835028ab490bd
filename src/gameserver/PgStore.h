#pragma once
// PgStore: the GameStore in one PostgreSQL database (through libpq), shared by any number of
// server processes: everything the server decides is in the database. A new seat in a contest
// holds a transaction-scoped advisory lock on its period, so groups fill to exactly kGroupSeats
// however many processes seat players at once; RunOnce first claims its (player, key) row, and the
// replies table's primary key makes a second claim wait for the first, so a key is counted once
// across processes; the rate limits are buckets in a table, and a request's admission (address
// bucket, token hash, player bucket) is one statement; the test clock is a row.
//
// Text columns are bytea and every value is a binary bound parameter, so text is kept byte for
// byte (NUL included) and ordered as bytes. The schema is created and migrated on open, under a
// lock, its version in `schema_version`; a database of a newer version is refused. The URL must
// not carry a password: libpq takes it from PGPASSWORD or a pgpass file, and the URL is never
// logged. Connections come from a pool (opened as needed, up to `maxConnections`, waiters served
// in the order they came); a thread keeps its connection while inside a transaction, so the store
// calls RunOnce's `apply` makes run in it. Each statement is prepared once per connection, and
// statements that need no reply in between go in one round trip (a begin or a commit with the
// statements beside it, a command's reads).
#include <libpq-fe.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "gameserver/GameStore.h"

namespace velorim::gameserver {

class PgStore final : public GameStore {
 public:
  static constexpr int kDefaultConnections = 16;

  static std::unique_ptr<PgStore> Open(const std::string& url, std::string* error,
                                       int maxConnections = kDefaultConnections);
  ~PgStore() override;
  PgStore(const PgStore&) = delete;
  PgStore& operator=(const PgStore&) = delete;

  // GameStore.
  bool AddPlayer(const std::string& id, const std::string& device, const std::string& tokenHash,
                 int64_t nowMs) override;
  std::optional<std::string> TokenHash(const std::string& id) override;
  std::optional<Copy> LoadCopy(const std::string& id) override;
  bool SaveCopy(const std::string& id, const Copy& copy, int64_t nowMs) override;
  std::optional<std::string> RunOnce(const std::string& id, const std::string& key,
                                     const std::function<std::optional<std::string>(bool& keep)>& apply,
                                     int64_t nowMs) override;
  bool AddMonthScore(const MonthRow& row) override;
  std::vector<MonthRow> MonthTop(int mk, int limit) override;
  int MonthRank(int mk, const std::string& id) override;
  std::optional<int> OldestMonthBefore(int mk) override;
  MonthView MonthWithRank(int mk, int limit, const std::string& id) override;
  std::optional<Entry> FindEntry(const std::string& kind, int64_t period, const std::string& id) override;
  std::optional<Entry> Join(const std::string& kind, const Entry& entry, int64_t nowMs) override;
  bool AddEntryScore(const std::string& kind, int64_t period, const std::string& id, int64_t sc,
                     int64_t nowMs) override;
  std::vector<Entry> Group(const std::string& kind, int64_t period, int gr) override;
  bool SetClaimed(const std::string& kind, int64_t period, const std::string& id) override;
  std::optional<Entry> LatestUnclaimed(const std::string& kind, int64_t beforePeriod, const std::string& id) override;
  GroupPair GroupAndUnclaimed(const std::string& kind, int64_t period, int gr, int64_t beforePeriod,
                              const std::string& id) override;
  bool PutProfile(const Profile& p) override;
  std::optional<Profile> FindProfile(int64_t pj, const std::string& id) override;
  std::vector<Profile> Board(int64_t pj, const std::string& cc, int skip, int limit) override;
  int ProfileRank(int64_t pj, const std::string& cc, const std::string& id) override;
  BoardView BoardWithRank(int64_t pj, const std::string& cc, int skip, int limit, const std::string& id) override;
  bool shared() const override { return true; }
  std::optional<int> TakeToken(const std::string& bucket, double perSecond, double burst, int64_t nowMs) override;
  Admission Admit(const Bucket& address, const std::string& id, const std::string& presentedHash, const Bucket& player,
                  int64_t nowMs) override;
  std::optional<int64_t> ReadClock() override;
  std::optional<int64_t> WriteClock(int64_t ms, bool advance) override;
  std::unique_ptr<RequestHold> HoldForRequest() override;

  /// Whether `url` carries a password (in its user part or as a `password` parameter).
  static bool UrlHasPassword(const std::string& url);

  /// One statement on the calling thread's connection (PgStore_Query.h); for the store's sources.
  class Query;
  /// The calling thread's hold on a pooled connection, nested within one thread.
  class Lease;

 private:
  PgStore(std::string url, int maxConnections);
  /// A pooled connection and the statements prepared on it (named by their SQL text's address).
  struct Pooled {
    PGconn* conn = nullptr;
    std::unordered_map<const char*, std::string> prepared;
    bool broken = false;
  };
  PGconn* Connect(std::string* error);
  Pooled* Acquire();
  void Release(Pooled* conn);
  bool Migrate(std::string* error);
  /// Opens, or nests in, the thread's transaction; Commit and Rollback close the outermost one.
  bool Begin(Lease& lease);
  bool Commit(Lease& lease);
  void Rollback(Lease& lease);
  /// Begin, then `queries`, in one round trip; false (and no transaction) when any failed.
  bool BeginWith(Lease& lease, const std::vector<Query*>& queries);
  /// `queries`, then Commit, in one round trip; false (and rolled back) when any failed.
  bool CommitWith(Lease& lease, const std::vector<Query*>& queries);
  /// Begin, `queries` and Commit in one round trip (nested in the thread's open transaction, if
  /// any); false (and rolled back) when any failed.
  bool Transact(Lease& lease, const std::vector<Query*>& queries);
  /// The advisory lock's number for `name`.
  static int64_t LockKey(const std::string& name);
  /// Counts a take towards the next pruning of idle buckets, and prunes when it is due.
  void CountTake(Lease& lease, int64_t nowMs);

  std::string url_;
  int maxConnections_;
  std::mutex mutex_;
  /// A request waiting for a connection: handed one, or leave to open one.
  struct Waiter {
    std::condition_variable handed;
    Pooled* given = nullptr;
    bool mayOpen = false;
  };
  /// Under the mutex: gives `conn` (or, when null, leave to open one, if the pool has room) to
  /// the longest waiter, else keeps `conn` idle.
  void HandOn(Pooled* conn);

  std::deque<Waiter*> waiters_;
  std::vector<Pooled*> idle_;
  int open_ = 0;
  std::mutex countMutex_;
  int keptSincePrune_ = 0;
  int takenSincePrune_ = 0;
};

}  // namespace velorim::gameserver
