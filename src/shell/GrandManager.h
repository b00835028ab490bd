#pragma once
// GrandManager: the game manager, one long-lived object reached through `ins`. It moves the player
// between home, a level and the mini-game, keeps the per-level counters and the pause state, and
// holds the remote configuration parsed for the other subsystems. Members join as their
// subsystems are built.
#include "framework/SingleTons.h"

class GrandManager : public SingleTons<GrandManager> {
 public:
};
