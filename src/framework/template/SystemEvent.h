#pragma once
// BaseSystem::SystemEvent: a hub that runs registered actions every frame and once per period.
// The host is the object "[SystemTimer]" (kept across scene loads), created by the first
// registration and again after it was destroyed. Each frame it adds the scaled frame time to
// `timeCounting`, runs `actionPerFrame`, then, while active, when `timeCounting` has reached
// `periodOfTime` (1 s from the start step), sets it to 0 (the excess is dropped) and runs
// `actionPerPeriod`. With 0.4 s frames the period actions run at 1.2 s, 2.4 s, ... Main thread only.
#include "engine/core/Core.h"

namespace BaseSystem {

class SystemEvent : public engine::MonoBehaviour {
 public:
  using Action = engine::Event<>;

  static inline engine::Ref<SystemEvent> _this;
  static inline Action actionPerPeriod;
  static inline Action actionPerFrame;

  bool isActive = false;
  float periodOfTime = 0.0f;
  float timeCounting = 0.0f;

  /// The id removes the action again (RemoveActionPerFrame).
  static Action::Id AddActionPerFrame(std::function<void()> act);
  static Action::Id AddActionPerPeriod(std::function<void()> act);
  static void RemoveActionPerFrame(Action::Id act);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void EnsureHost();
};

}  // namespace BaseSystem
