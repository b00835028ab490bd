/*
 * Shows the treasure ladder, filling one of two parallel sets of widgets according to the store's
 * IsRed. Opening raises the open flags, takes the current time text from the home module and runs
 * Setup, which redraws the chosen board from the treasure record. The static SetTime and
 * CloseIfOpen let other code reach the live screen through cur, and do nothing before it has
 * woken.
 */
#include "features/CanvasTreasureShow.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "features/HomeTreasureModule.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"

void CanvasTreasureShow::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  // The click handler holds a Ref, so a click after the screen is destroyed does nothing.
  engine::Ref<CanvasTreasureShow> self(this);
  if (auto* b = exitButton ? exitButton->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->OnClickExit();
    };
}

void CanvasTreasureShow::OnDestroy() {
  popTween.Kill();
  // Covers a screen destroyed while open, which would otherwise leave both static flags raised.
  // The test keeps a closed screen from clearing the shared flag.
  if (IsOpen) {
    IsOpen = false;
    flagIsOpenTreasureShow = false;
  }
}

void CanvasTreasureShow::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  flagIsOpenTreasureShow = true;
  IsOpen = true;
  if (HomeTreasureModule::cur) SetTime(HomeTreasureModule::cur->GetTime());
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0.08f, 0.08f, 0.08f});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  Setup();
}

void CanvasTreasureShow::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  flagIsOpenTreasureShow = false;
  IsOpen = false;
}

void CanvasTreasureShow::SetTime(const std::string& text) {
  if (!cur) return;
  // Both labels are written, so the text is right whichever board is showing.
  if (cur->minionTimeText) cur->minionTimeText->text = text;
  if (cur->busTimeText) cur->busTimeText->text = text;
}

void CanvasTreasureShow::CloseIfOpen() {
  if (cur && cur->IsOpening()) cur->Close();
}

float CanvasTreasureShow::ScrollPosition(float itemHeight, int level, float boardHeight, float showBoardHeight) {
  const float range = boardHeight - showBoardHeight;
  // Also keeps the division below from a zero range. With items of 100, a board of 1000 and a
  // window of 400, level 3 gives 300 / 600 = 0.5, and level 8 gives 1.33, cut to 1.
  if (range <= 0) return 0.0f;
  return std::clamp(itemHeight * static_cast<float>(level) / range, 0.0f, 1.0f);
}

void CanvasTreasureShow::SetProgressBar() {
  const TreasureDataFragment* store = TreasureDataFragment::cur.get();
  if (!store) return;
  const size_t type = static_cast<size_t>(store->CurrentTreasureType());
  // The treasure type is the index into progressBar; a type with no bar is skipped.
  if (type < progressBar.size() && progressBar[type])
    progressBar[type]->SetFillAmount(store->GetCurrentEventProgress());
}

// Touches only the chosen board's widgets and hides the other panel. It can be run again at any
// time, since each state is set outright.
void CanvasTreasureShow::Setup() {
  const TreasureDataFragment* store = TreasureDataFragment::cur.get();
  if (!store) return;
  const bool red = store->IsRed();
  const int level = store->gameData.currentLevel;
  if (minionPanelObject) minionPanelObject->SetActive(red);
  if (busPanelObject) busPanelObject->SetActive(!red);
  const auto [p, c] = store->GetCurrentAndRequireTruncateProgress();
  engine::Image* bar = (red ? minionProgressBar : busProgressBar).get();
  engine::Text* label = (red ? minionProgressText : busProgressText).get();
  // A requirement of 0 leaves the bar as it was instead of dividing by zero; the label is still
  // written.
  if (bar && c > 0) bar->SetFillAmount(static_cast<float>(p) / static_cast<float>(c));
  if (label) label->text = std::to_string(p) + "/" + std::to_string(c);
  engine::ParticleSystem* shine = (red ? minionShinyEffect : busShinyEffect).get();
  if (shine) {
    // Cleared up front because the loop restarts the shine only at the current level. Once the
    // level is past the last reward, no row matches and the shine stays off.
    shine->Stop();
    shine->Clear();
  }
  SetProgressBar();
  const auto& rewards = red ? minionRewardObjects : busRewardObjects;
  const auto& ticks = red ? minionTickObjects : busTickObjects;
  const auto& badges = red ? minionNumbImages : busNumbImages;
  const auto& badgeRects = red ? minionNumbRects : busNumbRects;
  const std::string& grey = red ? numbGraySprite : numbGraySpriteBlue;
  engine::RectTransform* shineRect = (red ? minionShinyEffectRect : busShinyEffectRect).get();
  // With level 2, rows 0 and 1 get the tick and green badge and lose their reward, row 2 gets the
  // shine, and later rows keep reward and grey badge. The tick and badge lists may be shorter than
  // the reward list, hence the size tests.
  for (size_t i = 0; i < rewards.size(); ++i) {
    const int index = static_cast<int>(i);
    if (rewards[i]) rewards[i]->SetActive(index >= level);
    if (i < ticks.size() && ticks[i]) ticks[i]->SetActive(index < level);
    if (i < badges.size() && badges[i]) badges[i]->sprite = index < level ? numbGreenSprite : grey;
    if (index != level) continue;
    if (shine) shine->Play();
    if (shineRect && i < badgeRects.size() && badgeRects[i])
      shineRect->SetAnchoredPosition(badgeRects[i]->anchoredPosition());
  }
  engine::ScrollRect* scroll = (red ? minionScrollRect : busScrollRect).get();
  if (scroll)
    scroll->SetVerticalNormalizedPosition(
        ScrollPosition(itemHeight, level, red ? minionBoardHeight : busBoardHeight, showBoardHeight));
  if (TreasureItem* prize = (red ? minionPrizeTreasureItem : busPrizeTreasureItem).get())
    prize->SetupItemIcon(store->GetCurrentGift());
}

void CanvasTreasureShow::OnClickExit() {
  AudioManager::Click();
  Close();
}
