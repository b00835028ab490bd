#pragma once
// Shared wait objects: one scaled-time wait per distinct delay value (compared exactly), created
// on first use and kept for the run, plus one shared end-of-frame and fixed-update wait.
#include <memory>
#include <unordered_map>

#include "engine/routine/Routine.h"

class Yielders {
 public:
  static const engine::WaitForSeconds& Get(float seconds);
  static const engine::WaitForEndOfFrame& EndOfFrame() { return endOfFrame_; }
  static const engine::WaitForFixedUpdate& FixedUpdate() { return fixedUpdate_; }
  /// Number of distinct delays cached so far.
  static size_t CachedCount() { return Map().size(); }

 private:
  static std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>>& Map();
  static inline engine::WaitForEndOfFrame endOfFrame_{};
  static inline engine::WaitForFixedUpdate fixedUpdate_{};
};
