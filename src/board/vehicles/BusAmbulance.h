#pragma once
// BusAmbulance: the ambulance (colour Ambulance). Its passengers come only from the queue's
// ambulance schedule (taken at set-up). It must leave the board within a countdown of vehicle
// moves: every other vehicle leaving the board (OnBusMoved, scene-wide OnBusMoveOutParkZone) lowers
// the count by one and jiggles the badge; at 0, while the parking lot marks an ambulance present,
// the level is lost "AMBULANCE NOT ARRIVE IN TIME". The ambulance leaving stops the count; so does
// the clear booster picking it (StopCounting). A revive (OnRevive) gives a spent count
// Config::ambulanceMoveCountOnRevive moves. The shown count never goes below 0.
// The loader sets TargetNum (the level's count, at least 10) and calls SetCount(TargetNum).
#include "board/vehicles/Bus.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Bus {

class BusAmbulance : public Bus {
 public:
  int TargetNum = 27;
  int currentNum = 0;
  bool isCounting = false;
  // Template values.
  engine::Ref<engine::GameObject> countObject;
  engine::Ref<engine::Transform> countTrans;
  engine::Ref<engine::Transform> countRefTrans;
  engine::Ref<engine::GameObject> lightObject;
  engine::Vector3 rootCountTransScale{1, 1, 1};
  engine::Ref<engine::Text> countText;
  engine::Tween countTransTween;

  static constexpr const char* kLoseText = "AMBULANCE NOT ARRIVE IN TIME";

  void Awake() override;
  void OnInit() override;

  void SetCount(int n);
  void StartCounting();
  /// Stops the count: light off, mark back, the counter hidden at once when the ambulance has
  /// left the board, else shrunk away over 0.32 s. The argument is not used.
  void StopCounting(bool isImmediately);
  void ShowOrHideMark(bool isHide);
  void JiggleBadge();
  void SetDefaultCount() { SetCount(TargetNum); }

  // Scene-wide event handlers.
  void OnBusMoved();
  void OnRevive();
  void OnTriggerAmbulance() {}
  void OnShutDownAmbulance() {}
};

}  // namespace Game::Scripts::Bus
