#pragma once
// TransportCenter: boards parked vehicles and sends them away (static cur). InitializeMap is the
// last step of every level load: it stops what the last level left running, clears the station's
// waiting lists and counters and marks the level as being played.
// This unit holds that hand-over; the first passenger calls, boarding, leaving and the win and
// loss decisions join with the dispatch.
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Bus;

class TransportCenter : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<TransportCenter> cur;

  bool IsGamePlaying = false;
  bool IsMinionTransporting = false;
  bool isAllowTransport = false;
  int barrierIndex = 0;
  engine::Ref<Bus> xeMacKet;

  void Awake() override { cur = this; }
  void InitializeMap();
};

}  // namespace Game::Scripts::Bus
