#pragma once
// BusStation: the station that chooses passenger colours and runs the boosters (static cur).
// This unit holds the fields the level load writes (the level's vehicles, the ground vehicles the
// boosters may act on, anchor points, high-weight setting, nerf and super-level flags,
// gray vehicles) and the waiting lists the transport centre empties at level start. The colour
// choice comes with the dispatch.
#include <functional>
#include <vector>

#include "board/level/HighWeightConfig.h"
#include "board/level/JunkColor.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

struct BusColorData {
  int num = 0;
  JunkColor color = JunkColor::Blue;
};
struct BusColorDataWithBackTrack {
  int num = 0;
  JunkColor color = JunkColor::Blue;
  std::vector<engine::Ref<Bus>> backTrackList;
};
struct AnchorPoint {
  engine::Ref<Bus> bus;
  int anchorPoint = 0;
};

class BusStation : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<BusStation> cur;

  std::vector<engine::Ref<Bus>> activeBus;
  std::vector<engine::Ref<Bus>> groundBus;
  std::vector<AnchorPoint> anchorPoints;
  HighWeightConfig highWeightConfig;
  bool IsTriggerNerfUser = false;
  std::vector<engine::Ref<Bus>> GrayBuses;
  bool IsSuperLevelMixColor = false;

  std::vector<BusColorDataWithBackTrack> AwaitForFetchDataBus;
  std::vector<BusColorData> PenaltyColorData;
  std::vector<BusColorData> AwaitBusDatas;
  bool IsVipBus = false;
  engine::Ref<Bus> CurrentVipBus;
  int MovedBus = 0;
  int HighWeightCount = 0;
  engine::Ref<Bus> LastMovedBus;

  void Awake() override { cur = this; }
  /// Removes the vehicle from groundBus (every entry).
  void RemoveGround(Bus* bus);
  /// Removes the vehicle from activeBus when its colour data were taken or it has left the board;
  /// then, when the list is empty, runs onAllBusRemoved (when given).
  void RemoveFromActiveBuses(Bus* bus, const std::function<void()>& onAllBusRemoved);
  /// Removes the vehicle from groundBus when it has left the board.
  void RemoveFromGroundBuses(Bus* bus);
  /// Every vehicle of GrayBuses still gray whose way is free shows its colour again.
  void CheckGrayBus();
};

}  // namespace Game::Scripts::Bus
