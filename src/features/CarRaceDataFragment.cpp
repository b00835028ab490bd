#include "features/CarRaceDataFragment.h"

void CarRaceDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  daDemGio = false;
  timeLeft = 0;
}
