#pragma once
// ServerClock: the game server's time, in milliseconds since 1970-01-01 00:00 UTC. It reads the
// system clock unless it runs as a test clock, which starts at a chosen time and moves only when
// told (Set, Advance), so contest days, weeks, months and rate-limit refills are exact in tests.
// Thread-safe: the request threads read it while a test moves it.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace velorim::gameserver {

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

  /// "2026-12-28T10:00:00Z" (seconds and the Z optional: "2026-12-28T10:00") or a whole number of
  /// milliseconds since 1970; nothing for any other text.
  static std::optional<int64_t> ParseTime(const std::string& text);

  ServerClock(const ServerClock& other) : test_(other.test_), ms_(other.ms_.load()) {}
  ServerClock& operator=(const ServerClock& other) {
    test_ = other.test_;
    ms_ = other.ms_.load();
    return *this;
  }

 private:
  bool test_ = false;
  std::atomic<int64_t> ms_{0};
};

}  // namespace velorim::gameserver
