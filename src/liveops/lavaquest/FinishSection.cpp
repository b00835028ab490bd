/*
 * Records in the saved run that the closing page was shown.
 */
#include "liveops/lavaquest/FinishSection.h"

#include "liveops/lavaquest/LavaQuestDataFragment.h"

void FinishSection::Begin() {
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->gameData.isShownFinishedPanel = true;
}
