#pragma once
// One small level with every board item together (derived, valid), for the headless player's
// fixture and the benchmark. Vehicles face the slots (+z) unless turned:
//   x -3:    0 Car Blue tows 1 Van Blue on a rope;
//   x -1.5:  2 Car Red with key_1, 3 Car Green with lock_1;
//   x 0:     4 Van Red, 5 Car Green under a count mould of 2;
//   x 1.5:   6 Car Blue (the key of the key mould over 8), 7 Car Red, 12 Car Yellow linked to 13;
//   x 3:     8 Van Green under the key mould, 9 Car Red under a Red colour mould of 2, 13 Car Pink;
//   10 Car Red the front of a tunnel at (-2, 0, -16) holding a Van Blue and a Car Pink;
//   11 Car Green turned to +x, its way out blocked by 10;
// six Cars on the slide, the last one anchored at 1.
#include <memory>
#include <utility>
#include <vector>

#include "board/items/ItemFixtureLevels.h"
#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LotGeometry.h"
#include "board/lot/BusTunnel.h"

namespace itemstest {

using namespace Game::Scripts::Bus;

inline std::unique_ptr<BusLevelSO> AllItemsFixture() {
  struct V {
    float x, z;
    BusType type;
    JunkColor color;
    float yaw = 0;
  };
  const float front = -16 + BusTunnel::kParkDistance;
  const V vs[] = {{-3, -8, BusType::Car, JunkColor::Blue},      {-3, -10, BusType::Van, JunkColor::Blue},
                  {-1.5f, -8, BusType::Car, JunkColor::Red},    {-1.5f, -10, BusType::Car, JunkColor::Green},
                  {0, -8, BusType::Van, JunkColor::Red},        {0, -10, BusType::Car, JunkColor::Green},
                  {1.5f, -8, BusType::Car, JunkColor::Blue},    {1.5f, -10, BusType::Car, JunkColor::Red},
                  {3, -8, BusType::Van, JunkColor::Green},      {3, -10, BusType::Car, JunkColor::Red},
                  {-2, front, BusType::Car, JunkColor::Red},    {-3.25f, front, BusType::Car, JunkColor::Green, 90},
                  {1.5f, -12, BusType::Car, JunkColor::Yellow}, {3, -12, BusType::Car, JunkColor::Pink}};
  auto level = std::make_unique<BusLevelSO>();
  level->name = "all items fixture";
  level->loopType = MapLoopType::Ellipse;
  level->mapIndex = 1;
  level->scaleSetting = {{0, 0, 0}, 1};
  level->scaleFactor = 1;
  for (const V& v : vs) {
    BusPosData d;
    d.type = v.type;
    d.color = v.color;
    d.position = {v.x, 0, v.z};
    d.rotation = engine::Quaternion::Euler(0, v.yaw, 0);
    level->busPosDatas.push_back(d);
  }
  level->itemMoldDataList.push_back(Mould(ItemMoldType::RequireNumberOfCar, {5}, 2, 0, -10));
  level->itemMoldDataList.push_back(Mould(ItemMoldType::RequireNumberOfColor, {9}, 2, 3, -10));
  level->itemMoldDataList.back().targetColor = JunkColor::Red;
  level->itemMoldDataList.push_back(Mould(ItemMoldType::RequireKey, {8}, 0, 3, -8));
  level->itemMoldDataList.back().keyIndexList = {6};
  level->keyDatas = {{2, KeyType::key_1}, {3, KeyType::lock_1}};
  level->itemRopeDatas = {{0, 1}};
  level->colorLinkDatas = {{12, 13}};
  TunnelDataPack tunnel;
  tunnel.datas = {{BusType::Van, JunkColor::Blue, false}, {BusType::Car, JunkColor::Pink, false}};
  tunnel.position = {-2, 0, -16};
  tunnel.lockBusIndex = 10;
  level->tunnelDataPacks = {tunnel};
  level->busSlideDataList.assign(6, SlideBusData{BusType::Car, JunkColor::Yellow});
  level->busSlideAnchorPoints.push_back({5, 1});
  LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), 5);
  return level;
}

}  // namespace itemstest
