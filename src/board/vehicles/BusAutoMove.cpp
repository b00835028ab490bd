/*
 * Drives a vehicle that sets off by itself: each time a vehicle leaves its place or the city,
 * AutoMove tries again and departs once nothing blocks the way and a slot is free. A tap matters
 * only while the station waits for a booster pick, and makes this vehicle the pick. IsMoveOut, set
 * by the pick or the departure, holds back further attempts.
 */
#include "board/vehicles/BusAutoMove.h"

#include "board/level/JunkPile.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/BusEvents.h"
#include "board/vehicles/FreshVehicle.h"
#include "engine/core/Debug.h"
#include "framework/AudioManager.h"
#include "passengers/BusStation.h"
#include "passengers/TrafficRecord.h"

namespace Game::Scripts::Bus {

using engine::Tweens;

void BusAutoMove::Awake() {
  Bus::Awake();
  ListenTo(*this, VoidEventType::OnBusMoveOutParkZone, [](BusAutoMove& b) { b.OnBusMoveOutOrBusLeavePark(); });
  ListenTo(*this, VoidEventType::OnBusLeaveTheCity, [](BusAutoMove& b) { b.OnBusMoveOutOrBusLeavePark(); });
}

void BusAutoMove::OnInit() {
  Bus::OnInit();
  IsTouchable = false;
  IsMoveOut = false;
}

void BusAutoMove::BeAggressive() {
  moveTween.Kill();
  float s = JunkPile::ins ? JunkPile::ins->ScaleFactor : 1.0f;
  // The yoyo loops without end, so whatever takes over the vehicle's movement must kill moveTween
  // first.
  moveTween = Tweens::Move(transform(), RootPosition + transform()->forward() * (s * 0.12f), 0.32f)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(engine::Ease::OutSine);
}

void BusAutoMove::OnPressed() {
  BusStation* station = BusStation::cur.get();
  if (!station || !station->IsVipBus) return;
  if (AudioManager::ins) {
    AudioManager::ins->PlaySound(SoundType::BusClicked);
    AudioManager::ins->MakeVibrate(engine::HapticTypes::MediumImpact);
  }
  if (Bus* earlier = station->CurrentVipBus.get(); earlier && earlier != this) earlier->OnPickReplaced();
  station->CurrentVipBus = this;
  moveTween.Kill();
  IsMoveOut = true;
}

// IsMoveOut has to be cleared before AutoMove, which otherwise returns at once.
void BusAutoMove::OnPickReplaced() {
  IsMoveOut = false;
  BeAggressive();
  AutoMove();  // its way may have come free while it was the pick
}

void BusAutoMove::OnBusMoveOutOrBusLeavePark() {
  engine::Debug::LogFormat("TRIGGER {}", EnumName(busType));
  AutoMove();
}

void BusAutoMove::AutoMove() {
  if (IsMoveOut || GetNextNode()) return;
  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot) return;
  ParkSlot* slot = nullptr;
  if (lot->IsAllSlotTaken(slot) || !slot) return;
  IsStayOnBusZone = false;
  // Set before OnMoveOutOfParkZone below, whose event also reaches this vehicle's own listener;
  // the flag makes that nested attempt return instead of starting a second drive.
  IsMoveOut = true;
  LotPath path = lot->GeneratePath(*slot, *this);
  // An ordinary slot is reserved at departure, while IsBusArrive is set only when the drive
  // completes.
  if (!slot->IsVipSlot()) slot->PreParkTheBus(this);
  if (smokeEffectObject) smokeEffectObject->SetActive(true);
  moveTween.Kill();
  engine::Ref<BusAutoMove> self(this);
  engine::Ref<ParkSlot> target(slot);
  engine::Sequence seq = CreateParkPathTween(path.points, path.curveFlags, path.length, 1, 0.1f, -1, false);
  seq.OnComplete([self, target] {
    if (!self) return;
    if (target) target->IsBusArrive = true;
    self->OnArrive();
  });
  moveTween = seq;
  OnMoveOutOfParkZone();
  if (TrafficRecord::cur) TrafficRecord::cur->RecordData(this);
}

void BusAutoMove::LeaveTheCity() { LeaveAsFresh(*this); }

void BusAutoMove::SelfDestruct() { SelfDestructFresh(*this); }

}  // namespace Game::Scripts::Bus
