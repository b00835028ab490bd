#pragma once
// BusMilitary: the military vehicle (colour Military). Like the police car its passengers come only
// from the queue's military schedule: taken at set-up. Looks: BusHiddenLook.
#include "board/vehicles/BusHiddenLook.h"

namespace Game::Scripts::Bus {

class BusMilitary : public BusHiddenLook {
 public:
  void OnInit() override;
};

}  // namespace Game::Scripts::Bus
