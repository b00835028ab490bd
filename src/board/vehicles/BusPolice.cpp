/*
 * Runs the plain set-up, then marks the vehicle taken and uncovered.
 */
#include "board/vehicles/BusPolice.h"

namespace Game::Scripts::Bus {

void BusPolice::OnInit() {
  Bus::OnInit();
  IsBusTaken = true;
  InitLook();
}

}  // namespace Game::Scripts::Bus
