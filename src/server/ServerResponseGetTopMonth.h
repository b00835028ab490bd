#pragma once
// ServerResponseGetTopMonth: the "rtm" reply (stt starts at 0).
#include <cstdint>
#include <optional>

#include "engine/json/Fields.h"
#include "server/ResponseTopMonthData.h"

class ServerResponseGetTopMonth {
 public:
  int32_t stt = 0;
  std::optional<ResponseTopMonthData> d;
  VELORIM_FIELDS(ServerResponseGetTopMonth, stt, d)
};
