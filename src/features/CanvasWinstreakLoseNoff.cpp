/*
 * Keeps a queue of warning panels and shows them one at a time, each after the one before it is
 * hidden. Callers fill it with Enqueue and start it with ShowPopup; opening the canvas only pops
 * the main panel. Home and restart share CloseCurrentPopup, whose result decides between
 * dismissing a panel and carrying out the button's action.
 */
#include "features/CanvasWinstreakLoseNoff.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "shell/CanvasSetting.h"

void CanvasWinstreakLoseNoff::OnDestroy() { popTween.Kill(); }

void CanvasWinstreakLoseNoff::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  popTween.Kill();
  if (!mainPanelRect) return;
  mainPanelRect->SetLocalScale({0.05f, 0.05f, 0.05f});
  popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
  if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
}

void CanvasWinstreakLoseNoff::Setup(bool isHome) {
  for (const auto& g : {homeButtonObject, homeTextObject})
    if (g) g->SetActive(isHome);
  for (const auto& g : {restartButtonObject, restartTextObject})
    if (g) g->SetActive(!isHome);
}

void CanvasWinstreakLoseNoff::Enqueue(LiveOpsEventType type) {
  engine::Debug::Log("Enqueue " + LiveOpsEventTypeName(type));
  const auto index = static_cast<size_t>(type);
  // The cast turns a negative type into a huge index, so this one test rejects both ends of the
  // range.
  if (index >= loseEventPopups.size() || !loseEventPopups[index]) {
    engine::Debug::LogWarningFormat("[Winstreak] no warning panel for {}; not queued", LiveOpsEventTypeName(type));
    return;
  }
  popupQueue.push_back(loseEventPopups[index]);
}

void CanvasWinstreakLoseNoff::ShowPopup() {
  if (popupQueue.empty()) {
    currentPopup = nullptr;
    return;
  }
  engine::Ref<engine::GameObject> next = popupQueue.front();
  popupQueue.pop_front();
  if (next) {
    next->SetActive(true);
    engine::Debug::Log("ShowPOpup " + next->name);
  }
  currentPopup = next;
  // One wait at a time: an older routine would call ShowPopup again when its panel hides and skip
  // ahead in the queue.
  if (nextRoutine_) StopCoroutine(nextRoutine_);
  if (popupQueue.empty()) {
    currentPopup = nullptr;
    return;
  }
  nextRoutine_ = StartCoroutine(ShowNextWhenHidden(next));
}

engine::Routine CanvasWinstreakLoseNoff::ShowNextWhenHidden(engine::Ref<engine::GameObject> shown) {
  engine::Ref<CanvasWinstreakLoseNoff> self(this);
  // A destroyed panel counts as hidden, so the queue can't get stuck on it.
  engine::WaitUntil hidden([shown] { return !shown || !shown->activeSelf(); });
  co_await hidden;
  if (self) self->ShowPopup();
}

bool CanvasWinstreakLoseNoff::CloseCurrentPopup() {
  if (!currentPopup) return false;
  // currentPopup stays set until the routine sees the panel hidden and calls ShowPopup.
  currentPopup->SetActive(false);
  return true;
}

void CanvasWinstreakLoseNoff::CleanPopup() {
  // Stopped first, so hiding the panels below doesn't wake the wait.
  if (nextRoutine_) StopCoroutine(nextRoutine_);
  popupQueue.clear();
  currentPopup = nullptr;
  for (const auto& panel : loseEventPopups)
    if (panel) panel->SetActive(false);
}

void CanvasWinstreakLoseNoff::OnClickHome() {
  AudioManager::Click();
  if (!CloseCurrentPopup()) CanvasSetting::ToHomeHandle();
}

void CanvasWinstreakLoseNoff::OnClickRestart() {
  AudioManager::Click();
  if (!CloseCurrentPopup()) CanvasSetting::OnReplayHandle();
}

void CanvasWinstreakLoseNoff::OnClickExit() {
  AudioManager::Click();
  Close();
}
