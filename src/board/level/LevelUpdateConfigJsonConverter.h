#pragma once
// LevelUpdateConfigJsonConverter: the JSON form of LevelUpdateConfig, the bare dictionary from
// level number to label.
// - ReadJson: an object whose member names are decimal integers (32-bit) and whose values are
//   text; null gives an empty dictionary. Anything else fails the whole value (false, reason in
//   `error`, `out` unchanged).
// - WriteJson: the dictionary, or {} when there is no config.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "board/level/LevelUpdateConfig.h"

class LevelUpdateConfigJsonConverter {
 public:
  static bool ReadJson(const nlohmann::json& reader, LevelUpdateConfig& out, std::string& error);
  static nlohmann::ordered_json WriteJson(const LevelUpdateConfig* value);
};
