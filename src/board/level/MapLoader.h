#pragma once
// MapLoader: applies a map layout to the game scene (static cur). A level load asks for its shape
// (LoadMapByType): a remote map row may replace the shape; the dictionary gives the layout, else
// the level-number ranges do. The scene is rebuilt only for a layout other than the one applied
// (the new-map callback runs first); the same layout runs the same-map callback. The first level
// load always applies its layout (IsMapLoaded is still false after the start-up layout).
// Missing dictionary, level list, layout or mesh holder are logged; the scene keeps its layout.
#include <functional>
#include <vector>

#include "board/level/LevelMapList.h"
#include "board/level/MapConfig.h"
#include "board/level/MapConfigItem.h"
#include "board/level/MapDictionary.h"
#include "board/level/MapLoopType.h"
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"

namespace Game::Scripts::Bus {

class Conveyor;
class Lineup;
class WaitingRow;
class LineupArea;
class Tray;

class MapLoader : public engine::MonoBehaviour {
 public:
  using Callback = std::function<void()>;
  static inline engine::Ref<MapLoader> cur;

  engine::Ref<MapConfig> currentMap;
  engine::Ref<MapDictionary> mapDic;
  engine::Ref<LevelMapList> levelMapList;
  engine::Ref<Conveyor> baseConvayorPrefab;
  engine::Ref<Lineup> baseLineupPrefab;
  engine::Ref<Tray> conveyorTrayPrefab;
  engine::Ref<Tray> lineupTrayPrefab;
  engine::Ref<WaitingRow> rowPrefab;
  engine::Ref<LineupArea> lineupArea;
  engine::Ref<engine::MeshFilter> mapMesher;
  bool autoLoadOnStart = true;

  bool IsMapLoaded() const { return isMapLoaded_; }

  void Awake() override;
  void Start() override;

  void LoadMapByType(int levelNumber, MapLoopType type, const Callback& onNewMap, const Callback& onSameMap);
  void LoadMapForLevel(int levelNumber, const Callback& onNewMap, const Callback& onSameMap);
  void LoadMap(MapConfig* config);
  /// The remote map row of the current asset index, when there is one.
  bool GetMapConfig(MapConfigItem& item) const;
  void ClearMap();

 private:
  void Apply(MapConfig* config, const std::string& what, const Callback& onNewMap, const Callback& onSameMap);
  bool isMapLoaded_ = false;
  engine::Ref<Conveyor> runtimeConveyor_;
  std::vector<engine::Ref<Lineup>> runtimeLineups_;
};

}  // namespace Game::Scripts::Bus

// The loader holds the waiting-row template by handle; copying it needs the whole type.
#include "passengers/WaitingRow.h"  // IWYU pragma: export
