/*
 * Runs queued jobs on a few threads and signals each job's shared state when it ends. Delayed work
 * waits in its own list until PostDue, on the frame hook, passes it to Schedule. mutex_ guards the
 * queue, inFlight_ and stopping_, while delayedMutex_ guards the delayed list.
 */
#include "engine/jobs/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {

bool JobHandle::IsCompleted() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

void JobHandle::Complete() const {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  state_->cv.wait(lock, [this] { return state_->done; });
}

WorkerPool::WorkerPool() {
  unsigned hw = std::thread::hardware_concurrency();
  // 16 hardware threads give 4 workers and 6 give 3; an unknown count, reported as 0, gives 2.
  unsigned n = std::clamp(hw / 2, 2u, 4u);
  threads_.reserve(n);
  for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { WorkerMain(); });
  lastRealtime_.store(Time::realtimeSinceStartup);
  hook_ = Engine::Get().AddHook(FramePhase::Poll, [this] { PostDue(); });
  if (Engine::Get().virtualClock()) idleHook_ = Engine::Get().AddHook(FramePhase::EndOfFrame, [this] { WaitIdle(); });
}

WorkerPool::~WorkerPool() {
  if (Engine* e = Engine::Current()) {
    e->RemoveHook(hook_);
    if (idleHook_) e->RemoveHook(idleHook_);
  }
  {
    std::lock_guard lock(delayedMutex_);
    delayed_.clear();
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  for (auto& t : threads_) t.join();
}

JobHandle WorkerPool::Schedule(std::function<void()> work) {
  auto state = std::make_shared<JobHandle::State>();
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      queue_.push_back(Item{std::move(work), state});
      // Counted under the same lock as the push, so WaitIdle cannot miss a queued job.
      ++inFlight_;
      cv_.notify_one();
      return JobHandle(state);
    }
  }
  Debug::LogWarning("WorkerPool: stopped, a job was not run");
  state->done = true;
  return JobHandle(state);
}

void WorkerPool::ScheduleAfter(double seconds, std::function<void()> work, CancellationToken token) {
  // The due time is counted from the last frame's clock reading, which a worker can read safely.
  double now = lastRealtime_.load(std::memory_order_acquire);
  std::lock_guard lock(delayedMutex_);
  delayed_.push_back(Delayed{now + seconds, std::move(work), std::move(token)});
}

// Must not be called from inside a job: that job is itself counted in inFlight_, so the wait would
// never end.
void WorkerPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idleCv_.wait(lock, [this] { return inFlight_ == 0; });
}

size_t WorkerPool::pendingDelayed() const {
  std::lock_guard lock(delayedMutex_);
  return delayed_.size();
}

void WorkerPool::PostDue() {
  double now = Time::realtimeSinceStartup;
  lastRealtime_.store(now, std::memory_order_release);
  std::vector<Delayed> due;
  {
    std::lock_guard lock(delayedMutex_);
    if (delayed_.empty()) return;
    // Items still waiting stay in front, and due ones keep their order. At now = 5, dues of 3, 9
    // and 5 leave 9 behind and post 3, then 5.
    auto split =
        std::stable_partition(delayed_.begin(), delayed_.end(), [now](const Delayed& d) { return d.due > now; });
    std::move(split, delayed_.end(), std::back_inserter(due));
    delayed_.erase(split, delayed_.end());
  }
  for (auto& d : due)
    if (!d.token.IsCancellationRequested()) Schedule(std::move(d.work));
}

void WorkerPool::Run(Item& item) {
  try {
    if (item.work) item.work();
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("WorkerPool: a job failed: {}", e.what());
  } catch (...) {
    Debug::LogError("WorkerPool: a job failed");
  }
  {
    // Setting done under the mutex keeps Complete() from missing the wake-up between its check and
    // its wait.
    std::lock_guard lock(item.state->mutex);
    item.state->done = true;
  }
  item.state->cv.notify_all();
}

void WorkerPool::WorkerMain() {
  for (;;) {
    Item item;
    {
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything queued has been taken
      item = std::move(queue_.front());
      queue_.pop_front();
    }
    Run(item);
    // The count drops only after Run, so handles are complete by the time WaitIdle returns.
    std::lock_guard lock(mutex_);
    if (--inFlight_ == 0) idleCv_.notify_all();
  }
}

}  // namespace engine
