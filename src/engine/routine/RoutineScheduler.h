#pragma once
// The per-engine routine scheduler behind MonoBehaviour::StartCoroutine (engine internal).
// Work is run from a queue, never by nested resumption, so awaiting chains use constant stack.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class MonoBehaviour;

struct RoutineState {
  Routine::Handle handle = nullptr;
  MonoBehaviour* host = nullptr;
  std::shared_ptr<ObjectControl> hostControl;
  bool done = false;
  bool stopped = false;
  bool running = false;
  WaitKind kind = WaitKind::Ready;
  double until = 0.0;
  int frame = 0;
  uint64_t mark = 0;
  std::function<bool()> pred;
  std::shared_ptr<AsyncOperation> op;
  std::weak_ptr<RoutineState> child;
  std::weak_ptr<RoutineState> parent;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  std::weak_ptr<RoutineState> self;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();

  Coroutine Start(MonoBehaviour* host, Routine routine);
  void Stop(const std::shared_ptr<RoutineState>& s);
  void StopAll(MonoBehaviour* host);

  /// Frame phase 3: time, frame, condition and operation waits.
  void ResumeFramePass();
  /// Frame phase 7.
  void ResumeEndOfFrame();
  /// After each fixed step.
  void ResumeFixed();
  /// Ends every routine (engine teardown).
  void StopEverything();
  size_t liveCount() const;

  // Called by the awaiters from inside a running routine.
  void Wait(RoutineState* s, WaitKind kind);
  void WaitSeconds(RoutineState* s, float seconds, bool realtime);
  void WaitPredicate(RoutineState* s, std::function<bool()> pred, bool until);
  void WaitOperation(RoutineState* s, std::shared_ptr<AsyncOperation> op);
  void AwaitChild(RoutineState* parent, Routine::Handle child);
  void AwaitOther(RoutineState* s, const std::weak_ptr<RoutineState>& other);

 private:
  using Queue = std::deque<std::shared_ptr<RoutineState>>;
  void Push(const std::shared_ptr<RoutineState>& s);
  void Drain(Queue& q);
  void Step(const std::shared_ptr<RoutineState>& s);
  void Finish(const std::shared_ptr<RoutineState>& s);
  void Wake(const std::shared_ptr<RoutineState>& finished);
  void DestroyFrame(RoutineState& s);
  bool ShouldResume(const RoutineState& s) const;
  void ResumeMarked(WaitKind kind, uint64_t pass);
  void Compact();
  std::shared_ptr<RoutineState> Make(MonoBehaviour* host, Routine::Handle h);

  std::vector<std::shared_ptr<RoutineState>> all_;
  std::vector<Queue*> queues_;
  uint64_t eofPass_ = 0;
  uint64_t fixedPass_ = 0;
  size_t finishedSinceCompact_ = 0;
};

}  // namespace engine
