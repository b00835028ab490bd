#include "board/lot/ParkingLot.h"

#include <algorithm>

#include "board/level/BusLevelSO.h"
#include "board/level/Config.h"
#include "board/level/JunkColorHelper.h"
#include "board/level/LotGeometry.h"
#include "board/lot/ParkSlot.h"
#include "board/vehicles/Bus.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

LotGeometry LotGeometry::FromScene() {
  LotGeometry g;
  if (ParkingLot::cur) {
    g.minPoint = ParkingLot::cur->minPoint;
    g.maxPoint = ParkingLot::cur->maxPoint;
  }
  return g;
}

void ParkingLot::Awake() {
  cur = this;
  DerivePlanes();
}

void ParkingLot::DerivePlanes() {
  upPlane = engine::Plane(Vector3::forward(), maxPoint);
  downPlane = engine::Plane(Vector3::forward(), minPoint);
  leftPlane = engine::Plane(Vector3::right(), minPoint);
  rightPlane = engine::Plane(Vector3::right(), maxPoint);
  MinionPlane = engine::Plane(Vector3::forward(), minionRunAwayLinePoint);
  BusExitPoint = {maxPoint.x + 5.2f, 0, maxPoint.z};
}

void ParkingLot::SetIsCanTriggerDifficultyAdjuster(bool value) {
  isCanTriggerDifficultyAdjuster_ = value || (Config::cur && Config::cur->triggerNerfUserEveryLevels);
}

void ParkingLot::FetchMinionsNUm(int rows) {
  maxMinions_ = rows * 4;
  minionsLeft_ = maxMinions_;
}

void ParkingLot::ResetAll() {
  for (auto& s : parkSlots)
    if (s) s->ReleaseBus();
  for (size_t i = 1; i < parkSlots.size() && i <= 7; ++i)
    if (parkSlots[i]) parkSlots[i]->SetupSlot(i >= 5);
  isEverNotifyOneSpaceLeft = false;
}

void ParkingLot::ClearLayoutFlags() { isSingleLine = isThirdLineOpen = isBarrier = isCountMinion = false; }

void ParkingLot::ClearPresenceFlags() {
  IsSpecialCarPresent = IsPoliceCarPresent = IsAmbulancePresent = IsFireTruckPresent = false;
  IsFireTruckHaveBeenShutDown = IsMilitaryPresent = IsSchoolPresent = IsLeaderBusPresent = false;
}

void ParkingLot::SetSchedule(SpecialSchedule& s, const std::vector<int32_t>& list, int cap) {
  s.Reset();
  s.showIndexes = list;
  if (!s.showIndexes.empty()) s.showIndexes.back() = std::min(s.showIndexes.back(), cap);
  s.bound = static_cast<int32_t>(s.showIndexes.size());
  s.target = s.showIndexes.empty() ? 0 : s.showIndexes.front();
}

void ParkingLot::SetPoliceIndex() {
  if (IsPoliceCarPresent && BusLevelSO::active)
    SetSchedule(police, BusLevelSO::active->policeCarIndex, BusLevelSO::active->totalMinionNum - 2);
}
void ParkingLot::SetMilitaryIndex() {
  if (IsMilitaryPresent && BusLevelSO::active)
    SetSchedule(military, BusLevelSO::active->militaryIndex, BusLevelSO::active->totalMinionNum - 2);
}
void ParkingLot::SetSchoolIndex() {
  if (IsSchoolPresent && BusLevelSO::active)
    SetSchedule(school, BusLevelSO::active->schoolIndex, BusLevelSO::active->totalMinionNum - 2);
}
void ParkingLot::SetAmbulanceIndex() {
  if (IsAmbulancePresent && BusLevelSO::active)
    SetSchedule(ambulance, BusLevelSO::active->ambulanceIndex, BusLevelSO::active->totalMinionNum - 7);
}
void ParkingLot::SetLeaderBusIndex() {
  if (!IsLeaderBusPresent || !BusLevelSO::active || !BusStation::cur) return;
  leaderMinionColors.clear();
  const auto& active = BusStation::cur->activeBus;
  for (int32_t i : BusLevelSO::active->leaderBusIndex)
    if (i >= 0 && i < static_cast<int32_t>(active.size()) && active[static_cast<size_t>(i)])
      leaderMinionColors.push_back(JunkColorHelper::ConvertToLeader(active[static_cast<size_t>(i)]->color));
  SetSchedule(leaderBus, BusLevelSO::active->leaderMinionIndex, BusLevelSO::active->totalMinionNum - 2);
}

}  // namespace Game::Scripts::Bus
