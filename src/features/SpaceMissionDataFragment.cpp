#include "features/SpaceMissionDataFragment.h"

void SpaceMissionDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  vuaChoiXong = false;
  daDemGio = false;
  timeLeft = 0;
}
