// The home screen's Rovi Zodod button, its check and its arrival step.
#include "engine/core/Debug.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/lavaquest/LavaQuestEvent.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"

namespace {

// Accepts null, so callers can pass the reference's pointer untested.
void HideButton(ButtonLavaQuest* button) {
  if (button) button->gameObject()->SetActive(false);
}

bool DayRunsAndUnlocked(LavaQuestDataFragment& store) { return store.playTimeLeft > 0 && store.IsUnlock(); }

}  // namespace

void CanvasHome::OnClickLavaQuest() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_LAVA_QUEST");
  UIManager::OpenUI<CanvasLavaQuest>();
}

// Both the check and the arrival step call this. Dropping the previous handle first keeps repeated
// calls from piling up listeners for one screen.
void CanvasHome::ListenToLavaQuest() {
  LavaQuestEvent::RemoveListenerChangeState(lavaQuestListener_);
  engine::Ref<CanvasHome> self(this);
  lavaQuestListener_ = LavaQuestEvent::AddListenerChangeState(this, [self] {
    // The event can fire after the screen is gone, so the reference is tested on each call.
    if (self) self->CheckLavaQuestButtonState();
  });
}

void CanvasHome::CheckLavaQuestEvent() {
  LavaQuestDataFragment* store = LavaQuestDataFragment::cur.get();
  if (!store) return;
  store->CalculateTime();
  ListenToLavaQuest();
  HideButton(btn_LavaQuest.get());
  // The button was hidden just above, so leaving here keeps it hidden for a locked player or a day
  // with no time left.
  if (!DayRunsAndUnlocked(*store)) return;
  CheckLavaQuestButtonState();
  if (IsOpening()) store->OpenLavaQuestPanel();
}

void CanvasHome::CheckLavaQuestButtonState() {
  engine::Debug::Log("Check Rovi Zodod Button State");
  ButtonLavaQuest* button = btn_LavaQuest.get();
  if (!button) return;
  HideButton(button);
  // Clears the button's own objects before CheckState picks the state, so nothing from the
  // previous state remains.
  button->HideAllObj();
  button->CheckState(LavaQuestDataFragment::cur.get());
}

void CanvasHome::AppendLavaQuestArrival(std::vector<ArrivalRoutine>& list) {
  LavaQuestDataFragment* store = LavaQuestDataFragment::cur.get();
  if (!store) return;
  store->CalculateTime();
  ListenToLavaQuest();
  HideButton(btn_LavaQuest.get());
  if (!DayRunsAndUnlocked(*store)) return;
  // Without this flag the button stays hidden for now; its state is checked when the state event
  // fires or when the arrival routine has seen the panel close.
  if (store->gameData.isShowEventOnNewSession) CheckLavaQuestButtonState();
  engine::Ref<CanvasHome> self(this);
  list.push_back([self] { return LavaQuestArrival(self); });
}

engine::Routine CanvasHome::LavaQuestArrival(engine::Ref<CanvasHome> self) {
  // Reset before the panel opens, so that the wait below does not act on a value left from an
  // earlier visit.
  CanvasLavaQuest::IsOpen = false;
  // Tested again because the queued routine runs later than the step that added it, when the
  // screen or the store may have gone.
  if (!self || !self->IsOpening() || !LavaQuestDataFragment::cur) co_return;
  if (!LavaQuestDataFragment::cur->OpenLavaQuestPanel()) co_return;
  engine::WaitWhile open([] { return CanvasLavaQuest::IsOpen; });
  co_await open;
  if (self) self->CheckLavaQuestButtonState();
}
