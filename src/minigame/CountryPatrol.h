#pragma once
// CountryPatrol: runs one attempt of the weekly mini-game (one scene object; static cur, set when
// it is created). InitializeMap starts the attempt once the level loader has built the board: the
// passengers walk in, and play opens when the main head reaches the first stand point. A vehicle
// that reaches the loading spot goes on duty on its line; each line's boarding routine boards the
// head passenger into the first vehicle on duty while it has the head's colour and a free seat,
// one passenger per queue step. A full vehicle leaves duty when its last passenger sits down, and
// its line's leave routine sends full vehicles away Config.delayBetweenBusLeave apart. When a
// vehicle leaves duty while others wait, boarding starts again for them.
//
// The end test (after each boarding run, at the countdown's end, after a revive) decides: every
// queue empty wins; time run out offers a revive; a vehicle on duty left with free seats loses
// with "NOT ENOUGH PEOPLE IN CAR"; no unblocked parked vehicle of the head's colour loses with
// "THERE ARE NO CAR OF MATCHING COLOR", unless a vehicle on duty of the head's colour still has a
// free seat. The win panel opens 2.48 s after no main-line vehicle is full on duty or waiting to
// depart. The sub line (mapFlag 4) has its own routines and lists and joins the walk-in and the
// end test.
#include <deque>
#include <string>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "minigame/MiniBus.h"

class CountryPatrol : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<CountryPatrol> cur;

  bool IsSubLineEnable = false;
  bool IsGamePlaying = false;
  bool IsMinionTransporting = false;
  bool IsBusLeaving = false;
  bool IsTransportPermitted = false;
  std::deque<engine::Ref<MiniBus>> BusOnDutyQueue, BusLeaveQueue;
  engine::Coroutine minionTransportCor;
  bool IsSubMinionTransporting = false;
  bool IsSubBusLeaving = false;
  bool IsSubTransportPermitted = false;
  std::deque<engine::Ref<MiniBus>> SubBusOnDutyQueue, SubBusLeaveQueue;
  engine::Coroutine subMinionTransportCor;

  void Awake() override { cur = this; }

  void InitializeMap();
  void MinionEnter();
  void Callout();
  void StartMinionTransport(MiniBus* bus);
  bool GetFittingBus(const MiniMinion* minion, MiniBus*& bus) const;
  bool GetFittingBusForSub(const MiniMinion* minion, MiniBus*& bus) const;
  void RequireLeavePermit(MiniBus* bus);
  void StopMinionTransport();
  void StopMinionTransportForSub();
  void StopBusLeavingProcess();
  void StopBusLeavingProcessForSub();
  void CheckEndGameStatus();
  void WinHandle();
  void LoseHandle(const std::string& loseText, int loseAction = 0);
  void PopLoseDueToTime();
  void ReviveTransport();

 private:
  void StartTransport(bool isSub);
  bool LineUnfilled(bool isSub, bool lastArrived) const;
  bool HasWaitingMatch(bool isSub) const;
  bool IsWinPanelHeld() const;
  engine::Routine EnterRoutine();
  engine::Routine TransportRoutine(bool isSub);
  engine::Routine LeaveRoutine(bool isSub);
  engine::Routine WinRoutine();
  engine::Routine EndRoutine(std::string toast, bool isLoss);
  engine::Routine ReviveRoutine();

  engine::Coroutine leaveCor_, subLeaveCor_;
};
