#pragma once
// A small level with a colour link, a tunnel and the slide (derived, valid), for the item tests and
// the headless player's fixtures: 0 the tunnel's front (a Car on the park point of a tunnel at
// (-2, 0, -16)), 1 a Car facing +x whose way out the front blocks, 2 and 3 a linked pair, 4 a free
// Van; six Cars on the slide, the last one anchored at 1.
#include <memory>

#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/lot/BusTunnel.h"

namespace itemstest {

using namespace Game::Scripts::Bus;

inline BusPosData Placed(BusType type, JunkColor color, engine::Vector3 pos, float yaw = 0) {
  BusPosData d;
  d.type = type;
  d.color = color;
  d.position = pos;
  d.rotation = engine::Quaternion::Euler(0, yaw, 0);
  return d;
}

inline std::unique_ptr<BusLevelSO> Fixture() {
  auto level = std::make_unique<BusLevelSO>();
  level->name = "links tunnel slide fixture";
  level->loopType = static_cast<MapLoopType>(1);
  level->mapIndex = 1;
  level->scaleSetting = {{0, 0, 0}, 1};
  level->scaleFactor = 1;
  level->busPosDatas = {Placed(BusType::Car, JunkColor::Red, {-2, 0, -16 + BusTunnel::kParkDistance}),
                        Placed(BusType::Car, JunkColor::Green, {-3.25f, 0, -16 + BusTunnel::kParkDistance}, 90),
                        Placed(BusType::Car, JunkColor::Blue, {1, 0, -10}),
                        Placed(BusType::Car, JunkColor::Yellow, {2.5f, 0, -10}),
                        Placed(BusType::Van, JunkColor::Pink, {-0.5f, 0, -10})};
  TunnelDataPack tunnel;
  tunnel.datas = {{BusType::Van, JunkColor::Blue, false}, {BusType::Car, JunkColor::Pink, false}};
  tunnel.position = {-2, 0, -16};
  tunnel.lockBusIndex = 0;
  level->tunnelDataPacks = {tunnel};
  level->colorLinkDatas = {{2, 3}};
  level->busSlideDataList.assign(6, SlideBusData{BusType::Car, JunkColor::Yellow});
  level->busSlideAnchorPoints.push_back({5, 1});
  LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), 0);
  return level;
}

}  // namespace itemstest
