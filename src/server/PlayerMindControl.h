#pragma once
// PlayerMindControl: the player's game-server session (a single scene object). This unit holds
// the cloud-save trigger that the profile screens and the older hearts store call after a change.
// - TrySaveData(): the cloud-save trigger; it sends nothing (the cloud copy is never sent).
#include "engine/core/Core.h"

class PlayerMindControl : public engine::MonoBehaviour {
 public:
  static void TrySaveData();
};
