#pragma once
// ServerRequestPlayerId: the "gn" command of the game server; id is the device's unique
// identifier. Written with the engine's field-by-field JSON utility.
#include <string>

#include "engine/json/Fields.h"

class ServerRequestPlayerId {
 public:
  std::string cmd = "gn";
  std::string id;
  VELORIM_FIELDS(ServerRequestPlayerId, cmd, id)
};
