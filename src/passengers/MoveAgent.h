#pragma once
// MoveAgent: a moving agent of the passenger layout; the passenger's direct base. It adds nothing
// to MoveItem but its agent distance.
#include "passengers/MoveItem.h"

namespace Game::Scripts::Bus {

class MoveAgent : public MoveItem {
 public:
  MoveAgent() { agentDistance = 0.65f; }
};

}  // namespace Game::Scripts::Bus
