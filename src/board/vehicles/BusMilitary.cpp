/*
 * Runs the plain set-up, then marks the vehicle taken and uncovered.
 */
#include "board/vehicles/BusMilitary.h"

namespace Game::Scripts::Bus {

void BusMilitary::OnInit() {
  Bus::OnInit();
  IsBusTaken = true;
  InitLook();
}

}  // namespace Game::Scripts::Bus
