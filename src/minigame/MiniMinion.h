#pragma once
// MiniMinion: one passenger of the weekly mini-game (a component of the passenger template). It is
// a queue member heading for stand point QueueIndex of its line (index 0 is the head), then walks
// to a vehicle and sits in it, and goes back to MiniBusPool when its vehicle leaves or the board is
// recalled. HighwayPort places it along its line; MiniBus walks it aboard.
#include <cstdint>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/math/Quaternion.h"
#include "engine/media/Rendering.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Bus {
class AnimMeshPlayer;
}

class MiniMinion : public engine::MonoBehaviour {
 public:
  /// The clips of the passenger's animation player, by the engine's name hash of "IDLE", "RUN", "SEAT".
  static const int ANIM_IDLE;
  static const int ANIM_RUN;
  static const int ANIM_SEAT;
  /// The lean of a passenger standing in line: 32 degrees about x.
  static engine::Quaternion onWaitLineQuaternion() { return engine::Quaternion::Euler(32, 0, 0); }

  bool IsForSubLine = false;
  engine::Vector3 RootScale{1, 1, 1};
  engine::Vector3 onBusScale{1, 1, 1};
  float initScaleMultipler = 1.072f;
  Game::Scripts::Bus::JunkColor Color = Game::Scripts::Bus::JunkColor::Blue;
  bool IsPushed = false;
  bool IsInActiveList = false;
  bool IsOnBoard = false;
  engine::Ref<engine::Renderer> rend;
  /// The stand point the passenger heads for; beyond the last one while it waits to walk in.
  int32_t QueueIndex = 0;
  engine::Ref<Game::Scripts::Bus::AnimMeshPlayer> anim;
  int currentAnim = 0;
  engine::Vector3 onBoardLastPos, onBoardCurPos;
  engine::Tween CurrentMoveToBusTween;
  engine::Ref<engine::GameObject> shadowObject;
  engine::Ref<engine::Transform> shadowTrans;

  const engine::Vector3& OnBusScale() const { return onBusScale; }

  /// RootScale = local scale x initScaleMultipler.
  void Awake() override;
  /// Idle (forced), not on board, detached, local scale RootScale.
  void OnInit();
  void SetAnim(int targetAnim, bool isForceAnim);
  void EnterQueue(int32_t index) { QueueIndex = index; }
  void MoveNextInQueue() { QueueIndex -= 1; }
  void AddQueueIndex(int32_t num) { QueueIndex += num; }
  /// Between stand point QueueIndex + 1 (per 0) and QueueIndex (per 1) of its line, facing the way
  /// the line walks; runs while its line steps, else idles.
  void MoveQueueSegment(float per);
  void InitOnboardRotation();
  /// One update of the walk to a vehicle: faces the way it moved since the last update.
  void OnboardRotate();
  void PopOnColorChange();
  void OnBoardHandle() {}
};
