#pragma once
// MapConfig: one map layout asset (assets/maps/<Shape>.json): the floor mesh (by name), the belt
// with its trays and output zones, and the side lineups. Applied by MapLoader.
#include <string>
#include <vector>

#include "board/level/MapRecords.h"
#include "engine/assets/AssetFields.h"
#include "engine/assets/Resources.h"

namespace Game::Scripts::Bus {

class MapConfig : public engine::ScriptableObject {
 public:
  std::string meshOfMap;
  engine::Vector3 mapPrefabPosition;
  ConveyorMapData conveyor;
  std::vector<LineupMapData> lineups;
  VELORIM_FIELDS(MapConfig, meshOfMap, mapPrefabPosition, conveyor, lineups)

  bool FromJson(const nlohmann::json& j) override { return engine::FillAssetFields(j, *this); }

  /// Map tool: the scene's belt and lineups into this layout; "Captured map configuration from
  /// current scene!".
  void CaptureFromScene();
  /// Map tool: this layout onto the scene's belt and the lineups of the same names.
  void ApplyToScene() const;
};

}  // namespace Game::Scripts::Bus
