#pragma once
// HardnessData: one remote hardness row: the asset index and its hardness (map shape, high-weight
// setting, nerf flag). On the wire a row is an array of six values:
//   [levelIndex, mapShape, anchorPoint, minWeight, busCount, nerfFlag]
// Integers are JSON integers or integer text; the flag is a boolean, an integer (non-zero is
// true) or "true"/"false".
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "board/level/HardnessConfig.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

class HardnessData {
 public:
  int32_t levelIndex = 0;
  HardnessConfig config;

  /// Fills the row from its six wire values. False (with the reason in `why`) when `values` is not
  /// an array of at least six values or one does not convert; the row is then unchanged.
  bool SetData(const nlohmann::json& values, std::string* why = nullptr);

  VELORIM_FIELDS(HardnessData, levelIndex, config)
};

}  // namespace Game::Scripts::Bus
