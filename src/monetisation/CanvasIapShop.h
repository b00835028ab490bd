#pragma once
// CanvasIapShop: the shop (static cur, set when it wakes; IsOpen while it shows): a vertical list
// of pack boxes, each with its buy button. Purchases started here carry "IAP_SHOP"; the grant does
// the rest (and calls CheckContent when what may be sold changes).
//
// - Visible boxes: every box, except the remove-ads pack and bundle while no-ads is owned or ads
//   packs are hidden at this level; the bundle only once the offer scheduler unlocked it; the
//   starter only once unlocked and while not bought.
// - List height: contentOffsetToBottom + the heights of the active boxes; on the next frame the
//   list scrolls back to the top.
// - Offer variants: the remove-ads and starter panels of the scheduler's presentations (exactly
//   one of each group active); each variant's buy button carries its own product. Then the two
//   sale countdowns start (when present); they do not close the shop when a sale ends, they stop.
// - Opening moves the top bar's gold counter to the shop position, hides its plus icon and the
//   lives, and highlights the gold. Closing at home puts them back (the highlight stays while the
//   lose screen is open); in a level the gold stays highlighted with its plus icon.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/UICanvasPrime.h"
#include "monetisation/BuyingPackDataFragment.h"

class IAPButtonPro;
class InAppBox;
class RemoveAdsSaleCountdownDisplay;
class StarterOfferSaleCountDownDisplay;

class CanvasIapShop : public UICanvasPrime {
 public:
  static constexpr const char* PLACEMENT = "IAP_SHOP";

  static inline engine::Ref<CanvasIapShop> cur;
  static inline bool IsOpen = false;

  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::RectTransform> mainFrameRect;
  std::vector<engine::Ref<InAppBox>> allInAppBox;
  engine::Ref<InAppBox> noAdsPackInAppBox;
  engine::Ref<InAppBox> removeAdsBundleInAppBox;
  engine::Ref<InAppBox> starterInAppBox;
  std::vector<std::string> allIapPackIdList;
  bool isExpanding = false;
  bool isTransitAnim = false;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> contentRect;
  float contentOffsetToBottom = 0.0f;
  std::vector<engine::Ref<engine::ParticleSystem>> particleImages;
  engine::Ref<engine::CanvasGroup> bgPanelCg;
  engine::Ref<engine::RectTransform> totalMainRect;
  engine::Vector2 rootTotalPos{0, 0};
  engine::Tween panelMoveTween;
  engine::Ref<RemoveAdsSaleCountdownDisplay> saleCountdownDisplay;
  RemoveAdsOfferPresentation presentation;
  std::vector<engine::Ref<engine::GameObject>> removeAds_panels;
  engine::Ref<StarterOfferSaleCountDownDisplay> starterCountdownDisplay;
  StarterOfferPresentation StarterPresentation;
  std::vector<engine::Ref<engine::GameObject>> starter_panels;

  void Awake() override;
  void OnOpenCanvas() override;
  void Close() override;

  void OnClickExit();
  /// When the shop exists: CheckContentAvailable and ResizeContent.
  static void CheckContent();
  void CheckContentAvailable();
  void ResizeContent();
  void RefreshOfferUI();
  /// Plays every particle image.
  void TriggerEffect();

  void OnClickNoAdsPack(IAPButtonPro* button) { Buy(button); }
  void OnClickNoAdsBundle(IAPButtonPro* button) { Buy(button); }
  void OnClickStarter(IAPButtonPro* button) { Buy(button); }
  void OnClickProfessional(IAPButtonPro* button) { Buy(button); }
  void OnClickMaster(IAPButtonPro* button) { Buy(button); }
  void OnClickMega(IAPButtonPro* button) { Buy(button); }
  void OnClickGold_1(IAPButtonPro* button) { Buy(button); }
  void OnClickGold_2(IAPButtonPro* button) { Buy(button); }
  void OnClickGold_3(IAPButtonPro* button) { Buy(button); }
  void OnClickGold_4(IAPButtonPro* button) { Buy(button); }
  void OnClickGold_5(IAPButtonPro* button) { Buy(button); }
  void OnClickGold_6(IAPButtonPro* button) { Buy(button); }

  /// Opens the shop and records its impression with the given placement and trigger.
  static CanvasIapShop* OpenWithImpression(const std::string& placement, const std::string& triggerType);

 private:
  void Buy(IAPButtonPro* button);
};
