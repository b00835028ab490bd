/*
 * Switches a leaderboard screen between two panels and leaves loading and drawing the rows to
 * them. isWeeklyOpen is the shared state: the tab handlers flip it, SetupTopButton draws from it,
 * and the panels are then turned on or off to match. Awake wires the buttons, Start does the
 * one-time setup and raises isDoneSetup, and OnOpenCanvas refreshes the panels once that flag is
 * up. Panels, pictures and buttons are tested before use, so an unassigned one is skipped.
 */
#include "server/CanvasLeaderBoard.h"

#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "server/LeaderboardDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CameraCon.h"

using engine::Ref;

namespace {

void SetActive(const Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void MoveDown(engine::RectTransform* rect, float by) {
  if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() - engine::Vector2{0, by});
}

// Lowers the top edge alone; the bottom edge stays, so the frame gets shorter by the same amount.
// With an inset of 90, a top offset of -200 becomes -290.
void TopEdgeDown(engine::RectTransform* rect, float by) {
  if (rect) rect->SetOffsetMax(rect->offsetMax() - engine::Vector2{0, by});
}

// A template because the row lists of the two panels may hold different types; a row needs just
// the two background fields. Empty entries are skipped.
template <class Item>
void Backgrounds(const std::vector<Ref<Item>>& items, const std::string& normal, const std::string& light) {
  for (const auto& item : items) {
    if (!item) continue;
    item->normalItemBg = normal;
    item->highLightItemBg = light;
  }
}

}  // namespace

void CanvasLeaderBoard::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  // Done in Awake so that the rows have their pictures before Start calls Setup on the panels.
  HandRowBackgrounds();
  Ref<CanvasLeaderBoard> self(this);
  // Adds a member function as a click handler. A missing object or one without a Button is passed
  // over, and the Ref is tested at each click in case the screen is gone.
  auto wire = [self](const Ref<engine::GameObject>& button, void (CanvasLeaderBoard::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  wire(weeklyButton, &CanvasLeaderBoard::OnClickWeekly);
  wire(rankingButton, &CanvasLeaderBoard::OnClickRanking);
  wire(exitButton, &CanvasLeaderBoard::OnClickExit);
}

void CanvasLeaderBoard::HandRowBackgrounds() {
  if (weeklyPanel) Backgrounds(weeklyPanel->weeklyItems, normalItemBg, highLightItemBg);
  if (rankingPanel) {
    Backgrounds(rankingPanel->globalItems, normalItemBg, highLightItemBg);
    Backgrounds(rankingPanel->countryItems, normalItemBg, highLightItemBg);
  }
}

void CanvasLeaderBoard::Start() {
  AdaptiveSize();
  if (weeklyPanel) weeklyPanel->Setup();
  if (rankingPanel) rankingPanel->Setup();
  if (weeklyPanel) weeklyPanel->TurnOn();
  // Set directly instead of through OnClickWeekly, which would also play the click sound.
  isWeeklyOpen = true;
  SetupTopButton();
  if (weeklyPanel && LeaderboardDataFragment::IsLeaderboardUnlock()) weeklyPanel->LoadJoinWeekly();
  isDoneSetup = true;
}

void CanvasLeaderBoard::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  SetCamera(false);
  const bool unlocked = LeaderboardDataFragment::IsLeaderboardUnlock();
  SetActive(mainShowPanelObject, unlocked);
  SetActive(unlockAtLevelPAnelObject, !unlocked);
  // The camera and the locked or unlocked panels are handled above this return, so they are right
  // on the first opening too.
  if (!isDoneSetup) return;
  if (weeklyPanel) weeklyPanel->TryChangeGlobalCountryAvatarAndFrame();
  if (rankingPanel) rankingPanel->TryChangeGlobalCountryAvatarAndFrame();
  if (weeklyPanel) weeklyPanel->LoadJoinWeekly();
  if (rankingPanel) rankingPanel->CheckRefresh();
  SetupTopButton();
}

void CanvasLeaderBoard::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  SetCamera(true);
  if (weeklyPanel && weeklyPanel->IsOpened() && FirebaseManager::Ins)
    FirebaseManager::Ins->weekly_contest_view_leaderboard();
}

void CanvasLeaderBoard::SetCamera(bool on) {
  if (CameraCon::ins && CameraCon::ins->cam) CameraCon::ins->cam->SetEnabled(on);
}

// A tap on the tab already shown returns before the sound. The flag changes before SetupTopButton,
// which reads it.
void CanvasLeaderBoard::OnClickWeekly() {
  if (isWeeklyOpen) return;
  isWeeklyOpen = true;
  AudioManager::Click();
  SetupTopButton();
  if (weeklyPanel) weeklyPanel->TurnOn();
  if (rankingPanel) rankingPanel->TurnOff();
}

void CanvasLeaderBoard::OnClickRanking() {
  if (!isWeeklyOpen) return;
  isWeeklyOpen = false;
  AudioManager::Click();
  SetupTopButton();
  if (weeklyPanel) weeklyPanel->TurnOff();
  if (rankingPanel) rankingPanel->TurnOn();
}

void CanvasLeaderBoard::OnClickExit() {
  AudioManager::Click();
  // activeInHierarchy also asks the parents, so a claim sub-panel under a hidden parent does not
  // hold back the exit.
  if (weeklyPanel && weeklyPanel->claimSubPanelObject && weeklyPanel->claimSubPanelObject->activeInHierarchy()) {
    weeklyPanel->OnClickClaim();
    return;
  }
  Close();
}

void CanvasLeaderBoard::SetupTopButton() {
  if (weeklyImage) weeklyImage->sprite = isWeeklyOpen ? weeklyHighlightSprite : weeklyNormalSprite;
  if (rankingImage) rankingImage->sprite = isWeeklyOpen ? rankingNormalSprite : rankingHighlightSprite;
}

// Each change is added to the current layout, so this must run once per screen; a second run would
// shift everything by the inset again. An inset of 0 changes nothing.
void CanvasLeaderBoard::AdaptiveSize() {
  const float s = ExtensionMethodUltimate::GetSafeAreaLength(canvas.get());
  if (topCoverRect) topCoverRect->SetSizeDelta(topCoverRect->sizeDelta() + engine::Vector2{0, s});
  MoveDown(switchButtonGroupRect.get(), s);
  MoveDown(switchPanelInRankRectTransform.get(), s);
  if (weeklyPanel) TopEdgeDown(weeklyPanel->weeklyScrollRectRectTransform.get(), s);
  if (rankingPanel) {
    TopEdgeDown(rankingPanel->globalScrollRectRectTransform.get(), s);
    TopEdgeDown(rankingPanel->countryScrollRectRectTransform.get(), s);
    TopEdgeDown(rankingPanel->topMonthScrollRectRectTransform.get(), s);
  }
}
