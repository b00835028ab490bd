/*
 * Refills a bucket only when Take looks at it, from the time passed since its last refill; Take
 * calls Prune with the lock already held.
 */
#include "gameserver/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace velorim::gameserver {

namespace {
constexpr size_t kPruneAbove = 50000;
}

RateLimiter::RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(std::max(1.0, burst)) {}

std::optional<int> RateLimiter::Take(const std::string& key, int64_t nowMs) {
  if (perSecond_ <= 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kPruneAbove) Prune(nowMs);
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, nowMs});
  Bucket& b = it->second;
  if (!fresh && nowMs > b.atMs) {
    // At 2 per second, 250 ms add 250 * 2 / 1000 = 0.5 tokens.
    b.tokens = std::min(burst_, b.tokens + (nowMs - b.atMs) * perSecond_ / 1000.0);
    b.atMs = nowMs;
  }
  // The 1e-9 lets a bucket pass that rounding left just under 1.
  if (b.tokens >= 1.0 - 1e-9) {
    b.tokens -= 1.0;
    return std::nullopt;
  }
  // With 0.25 tokens at 0.5 per second the wait is 1.5, answered as 2.
  const double wait = (1.0 - b.tokens) / perSecond_;
  return std::max(1, static_cast<int>(std::ceil(wait - 1e-9)));
}

void RateLimiter::Prune(int64_t nowMs) {
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    const double refilled = it->second.tokens + (nowMs - it->second.atMs) * perSecond_ / 1000.0;
    // A full bucket behaves like a fresh one, so erasing it changes no answer.
    it = refilled >= burst_ ? buckets_.erase(it) : std::next(it);
  }
}

}  // namespace velorim::gameserver
