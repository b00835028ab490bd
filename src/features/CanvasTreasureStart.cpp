/*
 * Wires the start button when the canvas wakes, then on opening fills in the time text, pops the
 * panel from zero scale and picks one of two boards by TreasureDataFragment. SetTime writes
 * through the static cur, so Awake has to run before a time can appear. The start button closes
 * this canvas and opens CanvasTreasureShow.
 */
#include "features/CanvasTreasureStart.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "features/CanvasTreasureShow.h"
#include "features/HomeTreasureModule.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"

void CanvasTreasureStart::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  // The click handler may outlive this canvas, so it holds a Ref and tests it before the call.
  engine::Ref<CanvasTreasureStart> self(this);
  if (auto* b = startButton ? startButton->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->OnCLickStart();
    };
}

void CanvasTreasureStart::OnDestroy() {
  popTween.Kill();
  IsOpen = false;
}

void CanvasTreasureStart::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  IsOpen = true;
  if (HomeTreasureModule::cur) SetTime(HomeTreasureModule::cur->GetTime());
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0, 0, 0});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  // Without treasure data the red half counts as current, so one board is still shown.
  const bool red = !TreasureDataFragment::cur || TreasureDataFragment::cur->IsRed();
  if (minionPanelObject) minionPanelObject->SetActive(red);
  if (busPanelObject) busPanelObject->SetActive(!red);
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::TreasureStart);
}

void CanvasTreasureStart::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  IsOpen = false;
}

void CanvasTreasureStart::SetTime(const std::string& text) {
  if (!cur) return;
  if (cur->minionTimeText) cur->minionTimeText->text = text;
  if (cur->busTimeText) cur->busTimeText->text = text;
}

void CanvasTreasureStart::OnCLickStart() {
  AudioManager::Click();
  Close();
  UIManager::OpenUI<CanvasTreasureShow>();
}
