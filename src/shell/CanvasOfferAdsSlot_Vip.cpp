// CanvasOfferAdsSlot's VIP pass offers.
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/Timer.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/VipPassDataFragment.h"
#include "shell/CanvasOfferAdsSlot.h"

using engine::Ref;

void CanvasOfferAdsSlot::WireVipOffers() {
  Ref<CanvasOfferAdsSlot> self(this);
  // The loop runs over a temporary list of copies. Each handler therefore keeps its own Ref; a
  // reference to price would dangle once the loop ends.
  for (const Ref<IAPButtonPro>& price : {vip_3_IapButton, vip_7_PackIapButton, vip_15_PackIapButton}) {
    auto* b = price ? price->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) continue;
    Ref<IAPButtonPro> button = price;
    b->onClick += [self, button] {
      if (self && button && (!self->canvasGroup || self->canvasGroup->interactable))
        self->OnClickBuyOffer(button.get());
    };
  }
}

void CanvasOfferAdsSlot::OnClickBuyOffer(IAPButtonPro* button) {
  AudioManager::Click();
  if (!button) return;
  Ref<CanvasOfferAdsSlot> self(this);
  IAPPrime::Buy(button->id, "OFFER_ADS_SLOT", [self] {
    if (self) self->Close();
  });
}

// Shows at most one offer: the first pass in the chosen order that is not active. Normally the
// order is vip_3, vip_7, vip_15; once isEverBuyLargestPack is set it is reversed, so with vip_15
// active the choice is vip_7. With all three active, chosen stays -1 and every offer is hidden.
void CanvasOfferAdsSlot::CheckOffer() {
  if (!VipPassDataFragment::cur) return;
  const auto& d = VipPassDataFragment::cur->gameData;
  struct Offer {
    bool active;
    engine::Ref<engine::GameObject> object;
    engine::Ref<IAPButtonPro> button;
  };
  Offer offers[] = {{d.isVip_3_Active, offerVip_3_Object, vip_3_IapButton},
                    {d.isVip_7_Active, offerVip_7_Object, vip_7_PackIapButton},
                    {d.isVip_15_Active, offerVip_15_Object, vip_15_PackIapButton}};
  const int order[2][3] = {{0, 1, 2}, {2, 1, 0}};
  int chosen = -1;
  for (int i : order[d.isEverBuyLargestPack ? 1 : 0]) {
    if (!offers[i].active) {
      chosen = i;
      break;
    }
  }
  std::vector<Offer> newlyShown;
  for (int i = 0; i < 3; ++i) {
    if (!offers[i].object) continue;
    // Read before SetActive changes it, so an offer that was already visible does not record
    // another impression.
    const bool wasShown = offers[i].object->activeSelf();
    offers[i].object->SetActive(i == chosen);
    if (i == chosen && !wasShown) newlyShown.push_back(offers[i]);
  }
  if (newlyShown.empty()) return;
  Ref<CanvasOfferAdsSlot> self(this);
  int frames = 3;
  // The counter lives inside the mutable lambda and goes 3, 2, 1, 0, so the condition holds on its
  // third call. The offers are captured by value because newlyShown is gone by then.
  Timer::ScheduleCondition([frames]() mutable { return --frames <= 0; },
                           [self, newlyShown] {
                             if (!self || !IAPPackShowEventHandler::cur) return;
                             for (const auto& o : newlyShown) {
                               // An offer may have been hidden during the wait; only those still
                               // visible are recorded.
                               if (!o.object || !o.object->activeInHierarchy() || !o.button) continue;
                               IAPPackShowEventHandler::cur->MarkIapShow(self->gameObject(), "ingame_slot", "pack",
                                                                         "icon_slot_ingame_popup", o.button->id);
                             }
                           });
}
