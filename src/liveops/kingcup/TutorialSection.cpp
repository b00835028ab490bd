/*
 * Forwards the tutorial's two buttons to the canvas stored by Init; without a canvas the taps do
 * nothing.
 */
#include "liveops/kingcup/TutorialSection.h"

#include "liveops/kingcup/CanvasKingCup.h"

namespace LiveOps::KingCup {

void TutorialSection::Btn_Close() {
  if (canvasBase) canvasBase->Close();
}

void TutorialSection::Btn_BackToProgress() {
  if (canvasBase) canvasBase->ChangeSection(CanvasKingCup::SectionState::InProgress);
}

}  // namespace LiveOps::KingCup
