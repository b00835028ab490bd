#pragma once
// ServerResponseLoadPlayerData: the "lg" reply (stt starts at -1). An empty inner d: no copy.
#include <cstdint>
#include <optional>

#include "engine/json/Fields.h"
#include "server/PlayerSavedData.h"

class ServerResponseLoadPlayerData {
 public:
  int32_t stt = -1;
  std::optional<PlayerSavedData> d;
  VELORIM_FIELDS(ServerResponseLoadPlayerData, stt, d)
};
