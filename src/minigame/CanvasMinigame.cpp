/*
 * Drives the weekly mini-game's entry screen as a view over the MiniGameLevelDataFragment store,
 * reading its state again at each refresh instead of caching it. Opening lets the store reset the
 * free attempts first, then paints texts, bar, countdown and buttons from the result. The three
 * play handlers differ in payment but share IntoMinigame for the entry and StartAttemptEvents for
 * analytics and the attempt clock. The countdown and the gift flow both finish with
 * CheckPlayButton, which brings the buttons up to date.
 */
#include "minigame/CanvasMinigame.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/ExtensionTexts.h"
#include "framework/UIManager.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/AdsManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"
#include "shell/GrandManager.h"

namespace {

// Logs the missing store here, so callers need only a null test and a quiet return.
MiniGameLevelDataFragment* Store() {
  MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
  if (!store) engine::Debug::LogError("CanvasMinigame: there is no mini-game store");
  return store;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string CurMax(std::pair<int32_t, int32_t> p) { return engine::String::Format("{0}/{1}", p.first, p.second); }

void IntoMinigame() {
  if (GrandManager::ins) GrandManager::ins->IntoMinigame();
}

}  // namespace

bool CanvasMinigame::WaitForTap() { return engine::Input::GetPrimaryPointerDown(); }

void CanvasMinigame::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  // CheckFreeReset has to come before UpdateText and CheckPlayButton, since both read
  // freePlayLeft; run later, the screen would open showing the old count.
  if (MiniGameLevelDataFragment* store = Store()) store->CheckFreeReset();
  HidePopPrize();
  UpdateText();
  SetProgressBar(false);
  ShowTime();
  CheckPlayButton();
  CheckGiftObjects();
  // A pop-in still running from an earlier opening is stopped first, otherwise two tweens would
  // drive the scale of the same panel.
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0.05f, 0.05f, 0.05f});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetEase(engine::Ease::OutSine).SetUpdate(true);
  }
  IsOpen = true;
}

void CanvasMinigame::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  popTween.Kill();
  progressTween.Kill();
  tapToContinueTween.Kill();
  darkTween_.Kill();
  // A claim cut short by closing could leave this flag set, and OnClickGift would then refuse
  // every gift at the next opening.
  claiming_ = false;
  CanvasHome::CheckRightIconPosStatic();
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->SetHighLightGold(false);
  IsOpen = false;
}

void CanvasMinigame::UpdateText() {
  const MiniGameLevelDataFragment* store = Store();
  if (!store) return;
  const std::string progress = CurMax(store->GetLevelCompleteCurReq());
  const std::string week = CurMax(store->GetCurrentWeekCurMax());
  if (tlascLevelComplete) tlascLevelComplete->SetContext(progress);
  if (tlascWeekPlay) tlascWeekPlay->SetContext(week);
  if (tlascWeekPlayAds) tlascWeekPlayAds->SetContext(week);
  if (tlascFree) tlascFree->SetContext(engine::String::Format("{0}/3", store->gameData.freePlayLeft));
}

void CanvasMinigame::SetProgressBar(bool isAnim, std::function<void()> onDone) {
  const MiniGameLevelDataFragment* store = Store();
  if (!store || !progressImage) return;
  // The floor of 1 keeps the division defined when maxWeek is 0. With maxWeek 10 and three levels
  // won, the target fill is 0.3.
  const float weeks = static_cast<float>(std::max(store->maxWeek, 1));
  const float to = static_cast<float>(store->gameData.levelCompleted) / weeks;
  progressTween.Kill();
  if (!isAnim) {
    progressImage->SetFillAmount(to);
    return;
  }
  // In the same example the animated fill starts at 2/10 = 0.2. With no level won, the max holds
  // the start at 0 instead of -0.1.
  const float from = static_cast<float>(std::max(store->gameData.levelCompleted - 1, 0)) / weeks;
  progressImage->SetFillAmount(from);
  // The step callback keeps its own Ref to the image and tests it each time, so it does not reach
  // through this screen.
  engine::Ref<engine::Image> bar = progressImage;
  progressTween = engine::Tweens::Float(from, to, 0.32f,
                                        [bar](float v) {
                                          if (bar) bar->SetFillAmount(v);
                                        })
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([onDone = std::move(onDone)] {
                        if (onDone) onDone();
                      });
}

void CanvasMinigame::CheckPlayButton() {
  const MiniGameLevelDataFragment* store = Store();
  if (!store) return;
  const bool hasLevel = store->IsLevelIndexAvailable();
  // A closed week has two causes, kept apart for the warning: a won week gives hasLevel true and
  // open false, while a week beyond the level list makes both false.
  const bool open = hasLevel && !store->IsCompleteThisWeek();
  const bool freeLeft = store->gameData.freePlayLeft > 0;
  if (playButton) playButton->interactable = open;
  SetShown(playDarkObject, !open);
  // The play button stays visible, though not interactable, in a closed week. It gives way to the
  // advertisement group only when the week is open and freePlayLeft is 0; with 2 left, it shows
  // together with freeObject.
  SetShown(playButtonObject, !open || freeLeft);
  SetShown(adsPlayButtonGroupObject, open && !freeLeft);
  SetShown(freeObject, open && freeLeft);
  SetShown(updateWarningObject, !hasLevel);
  if (!freeLeft && CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->SetHighLightGold(true);
}

void CanvasMinigame::ShowTime() {
  // Stopping the former routine keeps a single countdown; otherwise reopening could leave two
  // coroutines writing the same text.
  StopCoroutine(timeRoutine_);
  timeRoutine_ = StartCoroutine(TimeRoutine(engine::Ref<CanvasMinigame>(this)));
}

engine::Routine CanvasMinigame::TimeRoutine(engine::Ref<CanvasMinigame> self) {
  SetShown(self->timeLeftObject, true);
  // The Ref is tested again after each awaited frame, because the screen can be destroyed while
  // the coroutine is suspended.
  while (self) {
    const MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get();
    // When the week is not yet won, the first pass already breaks, and the routine merely hides
    // the countdown and refreshes the buttons.
    if (!store || !store->IsCompleteThisWeek() || !store->IsEventAvailable() || !store->IsLevelIndexAvailable()) break;
    if (self->timeLeftText)
      self->timeLeftText->text = ExtensionTexts::ToTimeFormatLocalizedCountdown(store->GetTimeLeft());
    engine::NextFrame frame;
    co_await frame;
  }
  if (!self) co_return;
  SetShown(self->timeLeftObject, false);
  self->CheckPlayButton();
}

void CanvasMinigame::StartAttemptEvents(MiniGameLevelDataFragment* store, const char* playCost) {
  if (FirebaseManager::Ins) {
    FirebaseManager::Ins->g_challenge_play(playCost);
    FirebaseManager::Ins->g_challenge_start();
  }
  if (store) store->MarkPlayTime();
}

void CanvasMinigame::OnClickPlay() {
  AudioManager::Click();
  MiniGameLevelDataFragment* store = Store();
  if (!store) return;
  // Checked before anything is spent, so MinusFreePlayNum is called only with at least one attempt
  // left.
  if (store->gameData.freePlayLeft <= 0) {
    engine::Debug::LogWarning("CanvasMinigame: no free attempt left; nothing started");
    return;
  }
  IntoMinigame();
  store->MinusFreePlayNum();
  StartAttemptEvents(store, "free");
}

void CanvasMinigame::OnClickPlayAds() {
  AudioManager::Click();
  MiniGameLevelDataFragment* store = Store();
  if (!store || !AdsManager::Ins) return;
  AdsManager::Ins->ShowRewardedAd(
      "MINIGAME_PLAY_ADS", [] { IntoMinigame(); }, nullptr);
  StartAttemptEvents(store, "ads");
}

void CanvasMinigame::OnClickPlayGold() {
  AudioManager::Click();
  MiniGameLevelDataFragment* store = Store();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!store || !wallet) return;
  // Exactly 100 gold is enough; 99 takes the shortage branch, which neither spends nor starts
  // anything.
  if (wallet->Gold() < kGoldPrice) {
    if (CanvasFloatingStuff::cur && playGoldButtonRect) {
      // The toast is drawn by another screen, so the button's position is converted for the home
      // canvas, or for this screen's own when there is no home screen. It then appears 96 units
      // above that point.
      const engine::Vector2 p = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(
          playGoldButtonRect->position(), CanvasHome::cur ? CanvasHome::cur->canvasRect.get() : canvasRect.get());
      CanvasFloatingStuff::cur->PopMoneyShortage(p.x, p.y + 96.0f);
    }
    return;
  }
  wallet->AddGold(-kGoldPrice, "MINIGAME_GOLD_PLAY", false);
  IntoMinigame();
  StartAttemptEvents(store, "ticket");
}

void CanvasMinigame::OnClickExit() {
  AudioManager::Click();
  Close();
}

void CanvasMinigame::AddLevel() {
  if (MiniGameLevelDataFragment* store = Store()) store->OnDoneLevel();
}
