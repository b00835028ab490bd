/*
 * Offers to unlock one park slot for gold or a rewarded ad. OpenFor checks the conditions, opens
 * the screen and stores the slot; both unlock paths then confirm the slot is still locked and end
 * in OpenSlot followed by Close. Closing clears the stored slot, so OpenSlot has to run first.
 * canvasGroup->interactable doubles as a busy flag: it is off while an ad runs, and the click
 * handlers ignore taps until it is on again.
 */
#include "shell/CanvasOfferAdsSlot.h"

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AdsRewardPossibleForThatCamp.h"
#include "monetisation/CanvasIapShop.h"
#include "passengers/TransportCenter.h"
#include "player/ResourcesDataFragment.h"
#include "services/AppsflyerEventRegister.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/GrandManager.h"

void CanvasOfferAdsSlot::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasOfferAdsSlot> self(this);
  auto wire = [self](engine::GameObject* button, void (CanvasOfferAdsSlot::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        // Tests interactable in code as well, so a tap that arrives while an ad is running does
        // nothing. A screen without a canvasGroup accepts every tap.
        if (self && (!self->canvasGroup || self->canvasGroup->interactable)) (self.get()->*handler)();
      };
  };
  wire(exitButtonObject.get(), &CanvasOfferAdsSlot::OnClickExit);
  wire(goldButtonObject.get(), &CanvasOfferAdsSlot::OnClickUnlockGold);
  wire(adsButtonObject.get(), &CanvasOfferAdsSlot::OnClickUnlockAds);
  WireVipOffers();
}

void CanvasOfferAdsSlot::OpenFor(Game::Scripts::Bus::ParkSlot* parkSlot) {
  using Game::Scripts::Bus::TransportCenter;
  if (!parkSlot || !parkSlot->IsAdsSlot) return;
  if (!TransportCenter::cur || !TransportCenter::cur->IsTimeForBooster()) return;
  if (!LevelDataFragment::cur || LevelDataFragment::cur->gameData.level <= 0) return;
  CanvasOfferAdsSlot* screen = UIManager::OpenUI<CanvasOfferAdsSlot>();
  if (!screen) return;
  // Stored only once the screen is open, so OnOpenCanvas must not rely on currentParkSlot.
  screen->currentParkSlot = parkSlot;
  AudioManager::Click();
}

void CanvasOfferAdsSlot::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  // A successful ad closes the screen with input still off, so each opening has to switch it back
  // on.
  if (canvasGroup) canvasGroup->interactable = true;
  if (CanvasFloatingStuff* bar = UIManager::OpenUI<CanvasFloatingStuff>()) bar->ShowLiveRect(false);
  const GrandManager* gm = GrandManager::ins.get();
  // MoreSlotUsedNum is raised after an unlock, hence the strict comparison: with numSlotRw 2,
  // counts 0 and 1 offer the ad and 2 hides it.
  const bool ads = gm && gm->MoreSlotUsedNum < gm->adsConfig.numSlotRw && AdsManager::Ins &&
                   AdsManager::Ins->IsShowAdsRwButton && AdsRewardPossibleForThatCamp::CheckIfAdsAble();
  if (adsButtonObject) adsButtonObject->SetActive(ads);
  if (goldButtonRect) goldButtonRect->SetAnchoredPosition(ads ? goldButtonRootPos : goldButtonTargetPos);
}

void CanvasOfferAdsSlot::OnCloseCanvas() {
  currentParkSlot = nullptr;
  if (CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get()) bar->Close();
}

bool CanvasOfferAdsSlot::HasLockedSlot() const {
  if (currentParkSlot && currentParkSlot->IsAdsSlot) return true;
  engine::Debug::LogWarning("Locked slot offer: no locked slot stored; nothing is spent");
  return false;
}

// Uses currentParkSlot without a null test, so callers must check it first. The level is marked as
// having used a booster whichever way the slot was paid for.
void CanvasOfferAdsSlot::OpenSlot() {
  if (LevelDataFragment::cur) LevelDataFragment::cur->IsUsedAnyBooster = true;
  if (PlayerRecordDataFragment::cur) PlayerRecordDataFragment::cur->MarkLastUsedBoosterLevelIndex();
  currentParkSlot->UnlockSlot(false);
  if (FirebaseManager::Ins)
    FirebaseManager::Ins->g_gameplay_booster(LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1,
                                             "PARK_SLOT");
}

void CanvasOfferAdsSlot::OnClickUnlockGold() {
  AudioManager::Click();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  if (!HasLockedSlot()) return Close();
  if (wallet->Gold() < kGoldPrice) {
    if (CanvasFloatingStuff::cur && goldButtonRect) {
      engine::Vector2 p = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(
          goldButtonRect->position(), canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr);
      CanvasFloatingStuff::cur->PopMoneyShortage(p.x, p.y + 96.0f);
    }
    // The pop-up is not closed here, so the slot stays stored while the shop is open.
    UIManager::OpenUI<CanvasIapShop>();
    return;
  }
  wallet->AddGold(-kGoldPrice, "BUY ADS SLOT", false);
  OpenSlot();
  Close();
}

void CanvasOfferAdsSlot::OnClickUnlockAds() {
  AudioManager::Click();
  if (!HasLockedSlot()) return Close();
  if (!AdsManager::Ins) return;
  // Blocks further taps, VIP offers included, until the ad ends. The second callback restores
  // input when no reward is given.
  if (canvasGroup) canvasGroup->interactable = false;
  engine::Ref<CanvasOfferAdsSlot> self(this);
  AdsManager::Ins->ShowRewardedAd(
      "UNLOCK_PARK_SLOT",
      [self] {
        if (!self) return;
        // The slot is checked again because its state may have changed while the ad ran. The use
        // is counted only when a slot really opens.
        if (self->currentParkSlot && self->currentParkSlot->IsAdsSlot) {
          self->OpenSlot();
          if (GrandManager::ins) GrandManager::ins->MoreSlotUsedNum += 1;
          AppsflyerEventRegister::af_ads_reward_slot();
          AdsRewardPossibleForThatCamp::MarkAdsRewardWatched();
        }
        self->Close();
      },
      [self] {
        if (self && self->canvasGroup) self->canvasGroup->interactable = true;
      });
}

void CanvasOfferAdsSlot::OnClickExit() {
  AudioManager::Click();
  Close();
}
