#pragma once
// BusSchool: the school bus (colour School). Its passengers come only from the queue's school
// schedule: taken at set-up. The plain gray and lock looks.
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

class BusSchool : public Bus {
 public:
  void OnInit() override {
    Bus::OnInit();
    IsBusTaken = true;
  }
};

}  // namespace Game::Scripts::Bus
