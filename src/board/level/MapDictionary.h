#pragma once
// MapDictionary: map layouts by shape (assets/maps/MapDictionary.json):
// {"levelMapping":{"1":"maps/Stadium"}}, keys the MapLoopType number as decimal text.
#include <map>

#include "board/level/MapConfig.h"
#include "board/level/MapLoopType.h"
#include "engine/assets/AssetFields.h"

namespace Game::Scripts::Bus {

class MapDictionary : public engine::ScriptableObject {
 public:
  std::map<MapLoopType, engine::AssetRef<MapConfig>> levelMapping;
  VELORIM_FIELDS(MapDictionary, levelMapping)

  bool FromJson(const nlohmann::json& j) override { return engine::FillAssetFields(j, *this); }
  /// The layout of a shape; nullptr when the shape has no entry (or its file does not load).
  MapConfig* GetConfig(MapLoopType type) const {
    auto it = levelMapping.find(type);
    return it == levelMapping.end() ? nullptr : it->second.get();
  }
  MapConfig* GetConfigForLevel(MapLoopType type) const { return GetConfig(type); }
};

}  // namespace Game::Scripts::Bus
