#pragma once
// ServerResponsePlayerId: the "gn" reply. stt starts at -1, so a reply without a status is bad.
#include <cstdint>
#include <optional>

#include "engine/json/Fields.h"
#include "server/PlayerId.h"

class ServerResponsePlayerId {
 public:
  int32_t stt = -1;
  std::optional<PlayerId> d;
  VELORIM_FIELDS(ServerResponsePlayerId, stt, d)
};
