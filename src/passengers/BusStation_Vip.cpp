// The clear booster: the player picks a vehicle, which the helicopter carries into the VIP slot.
#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusAmbulance.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "passengers/BusStation.h"
#include "passengers/Helicoptar.h"
#include "passengers/TrafficRecord.h"
#include "passengers/TransportCenter.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasGamePlay.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

// The button state is set before the routine starts, and VipBusRoutine sets it back once its two
// waits are over, whether or not a vehicle was picked.
void BusStation::BoosterVipBus() {
  CanvasGamePlay::CheckBoosterButtonStatic(true);
  StartCoroutine(VipBusRoutine());
}

// Clearing CurrentVipBus first means that the vehicle read after the waits can only be one stored
// while this routine was suspended. The station may be destroyed during either wait, so self is
// tested after each resume before a member is touched.
engine::Routine BusStation::VipBusRoutine() {
  engine::Ref<BusStation> self(this);
  CurrentVipBus = nullptr;
  IsVipBus = true;
  engine::WaitUntil tap([] { return engine::Input::GetPrimaryPointerDown(); });
  co_await tap;
  if (!self) co_return;
  engine::WaitUntil tutorialDone([] { return !TransportCenter::tempClearBus; });
  co_await tutorialDone;
  if (!self) co_return;
  IsVipBus = false;
  CanvasGamePlay::CheckBoosterButtonStatic(false);
  engine::Ref<Bus> picked = CurrentVipBus;
  // A tap that picked no vehicle ends here, ahead of the booster flag, the usage count and the
  // AddClear(-1) charge, so it costs the player nothing.
  if (!picked) co_return;
  if (LevelDataFragment::cur) LevelDataFragment::cur->IsUsedAnyBooster = true;
  if (PlayerRecordDataFragment::cur) PlayerRecordDataFragment::cur->MarkLastUsedBoosterLevelIndex();
  if (GrandManager::ins) GrandManager::ins->BoosterUsedIngameNum += 1;
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->AddClear(-1, "GAME_PLAY", false);
  SendToVipSlot(picked.get());
}

void BusStation::SendToVipSlot(Bus* bus) {
  ParkingLot* lot = ParkingLot::cur.get();
  ParkSlot* vip = lot ? lot->GetVipSlot() : nullptr;
  bus->IsTouchable = false;
  if (vip) {
    vip->SetupVipSlot(true);
    vip->PreParkTheBus(bus);
  }
  if (lot) lot->CheckForSpecial();
  if (auto* ambulance = dynamic_cast<BusAmbulance*>(bus)) ambulance->StopCounting(false);
  engine::Ref<BusStation> self(this);
  engine::Ref<Bus> target(bus);
  engine::Ref<ParkSlot> slot(vip);
  // The helicopter is handed this callback and may run it later, so it holds Refs and tests each
  // one separately. The slot is marked as arrived even when the vehicle is gone by then.
  auto onDone = [self, target, slot] {
    if (slot) slot->IsBusArrive = true;
    if (!target) return;
    if (TransportCenter::cur) TransportCenter::cur->StartMinionTransport(target.get());
    target->SetOnParkScale();
    target->SetBusOpenOrHide(false);
    target->SetTagToBack();
    if (self) self->CurrentVipBus = nullptr;
  };
  if (Helicoptar::cur) {
    Helicoptar::cur->PickupBus(bus, onDone);
  } else {
    // A board without its helicopter still takes the vehicle into the slot.
    engine::Debug::LogWarning("Clear booster: no helicopter in the scene; the vehicle is set down at once");
    bus->IsStayOnBusZone = false;
    bus->OnMoveOutOfParkZone();
    if (TrafficRecord::cur) TrafficRecord::cur->RecordForHelicoptar(bus);
    // The vehicle takes the slot's pose before onDone runs, because onDone starts the passenger
    // transport at once.
    if (vip) bus->transform()->SetPositionAndRotation(vip->transform()->position(), vip->transform()->rotation());
    onDone();
  }
}

}  // namespace Game::Scripts::Bus
