#pragma once
// LevelUpdateConfig: per level number (the player's level + 1) the label of the level's last
// update, from the remote "LEVEL_UPDATE_TIME". Its JSON form is the bare dictionary, read and
// written by LevelUpdateConfigJsonConverter: {"12": "2025-10-01"}. Labels are free text.
#include <cstdint>
#include <map>
#include <string>

class LevelUpdateConfig {
 public:
  std::map<int32_t, std::string> updatedLevels;

  /// True with the label when the level number has one.
  bool TryGetUpdateTime(int32_t level, std::string& label) const {
    auto it = updatedLevels.find(level);
    if (it == updatedLevels.end()) return false;
    label = it->second;
    return true;
  }
};
