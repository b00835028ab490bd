/*
 * Runs a countdown of vehicle departures on top of the ordinary vehicle and shows it through a
 * badge, a light and the mark. Set-up starts the count; each departure event then reaches
 * OnBusMoved, which lowers currentNum or, once this vehicle itself has left, stops the count.
 * isCounting gates those events. The badge's scale tweens share countTransTween, so the running
 * one is killed before another starts.
 */
#include "board/vehicles/BusAmbulance.h"

#include <algorithm>

#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/BusEvents.h"
#include "passengers/TransportCenter.h"
#include "shell/CameraCon.h"

namespace Game::Scripts::Bus {

using engine::Tweens;
using engine::Vector3;

void BusAmbulance::Awake() {
  Bus::Awake();
  ListenTo(*this, VoidEventType::OnBusMoveOutParkZone, [](BusAmbulance& b) { b.OnBusMoved(); });
  ListenTo(*this, VoidEventType::OnRevive, [](BusAmbulance& b) { b.OnRevive(); });
  ListenTo(*this, VoidEventType::TriggerAmbulance, [](BusAmbulance& b) { b.OnTriggerAmbulance(); });
  ListenTo(*this, VoidEventType::ShutDownAmbulance, [](BusAmbulance& b) { b.OnShutDownAmbulance(); });
}

void BusAmbulance::OnInit() {
  Bus::OnInit();
  IsBusTaken = true;
  if (countTrans && countRefTrans) {
    Vector3 forward = CameraCon::ins ? CameraCon::ins->transform()->forward() : Vector3::forward();
    // Placed 1.24 units from the reference point against the camera's view direction, so the badge
    // stands in front of the vehicle on screen.
    countTrans->SetPosition(countRefTrans->position() - forward * 1.24f);
    if (CameraCon::ins) countTrans->SetRotation(CameraCon::ins->transform()->rotation());
  }
  if (countObject) countObject->SetActive(false);
  if (lightObject) lightObject->SetActive(false);
  isCounting = false;
  StartCounting();
}

// Only the text is clamped: a departure at 0 stores -1 and still shows 0.
void BusAmbulance::SetCount(int n) {
  currentNum = n;
  if (countText) countText->text = std::to_string(std::max(n, 0));
}

void BusAmbulance::StartCounting() {
  isCounting = true;
  if (lightObject) lightObject->SetActive(true);
  ShowOrHideMark(true);
  if (countObject) countObject->SetActive(true);
  if (countTrans) {
    countTransTween.Kill();
    countTrans->SetLocalScale({});
    countTransTween = Tweens::Scale(countTrans.get(), rootCountTransScale, 0.32f);
  }
  SetCount(TargetNum);
}

void BusAmbulance::StopCounting(bool) {
  isCounting = false;
  if (lightObject) lightObject->SetActive(false);
  ShowOrHideMark(false);
  countTransTween.Kill();
  if (!IsStayOnBusZone) {
    if (countObject) countObject->SetActive(false);
    return;
  }
  if (!countTrans) return;
  engine::Ref<BusAmbulance> self(this);
  countTransTween = Tweens::Scale(countTrans.get(), Vector3{}, 0.32f).OnComplete([self] {
    if (self && self->countObject) self->countObject->SetActive(false);
  });
}

// True shrinks the mark to nothing and false restores markRootScale, so counting hides it and
// stopping brings it back.
void BusAmbulance::ShowOrHideMark(bool isHide) {
  if (!markTrans) return;
  markTween.Kill();
  markTween = Tweens::Scale(markTrans.get(), isHide ? Vector3{} : markRootScale, 0.32f);
}

void BusAmbulance::JiggleBadge() {
  if (!countTrans) return;
  countTransTween.Kill();
  countTransTween = Tweens::PunchScale(countTrans.get(), {0.012f, 0.012f, 0.012f}, 0.32f, 10, 1);
}

void BusAmbulance::OnBusMoved() {
  if (!isCounting) return;
  // The ambulance's own departure raises the same event. Testing this before the decrement keeps a
  // count of 1 from dropping to 0 and losing the level just as it leaves.
  if (!IsStayOnBusZone) {
    StopCounting(false);
    return;
  }
  SetCount(currentNum - 1);
  JiggleBadge();
  ParkingLot* lot = ParkingLot::cur.get();
  if (currentNum <= 0 && lot && lot->IsAmbulancePresent && TransportCenter::cur)
    TransportCenter::cur->LoseHandle(kLoseText, false);
}

void BusAmbulance::OnRevive() {
  if (currentNum <= 0 && Config::cur) SetCount(Config::cur->ambulanceMoveCountOnRevive);
}

}  // namespace Game::Scripts::Bus
