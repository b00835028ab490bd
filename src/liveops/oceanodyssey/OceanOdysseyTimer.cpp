#include "liveops/oceanodyssey/OceanOdysseyTimer.h"

#include "framework/ExtensionMethodUltimate.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

void OceanOdysseyTimer::Update() {
  if (!OceanOdysseyDataFragment::cur) return;
  const int left = OceanOdysseyDataFragment::cur->playTimeLeft;
  stringTime = left <= 0 ? endText
                         : ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(engine::TimeSpan::FromSeconds(left));
  if (txt_time) txt_time->text = stringTime;
}
