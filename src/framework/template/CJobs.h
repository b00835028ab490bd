#pragma once
// BaseSystem::CJobs: work items run on the engine's worker threads (engine::WorkerPool), their
// completion callbacks handed back to the main thread.
//
// - PushJob(excute, callback) wraps the two actions in a JobTemplate, pins it (a GCHandle keeps it
//   alive for the worker) and appends the pin to `gcHandles`; the host "[HJobs]" (kept across
//   scene loads) is created first when there is none.
// - Per-frame step (Update): `frameCount` cycles 1..4; every pin pending at that moment is
//   wrapped in a Job and handed to the worker pool (each pushed job runs exactly once, whether it
//   was pushed alone or with others, in this frame or an earlier one); then at most one queued
//   completion callback runs, the oldest first.
// - Late per-frame step: the main thread waits for each job scheduled this frame and releases its
//   pin; pins pushed after this frame's Update stay pending for the next frame.
// - On a worker, Job::Execute resolves its pin (an unallocated pin logs "Handle is not allocated"
//   and runs nothing) and calls TaskTest::Execute. JobBase::Execute runs MainCode on the worker,
//   then queues (AddCallBack, under a lock) a call of CallBackForExcute for the main thread.
// - The host's destruction waits for its scheduled jobs and drops the pending ones (logged).
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Core.h"
#include "engine/jobs/WorkerPool.h"

namespace BaseSystem {

class TaskTest {
 public:
  virtual ~TaskTest() = default;
  virtual void Execute() = 0;
  virtual void CallBackForExcute() = 0;
};

class JobBase : public TaskTest, public std::enable_shared_from_this<JobBase> {
 public:
  /// Not overridable: MainCode here, then the callback queued for the main thread.
  void Execute() final;
  virtual void MainCode() {}
  void CallBackForExcute() override {}
};

class JobTemplate : public JobBase {
 public:
  JobTemplate(std::function<void()> excute_, std::function<void()> callback_)
      : excute(std::move(excute_)), callback(std::move(callback_)) {}
  std::function<void()> excute;
  std::function<void()> callback;
  void MainCode() override {
    if (excute) excute();
  }
  void CallBackForExcute() override {
    if (callback) callback();
  }
};

/// A pin: keeps a work item reachable from a worker until it is released.
class GCHandle {
 public:
  GCHandle() = default;
  static GCHandle Alloc(std::shared_ptr<TaskTest> target) {
    GCHandle h;
    h.target_ = std::move(target);
    return h;
  }
  bool IsAllocated() const { return static_cast<bool>(target_); }
  const std::shared_ptr<TaskTest>& Target() const { return target_; }
  void Free() { target_.reset(); }

 private:
  std::shared_ptr<TaskTest> target_;
};

struct Job {
  GCHandle handle;
  void Execute() const;
};

class CJobs : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<CJobs> _this;
  static inline std::vector<GCHandle> gcHandles;

  std::vector<engine::JobHandle> jobHandles;
  int frameCount = 0;

  static void PushJob(std::function<void()> excute, std::function<void()> callback);
  /// From any thread.
  static void AddCallBack(std::function<void()> callback);
  /// Completion callbacks waiting for the main thread.
  static size_t PendingCallbacks();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ScheduleJobs();
  static void CompleteAll(CJobs& host);
  static inline std::mutex queueMutex_;
  static inline std::deque<std::function<void()>> queueAct_;
};

}  // namespace BaseSystem
