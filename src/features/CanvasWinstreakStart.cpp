/*
 * Pops the panel, writes the season's remaining time, plays a sound and reports the start through
 * FirebaseManager when the canvas opens. UpdateTime goes through the static cur set in Awake, so
 * before that it changes nothing. Continue opens CanvasWinstreak and then closes this canvas.
 */
#include "features/CanvasWinstreakStart.h"

#include "engine/tween/Tweens.h"
#include "features/CanvasWinstreak.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionTexts.h"
#include "framework/UIManager.h"
#include "services/FirebaseManager.h"

void CanvasWinstreakStart::Awake() {
  UICanvasPrime::Awake();
  cur = this;
}

void CanvasWinstreakStart::OnDestroy() {
  // The tween targets this canvas's panel, so it must not outlive it.
  popTween.Kill();
  IsOpen = false;
}

void CanvasWinstreakStart::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0, 0, 0});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  if (WinstreakDataFragment::cur) {
    engine::TimeSpan left;
    // Called for the remaining time it writes into left; its return value isn't used.
    WinstreakDataFragment::cur->IsTimeForStreak(left, false);
    UpdateTime(ExtensionTexts::ToTimeFormatLocalizedCountdown(left));
  }
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::TreasureStart);
  IsOpen = true;
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_winstreak_start();
}

void CanvasWinstreakStart::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  IsOpen = false;
}

void CanvasWinstreakStart::UpdateTime(const std::string& time) {
  if (cur && cur->timeLeftText) cur->timeLeftText->text = time;
}

void CanvasWinstreakStart::OnClickContinue() {
  AudioManager::Click();
  UIManager::OpenUI<CanvasWinstreak>();
  Close();
}
