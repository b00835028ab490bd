/*
 * Turns page buttons into section changes on the canvas and passes fetches to the store. Init must
 * have supplied canvasBase, or the section changes and the close are skipped.
 */
#include "liveops/kingcup/KingCupPages.h"

#include "framework/Timer.h"
#include "liveops/kingcup/CanvasKingCup.h"
#include "shell/CanvasHome.h"

namespace LiveOps::KingCup {

void StartSection::Btn_Start() {
  if (canvasBase) canvasBase->ChangeSection(CanvasKingCup::SectionState::InProgress);
  // Runs even without a canvas, since the countdown does not depend on the screen.
  if (CanvasHome::cur) CanvasHome::cur->CheckKingCupEvent();
}

void FindPlayerSection::Execute(int numberOfUsersToFetch, engine::Ref<engine::GameObject> loadingObject,
                                std::function<void(const KingCupDataFragment::Table&)> OnSuccess,
                                std::function<void(const KingCupDataFragment::Table&)> OnDataUnchanged,
                                std::function<void()> OnFail) {
  // Without a store no routine will run, so the spinner is hidden and OnFail called here, and the
  // caller still gets an answer.
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  if (!store) {
    if (loadingObject) loadingObject->SetActive(false);
    if (OnFail) OnFail();
    return;
  }
  Timer::PlayCoroutine(store->PrepareKingCupData(numberOfUsersToFetch, std::move(loadingObject), std::move(OnSuccess),
                                                 std::move(OnDataUnchanged), std::move(OnFail)));
}

void TutorialSection::Btn_Close() {
  if (canvasBase) canvasBase->Close();
}

void TutorialSection::Btn_BackToProgress() {
  if (canvasBase) canvasBase->ChangeSection(CanvasKingCup::SectionState::InProgress);
}

}  // namespace LiveOps::KingCup
