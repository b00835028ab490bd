/*
 * Polls the store's replayTimeLeft, which the replay countdown updates; a missing store counts as
 * zero and shows endText.
 */
#include "liveops/lavaquest/ReplayTimer.h"

#include "framework/ExtensionMethodUltimate.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"

void ReplayTimer::Update() {
  if (!txt_time) return;
  const int left = LavaQuestDataFragment::cur ? LavaQuestDataFragment::cur->replayTimeLeft : 0;
  if (left <= 0) {
    txt_time->text = endText;
    return;
  }
  stringTime = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(engine::TimeSpan::FromSeconds(left));
  txt_time->text = stringTime;
}
