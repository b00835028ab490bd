#include "shell/CanvasWarning.h"

#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "player/DataManager.h"
#include "shell/GrandManager.h"

void CanvasWarning::OnRetry() {
  if (!GrandManager::ins) return;
  GrandManager::ins->RequireInter(true, "SETTING_REPLAY", [] {
    if (Game::Scripts::Bus::LineupArea::cur) Game::Scripts::Bus::LineupArea::cur->RecallAll(false);
    if (Game::Scripts::Bus::Conveyor::cur) Game::Scripts::Bus::Conveyor::cur->RecallAll(false);
    if (DataManager::ins) DataManager::ins->LogFail("restart");
    if (GrandManager::ins) GrandManager::ins->InToGame();
  });
}
