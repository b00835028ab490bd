#include "passengers/BusStation.h"

#include <algorithm>

#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

void BusStation::RemoveGround(Bus* bus) {
  groundBus.erase(std::remove_if(groundBus.begin(), groundBus.end(),
                                 [bus](const engine::Ref<Bus>& b) { return !b || b.get() == bus; }),
                  groundBus.end());
}

void BusStation::RemoveFromActiveBuses(Bus* bus, const std::function<void()>& onAllBusRemoved) {
  if (bus && (bus->IsBusTaken || !bus->IsStayOnBusZone))
    activeBus.erase(
        std::remove_if(activeBus.begin(), activeBus.end(), [bus](const engine::Ref<Bus>& b) { return b.get() == bus; }),
        activeBus.end());
  if (onAllBusRemoved && activeBus.empty()) onAllBusRemoved();
}

void BusStation::RemoveFromGroundBuses(Bus* bus) {
  if (bus && !bus->IsStayOnBusZone) RemoveGround(bus);
}

void BusStation::CheckGrayBus() {
  std::vector<engine::Ref<Bus>> grays = GrayBuses;  // a turn may change the station's lists
  for (auto& b : grays)
    if (b && b->IsGrayBus && b->IsClearAllNextNode()) b->TurnBackNormalFromGray();
}

}  // namespace Game::Scripts::Bus
