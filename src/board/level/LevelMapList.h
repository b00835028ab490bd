#pragma once
// LevelMapList: map layouts by inclusive ranges of level numbers (player level + 1)
// (assets/maps/LevelMapList.json). GetConfigForLevel: the first range holding n; none for an
// empty list; a number outside every range warns and takes the first entry.
#include <vector>

#include "board/level/MapConfig.h"
#include "engine/assets/AssetFields.h"

namespace Game::Scripts::Bus {

class LevelMapList : public engine::ScriptableObject {
 public:
  struct LevelMapEntry {
    int32_t startLevel = 0;
    int32_t endLevel = 0;
    engine::AssetRef<MapConfig> mapConfig;
    VELORIM_FIELDS(LevelMapEntry, startLevel, endLevel, mapConfig)
  };
  std::vector<LevelMapEntry> levelMapping;
  VELORIM_FIELDS(LevelMapList, levelMapping)

  bool FromJson(const nlohmann::json& j) override { return engine::FillAssetFields(j, *this); }
  MapConfig* GetConfigForLevel(int levelNumber) const;
};

}  // namespace Game::Scripts::Bus
