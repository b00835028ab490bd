#pragma once
// MiniUFO: the flying saucer of the mini-game's lift booster (one scene object; static cur, set
// when it is created). PickupBus carries a parked vehicle over the board to the loading spot of
// its route's lane and sets it down there, where it goes on duty as if it had driven (without
// counting as a moving vehicle). While a lift runs (IsHandling) taps on vehicles and the booster
// panel are refused. Each movement waits for the previous one to complete.
#include <functional>

#include "engine/core/Core.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/media/Particles.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "minigame/MiniBus.h"

class MiniUFO : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<MiniUFO> cur;
  static inline bool IsHandling = false;

  engine::Tween moveTween;
  engine::Ref<MiniBus> currentBus;
  float flyHeight = 3;
  float startHeight = 6;
  engine::Ref<engine::ParticleSystem> suckEffect, releaseEffect, popEffect;
  engine::AnimationCurve exitCurve;

  void Awake() override { cur = this; }
  void Start() override { Reposition(); }
  void OnDestroy() override;

  void PickupBus(MiniBus* bus, std::function<void()> onDone);
  /// Movement killed, the carried vehicle detached where it is, the saucer hidden, IsHandling
  /// false, the three effects stopped and cleared.
  void Reposition();

 private:
  engine::Routine LiftRoutine(engine::Ref<MiniBus> bus, std::function<void()> onDone);
  engine::Coroutine lift_;
};
