/*
 * Closing the screen sets isNet when a game manager exists.
 */
#include "shell/CanvasInet.h"

#include "shell/GrandManager.h"

void CanvasInet::OnCloseCanvas() {
  if (GrandManager::ins) GrandManager::ins->isNet = true;
}
