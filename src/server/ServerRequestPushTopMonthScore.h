#pragma once
// ServerRequestPushTopMonthScore: the "stm" command: points added to the player's top-month row.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class ServerRequestPushTopMonthScore {
 public:
  std::string cmd = "stm";
  std::string id;
  std::string n;
  int32_t a = 0;
  std::string cc;
  int32_t sc = 0;
  VELORIM_FIELDS(ServerRequestPushTopMonthScore, cmd, id, n, a, cc, sc)
};
