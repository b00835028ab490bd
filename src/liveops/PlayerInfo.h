#pragma once
// PlayerInfo: one simulated opponent of a competitive event (a name, an avatar and a frame from
// the profile's tables). Saved in the Rovi Zodod record under its field names.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

struct PlayerInfo {
  /// The opponent's number within its group (the generator numbers from 0).
  int32_t playerId = 0;
  int32_t avatarId = 0;
  int32_t frameId = 0;
  std::string playerName;
  VELORIM_FIELDS(PlayerInfo, playerId, avatarId, frameId, playerName)

  bool operator==(const PlayerInfo&) const = default;
};
