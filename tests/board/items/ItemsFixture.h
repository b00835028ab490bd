#pragma once
// Small boards for the item tests: vehicles in columns facing the slots (+z), each blocking the ones
// behind it; the blocking data derived from the geometry, then the items added and the level built
// by the loader on the game scene.
#include <functional>
#include <memory>
#include <vector>

#include "board/BoardScene.h"
#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LotGeometry.h"

namespace itemstest {

using namespace Game::Scripts::Bus;

struct Vehicle {
  float x, z;
  BusType type = BusType::Car;
  JunkColor color = JunkColor::Blue;
};

/// A level of `vehicles` (scale 1, the stadium map), its blocking derived; `items` adds the items.
inline std::unique_ptr<BusLevelSO> MakeLevel(const std::vector<Vehicle>& vehicles,
                                             const std::function<void(BusLevelSO&)>& items = {}) {
  auto level = std::make_unique<BusLevelSO>();
  level->name = "items fixture";
  level->loopType = MapLoopType::Ellipse;
  level->scaleSetting.scale = 1;
  level->scaleFactor = 1;
  for (const Vehicle& v : vehicles) {
    BusPosData d;
    d.position = {v.x, 0, v.z};
    d.type = v.type;
    d.color = v.color;
    level->busPosDatas.push_back(d);
  }
  LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), 5);
  if (items) items(*level);
  return level;
}

/// The game scene with a level built from a fixture at asset index 5.
struct ItemBoard : boardtest::BoardScene {
  std::unique_ptr<BusLevelSO> level;
  std::vector<engine::Ref<Bus>> board;  // the vehicles as loaded, by level index
  bool Load(std::unique_ptr<BusLevelSO> l) {
    level = std::move(l);
    store->gameData.level = 5;
    bool ok = level->LoadLevel(5);
    board = BusStation::cur->activeBus;
    return ok;
  }
  Bus* At(int i) const { return board[static_cast<size_t>(i)].get(); }
  /// Taps vehicle i and runs one frame.
  void Tap(int i) {
    At(i)->OnPressed();
    h.RunFrames(1);
  }
  bool InGround(int i) const {
    const auto& g = BusStation::cur->groundBus;
    return std::find(g.begin(), g.end(), board[static_cast<size_t>(i)]) != g.end();
  }
};

}  // namespace itemstest
