/*
 * Forwards both buttons to the canvas given in Init; without a canvas a tap does nothing.
 */
#include "liveops/oceanodyssey/TutorialSection.h"

#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"

namespace LiveOps::OceanOdyssey {

void TutorialSection::Btn_Close() {
  if (canvasBase) canvasBase->Close();
}

void TutorialSection::Btn_BackToProgress() {
  if (canvasBase) canvasBase->ChangeSection(CanvasOceanOdyssey::SectionState::InProgress);
}

}  // namespace LiveOps::OceanOdyssey
