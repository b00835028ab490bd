/*
 * Keeps the state of one parking place: the vehicle it holds, its advert or VIP look, and its
 * blinking. PreParkTheBus reserves the slot before the vehicle has arrived and ReleaseBus undoes
 * it, both maintaining the links between slot and vehicle. StartBlink and DeleteBlink control
 * BlinkRoutine through isBlink and blinkRunning_, which keeps a second routine from starting
 * beside the first.
 */
#include "board/lot/ParkSlot.h"

#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasOfferAdsSlot.h"

namespace Game::Scripts::Bus {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void UseAsSecondMaterial(engine::Renderer* r, engine::Material* m) {
  if (!r) return;
  if (r->sharedMaterials.size() < 2) r->sharedMaterials.resize(2);
  r->sharedMaterials[1] = m;
}
}  // namespace

// The slot replaces blinkMat with its own copy, so its blink does not show on other slots using
// the same source; both renderers share that copy.
void ParkSlot::Awake() {
  if (!blinkMat) return;
  blinkMat = engine::Material::Instantiate(*blinkMat);
  UseAsSecondMaterial(rend.get(), blinkMat.get());
  UseAsSecondMaterial(vipRend.get(), blinkMat.get());
}

void ParkSlot::PreParkTheBus(Bus* bus) {
  AssignedBus = bus;
  IsSlotTaken = true;
  IsBusArrive = false;
  if (bus) bus->CurrentParkSlot = this;
}

void ParkSlot::ReleaseBus() {
  IsSlotTaken = false;
  // The vehicle may have been given another slot by now, so its link is cleared only while it
  // still names this one.
  if (AssignedBus && AssignedBus->CurrentParkSlot.get() == this) AssignedBus->CurrentParkSlot = nullptr;
  AssignedBus = nullptr;
  IsBusArrive = false;
  if (isVipSlot) {
    // The end-game test reads this slot as free here, before it is marked taken again.
    if (TransportCenter::cur && !TransportCenter::cur->IsMinionTransporting) TransportCenter::cur->CheckEndGameStatus();
    // An idle VIP slot reads as taken and arrived with no vehicle, the same state SetupVipSlot
    // sets.
    IsSlotTaken = true;
    IsBusArrive = true;
  }
  if (ParkingLot::cur) ParkingLot::cur->CheckIfNeedToNotifyOneSpaceLeft();
}

void ParkSlot::SetupSlot(bool isAdsSlot) {
  Show(adsObject, isAdsSlot);
  Show(vipObject, false);
  IsAdsSlot = isAdsSlot;
  IsUnlockByVipPass = false;
  Show(normalLineObject, true);
  DeleteBlink();
}

void ParkSlot::OnPressed() { CanvasOfferAdsSlot::OpenFor(this); }

void ParkSlot::UnlockSlot(bool unlockByVip) {
  Show(adsObject, false);
  IsAdsSlot = false;
  Show(vipObject, unlockByVip);
  IsUnlockByVipPass = unlockByVip;
  if (!unlockByVip) {
    Show(normalLineObject, true);
    if (ParkingLot::cur) ParkingLot::cur->CheckIfNeedToNotifyOneSpaceLeft();
  } else {
    Show(normalLineObject, false);
  }
}

void ParkSlot::SetupVipSlot(bool) {
  IsSlotTaken = true;
  IsBusArrive = true;
}

std::pair<engine::Vector3, engine::Vector3> ParkSlot::GetEnterAndRestPoint(const engine::Plane& upPlane) const {
  engine::Vector3 p = transform()->position();
  engine::Vector3 f = transform()->forward();
  engine::Vector3 hit;
  if (ParkingLot::RayHit(upPlane, p, (f * -1.0f).normalized(), hit)) return {hit, p};
  return {p, p - f * 1.32f};
}

void ParkSlot::StartBlink() {
  if (IsAdsSlot) return;
  isBlink = true;
  if (!blinkRunning_ && gameObject()->activeInHierarchy()) blinkRoutine_ = StartCoroutine(BlinkRoutine());
}

// A stopped routine does not reach its last line, so blinkRunning_ is cleared here, or StartBlink
// would not start a new one. The material is set to 0 after the kill because a tween cut off
// midway leaves a value in between.
void ParkSlot::DeleteBlink() {
  if (blinkRunning_) StopCoroutine(blinkRoutine_);  // a no-op once the routine has ended
  blinkTween.Kill();
  isBlink = false;
  blinkRunning_ = false;
  if (blinkMat) blinkMat->SetFloat(BLINK_PER, 0);
}

engine::Routine ParkSlot::BlinkRoutine() {
  engine::Ref<ParkSlot> self(this);
  blinkRunning_ = true;
  while (self && self->isBlink) {
    // One pulse is 0.52 s up to 1 and 0.52 s back, 1.04 s in all, the same length as the pause
    // used without a material.
    if (self->blinkMat)
      self->blinkTween = engine::Tweens::MaterialFloat(self->blinkMat.get(), BLINK_PER_NAME, 1, 0.52f)
                             .SetLoops(2, engine::LoopType::Yoyo)
                             .SetEase(engine::Ease::InOutSine);
    engine::WaitWhile blinking([self] { return self && self->blinkTween.IsActive(); });
    co_await blinking;
    if (!self) co_return;
    if (!self->blinkMat) {
      engine::WaitForSeconds pause(1.04f);  // no material: keep the rhythm without a value
      co_await pause;
      if (!self) co_return;
    }
  }
  self->blinkRunning_ = false;
}

}  // namespace Game::Scripts::Bus
