/*
 * Polls the store's remaining seconds every frame and turns them into label text; without a store
 * the last text stays.
 */
#include "liveops/oceanodyssey/OceanOdysseyTimer.h"

#include "engine/i18n/LocalizationManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

void OceanOdysseyTimer::Update() {
  if (!OceanOdysseyDataFragment::cur) return;
  const int left = OceanOdysseyDataFragment::cur->playTimeLeft;
  // Zero and negative seconds both take the end text.
  stringTime = left <= 0 ? engine::LocalizationManager::GetTranslation(kEndTerm).value_or(endText)
                         : ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(engine::TimeSpan::FromSeconds(left));
  if (txt_time) txt_time->text = stringTime;
}
