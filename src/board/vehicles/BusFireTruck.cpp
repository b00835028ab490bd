/*
 * Ties the truck's light to the scene-wide fire-truck events and to the lot's shut-down flag: the
 * trigger lights it, a boarding passenger asks the lot for the shut-down, and leaving clears the
 * flag.
 */
#include "board/vehicles/BusFireTruck.h"

#include "board/lot/ParkingLot.h"
#include "board/vehicles/BusEvents.h"

namespace Game::Scripts::Bus {

void BusFireTruck::Awake() {
  BusHiddenLook::Awake();
  ListenTo(*this, VoidEventType::TriggerFiretruck, [](BusFireTruck& b) { b.OnTriggerFireTruck(); });
  ListenTo(*this, VoidEventType::ShutDownFiretruck, [](BusFireTruck& b) { b.OnShutDownFireTruck(); });
  ListenTo(*this, VoidEventType::OnBusMoveOutParkZone, [](BusFireTruck& b) { b.OnBusMovedOut(); });
}

void BusFireTruck::OnInit() {
  Bus::OnInit();
  InitLook();
  if (lightObject) lightObject->SetActive(false);
}

void BusFireTruck::StartCounting() {
  if (lightObject) lightObject->SetActive(true);
}

// The parameter is ignored: the light goes off at once either way.
void BusFireTruck::StopCounting(bool) {
  if (lightObject) lightObject->SetActive(false);
}

void BusFireTruck::MinionOnBoard(Minion* minion, std::function<void()> onSitDown) {
  Bus::MinionOnBoard(minion, std::move(onSitDown));
  // Asked at every boarding call; the lot raises the event only once.
  if (ParkingLot::cur) ParkingLot::cur->ShutDownFireTruck();
}

void BusFireTruck::LeaveTheCity() {
  Bus::LeaveTheCity();
  if (ParkingLot::cur) ParkingLot::cur->IsFireTruckHaveBeenShutDown = false;
}

}  // namespace Game::Scripts::Bus
