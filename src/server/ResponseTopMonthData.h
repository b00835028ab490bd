#pragma once
// ResponseTopMonthData: this month's leaders (arr) and the earlier months' (h, the previous month
// first) of an "rtm" reply.
#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"
#include "server/ServerTopMonthItem.h"

class ResponseTopMonthData {
 public:
  std::vector<ServerTopMonthItem> arr;
  std::vector<std::vector<ServerTopMonthItem>> h;
  int32_t rk = 0;
  VELORIM_FIELDS(ResponseTopMonthData, arr, h, rk)
};
