/*
 * Writes the fixed prize constant into the label when the component starts.
 */
#include "liveops/lavaquest/GrandPrizeAmount.h"

#include <string>

#include "liveops/lavaquest/LavaQuestDataFragment.h"

void GrandPrizeAmount::Start() {
  if (txt_grandPrize) txt_grandPrize->text = std::to_string(LavaQuestDataFragment::DEFAULT_EVENT_REWARD);
}
