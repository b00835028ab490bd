/*
 * Picks the home button's look from the saved run. CheckState tests the run's conditions in a
 * fixed order and calls the matching Show method, which turns on its own object and sets the badge
 * but leaves the other looks alone. A caller that changes the look therefore has to run HideAllObj
 * first.
 */
#include "liveops/lavaquest/ButtonLavaQuest.h"

#include <string>

#include "framework/UIManager.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void ButtonLavaQuest::ShowLavaQuestUI() { UIManager::OpenUI<CanvasLavaQuest>(); }

// Leaves obj_noti and the button's own object as they are; the Show methods set both.
void ButtonLavaQuest::HideAllObj() {
  for (auto* g : {&obj_open, &obj_inprogress, &obj_finish, &obj_notStart, &obj_waiting}) Show(*g, false);
}

// Null data also gives false, with nothing changed on the button.
bool ButtonLavaQuest::CheckState(LavaQuestDataFragment* data) {
  if (!data || data->IsEventClosed()) return false;
  if (data->IsUserNotStarted() && data->gameData.isShowEventOnNewSession) {
    ShowNotStartedState();
  } else if (data->IsUserInprogress()) {
    // The saved milestone is one behind the number shown: a milestone of 2 passes 3, and the label
    // reads "3/7".
    ShowInprogressState(data->gameData.currentUserMilestone + 1);
  } else if (data->IsUserDefeat()) {
    ShowWaitingState();
  } else if (data->IsUserFinished()) {
    ShowFinishedState();
  } else if (data->IsUserRewardable()) {
    ShowOpenState();
  } else {
    return true;
  }
  return false;
}

void ButtonLavaQuest::ShowNotStartedState() {
  gameObject()->SetActive(true);
  Show(obj_noti, true);
  Show(obj_notStart, true);
}

void ButtonLavaQuest::ShowInprogressState(int wins) {
  gameObject()->SetActive(true);
  Show(obj_noti, false);
  Show(obj_inprogress, true);
  if (text_progress)
    text_progress->text = std::to_string(wins) + "/" + std::to_string(LavaQuestDataFragment::MAX_MILESTONE);
}

void ButtonLavaQuest::ShowWaitingState() {
  gameObject()->SetActive(true);
  Show(obj_noti, false);
  Show(obj_waiting, true);
}

void ButtonLavaQuest::ShowFinishedState() {
  gameObject()->SetActive(true);
  Show(obj_noti, false);
  Show(obj_finish, true);
}

void ButtonLavaQuest::ShowOpenState() {
  gameObject()->SetActive(true);
  Show(obj_noti, false);
  Show(obj_open, true);
}

void ButtonLavaQuest::SetNotiState(bool on) { Show(obj_noti, on); }
