#pragma once
// MiniBusStation: the weekly mini-game's station (one scene object; static cur, set when it is
// created). It holds the vehicles of the attempt still in the parking area per line (in the
// level's order), builds the passenger list once per attempt (CallOfDuty: each vehicle adds as
// many passengers of its colour as it has seats, car 4, van 6, any other 10, vehicle by vehicle),
// decides whether a tapped vehicle may drive (its colour equals its line's head passenger), answers
// the end test's "can any vehicle move", and counts vehicles moved and remaining for analytics.
// The lift booster's arming routine lives here too (MiniBusStation_Vip.cpp).
#include <cstdint>
#include <utility>
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "minigame/MiniBus.h"
#include "minigame/PositionAndRotationPack.h"

class MiniBusStation : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<MiniBusStation> cur;

  std::vector<engine::Ref<MiniBus>> activeBus, groundBus, subActiveBus, subGroundBus;
  bool IsFetchMinionData = false;
  bool IsSandboxForLevelDesign = false;
  std::vector<PositionAndRotationPack> PositionAndRotationPacks, SubPositionAndRotationPacks;
  /// Vehicles that reached the loading spot, vehicles not yet there.
  int32_t movedBusNum = 0;
  int32_t remainBusNum = 0;
  /// The lift booster waits for its target; the chosen vehicle; the arming routine.
  bool IsVipBus = false;
  engine::Ref<MiniBus> CurrentVipBus;
  engine::Coroutine vipBusCor;

  void Awake() override { cur = this; }

  /// Once per attempt: fills both colour lists from the active level and reports true; later
  /// calls report false and change nothing.
  bool CallOfDuty(std::vector<Game::Scripts::Bus::JunkColor>& menAtWar,
                  std::vector<Game::Scripts::Bus::JunkColor>& subMenAtWar);
  /// The vehicle's line has a head passenger of the vehicle's colour.
  bool IsOkayToMove(const MiniBus* miniBus) const;
  /// The first unblocked vehicle of the line whose colour matches the head makes it true
  /// (vehicles still driving to the loading spot count).
  bool IsAnyBusCanMove(bool isForSub);
  bool IsMatchColorAndMayBeNumber(const MiniBus& bus) const;
  bool IsMatchColorAndMayBeNumberForSub(const MiniBus& bus) const;
  /// (length of the head's colour run in the queue, its colour); (0, 0) for an empty queue.
  std::pair<int32_t, Game::Scripts::Bus::JunkColor> GetNumAndColorOfMinion() const;
  std::pair<int32_t, Game::Scripts::Bus::JunkColor> GetNumAndColorOfMinionForSub() const;
  /// Only for a vehicle out of the parking area: dropped from the main and the sub list.
  void RemoveFromActiveBuses(MiniBus* bus);
  void RemoveFromGroundBuses(MiniBus* bus);
  /// A vehicle reached the loading spot: moved + 1, remaining - 1.
  void OnBusOutCounting() {
    movedBusNum += 1;
    remainBusNum -= 1;
  }
  std::pair<int32_t, int32_t> GetBusMovedAndRemain() const { return {movedBusNum, remainBusNum}; }
  void ResetBusOutCounting(int32_t busNum) {
    movedBusNum = 0;
    remainBusNum = busNum;
  }
  /// Arms the lift: the next vehicle tapped is carried to the loading spot.
  void BoosterVipBus();
  /// Ends a waiting lift booster.
  void NukeVipCor();

 private:
  engine::Routine VipBusRoutine();
};
