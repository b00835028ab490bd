#pragma once
// TransportCenter: boards parked vehicles and sends them away (static cur). InitializeMap is the
// last step of every level load: it stops what the last level left running, clears the station's
// waiting lists and counters and marks the level as being played.
//
// Vehicles on duty: a parked vehicle that waits for passengers is registered once, in the queue
// and in the list of its colour (TotalRemainColor sums the rows they still wait for). A full
// vehicle asks to leave (RequireLeavePermit): it goes off duty and joins the leave queue; the
// leave routine lets one vehicle leave the city every Config.delayBetweenBusLeave seconds (the
// first one waits too).
// The first passenger calls, the boarding loop and the win and loss decisions join with the
// dispatch.
#include <deque>
#include <map>
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"

namespace Game::Scripts::Bus {

class Bus;

class TransportCenter : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<TransportCenter> cur;

  bool IsGamePlaying = false;
  bool IsMinionTransporting = false;
  bool isAllowTransport = false;
  bool isPaused = false;
  bool IsBusLeaving = false;
  int CurrentTransportingRow = 0;
  int barrierIndex = 0;
  engine::Ref<Bus> xeMacKet;
  std::vector<engine::Ref<Bus>> BusOnDutyQueue;
  std::map<JunkColor, std::vector<engine::Ref<Bus>>> busOnDutyByColor;
  std::deque<engine::Ref<Bus>> BusLeaveQueue;

  void Awake() override { cur = this; }
  void InitializeMap();
  /// The station's next colours when the lot has no waiting colours left (defined with the
  /// boarding loop).
  void Callout(bool immediatelySpawnMinionRow);

  /// A vehicle reached its slot: not paused; the vehicle (when given) goes on duty.
  void StartMinionTransport(Bus* bus);
  void RegisterBusOnDuty(Bus* bus, bool isFirstIndex);
  void UnregisterBusOnDuty(Bus* bus);
  void RequireLeavePermit(Bus* bus);
  /// Empties the leave queue and stops the leave routine.
  void StopBusLeavingProcess();
  /// Rows the on-duty vehicles of that colour still wait for.
  int TotalRemainColor(JunkColor color) const;
  /// Playing, no end-game speed-up, no clear-booster pick pending, no vehicle driving into a taken
  /// slot and no row being handed over.
  bool IsTimeForBooster() const;

 private:
  engine::Routine LeaveRoutine();
  engine::Coroutine leaveRoutine_;
};

}  // namespace Game::Scripts::Bus
