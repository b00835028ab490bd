#pragma once
// LevelUpdateRemoteDataHolder: the table of level update labels that the level start and end
// analytics events carry as "date_edit". The boot routine hands it the remote
// "LEVEL_UPDATE_TIME" text once per start (FetchConfig); the level bookkeeping looks labels up by
// level number (the player's level + 1). An empty text is an empty table; a text that does not
// parse is an empty table and one error line.
#include <cstdint>
#include <map>
#include <string>

#include "board/level/LevelUpdateConfig.h"

class LevelUpdateRemoteDataHolder {
 public:
  std::string configString;
  std::map<int32_t, std::string> updatedLevels;
  LevelUpdateConfig Config;

  void FetchConfig(const std::string& text);
  void SetConfig();
  void SyncDictionaryFromConfig();
  /// Found: logs "Detach level update time <level>" and gives the label.
  bool GetUpdateTime(int32_t level, std::string& label) const;
  bool TryGetUpdateTime(int32_t level, std::string& label) const;
  /// Writes Config as JSON into configString.
  void GetConfig();
};
