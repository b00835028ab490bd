// The home screen's Doduz Orezuva button, its checks and its arrival step.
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

/// The arrival step's routine: the pending add-score animation, when the home screen still exists.
engine::Routine OceanOdysseyArrival(engine::Ref<CanvasHome> self) {
  if (self && OceanOdysseyDataFragment::cur)
    PlayPendingScore(self->btn_OceanOdyssey.get(), *OceanOdysseyDataFragment::cur);
  co_return;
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
