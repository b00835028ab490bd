#pragma once
// BusTunnel: a board item holding a queue of vehicles out of sight. One vehicle at a time stands
// in front of its mouth (CurrentLockBus, none once the tunnel is empty); awaitBuses are the
// vehicles still inside, in release order. Its mouth collider (busHollow) stands for the vehicle
// in the mouth in the blocking graph: the vehicles of linkedBusList cannot leave until the tunnel
// is empty.
//
// Pooled by the factory (JunkPile::GetTunnel / Push); the level loader fills it (FetchData). Each
// OnBusMoveOutParkZone event may release the next vehicle, once the vehicle in the mouth has left
// its place: the barrier opens, a vehicle made from the first record comes out of the mouth
// (untouchable until it has grown to full size) and takes the blockers of the one before it. The
// release is a routine of the tunnel on game time, with its tweens; returning the tunnel to the
// pool stops both. The station asks the tunnel for the colour data of its queued vehicles
// (HandOutData) before they come out.
#include <vector>

#include "board/level/BusType.h"
#include "board/level/LevelRecords.h"
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Bus {

class Bus;
class BusHollow;
struct BusColorData;

class BusTunnel : public engine::MonoBehaviour {
 public:
  /// The mouth faces +z (the body is kTunnelBody of BusBodies.h); a released vehicle stops at
  /// kParkDistance along +z.
  static constexpr float kParkDistance = 2.15f;

  // Template values.
  engine::Ref<engine::Transform> busParkTrans;  // where a released vehicle stops
  engine::Ref<engine::Transform> busInitTrans;  // where it comes into view, inside the mouth
  engine::Ref<engine::Text> numLeftText;
  engine::Ref<engine::Transform> barrierTrans;
  engine::Vector3 rootBarrierRotate;    // closed, local Euler degrees
  engine::Vector3 targetBarrierRotate;  // open
  engine::Ref<BusHollow> busHollow;
  engine::Ref<engine::Transform> badgeTrans, rootBadgeTrans;

  bool IsPushed = false;
  bool IsOutOfData = false;
  engine::Ref<Bus> CurrentLockBus;
  std::vector<TunnelBusData> awaitBuses;
  std::vector<engine::Ref<Bus>> linkedBusList;
  /// Written only when the level is saved back by the authoring tool (ExtractDataPack).
  std::vector<engine::Ref<Bus>> blockBusList;
  bool isSignalAccepted = false;
  engine::Tween moveBusTween, scaleBusTween, barrierTween;

  /// Seat rows of a body: Car 4, Van 6, Bus 10; any other value is an invalid asset (logged, 0).
  static int GetSeatNum(BusType type);

  /// Set-up for a level: pose and board scale, badge facing the camera, the vehicle in the mouth
  /// (station's activeBus[lockBusIndex]), the queue, and the mouth made a blocker of every vehicle
  /// of blockBusIndexList.
  void FetchData(const TunnelDataPack& pack);
  /// Colour data of the next queued vehicle not handed out yet, marked taken; {0, 0} when there is
  /// none (then IsOutOfData is set, except when only the first record was looked at).
  BusColorData HandOutData(bool isTakeFirstOnly);
  /// The scene-wide OnBusMoveOutParkZone event: releases the next vehicle when the one in the mouth
  /// has left its place and no release is under way.
  void OnBusMoveOutParkZone();
  int AwaitDataCount() const { return static_cast<int>(awaitBuses.size()); }
  /// Seat rows of the vehicles inside.
  int GetTotalMinionNum() const;
  /// Leaving the pool: barrier closed, no linked vehicles, no release under way.
  void OnInit();
  /// Back to the pool: the release animations are killed.
  void OnPush();
  /// The tunnel as level data (authoring): blockBusList becomes the front vehicle's direct back
  /// nodes; indexes are positions in the station's activeBus.
  TunnelDataPack ExtractDataPack();

 private:
  engine::Routine Release();
  void ShowCount();
};

}  // namespace Game::Scripts::Bus
