#pragma once
// The game scene on the harness, for board tests: lot, slots, factory, station, transport centre.
#include <memory>

#include "board/LevelDataFragment.h"
#include "board/level/JunkPile.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/assets/Resources.h"
#include "framework/EventChannels.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "scenes/Scenes.h"
#include "support/Harness.h"

namespace boardtest {

using namespace Game::Scripts::Bus;

struct BoardScene {
  velorim::test::Harness h;
  LevelDataFragment* store = nullptr;
  ParkingLot* lot = nullptr;
  BoardScene() {
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    velorim::scenes::RegisterGameScene();
    engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
    h.RunFrames(2);
    store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    lot = ParkingLot::cur.get();
  }
  ParkSlot* Slot(int i) const { return lot->parkSlots[static_cast<size_t>(i)].get(); }
  /// Takes slot i with a stand-in vehicle that has arrived.
  void Occupy(int i, Bus* bus = nullptr) {
    Slot(i)->PreParkTheBus(bus);
    Slot(i)->IsBusArrive = true;
  }
};

/// Counts the raises of one scene-wide event while alive.
struct EventCounter {
  std::unique_ptr<VoidEventChannelSO> channel = std::make_unique<VoidEventChannelSO>();
  int count = 0;
  explicit EventCounter(VoidEventType type) {
    VoidEventChannelSO::dictionary().erase(type);
    channel->eventType = type;
    channel->AddToDict();
    channel->onEventRaised.Add([this] { ++count; });
  }
  ~EventCounter() { VoidEventChannelSO::dictionary().erase(channel->eventType); }
};

}  // namespace boardtest
