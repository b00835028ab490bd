#pragma once
// CanvasTravelOffer: the travel offer's screen (static cur): the ladder of rows, the pack's price
// button, the countdown, a chat bubble for rows that cannot be claimed yet. Opened by the home
// button and by the home queue, which sets IsNeedToAutoScroll (a milestone just reached) or
// IsNeedToAutoClaim (a bought window ended with prizes left) first; both clear when it closes.
//
// - Opening sets the rows up and shows the before- or after-buying objects; the product, sale label
//   and total gold are refreshed at every opening (a window reset keeps the level, so a refresh only
//   on a level change would sell the old price step while claims pay the new one). Then either the
//   auto-scroll (bars counted up row by row, the list following after the second row; input blocked
//   until it ends) or the bars at once with the list at the first claimable rows; the panel punches.
// - A row tap: a claimed row does nothing; before buying, or a row not reached, shows the chat
//   bubble (hint 0 before buying, hint 1 with the wins still needed after); otherwise the claim:
//   gold to the wallet, the top bar's gold effect, "travel_offer_claim", the row disappears.
// - Buying ("TRAVEL_OFFER_BANNER"): after the grant, the after-buying objects, confetti, the win
//   sound and every unclaimed row's padlock opens.
// - Closing claims every claimable row first (last to first, 0.32 s apart, input blocked) when
//   IsNeedToAutoClaim is set or the window has closed on a bought pack with prizes left; the home
//   queue learns the screen closed (IsShowingTravelOffer = false).
// - Countdown: once a second the window's time left; a closed window shows zero and stops.
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/UICanvasPrime.h"

class IAPButtonPro;
class PopChatBox;
class UITravelOfferItem;

class CanvasTravelOffer : public UICanvasPrime {
 public:
  static constexpr const char* PLACEMENT = "TRAVEL_OFFER_BANNER";

  static inline engine::Ref<CanvasTravelOffer> cur;
  static inline bool IsNeedToAutoScroll = false;
  static inline bool IsNeedToAutoClaim = false;

  int levelIndexCache = -1;
  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<IAPButtonPro> iapButton;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<UITravelOfferItem>> travelOfferItems;
  engine::Ref<engine::GameObject> lockInputPanelObject;
  engine::Ref<LocalizeStringFormatter> saleOffText;
  engine::Ref<LocalizeStringFormatter> unlockText;
  engine::Ref<PopChatBox> popChatBox;
  engine::Ref<engine::RectTransform> popChatBoxRect;
  std::vector<engine::Ref<engine::GameObject>> chatBoxTexts;
  engine::Ref<LocalizeStringFormatter> winMoreLevelText;
  std::vector<engine::Ref<engine::GameObject>> preBoughtObjects;
  std::vector<engine::Ref<engine::GameObject>> postBoughtObjects;
  engine::Ref<engine::ParticleSystem> confettiEffect;
  engine::Ref<engine::RectTransform> contentRect;
  float itemHeight = 0.0f;
  float showBoardHeight = 0.0f;
  engine::Tween scrollTween;

  void Awake() override;
  void OnOpenCanvas() override;
  void Close() override;
  void OnCloseCanvas() override;

  void OnCLickExit();
  void OnClickBuyPack();
  void OnClickItem(UITravelOfferItem* row);
  /// Starts the countdown routine.
  void CountDown();
  /// The list position (1 = top) that shows row `index` near the top.
  float GetScrollPercentBaseOnIndex(int index) const;

 private:
  static engine::Routine AutoScrollRoutine(engine::Ref<CanvasTravelOffer> self, float scrollDuration,
                                           int lastClaimable);
  static engine::Routine AutoClaimRoutine(engine::Ref<CanvasTravelOffer> self);
  void AutoScroll();
  void ShowBoughtObjects();
  void ShowChatBox(UITravelOfferItem* row);
  void OnPackBought();
  void SetBlocker(bool on);
  bool autoScrolling_ = false;
  bool autoClaiming_ = false;
  engine::Coroutine countDown_;
};
