#pragma once
// BusTunnel: a board item holding a queue of vehicles out of sight; one at a time stands in front
// of its mouth (CurrentLockBus, none when the tunnel is empty); awaitBuses are the vehicles still
// inside, in release order, and AwaitDataCount their number. Its mouth collider is a BusHollow
// that stands for the vehicle in the mouth in the blocking graph.
// This unit holds what the mouth collider reads; the tunnel's release, hand-out of colour data,
// pooling and loading come with the board items' own work (levels with tunnels are refused until
// then).
#include <vector>

#include "board/level/LevelRecords.h"
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Bus;
class BusHollow;

class BusTunnel : public engine::MonoBehaviour {
 public:
  engine::Ref<Bus> CurrentLockBus;
  std::vector<TunnelBusData> awaitBuses;
  engine::Ref<BusHollow> busHollow;

  int AwaitDataCount() const { return static_cast<int>(awaitBuses.size()); }
};

}  // namespace Game::Scripts::Bus
