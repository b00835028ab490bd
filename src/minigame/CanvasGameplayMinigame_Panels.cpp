// CanvasGameplayMinigame: the overlay and its four panels, and the screen's buttons.
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CanvasRestartMinigameConfirm.h"
#include "minigame/CountryPatrol.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "minigame/MiniUFO.h"
#include "monetisation/AdsManager.h"
#include "monetisation/CanvasIapShop.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasSetting.h"
#include "shell/GrandManager.h"

using engine::Ref;
using engine::Vector2;

namespace {

void Show(const Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void Booster(const char* name) {
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_challenge_booster(name);
}

}  // namespace

// The shared opening step of all four panels. It leaves every panel hidden, so the caller must
// show its own afterwards; this is what keeps two panels from being visible together. The booster
// button goes too, and comes back through CloseExternPanel.
void CanvasGameplayMinigame::PresetExternPanel() {
  Show(externPanel, true);
  for (auto* p : {&revivePanel, &losePanel, &winPanel, &boosterPanel}) Show(*p, false);
  Show(boosterButtonObject, false);
  // A fade still running from the previous panel would fight the new one over the same alpha.
  externTween.Kill();
  if (externPanelCg) {
    externPanelCg->alpha = 0;
    externTween = engine::Tweens::GroupFade(externPanelCg.get(), 1.0f, 0.32f);
  }
}

void CanvasGameplayMinigame::CloseExternPanel() {
  externTween.Kill();
  Show(externPanel, false);
  // Decides between the booster button, which PresetExternPanel hid, and the guide.
  CheckBoosterGuide();
}

void CanvasGameplayMinigame::NukePopMoney() {
  popMoneyTween.Kill();
  Show(popTextObject, false);
}

void CanvasGameplayMinigame::PopMoneyShortage(Vector2 pos) {
  if (AudioManager::ins) {
    AudioManager::ins->PlaySound(SoundType::NotEnoughMoney);
    AudioManager::ins->MakeVibrate(engine::HapticTypes::MediumImpact);
  }
  // Ends the previous toast first, so that quick repeated taps restart it instead of stacking
  // tweens on one object.
  popMoneyTween.Kill();
  if (!popTextObject || !popTextRect) return;
  popTextObject->SetActive(true);
  popTextRect->SetAnchoredPosition(pos);
  if (popTextCg) popTextCg->alpha = 0;
  Ref<CanvasGameplayMinigame> self(this);
  engine::Sequence seq = engine::Tweens::NewSequence();
  // Rises by popOffset while fading in over 0.38 s, holds for 0.84 s and fades out over 0.32 s,
  // 1.54 s in all.
  seq.Append(engine::Tweens::Float(0, 1, 0.38f,
                                   [self, pos](float t) {
                                     if (!self) return;
                                     if (self->popTextRect)
                                       self->popTextRect->SetAnchoredPosition(pos + Vector2{0, t * popOffset});
                                     if (self->popTextCg) self->popTextCg->alpha = t;
                                   })
                 .SetEase(engine::Ease::OutSine))
      .AppendInterval(0.84f)
      .Append(engine::Tweens::Float(1, 0, 0.32f, [self](float a) {
                if (self && self->popTextCg) self->popTextCg->alpha = a;
              }).SetEase(engine::Ease::Linear));
  popMoneyTween = seq;
}

void CanvasGameplayMinigame::PopRevivePanel() {
  PresetExternPanel();
  Show(revivePanel, true);
  UpdateGold();
}

void CanvasGameplayMinigame::PopLosePanel() {
  PresetExternPanel();
  Show(losePanel, true);
}

void CanvasGameplayMinigame::PopWinPanel() {
  PresetExternPanel();
  Show(winPanel, true);
  // Recorded as the panel appears, so the win does not depend on the player tapping Next.
  if (MiniGameLevelDataFragment::cur) MiniGameLevelDataFragment::cur->OnDoneLevel();
}

void CanvasGameplayMinigame::CheckBoosterGuide() {
  // Without a station this is false, so the button shows and the guide does not.
  const bool armed = MiniBusStation::cur && MiniBusStation::cur->IsVipBus;
  Show(boosterGuideObject, armed);
  Show(boosterButtonObject, !armed);
}

// ---- buttons ----

void CanvasGameplayMinigame::PopBoosterPanel() {
  // Opens only during a running attempt, with no MiniUFO handling under way and no vehicle counted
  // as moving. A refused tap makes no click sound, since the checks come first.
  if (!CountryPatrol::cur || !CountryPatrol::cur->IsGamePlaying || MiniUFO::IsHandling || movingCount > 0) return;
  AudioManager::Click();
  PresetExternPanel();
  Show(boosterPanel, true);
  UpdateBoosterPanelGold();
}

void CanvasGameplayMinigame::PayGold(int price, const char* placement, const char* booster,
                                     engine::RectTransform* button, const std::function<void()>& then) {
  AudioManager::Click();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  // A missing wallet is treated like too little gold. The exact price is enough: at a price of 50,
  // 50 gold buys and 49 brings up the toast.
  if (!wallet || wallet->Gold() < price) {
    Vector2 pos{};
    if (button && canvasRect)
      pos = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(button->position(), canvasRect.get());
    // The toast starts 96 units above the button, or above the zero position when the button or
    // canvasRect is missing.
    PopMoneyShortage(pos + Vector2{0, 96});
    return;
  }
  wallet->AddGold(-price, placement, false);
  Booster(booster);
  // Runs before the overlay closes, because CloseExternPanel calls CheckBoosterGuide, which should
  // read the station after the purchase has acted on it.
  then();
  CloseExternPanel();
}

void CanvasGameplayMinigame::OnClickBoosterGold() {
  PayGold(kBoosterPrice, "MINIGAME_GOLD_BOOSTER", "booster_vip_gold", boosterGoldButtonRect.get(), [] {
    if (MiniBusStation::cur) MiniBusStation::cur->BoosterVipBus();
  });
}

void CanvasGameplayMinigame::OnClickReviveGold() {
  PayGold(kRevivePrice, "MINIGAME_GOLD_REVIVE", "booster_revive_gold", playGoldButtonRect.get(), [] {
    if (CountryPatrol::cur) CountryPatrol::cur->ReviveTransport();
  });
}

void CanvasGameplayMinigame::OnClickBoosterAds() {
  AudioManager::Click();
  if (!AdsManager::Ins) return;
  // The reward callback may run after this screen is gone. The booster goes through
  // MiniBusStation::cur and does not need the screen; only closing the panel does.
  Ref<CanvasGameplayMinigame> self(this);
  AdsManager::Ins->ShowRewardedAd(
      "MINIGAME_BOOSTER",
      [self] {
        Booster("booster_vip_ads");
        if (MiniBusStation::cur) MiniBusStation::cur->BoosterVipBus();
        if (self) self->CloseExternPanel();
      },
      [] {});
}

void CanvasGameplayMinigame::OnClickRevive() {
  AudioManager::Click();
  if (!AdsManager::Ins) return;
  Ref<CanvasGameplayMinigame> self(this);
  AdsManager::Ins->ShowRewardedAd(
      "MINIGAME_REVIVE",
      [self] {
        Booster("booster_revive_ads");
        if (CountryPatrol::cur) CountryPatrol::cur->ReviveTransport();
        if (self) self->CloseExternPanel();
      },
      [] {});
}

void CanvasGameplayMinigame::OnClickExitBoosterPanel() {
  AudioManager::Click();
  CloseExternPanel();
}

void CanvasGameplayMinigame::OnClickDeadAnyway() {
  AudioManager::Click();
  if (GrandManager::ins) GrandManager::ins->IntoHome();
}

void CanvasGameplayMinigame::OnClickRestart() {
  AudioManager::Click();
  MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
  // With no store, or no free play left, control falls through to the confirm screen below.
  if (store && store->gameData.freePlayLeft > 0) {
    store->MinusFreePlayNum();
    if (GrandManager::ins) GrandManager::ins->IntoMinigame();
    if (FirebaseManager::Ins) {
      FirebaseManager::Ins->g_challenge_play("free");
      FirebaseManager::Ins->g_challenge_start();
    }
    store->MarkPlayTime();
    return;
  }
  if (CanvasRestartMinigameConfirm* confirm = UIManager::OpenUI<CanvasRestartMinigameConfirm>()) {
    Ref<CanvasGameplayMinigame> self(this);
    // The overlay is closed below, so closing the confirm screen has to bring the lose panel back;
    // otherwise the player would face the board with no panel.
    confirm->onClose = [self] {
      if (self) self->PopLosePanel();
    };
    confirm->SetLockFirebaseEvent();
  }
  // Reached even when the confirm screen could not be opened.
  CloseExternPanel();
}

void CanvasGameplayMinigame::OnClickNext() {
  AudioManager::Click();
  // A static flag, set before the move so that it is already in place when the home screen comes
  // up.
  CanvasHome::IsNeedToPopMinigame = true;
  if (GrandManager::ins) GrandManager::ins->IntoHome();
}

void CanvasGameplayMinigame::OnClickSetting() {
  AudioManager::Click();
  UIManager::OpenUI<CanvasSetting>();
}

void CanvasGameplayMinigame::OnClickGoldButton() {
  // With the shop already open the tap is dropped before the click sound, so it is not opened a
  // second time.
  if (CanvasIapShop::IsOpen) return;
  AudioManager::Click();
  CanvasIapShop::OpenWithImpression("minigame_icon", "icon_gold_minigame_click");
}
