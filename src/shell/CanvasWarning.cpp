/*
 * Shows the pending losses one at a time and carries out the chosen way of leaving a level.
 * OnOpenCanvas fills the queue and ShowNextWarning consumes it. Btn_QuitLevel acts on the level
 * only once the queue is empty, whereas Btn_Retry does not look at the queue. Both retry paths
 * meet in RestartSteps, which runs as the callback of the interstitial request.
 */
#include "shell/CanvasWarning.h"

#include "engine/ui/Selectable.h"
#include "features/TreasureDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "player/CanvasMoreLiveSetting.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "shell/GrandManager.h"

void CanvasWarning::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasWarning> self(this);
  auto wire = [self](engine::GameObject* button, void (CanvasWarning::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  wire(quitButtonObject.get(), &CanvasWarning::Btn_QuitLevel);
  wire(retryButtonObject.get(), &CanvasWarning::Btn_Retry);
}

// Rebuilds the queue on each opening and shows its first entry at once. With limited lives, a
// running quest and an ocean streak it holds three entries: the first is shown here, two quit taps
// show the others, and the third tap quits.
void CanvasWarning::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  pendingResourceWarnings.clear();
  // The resource warning of the lives: unlimited lives or the lives left.
  const bool unlimited = ResourcesDataFragment::cur && ResourcesDataFragment::cur->IsUnlimitedLivesActive();
  pendingResourceWarnings.push_back(unlimited ? WarningResourceType::UnlimitedLives : WarningResourceType::Lives);
  // The Rovi Zodod run that giving up ends.
  if (LavaQuestDataFragment::cur && LavaQuestDataFragment::cur->IsUserInprogress())
    pendingResourceWarnings.push_back(WarningResourceType::LavaQuest);
  // The Doduz Orezuva streak that giving up breaks.
  if (OceanOdysseyDataFragment::cur && OceanOdysseyDataFragment::cur->IsEventInprogress() &&
      OceanOdysseyDataFragment::cur->IsInStreak())
    pendingResourceWarnings.push_back(WarningResourceType::OceanOdyssey);
  ShowNextWarning();
}

// Shows the one object whose index equals the type; a type beyond the list hides them all.
void CanvasWarning::InitType(WarningType type) {
  const auto index = static_cast<size_t>(type);
  for (size_t i = 0; i < warningObjects.size(); ++i)
    if (warningObjects[i]) warningObjects[i]->SetActive(i == index);
}

// Takes the entry out as it is shown, so the queue holds just the warnings still to come. With an
// empty queue the current one stays visible.
void CanvasWarning::ShowNextWarning() {
  if (pendingResourceWarnings.empty()) return;
  const auto index = static_cast<size_t>(pendingResourceWarnings.front());
  pendingResourceWarnings.pop_front();
  for (size_t i = 0; i < warningResources.size(); ++i)
    if (warningResources[i]) warningResources[i]->SetActive(i == index);
}

void CanvasWarning::Btn_QuitLevel() {
  AudioManager::Click();
  if (!pendingResourceWarnings.empty()) {
    ShowNextWarning();
    return;
  }
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->NukeRecord();
  if (!GrandManager::ins) return;
  // The life, the streaks and the loss count are charged inside the callback, just before going
  // home. The treasure record has been cleared before the request.
  GrandManager::ins->RequireInter(true, "SETTING_HOME", [] {
    BuyingPackDataFragment::AddConsecutiveLose();
    if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->AddLives(-1, "BACK_HOME", false);
    CanvasLose::StreakBackToCheckPoint();
    CanvasLose::LavaQuestDefeat();
    CanvasLose::OceanOdysseyDefeat();
    if (GrandManager::ins) GrandManager::ins->IntoHome();
  });
}

void CanvasWarning::Btn_Retry() {
  AudioManager::Click();
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  auto toLivesDialog = [this] {
    Close();
    UIManager::OpenUI<CanvasMoreLiveSetting>();
  };
  // Lives are tested on both sides of the charge. With none, nothing is taken and the treasure
  // record stays. With one, the first test passes, the charge leaves zero, and the second test
  // opens the dialog instead of restarting.
  if (!wallet->IsLivesExits()) return toLivesDialog();
  wallet->AddLives(-1, "RETRY", false);
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->NukeRecord();
  if (!wallet->IsLivesExits()) return toLivesDialog();
  if (GrandManager::ins) GrandManager::ins->RequireInter(true, "SETTING_REPLAY", [] { RestartSteps(); });
}

// The passengers are recalled and the loss is recorded while the old board is still current;
// InToGame comes last because it enters the level again.
void CanvasWarning::RestartSteps() {
  if (Game::Scripts::Bus::LineupArea::cur) Game::Scripts::Bus::LineupArea::cur->RecallAll(false);
  if (Game::Scripts::Bus::Conveyor::cur) Game::Scripts::Bus::Conveyor::cur->RecallAll(false);
  BuyingPackDataFragment::AddConsecutiveLose();
  if (DataManager::ins) DataManager::ins->LogFail("restart");
  CanvasLose::StreakBackToCheckPoint();
  CanvasLose::LavaQuestDefeat();
  if (GrandManager::ins) GrandManager::ins->InToGame();
}

// Static, so a dialog can restart the level without this screen being present.
void CanvasWarning::OnRetry() {
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->NukeRecord();
  if (!GrandManager::ins) return;
  GrandManager::ins->RequireInter(true, "SETTING_REPLAY", [] { RestartSteps(); });
}
