#include "passengers/TransportCenter.h"

#include <algorithm>

#include "board/level/Config.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"

namespace Game::Scripts::Bus {

namespace {
void EraseBus(std::vector<engine::Ref<Bus>>& list, const Bus* bus) {
  list.erase(std::remove_if(list.begin(), list.end(), [bus](const engine::Ref<Bus>& b) { return b.get() == bus; }),
             list.end());
}
bool Contains(const std::vector<engine::Ref<Bus>>& list, const Bus* bus) {
  return std::any_of(list.begin(), list.end(), [bus](const engine::Ref<Bus>& b) { return b.get() == bus; });
}
}  // namespace

void TransportCenter::InitializeMap() {
  StopBusLeavingProcess();
  StopAllCoroutines();
  if (BusStation* station = BusStation::cur.get()) {
    station->StopAllCoroutines();
    station->AwaitForFetchDataBus.clear();
    station->PenaltyColorData.clear();
    station->AwaitBusDatas.clear();
    station->CurrentVipBus = nullptr;
    station->IsVipBus = false;
    station->MovedBus = 0;
  }
  BusOnDutyQueue.clear();
  busOnDutyByColor.clear();
  isPaused = false;
  CurrentTransportingRow = 0;
  IsGamePlaying = true;
  isAllowTransport = true;
  barrierIndex = 0;
  xeMacKet = nullptr;
  IsMinionTransporting = false;
}

void TransportCenter::StartMinionTransport(Bus* bus) {
  isPaused = false;
  if (!bus) return;
  RegisterBusOnDuty(bus, false);
}

void TransportCenter::RegisterBusOnDuty(Bus* bus, bool isFirstIndex) {
  if (!bus) return;
  if (!Contains(BusOnDutyQueue, bus)) BusOnDutyQueue.emplace_back(bus);
  auto& list = busOnDutyByColor[bus->color];
  if (!Contains(list, bus)) {
    if (isFirstIndex)
      list.insert(list.begin(), engine::Ref<Bus>(bus));
    else
      list.emplace_back(bus);
  }
  if (ParkingLot::cur) ParkingLot::cur->InvalidateDifficultyTriggerCache();
}

void TransportCenter::UnregisterBusOnDuty(Bus* bus) {
  if (!bus) return;
  EraseBus(BusOnDutyQueue, bus);
  // The vehicle is listed under its current colour; look in every list so a recoloured vehicle
  // never stays behind.
  for (auto it = busOnDutyByColor.begin(); it != busOnDutyByColor.end();) {
    EraseBus(it->second, bus);
    it = it->second.empty() ? busOnDutyByColor.erase(it) : std::next(it);
  }
  if (ParkingLot::cur) ParkingLot::cur->InvalidateDifficultyTriggerCache();
}

void TransportCenter::RequireLeavePermit(Bus* bus) {
  if (!bus) return;
  UnregisterBusOnDuty(bus);
  BusLeaveQueue.emplace_back(bus);
  if (!IsBusLeaving) {
    IsBusLeaving = true;
    leaveRoutine_ = StartCoroutine(LeaveRoutine());
  }
}

void TransportCenter::StopBusLeavingProcess() {
  if (IsBusLeaving) StopCoroutine(leaveRoutine_);
  BusLeaveQueue.clear();
  IsBusLeaving = false;
}

engine::Routine TransportCenter::LeaveRoutine() {
  engine::Ref<TransportCenter> self(this);
  while (self && !self->BusLeaveQueue.empty()) {
    engine::WaitForSeconds gap(Config::cur ? Config::cur->delayBetweenBusLeave : 0.72f);
    co_await gap;
    if (!self) co_return;
    if (self->BusLeaveQueue.empty()) break;
    engine::Ref<Bus> bus = self->BusLeaveQueue.front();
    self->BusLeaveQueue.pop_front();
    if (bus) bus->LeaveTheCity();
  }
  if (self) self->IsBusLeaving = false;
}

int TransportCenter::TotalRemainColor(JunkColor color) const {
  auto it = busOnDutyByColor.find(color);
  if (it == busOnDutyByColor.end()) return 0;
  int sum = 0;
  for (const auto& b : it->second)
    if (b) sum += b->LeftRowNum();
  return sum;
}

bool TransportCenter::IsTimeForBooster() const {
  if (!IsGamePlaying) return false;
  if (Conveyor::cur && Conveyor::cur->isSpeedUpEndGame) return false;
  if (BusStation::cur && BusStation::cur->CurrentVipBus) return false;
  if (ParkingLot::cur)
    for (const auto& s : ParkingLot::cur->parkSlots)
      if (s && s->IsSlotTaken && s->AssignedBus && !s->IsBusArrive) return false;
  return CurrentTransportingRow <= 0;
}

}  // namespace Game::Scripts::Bus
