#pragma once
// MiniBusLevelSo: one level of the weekly mini-game, a read-only data asset
// (assets/minigame/levels/*.json; the keys are the field names below, in order; a missing key keeps
// its default, a value that does not convert refuses the file). `active` is the level last loaded;
// the mini-game reads the current mapFlag and vehicle records through it.
//
// A level's vehicles are its main records followed by its sub records; `blockedIndex` indexes that
// joined list. mapFlag indexes every per-map list of HighwayPort, and mapFlag 4 turns on the second
// passenger line (the sub line), whose vehicles are `subMiniBusPosDatas`.
#include <cstdint>
#include <vector>

#include "board/level/BusType.h"
#include "board/level/JunkColor.h"
#include "engine/assets/Resources.h"
#include "engine/json/Fields.h"
#include "engine/json/MathFields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

/// One vehicle of a level.
struct MiniBusPosData {
  Game::Scripts::Bus::JunkColor color = Game::Scripts::Bus::JunkColor::Blue;
  Game::Scripts::Bus::BusType type = Game::Scripts::Bus::BusType::Car;
  engine::Vector3 position;
  /// World rotation; the forward axis is the direction the vehicle drives off in.
  engine::Quaternion rotation;
  std::vector<int32_t> blockedIndex;
  VELORIM_FIELDS(MiniBusPosData, color, type, position, rotation, blockedIndex)
};

/// One turn line a level adds to its map: position and Euler angles in degrees.
struct MapTurnLineDataPack {
  engine::Vector3 position;
  engine::Vector3 rotation;
  VELORIM_FIELDS(MapTurnLineDataPack, position, rotation)
};

class MiniBusLevelSo : public engine::ScriptableObject {
 public:
  /// The map that turns on the sub line.
  static constexpr int32_t kSubLineMap = 4;

  static inline engine::Ref<MiniBusLevelSo> active;

  int32_t mapFlag = 0;
  std::vector<MiniBusPosData> miniBusPosDatas;
  std::vector<MiniBusPosData> subMiniBusPosDatas;
  std::vector<MapTurnLineDataPack> mapTurnLineDatas;
  /// Noted by the level designer; not used.
  int32_t totalMinionNum = 0;
  /// Seconds on the countdown.
  int32_t playTime = 60;
  VELORIM_FIELDS(MiniBusLevelSo, mapFlag, miniBusPosDatas, subMiniBusPosDatas, mapTurnLineDatas, totalMinionNum,
                 playTime)

  bool FromJson(const nlohmann::json& j) override;

  /// Builds and starts this level, in order: active = this; the board and pool emptied; the
  /// vehicles taken from the pool (main, then sub) with their blockers; the added turn lines
  /// placed; the station filled; the attempt started (CountryPatrol::InitializeMap); the countdown
  /// started. A level the validator refuses on the map layouts is logged and builds nothing
  /// (false).
  bool LoadLevel();
  /// Level-design tooling: writes the board in play back into this record.
  void SaveLevel();

  /// busList[i] for each i of indexList, in that order (an index out of range is skipped: the
  /// validator refuses such levels before they are built).
  template <class T>
  static std::vector<T> ConvertToBusList(const std::vector<T>& busList, const std::vector<int32_t>& indexList) {
    std::vector<T> out;
    for (int32_t i : indexList) {
      if (i >= 0 && static_cast<size_t>(i) < busList.size()) out.push_back(busList[static_cast<size_t>(i)]);
    }
    return out;
  }
  /// The index in busList of each member of blockedList (members not in busList are skipped).
  template <class T>
  static std::vector<int32_t> ConvertToIndexList(const std::vector<T>& busList, const std::vector<T>& blockedList) {
    std::vector<int32_t> out;
    for (const T& b : blockedList) {
      for (size_t i = 0; i < busList.size(); ++i) {
        if (busList[i] == b) {
          out.push_back(static_cast<int32_t>(i));
          break;
        }
      }
    }
    return out;
  }
};
