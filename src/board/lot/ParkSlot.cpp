#include "board/lot/ParkSlot.h"

#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

void ParkSlot::PreParkTheBus(Bus* bus) {
  AssignedBus = bus;
  IsSlotTaken = true;
  IsBusArrive = false;
}

void ParkSlot::ReleaseBus() {
  IsSlotTaken = false;
  AssignedBus = nullptr;
  IsBusArrive = false;
  if (isVipSlot) {
    IsSlotTaken = true;
    IsBusArrive = true;
  }
}

void ParkSlot::SetupSlot(bool isAdsSlot) {
  IsAdsSlot = isAdsSlot;
  IsUnlockByVipPass = false;
}

void ParkSlot::UnlockSlot(bool unlockByVip) {
  IsAdsSlot = false;
  IsUnlockByVipPass = unlockByVip;
}

void ParkSlot::SetupVipSlot(bool) {
  IsSlotTaken = true;
  IsBusArrive = true;
}

std::pair<engine::Vector3, engine::Vector3> ParkSlot::GetEnterAndRestPoint(const engine::Plane& upPlane) const {
  engine::Vector3 p = transform()->position();
  engine::Vector3 f = transform()->forward();
  engine::Vector3 hit;
  if (ParkingLot::RayHit(upPlane, p, (f * -1.0f).normalized(), hit)) return {hit, p};
  return {p, p - f * 1.32f};
}

}  // namespace Game::Scripts::Bus
