/*
 * Runs coroutines for host MonoBehaviours. Each co_await that suspends records its wait in the
 * routine's RoutineState, and the frame, fixed and end-of-frame passes look for states whose wait
 * is over. Those go through a queue to Step, which resumes the coroutine and cleans up when it
 * ends. A routine that ends wakes its parent and waiters by queueing them in the innermost Drain,
 * which is what keeps long chains from nesting on the stack. The scheduler's all_ list owns the
 * states; hosts and Coroutine handles hold weak references.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

// ---- Routine ----

Routine& Routine::operator=(Routine&& o) noexcept {
  // Without this test, self-assignment would destroy the very frame it is meant to keep.
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrowing recovers the current exception so its type can be matched. As nothing escapes,
    // the coroutine goes on to its final suspend point and Step finishes it normally, so an
    // awaiting parent continues.
    throw;
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Routine ended by an exception: {}", e.what());
  } catch (...) {
    Debug::LogError("Routine ended by an unknown exception");
  }
}

static RoutineScheduler& Sched() { return Engine::Get().routines(); }

void Routine::ChildAwaiter::await_suspend(Handle parent) { Sched().AwaitChild(parent.promise().state, child); }

void NextFrame::await_suspend(Routine::Handle h) const { Sched().Wait(h.promise().state, WaitKind::NextFrame); }
void WaitForSeconds::await_suspend(Routine::Handle h) const { Sched().WaitSeconds(h.promise().state, seconds_, false); }
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Sched().WaitSeconds(h.promise().state, seconds_, true);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  Sched().Wait(h.promise().state, WaitKind::EndOfFrame);
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  Sched().Wait(h.promise().state, WaitKind::FixedUpdate);
}
// The predicate is copied into the state, so the same WaitUntil object can be awaited again.
void WaitUntil::await_suspend(Routine::Handle h) const { Sched().WaitPredicate(h.promise().state, pred_, true); }
void WaitWhile::await_suspend(Routine::Handle h) const { Sched().WaitPredicate(h.promise().state, pred_, false); }
void OperationAwaiter::await_suspend(Routine::Handle h) const { Sched().WaitOperation(h.promise().state, op); }

bool Coroutine::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done && !s->stopped;
}

// An ended routine has already woken its waiters; suspending on it would wait forever.
bool Coroutine::Awaiter::await_ready() const noexcept {
  auto s = other.lock();
  return !s || s->done || s->stopped;
}
void Coroutine::Awaiter::await_suspend(Routine::Handle h) const { Sched().AwaitOther(h.promise().state, other); }

// ---- MonoBehaviour ----

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
  if (!routine.valid()) return {};
  if (!IsAlive() || !gameObject()->activeInHierarchy() || gameObject()->IsAlive() == false) {
    Debug::LogErrorFormat("Coroutine couldn't be started because the game object '{}' is inactive!",
                          gameObject() ? gameObject()->name : std::string("?"));
    // The Routine parameter still owns its frame and destroys it on return, so none of the body
    // has run.
    return {};
  }
  return Sched().Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& handle) {
  auto s = handle.state().lock();
  // A handle to a routine of another host is ignored.
  if (!s || s->host != this) return;
  Sched().Stop(s);
}

void MonoBehaviour::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->routines().StopAll(this);
}

int MonoBehaviour::RunningCoroutineCount() const {
  int n = 0;
  for (const auto& w : routines_)
    if (auto s = w.lock(); s && !s->done && !s->stopped) ++n;
  return n;
}

// ---- RoutineScheduler ----

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// Ties a frame to its host and takes over ownership of it. The promise gets a raw pointer to the
// state, which has to be set before the first resume because the awaiters read it; `self` lets
// them get back to shared ownership.
std::shared_ptr<RoutineState> RoutineScheduler::Make(MonoBehaviour* host, Routine::Handle h) {
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->host = host;
  s->hostControl = host->control();
  s->self = s;
  h.promise().state = s.get();
  all_.push_back(s);
  host->routines_.push_back(s);
  // Keep the host's list short: drop entries of ended routines whenever it has doubled.
  if (host->routines_.size() >= host->routinesCompactAt_) {
    std::erase_if(host->routines_, [](const std::weak_ptr<RoutineState>& w) {
      auto p = w.lock();
      return !p || p->done || p->stopped;
    });
    // With 20 entries left the next sweep comes at 40; with 5 left, the floor of 16 applies.
    host->routinesCompactAt_ = std::max<size_t>(16, host->routines_.size() * 2);
  }
  return s;
}

Coroutine RoutineScheduler::Start(MonoBehaviour* host, Routine routine) {
  auto s = Make(host, routine.release());
  // A queue of its own makes the first step run inside this call, even when another routine is the
  // caller.
  Queue local;
  local.push_back(s);
  Drain(local);
  return Coroutine(s);
}

void RoutineScheduler::Push(const std::shared_ptr<RoutineState>& s) {
  if (queues_.empty()) {
    // Woken outside any pass (a routine stopped from plain code): run it at once.
    Queue local;
    local.push_back(s);
    Drain(local);
    return;
  }
  queues_.back()->push_back(s);
}

// queues_ is a stack, so a StartCoroutine made during a step drains its own queue and then hands
// back to the outer one. Routines woken meanwhile join the queue on top.
void RoutineScheduler::Drain(Queue& q) {
  queues_.push_back(&q);
  while (!q.empty()) {
    auto s = std::move(q.front());
    q.pop_front();
    Step(s);
  }
  queues_.pop_back();
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& s) {
  // A queued routine may have been stopped before its turn came.
  if (s->done || s->stopped || s->running) return;
  if (!s->hostControl->alive) {
    Stop(s);
    return;
  }
  // The old wait is cleared before resuming, because the body records its next one during
  // resume().
  s->kind = WaitKind::Ready;
  s->pred = nullptr;
  s->op.reset();
  s->running = true;
  s->handle.resume();
  s->running = false;
  // The routine was stopped during its own step. Stop could not destroy a running frame, so that
  // happens here; its waiters were woken already.
  if (s->stopped) {
    DestroyFrame(*s);
    return;
  }
  if (s->handle.done()) Finish(s);
}

void RoutineScheduler::DestroyFrame(RoutineState& s) {
  if (s.handle && !s.running) {
    auto h = s.handle;
    // The handle is cleared first, since destructors of the coroutine's locals may call back into
    // the scheduler.
    s.handle = nullptr;
    h.destroy();
  }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
  s->done = true;
  DestroyFrame(*s);
  ++finishedSinceCompact_;
  Wake(s);
}

void RoutineScheduler::Wake(const std::shared_ptr<RoutineState>& finished) {
  if (auto p = finished->parent.lock()) {
    // The parent continues only if it is still waiting for this very child.
    if (!p->done && !p->stopped && p->kind == WaitKind::Child && p->child.lock() == finished) {
      p->kind = WaitKind::Ready;
      Push(p);
    }
  }
  // The list is moved out because Push may run a waiter at once.
  auto waiters = std::move(finished->waiters);
  for (auto& w : waiters) {
    if (auto p = w.lock(); p && !p->done && !p->stopped && p->kind == WaitKind::Other) {
      p->kind = WaitKind::Ready;
      Push(p);
    }
  }
}

// Stops the routine and the chain of children it awaits. If A awaits B and B awaits C, stopping B
// ends B and C while A continues; routines that wait on C's handle continue too.
void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& first) {
  // Iterative: a routine owns the child it awaits, and chains may be long.
  std::shared_ptr<RoutineState> s = first;
  bool wakeParent = true;
  while (s && !s->done && !s->stopped) {
    s->stopped = true;
    ++finishedSinceCompact_;
    std::shared_ptr<RoutineState> next = s->kind == WaitKind::Child ? s->child.lock() : nullptr;
    DestroyFrame(*s);
    if (wakeParent)
      Wake(s);  // the parent and waiters of the routine stopped by name continue
    else {
      auto waiters = std::move(s->waiters);
      for (auto& w : waiters)
        if (auto p = w.lock(); p && !p->done && !p->stopped && p->kind == WaitKind::Other) {
          p->kind = WaitKind::Ready;
          Push(p);
        }
    }
    wakeParent = false;
    s = next;
  }
}

void RoutineScheduler::StopAll(MonoBehaviour* host) {
  // Stopping may wake other routines that start new ones on this host; those go into the emptied
  // list and survive.
  auto list = std::move(host->routines_);
  host->routines_.clear();
  for (auto& w : list)
    if (auto s = w.lock()) Stop(s);
}

// Ends every routine without waking parents or waiters, so no coroutine body continues during
// teardown. The size is read again each time in case a destructor adds a routine.
void RoutineScheduler::StopEverything() {
  for (size_t i = 0; i < all_.size(); ++i) {
    auto s = all_[i];
    s->stopped = true;
    s->running = false;
    DestroyFrame(*s);
  }
  all_.clear();
}

size_t RoutineScheduler::liveCount() const {
  size_t n = 0;
  for (const auto& s : all_)
    if (!s->done && !s->stopped) ++n;
  return n;
}

void RoutineScheduler::Wait(RoutineState* s, WaitKind kind) {
  s->kind = kind;
  s->frame = Time::frameCount;
  // Marks hold the current pass number. A wait begun at pass 7 resumes in pass 8; one begun during
  // pass 8 is marked 8 and has to wait for pass 9.
  if (kind == WaitKind::EndOfFrame) s->mark = eofPass_;
  if (kind == WaitKind::FixedUpdate) s->mark = fixedPass_;
}

void RoutineScheduler::WaitSeconds(RoutineState* s, float seconds, bool realtime) {
  s->kind = realtime ? WaitKind::SecondsRealtime : WaitKind::Seconds;
  s->frame = Time::frameCount;
  // At time 10 a wait of 0.5 ends on the first frame at or past 10.5. Zero or negative seconds
  // still wait for the next frame.
  s->until = (realtime ? Time::realtimeSinceStartup : Time::time) + static_cast<double>(seconds);
}

void RoutineScheduler::WaitPredicate(RoutineState* s, std::function<bool()> pred, bool until) {
  s->kind = until ? WaitKind::Until : WaitKind::While;
  s->frame = Time::frameCount;
  s->pred = std::move(pred);
}

void RoutineScheduler::WaitOperation(RoutineState* s, std::shared_ptr<AsyncOperation> op) {
  s->kind = WaitKind::Operation;
  s->frame = Time::frameCount;
  s->op = std::move(op);
}

void RoutineScheduler::AwaitChild(RoutineState* parent, Routine::Handle child) {
  auto p = parent->self.lock();
  // A routine can stop itself, or lose its host, and then await a child. Nobody else owns the
  // released child frame by now, so it is destroyed here.
  if (!p || p->stopped || p->done || !p->hostControl->alive) {
    child.destroy();
    parent->kind = WaitKind::Ready;
    return;
  }
  auto c = Make(p->host, child);
  c->parent = p;
  p->kind = WaitKind::Child;
  p->child = c;
  // Queued rather than resumed, so the child starts after the parent's step has returned.
  Push(c);
}

void RoutineScheduler::AwaitOther(RoutineState* s, const std::weak_ptr<RoutineState>& other) {
  auto o = other.lock();
  s->kind = WaitKind::Other;
  if (o) o->waiters.push_back(s->self);
}

// Decides for waits that are polled once per frame. The others fall to the default, as they are
// resumed by Wake or ResumeMarked. An empty predicate counts as fulfilled for both Until and
// While.
bool RoutineScheduler::ShouldResume(const RoutineState& s) const {
  if (Time::frameCount <= s.frame) return false;
  switch (s.kind) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      return Time::time >= s.until;
    case WaitKind::SecondsRealtime:
      return Time::realtimeSinceStartup >= s.until;
    case WaitKind::Until:
      return !s.pred || s.pred();
    case WaitKind::While:
      return !s.pred || !s.pred();
    case WaitKind::Operation:
      return !s.op || s.op->isDone();
    default:
      return false;
  }
}

void RoutineScheduler::ResumeFramePass() {
  Queue q;
  // Routines added during the pass lie beyond n; they had their first step already. Ended entries
  // stay until Compact, so the indices hold.
  const size_t n = all_.size();
  for (size_t i = 0; i < n; ++i) {
    auto& s = all_[i];
    if (s->done || s->stopped || s->running) continue;
    if (!s->hostControl->alive) {
      Stop(all_[i]);
      continue;
    }
    if (!ShouldResume(*s)) continue;
    q.push_back(all_[i]);
    // Draining after each push lets a routine and all it wakes run before the next one is
    // examined.
    Drain(q);
  }
  Compact();
}

void RoutineScheduler::ResumeMarked(WaitKind kind, uint64_t pass) {
  // A wait marked during this pass (mark == pass) waits for the next one.
  Queue q;
  const size_t n = all_.size();
  for (size_t i = 0; i < n; ++i) {
    auto& s = all_[i];
    if (s->done || s->stopped || s->running || s->kind != kind || s->mark >= pass) continue;
    q.push_back(all_[i]);
    Drain(q);
  }
}

void RoutineScheduler::ResumeEndOfFrame() { ResumeMarked(WaitKind::EndOfFrame, ++eofPass_); }

void RoutineScheduler::ResumeFixed() { ResumeMarked(WaitKind::FixedUpdate, ++fixedPass_); }

// Scans only when a routine has ended since the last sweep, and keeps entries still inside their
// own step.
void RoutineScheduler::Compact() {
  if (finishedSinceCompact_ == 0) return;
  std::erase_if(all_, [](const std::shared_ptr<RoutineState>& s) { return (s->done || s->stopped) && !s->running; });
  finishedSinceCompact_ = 0;
}

}  // namespace engine
