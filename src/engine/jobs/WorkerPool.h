#pragma once
// WorkerPool: the engine's worker threads, one pool per engine (WorkerPool::Get(), created on
// first use, stopped with the engine).
//
// Contract:
// - Schedule(work) queues `work` for a worker thread and returns its JobHandle at once. Work
//   items start in the order they were queued, on whichever worker is free; they must not touch
//   scene objects or other main-thread state. An exception escaping a work item is caught and
//   logged; its handle still completes.
// - JobHandle::Complete() blocks the calling thread until the job has run (at once when it has);
//   IsCompleted() asks without blocking. An empty handle counts as completed.
// - ScheduleAfter(seconds, work, token) queues `work` once `seconds` of engine real time
//   (Time::realtimeSinceStartup, the virtual clock in tests) have passed: the main thread checks
//   the due items once per frame (FramePhase::Poll) and hands them to the workers. An item whose
//   token has been cancelled by then is dropped without running. ScheduleAfter may be called
//   from any thread (a work item may queue its own next pass).
// - On the virtual clock (tests, headless runs) the end of every frame (FramePhase::EndOfFrame)
//   waits until every job queued so far has run, so work handed out in a frame is done within it
//   however fast virtual time runs; WaitIdle() does the same on demand. A real clock never waits.
// - CancellationSource / CancellationToken: a shared flag; Cancel() is seen by every token made
//   from the source, from any thread.
// - Stopping (the engine's teardown): delayed items are dropped, work already queued still runs,
//   then the threads are joined. Nothing is queued after that (Schedule then runs nothing and
//   returns a completed handle, logged).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  bool IsCancellationRequested() const { return flag_ && flag_->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

class CancellationSource {
 public:
  CancellationSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() { flag_->store(true, std::memory_order_release); }
  bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }
  CancellationToken Token() const { return CancellationToken(flag_); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

class JobHandle {
 public:
  struct State {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
  };
  JobHandle() = default;
  explicit JobHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
  bool IsCompleted() const;
  void Complete() const;

 private:
  std::shared_ptr<State> state_;
};

class WorkerPool final : public EngineService {
 public:
  /// Worker threads: half the hardware threads, at least 2 and at most 4.
  WorkerPool();
  ~WorkerPool() override;
  static WorkerPool& Get() { return Engine::Get().Service<WorkerPool>(); }

  JobHandle Schedule(std::function<void()> work);
  void ScheduleAfter(double seconds, std::function<void()> work, CancellationToken token = {});

  /// Blocks until no job is queued or running.
  void WaitIdle();
  int threadCount() const { return static_cast<int>(threads_.size()); }
  /// Delayed items not yet handed to the workers.
  size_t pendingDelayed() const;

 private:
  struct Item {
    std::function<void()> work;
    std::shared_ptr<JobHandle::State> state;
  };
  struct Delayed {
    double due;
    std::function<void()> work;
    CancellationToken token;
  };
  void WorkerMain();
  void PostDue();
  static void Run(Item& item);

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<Item> queue_;
  int inFlight_ = 0;  // queued or running
  std::condition_variable idleCv_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
  mutable std::mutex delayedMutex_;
  std::vector<Delayed> delayed_;
  std::atomic<double> lastRealtime_{0.0};
  Engine::HookId hook_ = 0;
  Engine::HookId idleHook_ = 0;
};

}  // namespace engine
