#pragma once
// The game scene on the harness with play on, for the colour link, tunnel and slide tests.
#include <gtest/gtest.h>

#include "board/BoardScene.h"
#include "support/InputDriver.h"

namespace itemstest {

using namespace boardtest;
using engine::Quaternion;
using engine::Vector3;

struct Board : BoardScene {
  velorim::test::InputDriver in{h};
  Board() { TransportCenter::cur->IsGamePlaying = true; }
  Bus* Add(Bus* b) {
    BusStation::cur->activeBus.emplace_back(b);
    BusStation::cur->groundBus.emplace_back(b);
    return b;
  }
  Bus* Make(BusType type, JunkColor color, Vector3 pos, Quaternion rot = Quaternion::identity()) {
    return Add(JunkPile::ins->GetBus(type, color, pos, rot));
  }
  Bus* Car(Vector3 pos, JunkColor color = JunkColor::Blue) { return Make(BusType::Car, color, pos); }
  bool Press(Bus* b) { return in.PressWorld(b->gameObject()); }
  /// Drives `b` off the board with a tap and lets it park; its slot is freed again afterwards, so a
  /// test can send off more than the free slots.
  void SendOff(Bus* b) {
    ASSERT_TRUE(Press(b));
    ASSERT_FALSE(b->IsStayOnBusZone);
    h.RunFor(3);
    if (b->CurrentParkSlot) b->CurrentParkSlot->ReleaseBus();
  }
  static bool InGround(const Bus* b) {
    const auto& g = BusStation::cur->groundBus;
    return std::any_of(g.begin(), g.end(), [b](const engine::Ref<Bus>& x) { return x.get() == b; });
  }
};

}  // namespace itemstest
