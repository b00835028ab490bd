/*
 * Gives the vehicle kinds that are not pooled a shared way to leave and to end. Both ways hand the
 * passengers back before the vehicle is hidden or destroyed.
 */
#include "board/vehicles/FreshVehicle.h"

#include "board/level/Config.h"
#include "board/level/JunkPile.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "framework/EventChannels.h"

namespace Game::Scripts::Bus {

namespace {
void ReturnPassengers(Bus& bus) {
  for (auto& m : bus.currentMinions) {
    if (!m) continue;
    // Unparented first, since destroying the vehicle would destroy its children too.
    m->transform()->SetParent(nullptr, true);
    if (JunkPile::ins) JunkPile::ins->Push(m.get());
  }
  bus.currentMinions.clear();
}
}  // namespace

void LeaveAsFresh(Bus& bus) {
  if (!Config::cur) return;
  ParkingLot* lot = ParkingLot::cur.get();
  engine::Ref<ParkSlot> slot = bus.CurrentParkSlot;
  LotPath path;
  // The exit path starts from the slot, so it is made before the slot is released.
  if (lot && slot) path = lot->GenerateExitPath(*slot);
  if (slot) slot->ReleaseBus();
  bus.moveTween.Kill();
  bus.ShowOrHideSeatCount(false, 0);
  engine::Ref<Bus> self(&bus);
  engine::Sequence seq = bus.CreateParkPathTween(path.points, path.curveFlags, path.length, 1, 0.18f,
                                                 Config::cur->averageBusLeavePathLength, true);
  // The vehicle can be destroyed during the drive, hence the handle instead of the reference.
  seq.OnComplete([self] {
    if (!self) return;
    ReturnPassengers(*self);
    self->gameObject()->SetActive(false);
  });
  bus.moveTween = seq;
  // Raised as the drive begins, while the passengers are still aboard.
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusLeaveTheCity);
}

void SelfDestructFresh(Bus& bus) {
  ReturnPassengers(bus);
  bus.moveTween.Kill();
  engine::Object::Destroy(bus.gameObject());
}

}  // namespace Game::Scripts::Bus
