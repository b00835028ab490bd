#pragma once
// ServerResponseSavePlayerData: the "sg" reply (stt starts at -1).
#include <cstdint>

#include "engine/json/Fields.h"

class ServerResponseSavePlayerData {
 public:
  int32_t stt = -1;
  VELORIM_FIELDS(ServerResponseSavePlayerData, stt)
};
