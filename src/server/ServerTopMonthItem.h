#pragma once
// ServerTopMonthItem: one row of a top-month table (the game reads n and sc).
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class ServerTopMonthItem {
 public:
  std::string cc;
  int32_t sc = 0;
  int32_t a = 0;
  int64_t ti = 0;
  std::string id;
  std::string n;
  int32_t mk = 0;
  VELORIM_FIELDS(ServerTopMonthItem, cc, sc, a, ti, id, n, mk)
};
