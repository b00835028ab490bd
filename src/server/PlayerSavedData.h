#pragma once
// PlayerSavedData: the cloud copy as the "lg" reply carries it: the copy's JSON text (d), aV, the
// copy's data version (vrs) and the platform (pl).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Fields.h"

class PlayerServerData;

class PlayerSavedData {
 public:
  std::string d;
  int32_t aV = 0;
  int64_t vrs = 0;
  int32_t pl = 0;
  VELORIM_FIELDS(PlayerSavedData, d, aV, vrs, pl)

  /// d read with the engine's JSON utility; none when d is empty or does not read as a copy
  /// (logged).
  std::optional<PlayerServerData> GetData() const;
};
