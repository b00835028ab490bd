#pragma once
// The template framework's shared waits: one scaled-time wait per distinct delay value (compared
// exactly), created on first use and kept for the run, plus one shared end-of-frame wait and one
// fixed-step wait. Its own cache, apart from the game's.
#include <memory>
#include <unordered_map>

#include "engine/routine/Routine.h"

namespace Marrowick::Scripts::Utilities {

class Yielders {
 public:
  static const engine::WaitForSeconds& Get(float seconds);
  static const engine::WaitForEndOfFrame& EndOfFrame() { return endOfFrame_; }
  static const engine::WaitForFixedUpdate& FixedUpdate() { return fixedUpdate_; }
  static size_t CachedCount() { return Map().size(); }

 private:
  static std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>>& Map();
  static inline engine::WaitForEndOfFrame endOfFrame_{};
  static inline engine::WaitForFixedUpdate fixedUpdate_{};
};

}  // namespace Marrowick::Scripts::Utilities
