#pragma once
// BusFireTruck: the fire truck (colour FireTruck). Its passengers are called like any vehicle's.
// Its light runs while fire-truck passengers wait: on at the fire-truck trigger (OnTriggerFireTruck,
// scene-wide TriggerFiretruck), off at the shut-down (OnShutDownFireTruck). Its first boarding
// passenger shuts the fire truck down in the parking lot (ParkingLot::ShutDownFireTruck, raised
// once); leaving the city re-arms the lot so that a later fire-truck row can trigger again.
// Looks: BusHiddenLook.
#include "board/vehicles/BusHiddenLook.h"

namespace Game::Scripts::Bus {

class BusFireTruck : public BusHiddenLook {
 public:
  engine::Ref<engine::GameObject> lightObject;

  void Awake() override;
  void OnInit() override;
  void LeaveTheCity() override;
  void MinionOnBoard(Minion* minion, std::function<void()> onSitDown) override;

  void StartCounting();
  void StopCounting(bool isImmediately);

  // Scene-wide event handlers.
  void OnTriggerFireTruck() { StartCounting(); }
  void OnShutDownFireTruck() { StopCounting(false); }
  void OnBusMovedOut() {}
};

}  // namespace Game::Scripts::Bus
