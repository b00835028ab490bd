#pragma once
// StartResourcesConfig: the remote start resources ("START_RESOURCES_CONFIG"), JSON keys as the
// field names; the constructor values are the defaults.
#include <cstdint>

#include "engine/json/Fields.h"

class StartResourcesConfig {
 public:
  int32_t gold = 300;
  int32_t refresh = 2;
  int32_t clear = 2;
  int32_t sort = 2;
  VELORIM_FIELDS(StartResourcesConfig, gold, refresh, clear, sort)
};
