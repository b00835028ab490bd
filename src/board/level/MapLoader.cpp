/*
 * Finds the layout for a level and builds it into the scene's floor mesh, belt and lineups.
 * LoadMapByType looks in the dictionary and falls back to LoadMapForLevel; both hand their result
 * to Apply, which chooses between LoadMap and the same-map callback. currentMap and isMapLoaded_
 * carry that choice from one load to the next. The two MapConfig methods at the end move a layout
 * between asset and scene through the same records, without going through LoadMap.
 */
#include "board/level/MapLoader.h"

#include "board/LevelDataFragment.h"
#include "board/level/LevelMapList.h"
#include "board/level/MapConfig.h"
#include "board/level/MapDictionary.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/Tray.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

using engine::Debug;

// Ranges include both ends and the first match wins: with 1-10 and 10-20, level 10 gets the first
// entry. An empty list gives nullptr, on which LoadMapForLevel returns without running either
// callback.
MapConfig* LevelMapList::GetConfigForLevel(int n) const {
  if (levelMapping.empty()) return nullptr;
  for (const LevelMapEntry& e : levelMapping)
    if (e.startLevel <= n && n <= e.endLevel) return e.mapConfig.get();
  Debug::LogWarningFormat("[LevelMapList] No map range holds level {0}; using the first entry", n);
  return levelMapping.front().mapConfig.get();
}

void MapLoader::Awake() { cur = this; }

void MapLoader::Start() {
  if (currentMap && autoLoadOnStart) LoadMap(currentMap);
}

bool MapLoader::GetMapConfig(MapConfigItem& item) const {
  if (!GrandManager::ins || !LevelDataFragment::cur) return false;
  return GrandManager::ins->TryGetMapConfig(LevelDataFragment::cur->GetLevelIndex(), item);
}

void MapLoader::Apply(MapConfig* config, const std::string& what, const Callback& onNewMap, const Callback& onSameMap) {
  if (!isMapLoaded_ || config != currentMap) {
    // Runs while currentMap and the scene still belong to the previous layout, so the callback can
    // tidy up what stands on it.
    if (onNewMap) onNewMap();
    LoadMap(config);
    isMapLoaded_ = true;
    Debug::LogFormat("[MapLoader] Level {0} map loaded successfully!", what);
  } else if (onSameMap) {
    onSameMap();
  }
}

void MapLoader::LoadMapByType(int levelNumber, MapLoopType type, const Callback& onNewMap, const Callback& onSameMap) {
  if (!mapDic) {
    Debug::LogError("[MapLoader] mapDic is not assigned!");
    return;
  }
  MapConfigItem item;
  // The row's shape counts even when it is None. If the dictionary has no layout for it, the
  // search goes on by level number and the caller's shape is not tried.
  if (GetMapConfig(item)) type = item.mapType;
  MapConfig* config = mapDic->GetConfig(type);
  if (!config) {
    LoadMapForLevel(levelNumber, onNewMap, onSameMap);
    return;
  }
  Apply(config, std::string(EnumName(type)), onNewMap, onSameMap);
}

void MapLoader::LoadMapForLevel(int levelNumber, const Callback& onNewMap, const Callback& onSameMap) {
  if (!levelMapList) {
    Debug::LogError("[MapLoader] LevelMapList is not assigned!");
    return;
  }
  MapConfig* config = levelMapList->GetConfigForLevel(levelNumber);
  if (!config) return;
  Apply(config, std::to_string(levelNumber), onNewMap, onSameMap);
}

void MapLoader::LoadMap(MapConfig* config) {
  if (!config) {
    Debug::LogError("[MapLoader] Config is null!");
    return;
  }
  currentMap = config;
  if (!config->meshOfMap.empty()) {
    if (mapMesher) {
      engine::Mesh* mesh = engine::Mesh::Create(config->meshOfMap);
      mapMesher->sharedMesh = mesh;
    } else {
      Debug::LogWarning("[MapLoader] Map Mesher is not assigned, cannot set mesh!");
    }
  }
  Conveyor* conveyor = Conveyor::cur ? Conveyor::cur.get() : engine::Object::FindObjectOfType<Conveyor>();
  if (!conveyor && baseConvayorPrefab) {
    Debug::Log("Create New Conveyor");
    conveyor = engine::Instantiate(baseConvayorPrefab.get());
    if (conveyor) {
      conveyor->gameObject()->name = "Conveyor_Runtime";
      // Kept only for a belt created here, so ClearMap leaves a belt that was already in the scene
      // alone.
      runtimeConveyor_ = conveyor;
    }
  }
  if (conveyor) {
    // Must precede ApplyTo, which ends by spawning the trays.
    conveyor->trayPrefab = conveyorTrayPrefab;
    config->conveyor.ApplyTo(conveyor);
    Tray::conveyor = conveyor;
  }
  if (lineupArea) {
    lineupArea->lineUps.clear();
    runtimeLineups_.clear();
    std::vector<Lineup*> found = engine::Object::FindObjectsOfType<Lineup>();
    // Records pair with found lineups by position, not by name. With 4 records and 2 lineups, k =
    // 2 and 3 need new instances; with 2 records and 4 lineups, the loop after this one switches
    // off the last two.
    for (size_t k = 0; k < config->lineups.size(); ++k) {
      Lineup* l = k < found.size() ? found[k] : nullptr;
      if (!l && baseLineupPrefab) l = engine::Instantiate(baseLineupPrefab.get(), lineupArea->transform());
      if (!l) continue;
      l->slotPrefab = lineupTrayPrefab;
      l->agentRowPrefab = rowPrefab;
      config->lineups[k].ApplyTo(l);
      runtimeLineups_.push_back(l);
      lineupArea->AddLineup(l);
    }
    for (size_t k = config->lineups.size(); k < found.size(); ++k) found[k]->gameObject()->SetActive(false);
  }
  if (conveyor) {
    // Comes after the lineup loop so that the refresh sees the area filled with this layout's
    // lineups.
    conveyor->lineupArea = lineupArea;
    conveyor->lineupCheckpointsDirty = true;
    conveyor->RefreshLineupCheckpoints();
  }
  Debug::Log("[MapLoader] Level loaded successfully from config!");
}

// runtimeLineups_ holds each lineup that the last LoadMap applied, so lineups reused from the
// scene are destroyed along with the instantiated ones.
void MapLoader::ClearMap() {
  if (runtimeConveyor_) engine::Object::DestroyImmediate(runtimeConveyor_->gameObject());
  for (auto& l : runtimeLineups_)
    if (l) engine::Object::DestroyImmediate(l->gameObject());
  runtimeLineups_.clear();
  runtimeConveyor_ = nullptr;
}

void MapConfig::CaptureFromScene() {
  if (MapLoader::cur && MapLoader::cur->mapMesher && MapLoader::cur->mapMesher->sharedMesh)
    meshOfMap = MapLoader::cur->mapMesher->sharedMesh->name;
  // Starting from a fresh record keeps values of an earlier capture from surviving when the scene
  // has no belt.
  conveyor = ConveyorMapData();
  if (Conveyor::cur) conveyor.CopyFrom(*Conveyor::cur);
  lineups.clear();
  for (Lineup* l : engine::Object::FindObjectsOfType<Lineup>()) {
    LineupMapData d;
    d.CopyFrom(*l);
    lineups.push_back(d);
  }
  Debug::Log("Captured map configuration from current scene!");
}

// Matches by object name, unlike LoadMap: a record without a namesake is skipped, nothing is
// instantiated, and the first lineup of that name takes the record.
void MapConfig::ApplyToScene() const {
  if (Conveyor::cur) conveyor.ApplyTo(Conveyor::cur.get());
  std::vector<Lineup*> found = engine::Object::FindObjectsOfType<Lineup>();
  for (const LineupMapData& rec : lineups)
    for (Lineup* l : found)
      if (l->gameObject()->name == rec.name) {
        rec.ApplyTo(l);
        break;
      }
  if (MapLoader::cur && MapLoader::cur->mapMesher && !meshOfMap.empty())
    MapLoader::cur->mapMesher->sharedMesh = engine::Mesh::Create(meshOfMap);
  Debug::Log("Applied configuration to scene objects and regenerated paths!");
}

}  // namespace Game::Scripts::Bus
