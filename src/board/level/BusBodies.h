#pragma once
// Body boxes of the vehicles and the tunnel, in the vehicle's own frame (x right, z forward):
// the template box colliders (layer 8) and the placement fit use the same numbers. The Bus body's
// centre sits 0.02022462 behind its pivot; the tunnel's 0.002817392 behind.
#include <optional>

#include "board/level/BusType.h"
#include "engine/math/Vector.h"

namespace Game::Scripts::Bus {

struct BodyBox {
  engine::Vector3 center;  // offset from the pivot
  engine::Vector3 size;
};

constexpr int kBusLayer = 8;

constexpr std::optional<BodyBox> BusBody(BusType t) {
  switch (t) {
    case BusType::Car:
      return BodyBox{{0, 0, 0}, {0.6229442f, 0.525281f, 1.27328f}};
    case BusType::Van:
      return BodyBox{{0, 0, 0}, {0.7409486f, 0.6757355f, 1.291679f}};
    case BusType::Bus:
      return BodyBox{{0, 0, -0.02022462f}, {0.768414f, 0.7634324f, 1.78646f}};
  }
  return std::nullopt;
}

constexpr BodyBox kTunnelBody{{0, 0, -0.002817392f}, {1.122221f, 0.697035f, 2.138798f}};

}  // namespace Game::Scripts::Bus
