/*
 * Copies the store's multiplier into the label on enabling only; a later change waits for the next
 * enable.
 */
#include "liveops/oceanodyssey/OceanOdysseyStreak.h"

#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

void OceanOdysseyStreak::OnEnable() {
  if (!txt_streak || !OceanOdysseyDataFragment::cur) return;
  txt_streak->text = LiveOps::OceanOdyssey::MultiplierText(OceanOdysseyDataFragment::cur->data().multiplier);
}
