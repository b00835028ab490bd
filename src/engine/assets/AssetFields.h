#pragma once
// FillAssetFields: the FromJson of an asset whose designer values are its field table. The
// object-graph reader fills the asset in place (a missing key keeps the default, unknown keys are
// ignored); a value that does not convert throws, so Resources::Load logs one line naming the
// file, the member and the reason, and gives nullptr.
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"

namespace engine {

template <class T>
bool FillAssetFields(const nlohmann::json& j, T& asset) {
  std::string error;
  if (!JsonConvert::FillFromValue(j, asset, &error)) throw std::runtime_error(error);
  return true;
}

}  // namespace engine
