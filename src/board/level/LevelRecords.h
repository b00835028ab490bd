#pragma once
// The records of a level file (BusLevelSO), field by field in declaration order; the names are the
// file's keys. A vehicle index anywhere is a position in the level's busPosDatas. All value
// records; the loader copies them and never writes the asset's own lists.
#include <cstdint>
#include <vector>

#include "board/level/BusType.h"
#include "board/level/ItemMoldType.h"
#include "board/level/JunkColor.h"
#include "board/level/KeyType.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Game::Scripts::Bus {

/// One vehicle: colour (11..16 make it that special kind), body, pose before the fit, its
/// blockers (nodeIndexList, the last the nearest), the vehicles it blocks and its weight.
struct BusPosData {
  JunkColor color = JunkColor::Blue;
  BusType type = BusType::Car;
  engine::Vector3 position;
  engine::Quaternion rotation;
  std::vector<int32_t> nodeIndexList;
  std::vector<int32_t> backTrackList;
  int32_t weight = 0;
  VELORIM_FIELDS(BusPosData, color, type, position, rotation, nodeIndexList, backTrackList, weight)
};

struct TunnelBusData {
  BusType busType = BusType::Car;
  JunkColor color = JunkColor::Blue;
  bool isTaken = false;
  VELORIM_FIELDS(TunnelBusData, busType, color, isTaken)
};

/// One tunnel: the vehicles inside (first out first), its pose, the vehicle in its mouth and the
/// vehicles whose way out the mouth blocks.
struct TunnelDataPack {
  std::vector<TunnelBusData> datas;
  engine::Vector3 position;
  engine::Quaternion rotation;
  int32_t lockBusIndex = 0;
  std::vector<int32_t> blockBusIndexList;
  VELORIM_FIELDS(TunnelDataPack, datas, position, rotation, lockBusIndex, blockBusIndexList)
};

struct SlideBusData {
  BusType busType = BusType::Car;
  JunkColor color = JunkColor::Blue;
  VELORIM_FIELDS(SlideBusData, busType, color)
};

/// Once `anchorPoint` vehicles have moved out, the station calls this vehicle's colour next.
struct AnchorPointData {
  int32_t busIndex = 0;
  int32_t anchorPoint = 0;
  VELORIM_FIELDS(AnchorPointData, busIndex, anchorPoint)
};

struct KeyData {
  int32_t index = 0;
  KeyType keyType = KeyType::none;
  VELORIM_FIELDS(KeyData, index, keyType)
};

/// A tow rope: indexXeKeo tows indexXeFollow.
struct ItemRopeData {
  int32_t indexXeKeo = 0;
  int32_t indexXeFollow = 0;
  VELORIM_FIELDS(ItemRopeData, indexXeKeo, indexXeFollow)
};

struct ColorLinkData {
  int32_t index = 0;
  int32_t subIndex = 0;
  VELORIM_FIELDS(ColorLinkData, index, subIndex)
};

struct AmbulanceCountData {
  int32_t index = 0;
  int32_t countNum = 0;
  VELORIM_FIELDS(AmbulanceCountData, index, countNum)
};

struct DoubleDeckData {
  int32_t index = 0;
  JunkColor firstDeckColor = JunkColor::Blue;
  JunkColor secondDeckColor = JunkColor::Blue;
  VELORIM_FIELDS(DoubleDeckData, index, firstDeckColor, secondDeckColor)
};

/// A mould: covered vehicles, what opens it, and its cover (world pose, Euler degrees).
struct ItemMoldData {
  ItemMoldType itemMoldType = ItemMoldType::RequireNumberOfCar;
  std::vector<int32_t> indexList;
  int32_t numberOfBus = 0;
  std::vector<int32_t> keyIndexList;
  JunkColor targetColor = JunkColor::Blue;
  engine::Vector3 coverPosition;
  engine::Vector3 coverRotation;
  engine::Vector3 coverScale;
  engine::Vector2 tiling{1, 1};
  VELORIM_FIELDS(ItemMoldData, itemMoldType, indexList, numberOfBus, keyIndexList, targetColor, coverPosition,
                 coverRotation, coverScale, tiling)
};

/// The board's placement fit: (x, y, z) -> (x * scale + offset.x, y + offset.y, z * scale + offset.z).
struct FitResult {
  engine::Vector3 offset;
  float scale = 0;
  VELORIM_FIELDS(FitResult, offset, scale)
};

/// An oriented box (authoring).
struct BoxData {
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 size;
};

}  // namespace Game::Scripts::Bus
