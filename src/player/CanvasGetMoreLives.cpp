/*
 * Offers lives by three routes and passes each result to the wallet. Opening sizes the background
 * and picks the buttons from the wallet's free offer and the availability of rewarded ads, and
 * each frame then refreshes the count and cooldown. The button handlers do the checks and the
 * payment, while the virtual ProcessFreeLive and ProcessAddLives do the granting, which lets
 * variants add a level restart without repeating the checks.
 */
#include "player/CanvasGetMoreLives.h"

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/CanvasIapShop.h"
#include "player/CanvasFreeLive.h"
#include "player/PlayerGameLinks.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/GrandManager.h"

namespace {

bool ShowAdsButton() { return AdsManager::Ins && AdsManager::Ins->IsShowAdsRwButton; }

}  // namespace

bool CanvasGetMoreLives::LivesCanChange() {
  if (LevelDataFragment::cur && LevelDataFragment::cur->IsBabySitLevel()) {
    engine::Debug::LogWarning("Get more lives: lives do not change on this level; nothing is spent");
    return false;
  }
  return true;
}

void CanvasGetMoreLives::Awake() {
  UICanvasPrime::Awake();
  engine::Ref<CanvasGetMoreLives> self(this);
  // Handlers are bound as member pointers and run through a Ref, so a click after the dialog is
  // destroyed does nothing.
  auto wire = [self](engine::GameObject* button, void (CanvasGetMoreLives::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  wire(btn_Free.get(), &CanvasGetMoreLives::Btn_Free);
  wire(btn_Ads.get(), &CanvasGetMoreLives::Btn_Ads);
  wire(btn_Coin.get(), &CanvasGetMoreLives::Btn_Gold);
}

void CanvasGetMoreLives::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  SetBackgroundHeight();
  SetButton();
  UpdateDisplay(ResourcesDataFragment::cur.get());
}

void CanvasGetMoreLives::SetBackgroundHeight() {
  if (!img_background) return;
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  // Must agree with SetButton: the free offer hides the other two buttons, and without ads only
  // gold is left. So 820 is used only when ads and gold show together, and 620 otherwise.
  bool one = (wallet && wallet->ShowGiveUserFreeLive()) || !ShowAdsButton();
  engine::Vector2 size = img_background->sizeDelta();
  size.y = one ? oneButtonHeight : doubleButtonHeight;
  img_background->SetSizeDelta(size);
}

void CanvasGetMoreLives::SetButton() {
  if (!btn_Free || !btn_Ads || !btn_Coin) return;
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (wallet && wallet->ShowGiveUserFreeLive()) {
    btn_Free->SetActive(true);
    btn_Ads->SetActive(false);
    btn_Coin->SetActive(false);
    return;
  }
  btn_Free->SetActive(false);
  btn_Coin->SetActive(true);
  btn_Ads->SetActive(ShowAdsButton());
}

void CanvasGetMoreLives::Update() { UpdateDisplay(ResourcesDataFragment::cur.get()); }

void CanvasGetMoreLives::UpdateDisplay(ResourcesDataFragment* data) {
  if (!data) return;
  // Runs from OnOpenCanvas, Update and ProcessAddLives, so any of them can close the dialog; code
  // that follows such a call must allow for that.
  if (data->IsUnlimitedLivesActive()) {
    Close();
    return;
  }
  if (txt_amount) txt_amount->text = std::to_string(data->Lives());
  std::string cooldown;
  // When there is no cooldown to display, the text is blanked so that an old countdown does not
  // stay on screen.
  if (txt_coolDown) txt_coolDown->text = data->TryGetLifeCooldownDisplay(cooldown) ? cooldown : std::string();
}

void CanvasGetMoreLives::Btn_Free() {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  // ProcessFreeLive sets this flag, so a second click cannot grant the reward again.
  if (!wallet || wallet->IsRewardFreeLive()) return;
  AudioManager::Click();
  ProcessFreeLive();
  Close();
}

void CanvasGetMoreLives::Btn_Ads() {
  AudioManager::Click();
  // Checked before the ad starts, because the wallet would ignore the life earned by watching it.
  if (!AdsManager::Ins || !LivesCanChange()) return;
  engine::Ref<CanvasGetMoreLives> self(this);
  AdsManager::Ins->ShowRewardedAd(
      "LIVES",
      [self] {
        if (!self) return;
        self->ProcessAddLives(1);
        // Tested again because ProcessAddLives is virtual and an override may restart the level,
        // which can take this dialog with it.
        if (self) self->Close();
      },
      nullptr);
}

void CanvasGetMoreLives::Btn_Gold() {
  AudioManager::Click();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet || !LivesCanChange()) return;
  // Exactly 200 gold is enough and leaves 0; with 199 nothing is spent, the shortage pop-up shows
  // above the gold button and the shop opens.
  if (wallet->Gold() >= LIVE_COST) {
    wallet->AddGold(-LIVE_COST, "GET_MORE_LIVES", false);
    engine::Ref<CanvasGetMoreLives> self(this);
    ProcessAddLives(5);
    if (self) Close();
    return;
  }
  if (CanvasFloatingStuff::cur && rt_goldButton) {
    engine::Vector2 p =
        ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(rt_goldButton->position(), rt_canvas.get());
    CanvasFloatingStuff::cur->PopMoneyShortage(p.x, p.y + 96.0f);
  }
  UIManager::OpenUI<CanvasIapShop>();
}

void CanvasGetMoreLives::ProcessFreeLive() {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  // Both flags change before the reward is queued, which ends the first-time state and marks the
  // offer as used.
  wallet->gameData.isFirstTimeOutOfLives = false;
  wallet->gameData.isRewardFreeLive = true;
  wallet->PendingRewardUnlimitedLive(1800, "FREE_UNLIMITED_LIVE");
  if (GrandManager::ins && GrandManager::ins->IsHome) UIManager::OpenUI<CanvasFreeLive>();
}

void CanvasGetMoreLives::ProcessAddLives(int amount) {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  wallet->AddLives(amount, "GET_MORE_LIVES", false);
  UpdateDisplay(wallet);
}

namespace {
// Lives full again: this dialog closes.
[[maybe_unused]] const bool kPlayerLinks = [] {
  // Registered during static initialisation, so the closer can be called through PlayerGameLinks
  // without including this dialog.
  PlayerGameLinks::Get().closeGetMoreLives = [] { UIManager::CloseUI<CanvasGetMoreLives>(); };
  return true;
}();
}  // namespace
