#pragma once
// Config: the gameplay tuning asset (assets/board/Config.json), reached through the static `cur`,
// which the asset sets when it loads. The constructor holds the defaults a field keeps when the
// file leaves it out; the file carries the authored speeds, distances and treasure sizes.
// Readers: vehicle moves and lot paths (board), boarding and the conveyor (dispatch), the victory
// and lose screens, the mini-game. The three tutorial levels forward to the advertising facade
// (4, 9 and 14 without it).
#include <cstdint>

#include "engine/assets/AssetFields.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/math/Vector.h"

namespace Game::Scripts::Bus {

class Config : public engine::ScriptableObject {
 public:
  static inline engine::Ref<Config> cur;

  float closeDistanceBetweenBuses = 0;
  float bounceBackDistance = 0;
  float busMoveSpeed = 0;
  float minionMoveSpeed = 0;
  float minionQueueSegmentMoveTime = 0.18f;
  float pathCornerRadius = 1.5f;
  int32_t pathCornerSegments = 4;
  float PathCurveSpeedMul = 0.5f;
  float PathExitReverseSpeedMul = 0.65f;
  float PathExitStraightSpeedMul = 1.18f;
  float busHeight = 0;
  float vanHeight = 0;
  float carHeight = 0;
  float delayBetweenBusLeave = 0.72f;
  float averageBusParkPathLength = 15;
  float averageBusLeavePathLength = 5.2f;
  float delayBetweenSwapCarBooster = 0.024f;
  float delayBetweenSwapMinionBooster = 0.018f;
  float delayBetweenMinions = 0.08f;
  float delayBetweenRows = 0.03f;
  float shiftRowSpeed = 3;
  float conveyorSpeed = 3;
  float followTraySpeed = 4;
  float followTrayAngularSpeed = 10;
  float snapToTrayThreshold = 0.01f;
  float speedUpEndGameMultiply = 2;
  int32_t minionsPerCall = 21;
  int32_t goldPerWin = 10;
  int32_t goldPerRevive = 150;
  int32_t goldPerVip = 2;
  int32_t hardnessAnchorPoint = 16;
  engine::Vector3 treasureHomeDisplaySize;
  engine::Vector3 treasureHomeShowSize;
  int32_t ambulanceMoveCountOnRevive = 5;
  int32_t fireTruckTimeCountOnRevive = 15;
  bool triggerNerfUserEveryLevels = false;

  VELORIM_FIELDS(Config, closeDistanceBetweenBuses, bounceBackDistance, busMoveSpeed, minionMoveSpeed,
                 minionQueueSegmentMoveTime, pathCornerRadius, pathCornerSegments, PathCurveSpeedMul,
                 PathExitReverseSpeedMul, PathExitStraightSpeedMul, busHeight, vanHeight, carHeight,
                 delayBetweenBusLeave, averageBusParkPathLength, averageBusLeavePathLength, delayBetweenSwapCarBooster,
                 delayBetweenSwapMinionBooster, delayBetweenMinions, delayBetweenRows, shiftRowSpeed, conveyorSpeed,
                 followTraySpeed, followTrayAngularSpeed, snapToTrayThreshold, speedUpEndGameMultiply, minionsPerCall,
                 goldPerWin, goldPerRevive, goldPerVip, hardnessAnchorPoint, treasureHomeDisplaySize,
                 treasureHomeShowSize, ambulanceMoveCountOnRevive, fireTruckTimeCountOnRevive,
                 triggerNerfUserEveryLevels)

  static constexpr const char* kAssetName = "board/Config";

  bool FromJson(const nlohmann::json& j) override { return engine::FillAssetFields(j, *this); }
  void OnLoaded() override { cur = this; }

  static int SwapCarTutLevel();
  static int VipBusTutLevel();
  static int SwapMinionTutLevel();
};

}  // namespace Game::Scripts::Bus
