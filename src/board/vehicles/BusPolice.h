#pragma once
// BusPolice: the police car (colour PoliceCar). Its passengers come only from the passenger
// queue's police schedule, so it is taken at set-up (IsBusTaken) and the station never calls them.
// Looks: BusHiddenLook.
#include "board/vehicles/BusHiddenLook.h"

namespace Game::Scripts::Bus {

class BusPolice : public BusHiddenLook {
 public:
  void OnInit() override;
};

}  // namespace Game::Scripts::Bus
