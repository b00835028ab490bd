#pragma once
// BusDoubleDecker: a bus with two decks of passengers, each of its own colour. It waits on duty
// under its first deck's colour until that deck is full, then under its second deck's. The
// dispatch counts its seats per colour: 12 rows for the second deck's colour (both decks when the
// colours are equal), 6 rows for the first deck's colour only. Its call and re-registration
// behaviour comes with the double-decker's own issue; until then levels carry none.
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

class BusDoubleDecker : public Bus {
 public:
  JunkColor firstDeckColor = JunkColor::Blue;
  JunkColor secondDeckColor = JunkColor::Blue;
  float busHeight = 0;
};

}  // namespace Game::Scripts::Bus
