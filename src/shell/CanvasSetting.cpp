#include "shell/CanvasSetting.h"

#include "player/DataManager.h"
#include "shell/GrandManager.h"

void CanvasSetting::ToHomeHandle() {
  if (!GrandManager::ins) return;
  GrandManager::ins->RequireInter(true, "SETTING_HOME", [] {
    if (DataManager::ins) DataManager::ins->LogFail("back to home");
    if (GrandManager::ins) GrandManager::ins->IntoHome();
  });
}
