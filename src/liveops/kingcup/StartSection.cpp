/*
 * Handles the Start tap: switches the canvas to InProgress, then separately runs the home screen's
 * event check.
 */
#include "liveops/kingcup/StartSection.h"

#include "liveops/kingcup/CanvasKingCup.h"
#include "shell/CanvasHome.h"

namespace LiveOps::KingCup {

void StartSection::Btn_Start() {
  if (canvasBase) canvasBase->ChangeSection(CanvasKingCup::SectionState::InProgress);
  if (CanvasHome::cur) CanvasHome::cur->CheckKingCupEvent();
}

}  // namespace LiveOps::KingCup
