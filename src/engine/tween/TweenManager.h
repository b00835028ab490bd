#pragma once
// Per-engine list of running tweens, advanced in frame phase 4 (FramePhase::Tweens): each playing
// tween moves by Time::deltaTime, or by Time::unscaledDeltaTime when it updates on unscaled time,
// then its callbacks run.
//
// Contract:
// - Tweens are advanced in the order they were created. A tween created during the pass (by a
//   callback) is first advanced in the next frame; a tween killed during the pass is not advanced
//   after its kill. Killed tweens are dropped after the pass.
// - A tween whose target object has been destroyed is killed without any callback and without
//   touching the target.
// - A finished tween is killed (OnKill runs) unless auto-kill is off; then it stays, paused at its end.
// - Kill(complete = false) runs OnKill only; Kill(true) completes first (OnComplete runs).
// - By-target and by-id calls affect top-level tweens only (not tweens inside sequences).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager : public EngineService {
 public:
  TweenManager();
  ~TweenManager() override;

  /// The current engine's manager (created on first use).
  static TweenManager& Get();

  void Add(std::shared_ptr<TweenCore> tween);
  /// One pass of frame phase 4.
  void Update();

  void Kill(TweenCore& tween, bool complete);
  /// Kills without any callback.
  void KillQuietly(TweenCore& tween);
  /// A tween just moved into a sequence (dropped from the list after the pass).
  void Adopted() { dirty_ = true; }

  int Kill(const Object* target, bool complete);
  int Kill(std::string_view id, bool complete);
  int KillAll(bool complete);
  int Complete(const Object* target);
  int Complete(std::string_view id);
  int Pause(const Object* target);
  int Play(const Object* target);
  bool IsTweening(const Object* target) const;
  /// Live top-level tweens (playing or not).
  int ActiveCount() const;
  int PlayingCount() const;

 private:
  void Advance(TweenCore& tween, float dt);
  void Compact();
  template <class Pred, class Fn>
  int ForEachMatching(Pred pred, Fn fn);

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  bool dirty_ = false;
  int passes_ = 0;  // nesting of passes that walk tweens_ (no compaction inside)
  Engine::HookId hook_ = 0;
};

}  // namespace engine
