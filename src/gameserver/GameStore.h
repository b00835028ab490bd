#pragma once
// GameStore: the game server's saved state, behind one interface with two stores: SqliteStore
// (one file, one process; the default) and PgStore (one PostgreSQL database behind any number of
// server processes). State: players (id, the device identifier they first came with, the SHA-256
// of their token), cloud copies, top-month scores, contest entries (weekly contest and King Cup
// days), leaderboard profiles, the replies of score pushes already counted under an
// Idempotency-Key and, on a shared store, the rate-limit buckets and the test clock. Every value
// from a request reaches the database as a bound parameter, never as SQL text, so any text is
// stored verbatim. A composite change (a join, a push counted once) is one transaction, and a
// method returns only after its change is committed. Methods never throw; a failed statement
// logs one line to stderr and reads as "nothing" (or false), and the caller answers 500.
// Thread-safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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

  /// Opens the store `where` names: "postgresql://..." (or "postgres://...") a PostgreSQL
  /// database, "sqlite:FILE" or a bare FILE a SQLite file (created when missing). Nothing, and
  /// `error` set, when it cannot be opened or is not a store of ours.
  static std::unique_ptr<GameStore> Open(const std::string& where, std::string* error);
  virtual ~GameStore() = default;

  // Players.
  virtual bool AddPlayer(const std::string& id, const std::string& device, const std::string& tokenHash,
                         int64_t nowMs) = 0;
  virtual std::optional<std::string> TokenHash(const std::string& id) = 0;

  // Cloud copies.
  virtual std::optional<Copy> LoadCopy(const std::string& id) = 0;
  virtual bool SaveCopy(const std::string& id, const Copy& copy, int64_t nowMs) = 0;

  /// Runs `apply` (which returns the reply text, nothing on a failure) once per (player, key): a
  /// key seen before gives the reply stored then, without running `apply`. A reply is kept for its
  /// key only when `apply` sets `keep` (a refusal is not: the same key may be sent again). An empty
  /// key always runs it. One transaction, so the store calls `apply` makes are part of it; two
  /// processes sending one key at once count it once. Keys are kept for 30 days (older ones are
  /// dropped now and then), far longer than any client retries a push.
  virtual std::optional<std::string> RunOnce(const std::string& id, const std::string& key,
                                             const std::function<std::optional<std::string>(bool& keep)>& apply,
                                             int64_t nowMs) = 0;

  // Top month.
  virtual bool AddMonthScore(const MonthRow& row) = 0;
  virtual std::vector<MonthRow> MonthTop(int mk, int limit) = 0;
  /// The player's 1-based place in the month, 0 without a score there.
  virtual int MonthRank(int mk, const std::string& id) = 0;
  /// The oldest month before `mk` that holds scores; nothing when there is none.
  virtual std::optional<int> OldestMonthBefore(int mk) = 0;
  struct MonthView {
    std::vector<MonthRow> top;
    int rank = 0;
    std::optional<int> oldestBefore;
  };
  /// MonthTop(mk, limit), MonthRank(mk, id) and OldestMonthBefore(mk) together (PgStore: in one
  /// round trip).
  virtual MonthView MonthWithRank(int mk, int limit, const std::string& id);

  // Contests.
  virtual std::optional<Entry> FindEntry(const std::string& kind, int64_t period, const std::string& id) = 0;
  /// Seats the player in the first group of (period, pool) with a free seat (a new group when all
  /// are full), or refreshes name, avatar and country of an existing seat; the seat after it. One
  /// transaction holding the period's lock, so joins at once from several processes fill groups
  /// of exactly kGroupSeats.
  virtual std::optional<Entry> Join(const std::string& kind, const Entry& entry, int64_t nowMs) = 0;
  /// Adds to the seat's score; false when the player has no seat in the period.
  virtual bool AddEntryScore(const std::string& kind, int64_t period, const std::string& id, int64_t sc,
                             int64_t nowMs) = 0;
  /// The group's seats, best first (score, then earlier time, then id).
  virtual std::vector<Entry> Group(const std::string& kind, int64_t period, int gr) = 0;
  virtual bool SetClaimed(const std::string& kind, int64_t period, const std::string& id) = 0;
  /// The player's latest unclaimed seat before `period`.
  virtual std::optional<Entry> LatestUnclaimed(const std::string& kind, int64_t beforePeriod,
                                               const std::string& id) = 0;
  struct GroupPair {
    std::vector<Entry> group, unclaimed;
  };
  /// Group(kind, period, gr) (none when `gr` is 0) and the group of the player's
  /// LatestUnclaimed(kind, beforePeriod, id) seat (none without one) together (PgStore: in one
  /// round trip).
  virtual GroupPair GroupAndUnclaimed(const std::string& kind, int64_t period, int gr, int64_t beforePeriod,
                                      const std::string& id);

  // Leaderboard profiles.
  virtual bool PutProfile(const Profile& p) = 0;
  virtual std::optional<Profile> FindProfile(int64_t pj, const std::string& id) = 0;
  /// Best first; `cc` "" for the global board, else that country's.
  virtual std::vector<Profile> Board(int64_t pj, const std::string& cc, int skip, int limit) = 0;
  virtual int ProfileRank(int64_t pj, const std::string& cc, const std::string& id) = 0;
  struct BoardView {
    std::vector<Profile> rows;
    int rank = 0;
  };
  /// Board(pj, cc, skip, limit) and ProfileRank(pj, cc, id) together (PgStore: in one round trip).
  virtual BoardView BoardWithRank(int64_t pj, const std::string& cc, int skip, int limit, const std::string& id);

  // Shared state of a store that several processes serve from (PgStore). A store that is not
  // shared answers false and nothing: its process keeps these in memory.
  virtual bool shared() const { return false; }
  /// Takes one request from the token bucket `bucket` (up to `burst`, refilled at `perSecond`):
  /// nothing when it may pass, else the whole seconds until the next would (at least 1); on a
  /// failure of the store the request passes (the limit is a guard, not state to lose).
  virtual std::optional<int> TakeToken(const std::string& bucket, double perSecond, double burst, int64_t nowMs);
  /// A token bucket to take from: its name, refill rate and size (a rate of 0: no limit).
  struct Bucket {
    std::string name;
    double perSecond = 0, burst = 0;
  };
  /// What a request's admission found: the seconds to wait when a bucket refused it, and the
  /// stored token hash of the player it names (nothing for an unknown player or a failure).
  struct Admission {
    std::optional<int> addressWait, playerWait;
    std::optional<std::string> tokenHash;
  };
  /// A request's admission, in the order its refusals are checked: takes from `address`; when
  /// that passes and `id` is not empty, reads the token hash of `id`; when that is `presentedHash`,
  /// takes from `player`. The default is TakeToken, TokenHash and TakeToken; a shared store does it
  /// in one round trip.
  virtual Admission Admit(const Bucket& address, const std::string& id, const std::string& presentedHash,
                          const Bucket& player, int64_t nowMs);
  /// The shared test clock: its time, nothing before one was written (or on a failure).
  virtual std::optional<int64_t> ReadClock() { return std::nullopt; }
  /// Sets (`advance` false) or moves the shared test clock; its time after, nothing on a failure.
  virtual std::optional<int64_t> WriteClock(int64_t ms, bool advance);

  /// What one request keeps of the store while it is served, until the handle is destroyed: on
  /// PgStore one pooled connection for all of the calling thread's calls, so a request waits for
  /// the pool once rather than at every call. Nothing on a store without a pool.
  class RequestHold {
   public:
    virtual ~RequestHold() = default;
  };
  virtual std::unique_ptr<RequestHold> HoldForRequest() { return nullptr; }
};

}  // namespace velorim::gameserver
