/*
 * Keeps a list of shared tweens and moves the playing ones once per frame from an engine hook. A
 * killed or adopted tween keeps its place in the list, marked by its flags, until Compact erases
 * it once no walk is running. Callbacks can therefore add or kill tweens in the middle of a walk
 * without shifting its indices. The bulk calls by target or id share one walker that pairs a
 * filter with an action.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

TweenManager::TweenManager() {
  hook_ = Engine::Get().AddHook(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
  // Uses Current() with a null test because there may be no current engine left when this runs.
  if (Engine* e = Engine::Current()) e->RemoveHook(hook_);
}

TweenManager& TweenManager::Get() { return Engine::Get().Service<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update() {
  const float scaled = Time::deltaTime;
  const float unscaled = Time::unscaledDeltaTime;
  ++passes_;
  // Fixing the count leaves out tweens that callbacks append. An append may move the vector's
  // storage, but not the tween that t points to.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* t = tweens_[i].get();  // entries stay in place until the pass ends
    if (t->killed || t->inSequence || !t->playing) continue;
    if (t->TargetDead()) {
      KillQuietly(*t);
      continue;
    }
    Advance(*t, t->unscaled ? unscaled : scaled);
  }
  --passes_;
  Compact();
}

void TweenManager::Advance(TweenCore& t, float dt) {
  if (t.backwards) {
    t.Goto(t.time - dt, true);
    // Goto can run callbacks that kill this tween, so the flag is read again before going on.
    if (t.killed) return;
    if (t.time <= t.delay) {
      t.playing = false;
      if (t.onRewind) t.onRewind();
    }
    return;
  }
  t.Goto(t.time + dt, true);
  if (t.killed || !t.complete) return;
  if (t.autoKill) {
    // Passes false because Goto has already brought the tween to its end; true would complete it a
    // second time.
    Kill(t, false);
  } else {
    t.playing = false;
  }
}

void TweenManager::Kill(TweenCore& t, bool complete) {
  if (t.killed) return;
  if (complete) {
    t.CompleteNow();
    // A callback run by the completion may have killed the tween already; going on would repeat
    // the kill.
    if (t.killed) return;
  }
  t.killed = true;
  t.playing = false;
  dirty_ = true;
  // Moved out before the callbacks are released, so it can still be called last. With killed
  // already set, a Kill of the same tween from inside it returns at once.
  auto onKill = std::move(t.onKill);
  t.ReleaseCallbacks();
  if (onKill && !t.TargetDead()) onKill();
}

void TweenManager::KillQuietly(TweenCore& t) {
  if (t.killed) return;
  t.killed = true;
  t.playing = false;
  dirty_ = true;
  t.ReleaseCallbacks();
}

void TweenManager::Compact() {
  // Nested walks raise passes_ above 1, so only the outermost one gets to erase.
  if (!dirty_ || passes_ > 0) return;
  dirty_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->inSequence; });
}

template <class Pred, class Fn>
int TweenManager::ForEachMatching(Pred pred, Fn fn) {
  ++passes_;
  int count = 0;
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // Holds a share of the tween while fn runs, and the filter sees its state at that moment: one
    // killed by an earlier callback is neither visited nor counted.
    std::shared_ptr<TweenCore> t = tweens_[i];
    if (t->killed || t->inSequence || !pred(*t)) continue;
    fn(*t);
    ++count;
  }
  --passes_;
  Compact();
  return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
  // Without this test, null would match the tweens that have no target.
  if (target == nullptr) return 0;
  return ForEachMatching([target](const TweenCore& t) { return t.target == target; },
                         [this, complete](TweenCore& t) { Kill(t, complete); });
}

int TweenManager::Kill(std::string_view id, bool complete) {
  // Tweens without an id never match, so an empty id kills nothing.
  return ForEachMatching([id](const TweenCore& t) { return !t.id.empty() && t.id == id; },
                         [this, complete](TweenCore& t) { Kill(t, complete); });
}

int TweenManager::KillAll(bool complete) {
  return ForEachMatching([](const TweenCore&) { return true; }, [this, complete](TweenCore& t) { Kill(t, complete); });
}

int TweenManager::Complete(const Object* target) {
  if (target == nullptr) return 0;
  return ForEachMatching([target](const TweenCore& t) { return t.target == target && !t.complete; },
                         [this](TweenCore& t) { Kill(t, true); });
}

int TweenManager::Complete(std::string_view id) {
  return ForEachMatching([id](const TweenCore& t) { return !t.id.empty() && t.id == id && !t.complete; },
                         [this](TweenCore& t) { Kill(t, true); });
}

int TweenManager::Pause(const Object* target) {
  if (target == nullptr) return 0;
  return ForEachMatching([target](const TweenCore& t) { return t.target == target && t.playing; },
                         [](TweenCore& t) { t.playing = false; });
}

int TweenManager::Play(const Object* target) {
  if (target == nullptr) return 0;
  // Finished tweens are left out, so one kept at its end is not set playing again.
  return ForEachMatching([target](const TweenCore& t) { return t.target == target && !t.playing && !t.complete; },
                         [](TweenCore& t) { t.playing = true; });
}

bool TweenManager::IsTweening(const Object* target) const {
  return target != nullptr && std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
           return !t->killed && !t->inSequence && t->target == target && t->playing;
         });
}

int TweenManager::ActiveCount() const {
  // Flags are tested because killed and adopted entries can remain in the list until the next
  // Compact.
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->inSequence; }));
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return !t->killed && !t->inSequence && t->playing; }));
}

}  // namespace engine
