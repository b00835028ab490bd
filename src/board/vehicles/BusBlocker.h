#pragma once
// BusBlocker: a vehicle-shaped fixed obstacle of the scene. It always stands on the board
// (IsStayOnBusZone from its start); a vehicle bumping into it hears the collision and sees a spark
// at the surface point, and the blocker never shakes. Multi-direction vehicles leave blockers out
// of their backward blocking lists.
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

class BusBlocker : public Bus {
 public:
  void Start() override { IsStayOnBusZone = true; }
  void GetHit(engine::Transform* hitter, const engine::Vector3& surface) override;
};

}  // namespace Game::Scripts::Bus
