// The home screen's King Cup button and its two checks.
#include "liveops/kingcup/ButtonKingCup.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "shell/CanvasHome.h"

void CanvasHome::CheckKingCupEvent() {
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  ButtonKingCup* button = btn_KingCup.get();
  if (!store) return;
  // Runs before the button test and before IsEventOpen is asked, so the store is recalculated even
  // on a screen without the button.
  store->CalculateTime();
  if (!button) return;
  button->gameObject()->SetActive(false);
  if (!store->IsEventOpen()) {
    button->TryCheckYesterdayEventState();
    return;
  }
  button->gameObject()->SetActive(true);
  button->CheckState();
  // A pending score is played once: it is zeroed and saved straight after the animation starts, so
  // the next check finds 0.
  if (store->gameData.lastGainScore > 0 && store->IsEventInprogress()) {
    button->PlayAddScoreAnim(store->gameData.lastGainScore);
    store->gameData.lastGainScore = 0;
    store->Save();
  }
}

// Lighter check that does not call CalculateTime, so it relies on the store's last calculation.
void CanvasHome::CheckKingCupButton() {
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  ButtonKingCup* button = btn_KingCup.get();
  if (!store || !button) return;
  button->gameObject()->SetActive(false);
  if (!store->IsEventOpen()) return;
  button->gameObject()->SetActive(true);
  button->CheckState();
}
