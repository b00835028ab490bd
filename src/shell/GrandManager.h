#pragma once
// GrandManager: the game manager, one long-lived object reached through `ins`. It moves the player
// between home, a level and the mini-game, keeps the per-level counters and the pause state, and
// holds the remote configuration parsed for the other subsystems. Members join as their
// subsystems are built.
#include <string>
#include <vector>

#include "board/level/HighWeightConfig.h"
#include "board/level/MapConfigItem.h"
#include "framework/SingleTons.h"

class GrandManager : public SingleTons<GrandManager> {
 public:
  // ---- Level configuration queries (level loading and the map loader) ----
  // Campaign-segmented trigger and tunnel tables and the remote hardness rows are keyed by asset
  // index. Until their parsers are wired, no table holds a row: the Try... queries answer false
  // and the trigger numbers answer the caller's default.

  /// Campaign names (scene value) whose users count as purchase-campaign users.
  std::vector<std::string> iapCampName;

  /// The player is treated as a purchase-campaign user: the saved campaign name is one of
  /// iapCampName (an empty name never is).
  bool IsIapCamp() const;
  int GetTriggerNumForIapCamp(int assetIndex, int defaultValue) const { return defaultValue; }
  int GetTriggerNumForNormalCamp(int assetIndex, int defaultValue) const { return defaultValue; }
  /// The tunnel count of tunnel `tunnelIndex` for the asset index; false when no row holds it.
  bool TryGetTunnelNum(bool iapCamp, int assetIndex, int tunnelIndex, int& count) const { return false; }
  bool TryGetHighWeightConfig(int assetIndex, Game::Scripts::Bus::HighWeightConfig& out) const { return false; }
  bool TryGetTriggerNerfUser(int assetIndex, bool& out) const { return false; }
  bool TryGetMapConfig(int assetIndex, Game::Scripts::Bus::MapConfigItem& out) const { return false; }
  // ---- end of the level configuration queries ----
};
