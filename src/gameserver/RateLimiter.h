#pragma once
// RateLimiter: token buckets keyed by a name (a player id, an address). Each bucket holds up to
// `burst` requests and refills at `perSecond`; a request that finds it empty is refused with the
// whole seconds until the next request would pass (for "Retry-After", at least 1). A rate of 0
// lets everything through. Time comes from the caller (the server clock), so tests are exact.
// Thread-safe. Buckets that have refilled completely are dropped once the table grows large.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace velorim::gameserver {

class RateLimiter {
 public:
  RateLimiter(double perSecond, double burst);

  /// Nothing when the request may pass (and takes it from the bucket); else the seconds to wait.
  std::optional<int> Take(const std::string& key, int64_t nowMs);

 private:
  struct Bucket {
    double tokens = 0;
    int64_t atMs = 0;
  };
  void Prune(int64_t nowMs);

  double perSecond_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace velorim::gameserver
