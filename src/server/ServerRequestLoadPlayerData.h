#pragma once
// ServerRequestLoadPlayerData: the "lg" command (the player's cloud copy) of the game server.
#include <string>

#include "engine/json/Fields.h"

class ServerRequestLoadPlayerData {
 public:
  std::string cmd = "lg";
  std::string id;
  VELORIM_FIELDS(ServerRequestLoadPlayerData, cmd, id)
};
