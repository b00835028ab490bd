#include "features/CanvasWinstreak.h"

#include "features/WinstreakDataFragment.h"

void CanvasWinstreak::HandleJustLose() {
  if (!IsJustLoseStreak) return;
  IsJustLoseStreak = false;
  if (WinstreakDataFragment::cur) RecordedStreak = WinstreakDataFragment::cur->gameData.streak;
}
