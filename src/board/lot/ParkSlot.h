#pragma once
// ParkSlot: one of the station's eight park slots (0 VIP, 1-4 normal, 5-7 ads slots locked behind
// an offer). A vehicle is pre-parked on it when it sets off and arrives later. This unit holds the
// slot state the lot resets and the geometry of the way in; the tap, blinking and markers come
// with the slot issue.
#include "board/vehicles/Bus.h"
#include "engine/core/Core.h"
#include "engine/math/Ray.h"

namespace Game::Scripts::Bus {

class ParkSlot : public engine::MonoBehaviour {
 public:
  bool isVipSlot = false;
  engine::Ref<Bus> AssignedBus;
  bool IsSlotTaken = false;
  bool IsBusArrive = false;
  bool IsAdsSlot = false;
  bool IsUnlockByVipPass = false;

  void PreParkTheBus(Bus* bus);
  /// Frees the slot; the VIP slot comes back taken and arrived.
  void ReleaseBus();
  void SetupSlot(bool isAdsSlot);
  void UnlockSlot(bool unlockByVip);
  void SetupVipSlot(bool isOn);
  /// (enter, rest): through the lot's upper edge along the slot's axis when the backward ray meets
  /// it, else (slot, slot - 1.32 forward).
  std::pair<engine::Vector3, engine::Vector3> GetEnterAndRestPoint(const engine::Plane& upPlane) const;
};

}  // namespace Game::Scripts::Bus
