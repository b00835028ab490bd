#pragma once
// AnimItem: a prototype animation switch (no scene of the game carries it). PlayIdle / PlayRun /
// PlaySit set their animator trigger once: the same clip again changes nothing. PlayAnimation sets
// the named trigger every time. Without an animator nothing happens.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Animator.h"

namespace Game::Scripts::Bus {

class AnimItem : public engine::MonoBehaviour {
 public:
  static inline const int IdleHash = engine::Animator::StringToHash("idle");
  static inline const int RunHash = engine::Animator::StringToHash("run");
  static inline const int SitHash = engine::Animator::StringToHash("sit");
  engine::Ref<engine::Animator> animator;
  int currentAnim = 0;

  void PlayIdle() { Play(IdleHash); }
  void PlayRun() { Play(RunHash); }
  void PlaySit() { Play(SitHash); }
  void PlayAnimation(const std::string& name) {
    if (animator) animator->SetTrigger(name);
  }

 private:
  void Play(int hash) {
    if (!animator || currentAnim == hash) return;
    currentAnim = hash;
    animator->SetTrigger(hash);
  }
};

}  // namespace Game::Scripts::Bus
