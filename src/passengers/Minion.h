#pragma once
// Minion: a passenger. A pooled scene object of one colour (JunkPile hands it out and takes it
// back) that stands at a stand point of a row (AgentRow) on a conveyor tray or in a side lineup,
// and walks into a parked vehicle when its row is handed over (Bus::MinionOnBoard drives the walk:
// RUN, InitOnboardRotation, OnboardRotate on every step, then hidden and IsOnBoard at its seat).
// Its look is a mesh swapped every frame by its AnimMeshPlayer. A leader passenger carries a
// LeaderMinionTag from SetLeader until RemoveLeaderTag or its return to the pool. As a pool item,
// IsPushed is set while it waits in the factory's pool.
#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/tween/Tween.h"
#include "framework/IMegaPoolItem.h"
#include "passengers/MoveAgent.h"

namespace Game::Scripts::Bus {

class AgentRow;
class AnimMeshPlayer;
class Bus;
class LeaderMinionTag;

class Minion : public MoveAgent, public IMegaPoolItem {
 public:
  static const int ANIM_IDLE;
  static const int ANIM_RUN;
  static const int ANIM_SEAT;
  /// The 32-degree tilt about x every passenger's facing is composed with.
  static engine::Quaternion onWaitLineQuaternion();

  JunkColor Color_ = JunkColor::Blue;
  engine::Ref<Bus> targetBus;
  engine::Ref<AgentRow> currentRow;
  engine::Vector3 RootScale{1, 1, 1};
  engine::Vector3 onBusScale{1, 1, 1};
  float initScaleMultipler = 1.072f;
  bool IsInActiveList = false;
  bool IsOnBoard = false;
  int LineFlag = 0;
  bool IsLeaderForBus = false;
  int QueueIndex = 0;
  engine::Ref<AnimMeshPlayer> anim;
  engine::Ref<engine::Renderer> rend;
  int currentAnim = 0;
  engine::Tween CurrentMoveToBusTween;
  engine::Ref<engine::GameObject> shadowObject;
  engine::Ref<engine::Transform> shadowTrans;
  engine::Ref<LeaderMinionTag> currentLeaderMinionTag;
  engine::Vector3 lastOnboardPos, currentOnboardPos;

  JunkColor Color() const { return Color_; }
  float GetScale() const { return initScaleMultipler; }

  /// RootScale = the template's scale x initScaleMultipler.
  void Awake() override;
  /// Each take from the pool: IDLE (forced), not on board, not a leader, unparented, RootScale.
  void OnInit() override;
  /// Nothing when targetAnim is the current clip and not forced; else the clip, and the shadow
  /// shown unless the clip is SEAT.
  void SetAnim(int targetAnim, bool isForceAnim);
  void SetLeader();
  void RemoveLeaderTag();
  void InitOnboardRotation();
  void OnboardRotate();
  /// Scale punch of 0.12 x RootScale, 0.24 s, vibrato 10, elasticity 1.
  void PopOnColorChange();

  // Queue walking of the multi-line layouts (no caller in the single-line game).
  void MoveQueueSegment(float per);
  void EnterQueue(int index) { QueueIndex = index; }
  void MoveNextInQueue() { --QueueIndex; }
  void AddQueueIndex(int num) { QueueIndex += num; }
  void OnBoardHandle() {}
};

}  // namespace Game::Scripts::Bus

// A passenger holds its vehicle, row, player and tag by handle; copying one needs the whole types.
#include "board/vehicles/Bus.h"          // IWYU pragma: export
#include "passengers/AgentRow.h"         // IWYU pragma: export
#include "passengers/AnimMeshPlayer.h"   // IWYU pragma: export
#include "passengers/LeaderMinionTag.h"  // IWYU pragma: export
