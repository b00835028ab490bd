#pragma once
// BusAutoMove: a vehicle that drives off by itself. It revs on its spot (BeAggressive, called by
// the loader) and ignores ordinary taps; at every vehicle leaving the board or the city
// (OnBusMoveOutOrBusLeavePark) it tries AutoMove: nothing once it has moved out, while a vehicle is
// in its way or while no park slot is free; otherwise it drives to the lowest free slot exactly as
// a tapped vehicle does (reservation, smoke, path, arrival, the hand-over and the traffic record;
// no towing, no slide). Its own move-out raises the scene-wide event again inside the raise that
// sent it: a nested raise that every listener answers once more.
// With the clear booster waiting a tap makes it the pick (replacing an earlier pick, which is
// then as it was before its tap): its revving stops and it never drives. Replaced in turn, it revs
// and drives by itself again.
// Made fresh for each level (FreshVehicle.h).
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

class BusAutoMove : public Bus {
 public:
  bool IsMoveOut = false;

  void Awake() override;
  void OnInit() override;
  void OnPressed() override;
  void OnPickReplaced() override;
  void LeaveTheCity() override;

  void BeAggressive();
  void AutoMove();
  void SelfDestruct();

  // Scene-wide event handler (a vehicle left the board, or the city).
  void OnBusMoveOutOrBusLeavePark();
};

}  // namespace Game::Scripts::Bus
