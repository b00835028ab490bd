#pragma once
// ParkSlot: one of the lot's eight park slots (0 VIP, 1-4 normal, 5-7 ads slots locked behind an
// offer). A vehicle reserves a slot when it sets off (PreParkTheBus), marks it arrived when it gets
// there, and frees it when it leaves the city (ReleaseBus).
//
// States: locked ads slot (IsAdsSlot, never handed out); free; reserved (taken, not arrived);
// occupied (taken, arrived); the VIP slot reads taken and arrived whenever it holds no vehicle, so
// no normal vehicle is ever sent there. Releasing the VIP slot frees it, then marks it taken and
// arrived again.
//
// Blinking (the last free normal slot): StartBlink runs one repeating routine (never on an ads
// slot); each blink drives the private blink material's "_BLINK_PER" 0 -> 1 -> 0 over 1.04 s;
// StopBlink lets the current blink finish; DeleteBlink stops at once and leaves the value at 0.
#include <string>
#include <utility>

#include "board/vehicles/Bus.h"
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Ray.h"
#include "engine/media/Rendering.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Bus {

class ParkSlot : public engine::MonoBehaviour, public engine::IPointerDownHandler {
 public:
  static inline const std::string BLINK_PER_NAME = "_BLINK_PER";
  static inline const int BLINK_PER = engine::Shader::PropertyToID(BLINK_PER_NAME);

  // Scene values.
  bool isVipSlot = false;
  engine::Ref<engine::GameObject> adsObject;
  engine::Ref<engine::GameObject> vipObject;
  engine::Ref<engine::GameObject> normalLineObject;
  engine::Ref<engine::Material> blinkMat;  // replaced by a private copy in Awake
  engine::Ref<engine::Renderer> rend;
  engine::Ref<engine::Renderer> vipRend;

  engine::Ref<Bus> AssignedBus;
  bool IsSlotTaken = false;
  bool IsBusArrive = false;
  bool IsAdsSlot = false;
  bool IsUnlockByVipPass = false;
  bool IsVipSlot() const { return isVipSlot; }
  /// A press on the slot's collider is a tap.
  void OnPointerDown(engine::PointerEventData& /*eventData*/) override { OnPressed(); }
  /// A tap on a locked ads slot opens its offer, only inside the booster window and past the first
  /// level (CanvasOfferAdsSlot::OpenFor); any other tap does nothing.
  void OnPressed();

  engine::Tween blinkTween;
  bool isBlink = false;
  bool IsBlinkRunning() const { return blinkRunning_; }

  void Awake() override;
  /// Routines end with a deactivated object: the blink is wanted again from scratch.
  void OnDisable() override { DeleteBlink(); }

  void PreParkTheBus(Bus* bus);
  /// Frees the slot; the VIP slot comes back taken and arrived; then the last-free-slot check.
  void ReleaseBus();
  /// Markers and state of a plain (false) or locked ads (true) slot; blinking removed.
  void SetupSlot(bool isAdsSlot);
  void UnlockSlot(bool unlockByVip);
  void SetupVipSlot(bool isOn);
  /// (enter, rest): through the lot's upper edge along the slot's axis when the backward ray meets
  /// it, else (slot, slot - 1.32 forward).
  std::pair<engine::Vector3, engine::Vector3> GetEnterAndRestPoint(const engine::Plane& upPlane) const;

  void StartBlink();
  void StopBlink() { isBlink = false; }
  void DeleteBlink();

 private:
  engine::Routine BlinkRoutine();
  engine::Coroutine blinkRoutine_;
  bool blinkRunning_ = false;
};

}  // namespace Game::Scripts::Bus
