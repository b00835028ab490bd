#include "passengers/BusStation.h"

#include <algorithm>

#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

void BusStation::RemoveGround(Bus* bus) {
  groundBus.erase(std::remove_if(groundBus.begin(), groundBus.end(),
                                 [bus](const engine::Ref<Bus>& b) { return !b || b.get() == bus; }),
                  groundBus.end());
}

}  // namespace Game::Scripts::Bus
