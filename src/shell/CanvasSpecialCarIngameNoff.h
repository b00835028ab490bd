#pragma once
// CanvasSpecialCarIngameNoff: the fire-truck countdown of a level with special vehicles. The game
// manager opens it on level entry when the parking lot reports a special vehicle and it stays open
// through the level. Its timer sits at the parking lot's specialCarIngameNoffRefPoint, hidden
// until the fire-truck start (scene-wide TriggerFiretruck -> OnTriggerFireTruck -> StartTimer):
// shown, scaled in over 0.32 s, a siren, and a count of whole seconds from 30 on 0-based level 13,
// else from Config::fireTruckTimeCountOnRevive (15). The count ticks once per second only while
// the level is playing (WaitForPlaying); at 0 the level is lost "FIRE TRUCK NOT ARRIVE IN TIME"
// (a loss that allows a revive) and the count waits for play to resume. A revive (OnRevive ->
// OnFireTruckRevive) restarts the shown time from fireTruckTimeCountOnRevive, on every level.
// The fire-truck stop (ShutDownFiretruck -> OnShutDownFireTruck -> StopTimer) stops the count and
// shrinks the timer away; closing the screen stops the count. The time shown is never negative.
#include <vector>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventChannels.h"
#include "framework/UICanvasPrime.h"

class CanvasSpecialCarIngameNoff : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasSpecialCarIngameNoff> cur;
  static constexpr const char* kLoseText = "FIRE TRUCK NOT ARRIVE IN TIME";
  /// One shared wait: until the transport centre plays the level.
  static engine::WaitUntil& WaitForPlaying();

  engine::Ref<engine::GameObject> timerObject;
  engine::Ref<engine::RectTransform> timerTrans;
  engine::Vector3 rootTimerTransScale{1, 1, 1};
  engine::Ref<engine::Text> timerText;
  int currentTime = 0;

  void Awake() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  void StartTimer();
  void StopTimer();
  void SetTime(int seconds);
  /// The countdown's full length on the current level (30 on level 13, else the revive length).
  static int StartLength();

  // Scene-wide event handlers.
  void OnTriggerFireTruck() { StartTimer(); }
  void OnShutDownFireTruck() { StopTimer(); }
  void OnFireTruckRevive();

 private:
  engine::Routine CountRoutine();
  void Subscribe();
  void Unsubscribe();
  engine::Coroutine countRoutine_;
  engine::Tween scaleTween_;
  struct Subscription {
    engine::Ref<VoidEventChannelSO> channel;
    uint64_t id = 0;
  };
  std::vector<Subscription> subscriptions_;
};
