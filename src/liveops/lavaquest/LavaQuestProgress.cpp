/*
 * Shows the zero-based milestone index plus one, so the -1 of a run without wins reads as 0/7.
 */
#include "liveops/lavaquest/LavaQuestProgress.h"

#include <string>

#include "liveops/lavaquest/LavaQuestDataFragment.h"

void LavaQuestProgress::OnEnable() {
  if (!text_progress || !LavaQuestDataFragment::cur) return;
  text_progress->text = std::to_string(LavaQuestDataFragment::cur->gameData.currentUserMilestone + 1) + "/" +
                        std::to_string(LavaQuestDataFragment::MAX_MILESTONE);
}
