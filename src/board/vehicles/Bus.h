#pragma once
// Bus: the component of every vehicle of the puzzle and the tap target. The factory (JunkPile)
// hands vehicles out and takes them back; the level loader places them and fills their blocking
// lists (nextNodeList: the vehicles in its way, the last the nearest; backTrackNodeList: the
// vehicles it blocks).
// This unit holds the creation hook, OnInit, OnPush, the gray and leader turns the loader calls,
// and the collider lookup. The tap, the drive, boarding and leaving come with the vehicle issue.
//
// busColliderDict maps a collider (by its instance id, never reused) to its vehicle; an entry
// goes when its vehicle is destroyed, so a lookup never finds a vehicle through a dead collider.
#include <map>
#include <vector>

#include "board/level/BusType.h"
#include "board/level/JunkColor.h"
#include "board/level/KeyType.h"
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/physics/BoxCollider.h"

namespace Game::Scripts::Bus {

class Bus : public engine::MonoBehaviour {
 public:
  static constexpr int seatMultiply = 4;
  static inline std::map<uint64_t, engine::Ref<Bus>> busColliderDict;
  static Bus* GetBusFromCol(const engine::Collider* collider);

  // Template values.
  engine::Ref<engine::Transform> upperModelTrans;
  engine::Ref<engine::BoxCollider> boxCollider;
  std::vector<engine::Ref<engine::Renderer>> bodyRenderers;  // the two body renderers
  BusType busType = BusType::Car;
  int maxMinions = 4;  // rows

  JunkColor color = JunkColor::Blue;
  bool IsPushed = false;
  bool IsInActiveList = false;
  bool IsTouchable = true;
  bool IsOutOfTunnel = false;
  bool IsStayOnBusZone = true;
  bool IsBusTaken = false;
  bool IsBusCarPartTaken = false;
  bool IsBusVanPartTaken = false;
  bool IsGrayBus = false;
  bool IsSlideBus = false;
  bool IsLeaderBus = false;
  bool IsLeaderOnBoard = false;
  int Weight = 0;
  int CurrentMinionNum = 0;
  int CurrentRowNum = 0;
  int FakeCurrentNum = 0;
  KeyType keyType = KeyType::none;
  std::vector<engine::Ref<Bus>> nextNodeList;
  std::vector<engine::Ref<Bus>> backTrackNodeList;
  std::vector<engine::Ref<Bus>> directBackNodeList;
  engine::Ref<Bus> xeFollow;
  engine::Ref<Bus> xeKeo;
  engine::Ref<engine::Material> CurrentGrayMat;
  engine::Vector3 RootScale{1, 1, 1};
  engine::Quaternion RootUpperRotation;
  engine::Vector3 RootPosition;

  BusType Type() const { return busType; }

  /// Creation hook: the rest pose and scale, and the collider's entry.
  void Awake() override;
  void OnDestroy() override;
  /// Set-up each time the factory hands the vehicle out, after placing it.
  virtual void OnInit();
  /// Back to the pool.
  virtual void OnPush() {}
  /// The vehicle starts gray (colour hidden): out of the station's ground list, gray material.
  void TurnToGray();
  /// A leader vehicle: out of the station's ground list.
  void TurnToLeaderBus();
  void RemoveLeaderTag() {}
};

}  // namespace Game::Scripts::Bus
