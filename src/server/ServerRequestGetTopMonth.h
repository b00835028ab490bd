#pragma once
// ServerRequestGetTopMonth: the "rtm" command: the top-month tables.
#include <string>

#include "engine/json/Fields.h"

class ServerRequestGetTopMonth {
 public:
  std::string cmd = "rtm";
  std::string id;
  VELORIM_FIELDS(ServerRequestGetTopMonth, cmd, id)
};
