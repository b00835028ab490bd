/*
 * Opens the event screen on the section that fits the saved run and keeps the static IsOpen flag
 * in step with opening and both ways of closing. The tutorial panel is handled in parts:
 * ShowTutPanel starts a delay, HideTutPanel obeys it, and TutPanelWatch notices that the panel
 * went inactive and moves the board on.
 */
#include "liveops/lavaquest/CanvasLavaQuest.h"

#include "engine/core/Debug.h"
#include "framework/Timer.h"
#include "liveops/lavaquest/InprogressSection.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"

void CanvasLavaQuest::OnOpenCanvas() {
  LiveOpsUICanvas::OnOpenCanvas();
  IsOpen = true;
  OpenSections();
  Setup();
}

void CanvasLavaQuest::Setup() {
  const LavaQuestDataFragment* store = LavaQuestDataFragment::cur.get();
  if (!store) {
    ChangeSection(SectionState::Start);
    return;
  }
  const auto& d = store->gameData;
  // The first match wins, so a started run whose defeat was already shown lands on Defeat and not
  // on the board. A defeat not yet shown falls through to the later tests.
  if (d.isUserDefeat && d.isShownDefeatPanel)
    ChangeSection(SectionState::Defeat);
  else if (d.isEventFinished && d.isClaimReward)
    ChangeSection(SectionState::Finish);
  else if (d.isEventStarted)
    ChangeSection(SectionState::InProgress);
  else
    ChangeSection(SectionState::Start);
}

void CanvasLavaQuest::Close() {
  ExitSections();
  IsOpen = false;
  LiveOpsUICanvas::Close();
}

void CanvasLavaQuest::CloseImmediately() {
  IsOpen = false;
  LiveOpsUICanvas::CloseImmediately();
}

void CanvasLavaQuest::ShowTutPanel() {
  engine::Debug::Log("Show Tut Panel");
  isCanCloseTutPanel = false;
  if (tutorialPanel && !tutorialPanel->activeSelf()) tutorialPanel->SetActive(true);
  engine::Ref<CanvasLavaQuest> self(this);
  Timer::SchedulePro(this, 2.0f, Timer::Task(this, [self] {
                       if (self) self->isCanCloseTutPanel = true;
                     }));
}

// A tap during the delay is dropped, not remembered, so the panel needs another one later.
void CanvasLavaQuest::HideTutPanel() {
  if (isCanCloseTutPanel && tutorialPanel) tutorialPanel->SetActive(false);
}

void CanvasLavaQuest::WaitForTutPanelClose() { StartCoroutine(TutPanelWatch(engine::Ref<CanvasLavaQuest>(this))); }

engine::Routine CanvasLavaQuest::TutPanelWatch(engine::Ref<CanvasLavaQuest> self) {
  // A panel that is inactive at the start counts as closed, so ShowTutPanel has to come before
  // WaitForTutPanelClose. The wait also ends when the screen is gone, hence the self check after
  // it.
  engine::WaitUntil closed([self] { return !self || !self->tutorialPanel || !self->tutorialPanel->activeSelf(); });
  co_await closed;
  if (!self) co_return;
  if (auto* board = self->GetSection<LiveOps::LavaQuest::InprogressSection>()) board->ShowContinueButton();
}
