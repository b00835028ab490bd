#pragma once
// ServerClock: the game server's time, in milliseconds since 1970-01-01 00:00 UTC. It reads the
// system clock unless it runs as a test clock, which starts at a chosen time and moves only when
// told (Set, Advance), so contest days, weeks, months and rate-limit refills are exact in tests.
// Thread-safe: the request threads read it while a test moves it. A test clock shared through a
// shared store (ShareThrough) is a row of that store, so every server process on one database
// reads and moves the same time.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace velorim::gameserver {

class GameStore;

class ServerClock {
 public:
  ServerClock() = default;
  /// A test clock standing at `startMs`.
  static ServerClock Test(int64_t startMs);

  bool isTest() const { return test_; }
  int64_t NowMs() const;
  /// Test clock only; ignored on the system clock.
  void Set(int64_t ms);
  void Advance(int64_t ms);

  /// A test clock on a shared store keeps its time there from now on: the time already stored
  /// when another process shared it first, else this clock's. Ignored on the system clock and
  /// on a store that is not shared; the store must outlive the clock.
  void ShareThrough(GameStore& store);

  /// "2026-12-28T10:00:00Z" (seconds and the Z optional: "2026-12-28T10:00") or a whole number of
  /// milliseconds since 1970; nothing for any other text.
  static std::optional<int64_t> ParseTime(const std::string& text);

  ServerClock(const ServerClock& other) : test_(other.test_), ms_(other.ms_.load()), store_(other.store_) {}
  ServerClock& operator=(const ServerClock& other) {
    test_ = other.test_;
    ms_ = other.ms_.load();
    store_ = other.store_;
    return *this;
  }

 private:
  bool test_ = false;
  std::atomic<int64_t> ms_{0};
  GameStore* store_ = nullptr;
};

}  // namespace velorim::gameserver
