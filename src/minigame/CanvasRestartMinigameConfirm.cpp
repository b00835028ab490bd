/*
 * Runs the pop-up that sells a further mini-game attempt and holds the in-play clock while it is
 * up. Both payment paths meet in Restart, which enters the mini-game, ends the old attempt in the
 * analytics and begins the new one. Opening resets onClose and the event lock, so whoever opens
 * the screen has to set them after OnOpenCanvas has run. The shortage toast is one sequence kept
 * in popMoneyTween, so a new toast or a reopening can cut off the old one.
 */
#include "minigame/CanvasRestartMinigameConfirm.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/AdsManager.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

namespace {

// Also false when there is no game manager; opening and closing then leave the in-play clock
// alone.
bool InMinigame() { return GrandManager::ins && GrandManager::ins->IsMiniGame; }

}  // namespace

void CanvasRestartMinigameConfirm::Awake() {
  UICanvasPrime::Awake();
  cur = this;
}

void CanvasRestartMinigameConfirm::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  // Without this reset, an exit action left by the previous opener would run when this showing is
  // dismissed.
  onClose = nullptr;
  isLockRestartFirebaseEvent = false;
  if (const MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
      store && textLocalizeAutoSwitchContent) {
    const auto [week, weeks] = store->GetCurrentWeekCurMax();
    textLocalizeAutoSwitchContent->SetContext(engine::String::Format("{0}/{1}", week, weeks));
  }
  UpdateGold();
  if (InMinigame()) CanvasGameplayMinigame::PauseTimeStatic();
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0.05f, 0.05f, 0.05f});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetEase(engine::Ease::OutSine).SetUpdate(true);
  }
  // OnCloseCanvas does not touch the toast, so one left from the previous showing is cleared here.
  NukePopMoney();
}

void CanvasRestartMinigameConfirm::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  popTween.Kill();
  if (InMinigame()) CanvasGameplayMinigame::ResumeTimeStatic();
}

void CanvasRestartMinigameConfirm::Restart(const char* playCost) {
  if (GrandManager::ins) GrandManager::ins->IntoMinigame();
  MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
  FirebaseManager* analytics = FirebaseManager::Ins.get();
  // GetPlayTime has to be read before MarkPlayTime below restarts the clock, or the finished
  // attempt would be reported with the new attempt's length. The end event also goes out ahead of
  // the new play and start events, which keeps the two attempts in order.
  if (!isLockRestartFirebaseEvent && store && analytics)
    analytics->g_challenge_end("restart", store->CheckIsFirstTry() ? "True" : "False", store->GetPlayTime());
  if (analytics) {
    analytics->g_challenge_play(playCost);
    analytics->g_challenge_start();
  }
  if (store) store->MarkPlayTime();
}

void CanvasRestartMinigameConfirm::OnClickPlayAds() {
  AudioManager::Click();
  if (!AdsManager::Ins) return;
  // The advertisement finishes long after this click returns, so the callback holds a Ref and
  // restarts only if the pop-up still exists.
  engine::Ref<CanvasRestartMinigameConfirm> self(this);
  AdsManager::Ins->ShowRewardedAd(
      "MINIGAME_PLAY_ADS",
      [self] {
        if (self) self->Restart("ads");
      },
      nullptr);
}

void CanvasRestartMinigameConfirm::OnClickPlayGold() {
  AudioManager::Click();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  // A balance of exactly 100 passes and is spent down to 0; at 99 only the toast appears, and
  // Restart is not reached.
  if (wallet->Gold() < kGoldPrice) {
    if (playGoldButtonRect) {
      const engine::Vector2 p = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(
          playGoldButtonRect->position(), canvasRect.get());
      PopMoneyShortage(p.x, p.y + 96.0f);
    }
    return;
  }
  wallet->AddGold(-kGoldPrice, "MINIGAME_GOLD_PLAY", false);
  Restart("ticket");
}

void CanvasRestartMinigameConfirm::OnClickExit() {
  AudioManager::Click();
  if (onClose) {
    // Runs a copy because the action may reopen this screen or set a new onClose, which would
    // otherwise destroy the function while it is executing.
    std::function<void()> action = onClose;
    action();
  }
  Close();
}

void CanvasRestartMinigameConfirm::OnClickGoldButton() {
  AudioManager::Click();
  // With the shop already up, the tap neither opens it again nor reports a second impression.
  if (CanvasIapShop::IsOpen) return;
  CanvasIapShop* shop = UIManager::OpenUI<CanvasIapShop>();
  if (!shop || !IAPPackShowEventHandler::cur) return;
  IAPPackShowEventHandler::cur->MarkIapShow(shop->gameObject(), "minigame_restart_icon", "shop",
                                            "icon_gold_minigame_restart_click", shop->allIapPackIdList);
}

void CanvasRestartMinigameConfirm::UpdateGold() {
  if (goldText && ResourcesDataFragment::cur) goldText->text = std::to_string(ResourcesDataFragment::cur->Gold());
}

void CanvasRestartMinigameConfirm::NukePopMoney() {
  popMoneyTween.Kill();
  if (popTextObject) popTextObject->SetActive(false);
}

void CanvasRestartMinigameConfirm::PopMoneyShortage(float x, float y) {
  if (AudioManager::ins) {
    AudioManager::ins->PlaySound(SoundType::NotEnoughMoney);
    AudioManager::ins->MakeVibrate(HapticTypes::MediumImpact);
  }
  // A repeated tap drops the running toast and starts over from the given point, instead of
  // letting two sequences fight over position and alpha.
  popMoneyTween.Kill();
  if (popTextObject) popTextObject->SetActive(true);
  // Made transparent before the first step, so the text does not flash at the alpha its last run
  // left behind.
  if (popTextCg) popTextCg->alpha = 0.0f;
  const engine::Vector2 start{x, y};
  const engine::Vector2 target{x, y + popOffset};
  if (popTextRect) popTextRect->SetAnchoredPosition(start);
  engine::Ref<CanvasRestartMinigameConfirm> self(this);
  engine::Tween rise = engine::Tweens::Float(0.0f, 1.0f, 0.38f, [self, start, target](float t) {
                         if (!self) return;
                         const float k = std::clamp(t, 0.0f, 1.0f);
                         // Position and alpha share one progress value. From y = 200 the toast
                         // ends at 206, and at t = 0.5 it stands at 203 with alpha 0.5.
                         if (self->popTextRect) self->popTextRect->SetAnchoredPosition(start + (target - start) * k);
                         if (self->popTextCg) self->popTextCg->alpha = t;
                       }).SetEase(engine::Ease::OutSine);
  engine::Tween fade = engine::Tweens::Float(1.0f, 0.0f, 0.32f, [self](float a) {
                         if (self && self->popTextCg) self->popTextCg->alpha = a;
                       }).SetEase(engine::Ease::Linear);
  engine::Sequence seq = engine::Tweens::NewSequence();
  // The parts run one after another, 0.38 + 0.84 + 0.32 = 1.54 s in all; the fade must be appended
  // last, since it writes the same alpha as the rise.
  seq.Append(rise).AppendInterval(0.84f).Append(fade);
  // Keeping the whole sequence, not a single part, lets one Kill stop the toast in any phase.
  popMoneyTween = seq;
}
