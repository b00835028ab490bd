/*
 * Runs queued work on a worker pool and hands each job's callback back to the main loop. PushJob
 * stores a handle, Update schedules the new handles, and LateUpdate waits for them and frees them.
 * Finished jobs queue their callbacks under queueMutex_, and Update runs at most one per frame.
 */
#include "framework/template/CJobs.h"

namespace BaseSystem {

void JobBase::Execute() {
  // The captured shared_ptr keeps the job alive until its callback has run, even after its handle
  // is freed.
  std::shared_ptr<JobBase> self = shared_from_this();
  MainCode();
  CJobs::AddCallBack([self] { self->CallBackForExcute(); });
}

void Job::Execute() const {
  if (!handle.IsAllocated()) {
    engine::Debug::LogError("Handle is not allocated");
    return;
  }
  handle.Target()->Execute();
}

void CJobs::PushJob(std::function<void()> excute, std::function<void()> callback) {
  if (!_this) {
    auto* g = engine::GameObject::Create("[HJobs]");
    _this = g->AddComponent<CJobs>();
  }
  gcHandles.push_back(GCHandle::Alloc(std::make_shared<JobTemplate>(std::move(excute), std::move(callback))));
}

void CJobs::AddCallBack(std::function<void()> callback) {
  std::lock_guard lock(queueMutex_);
  queueAct_.push_back(std::move(callback));
}

size_t CJobs::PendingCallbacks() {
  std::lock_guard lock(queueMutex_);
  return queueAct_.size();
}

void CJobs::Awake() {
  {
    std::lock_guard lock(queueMutex_);
    queueAct_.clear();
  }
  DontDestroyOnLoad(gameObject());
}

void CJobs::ScheduleJobs() {
  auto& pool = engine::WorkerPool::Get();
  // jobHandles[i] belongs to gcHandles[i], so starting at jobHandles.size() skips jobs already
  // scheduled.
  for (size_t i = jobHandles.size(); i < gcHandles.size(); ++i) {
    Job job{gcHandles[i]};
    jobHandles.push_back(pool.Schedule([job] { job.Execute(); }));
  }
}

void CJobs::Update() {
  if (_this.get() != this) return;  // only the registered host works the queue
  frameCount = frameCount % 4 + 1;
  ScheduleJobs();
  std::function<void()> callback;
  {
    std::lock_guard lock(queueMutex_);
    if (!queueAct_.empty()) {
      callback = std::move(queueAct_.front());
      queueAct_.pop_front();
    }
  }
  // Called outside the lock, so a callback may itself call AddCallBack without deadlock.
  if (callback) callback();
}

void CJobs::CompleteAll(CJobs& host) {
  size_t n = host.jobHandles.size();
  for (size_t i = 0; i < n; ++i) {
    host.jobHandles[i].Complete();
    gcHandles[i].Free();
  }
  // Only the scheduled front part goes; jobs pushed since then wait for the next Update.
  gcHandles.erase(gcHandles.begin(), gcHandles.begin() + static_cast<std::ptrdiff_t>(n));
  host.jobHandles.clear();
}

void CJobs::LateUpdate() {
  if (_this.get() == this) CompleteAll(*this);
}

void CJobs::OnDestroy() {
  if (_this.get() != this) return;
  // Workers must finish first, as they still add callbacks to the queue cleared below.
  CompleteAll(*this);
  if (!gcHandles.empty()) {
    engine::Debug::LogWarningFormat("CJobs: the host is gone, {} pending jobs dropped", gcHandles.size());
    gcHandles.clear();
  }
  std::lock_guard lock(queueMutex_);
  queueAct_.clear();
}

}  // namespace BaseSystem
