#pragma once
// ServerRequestSavePlayerData: the "sg" command: the cloud copy as JSON text in d, the platform
// (pl), aV and the local data version (vrs).
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class PlayerServerData;

class ServerRequestSavePlayerData {
 public:
  std::string cmd = "sg";
  std::string id;
  std::string d;
  int32_t pl = 0;
  int32_t aV = 0;
  int64_t vrs = 0;
  VELORIM_FIELDS(ServerRequestSavePlayerData, cmd, id, d, pl, aV, vrs)

  /// d = the engine JSON utility's text of the copy.
  void ConvertToString(const PlayerServerData& data);
};
