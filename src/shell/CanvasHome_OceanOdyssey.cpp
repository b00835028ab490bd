// The home screen's Doduz Orezuva button, its checks and its arrival step. The arrival step plays
// the last counted win's animation, then opens the event screen on its start page once per event
// cycle (while the player is not enrolled, the home screen is open and the treasure panel is not
// paying a prize) and waits until that screen closes.
#include "features/HomeTreasureModule.h"
#include "framework/UIManager.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "shell/CanvasHome.h"

namespace {

bool ShowsButton(OceanOdysseyDataFragment& store) { return store.IsEventOpen() || store.IsRewardable(); }

/// Plays the add-score animation of the last counted win once.
void PlayPendingScore(LiveOps::OceanOdyssey::ButtonOceanOdyssey* button, OceanOdysseyDataFragment& store) {
  auto& d = store.data();
  if (!button || d.lastGainScore <= 0 || !store.IsEventInprogress()) return;
  button->PlayAddScoreAnim(d.lastGainScore);
  d.lastGainScore = 0;
}

/// Opens the start page when this cycle has not shown it yet (see the file's contract).
bool OpenStartPage(CanvasHome* home, OceanOdysseyDataFragment& store) {
  auto& d = store.data();
  if (store.IsEventInprogress() || d.HasShowPopupOnNewSession || !home->IsOpening()) return false;
  if (HomeTreasureModule::cur && HomeTreasureModule::cur->IsHandlingTreasure()) return false;
  d.HasShowPopupOnNewSession = true;
  store.Save();
  CanvasOceanOdyssey* screen = UIManager::OpenUI<CanvasOceanOdyssey>();
  if (!screen) return false;
  screen->ChangeSection(CanvasOceanOdyssey::SectionState::Start);
  return true;
}

/// The arrival step's routine, while the home screen still exists.
engine::Routine OceanOdysseyArrival(engine::Ref<CanvasHome> self) {
  if (!self || !OceanOdysseyDataFragment::cur) co_return;
  PlayPendingScore(self->btn_OceanOdyssey.get(), *OceanOdysseyDataFragment::cur);
  if (!OpenStartPage(self.get(), *OceanOdysseyDataFragment::cur)) co_return;
  engine::WaitWhile open([] { return CanvasOceanOdyssey::IsOpen; });
  co_await open;
}

}  // namespace

void CanvasHome::CheckOceanOdysseyButton() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  auto* button = btn_OceanOdyssey.get();
  if (!store || !button) return;
  button->gameObject()->SetActive(false);
  if (!ShowsButton(*store)) return;
  button->gameObject()->SetActive(true);
  button->CheckState();
}

void CanvasHome::CheckOceanOdysseyEvent() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  store->CalculateTime();
  CheckOceanOdysseyButton();
  if (btn_OceanOdyssey && btn_OceanOdyssey->gameObject()->activeSelf())
    PlayPendingScore(btn_OceanOdyssey.get(), *store);
}

void CanvasHome::AppendOceanOdysseyArrival(std::vector<ArrivalRoutine>& list) {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  store->CalculateTime();
  CheckOceanOdysseyButton();
  if (!btn_OceanOdyssey || !btn_OceanOdyssey->gameObject()->activeSelf()) return;
  engine::Ref<CanvasHome> self(this);
  list.push_back([self] { return OceanOdysseyArrival(self); });
}
