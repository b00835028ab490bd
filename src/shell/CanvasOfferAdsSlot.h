#pragma once
// CanvasOfferAdsSlot: the pop-up of a tapped locked park slot (static cur). It opens the slot for
// 150 gold ("BUY ADS SLOT") or for a rewarded advertisement ("UNLOCK_PARK_SLOT", numSlotRw per
// level). The locked park slot sets currentParkSlot right after opening it; without a stored,
// still locked slot nothing is spent and no advertisement is shown. Short of gold: the top bar's
// shortage toast, nothing spent.
// VIP pass offers (CanvasOfferAdsSlot_Vip.cpp): a bought pass (placement "OFFER_ADS_SLOT") closes the
// pop-up. CheckOffer picks the offer by the VIP record (no caller: the offers keep their designer
// state); CheckOfferStatic is empty.
#include "board/lot/ParkSlot.h"
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UICanvasPrime.h"

class IAPButtonPro;

class CanvasOfferAdsSlot : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasOfferAdsSlot> cur;
  static constexpr int kGoldPrice = 150;

  engine::Ref<Game::Scripts::Bus::ParkSlot> currentParkSlot;
  engine::Ref<engine::GameObject> adsButtonObject;
  engine::Ref<engine::GameObject> goldButtonObject;
  engine::Ref<engine::GameObject> exitButtonObject;
  engine::Ref<engine::RectTransform> goldButtonRect;
  engine::Vector2 goldButtonRootPos{200, 0};
  engine::Vector2 goldButtonTargetPos{0, 0};
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Awake() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  void Fetch(Game::Scripts::Bus::ParkSlot* parkSlot) { currentParkSlot = parkSlot; }
  /// Opened by a tap on a locked ads slot: only inside the booster window and past level 0.
  static void OpenFor(Game::Scripts::Bus::ParkSlot* parkSlot);

  void OnClickExit();
  void OnClickUnlockGold();
  void OnClickUnlockAds();

  // ---- VIP pass offers (CanvasOfferAdsSlot_Vip.cpp) ----
  engine::Ref<engine::GameObject> offerVip_3_Object, offerVip_7_Object, offerVip_15_Object;
  engine::Ref<IAPButtonPro> vip_3_IapButton, vip_7_PackIapButton, vip_15_PackIapButton;
  static void CheckOfferStatic() {}
  void CheckOffer();
  void OnClickBuyOffer(IAPButtonPro* button);
  /// Binds each VIP price button's click to OnClickBuyOffer (called when the pop-up wakes).
  void WireVipOffers();

 private:
  bool HasLockedSlot() const;
  void OpenSlot();
};
