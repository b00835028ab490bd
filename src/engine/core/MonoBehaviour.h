#pragma once
// MonoBehaviour: the base of game scripts. Adds routines (see engine/routine/Routine.h).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class MonoBehaviour : public Behaviour {
 public:
  MonoBehaviour() = default;
  MonoBehaviour(const MonoBehaviour& o) : Behaviour(o) {}  // routines are not copied

  /// Starts a routine on this host; its first step runs before this returns. Refused (logged,
  /// empty handle) when this object is not active in the hierarchy or is being destroyed.
  Coroutine StartCoroutine(Routine routine);
  /// Stops a routine started on this host; an empty or finished handle is ignored.
  void StopCoroutine(const Coroutine& handle);
  void StopAllCoroutines();
  /// Routines of this host that are still running.
  int RunningCoroutineCount() const;

 private:
  friend class RoutineScheduler;
  std::vector<std::weak_ptr<RoutineState>> routines_;
  size_t routinesCompactAt_ = 16;  // ended entries are dropped when the list reaches this size
};

}  // namespace engine
