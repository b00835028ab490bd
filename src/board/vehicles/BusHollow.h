#pragma once
// BusHollow: the collider of a tunnel mouth. In the blocking graph it stands for the vehicle in the
// mouth: SneakInBus puts it into a board vehicle's blocking list (by distance, the nearest last),
// marks it on the board and adds the tunnel's waiting vehicles to that vehicle's weight;
// SetDetectableByBus(false) takes it off the board once the tunnel is empty. SetCollider sizes it
// to the body now in the mouth (busCollider by BusType). A hit goes on to the vehicle in the mouth;
// with no tunnel or no vehicle in the mouth it is ignored.
#include <vector>

#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

class BusTunnel;

class BusHollow : public Bus {
 public:
  engine::Ref<BusTunnel> busTunnel;
  std::vector<engine::Ref<engine::BoxCollider>> busCollider;  // by BusType

  void SetCollider(BusType type);
  void SneakInBus(Bus* bus);
  void SetDetectableByBus(bool isOn) {
    IsStayOnBusZone = isOn;
    IsOutOfTunnel = !isOn;
  }
  void GetHit(engine::Transform* hitter, const engine::Vector3& surface) override;
};

}  // namespace Game::Scripts::Bus

// The hollow holds its tunnel by handle; copying a hollow needs the whole tunnel type.
#include "board/lot/BusTunnel.h"  // IWYU pragma: export
