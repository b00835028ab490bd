#pragma once
// LotGeometry: the parking lot's rectangle on the ground (edges along x and z) as the level
// derivation and validator see it. The game scene's ParkingLot holds the authoritative values
// (its minPoint and maxPoint); FromScene reads them when a lot exists, else the scene's designer
// values: x -4.4 ... 4.4, z -18.4 ... -6.4.
#include "engine/math/Vector.h"

namespace Game::Scripts::Bus {

struct LotGeometry {
  engine::Vector3 minPoint{-4.4f, 0, -18.4f};
  engine::Vector3 maxPoint{4.4f, 0, -6.4f};
  static LotGeometry FromScene();
};

}  // namespace Game::Scripts::Bus
