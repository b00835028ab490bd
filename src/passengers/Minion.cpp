/*
 * Keeps one passenger's clip, shadow, leader tag and facing in step with what it is doing. SetAnim
 * is the one path for clip changes, and OnInit forces it so that a reused passenger starts clean.
 * For boarding, InitOnboardRotation has to run before the first OnboardRotate, because the facing
 * comes from the step between two remembered positions.
 */
#include "passengers/Minion.h"

#include "board/level/JunkPile.h"
#include "board/lot/ParkingLot.h"
#include "engine/math/Mathf.h"
#include "engine/media/Animator.h"
#include "engine/tween/Tweens.h"
#include "passengers/AnimMeshPlayer.h"
#include "passengers/LeaderMinionTag.h"

namespace Game::Scripts::Bus {

// The same identifiers as AnimMeshPlayer's (each computed from the name, so no order of static
// initialisation between the two files matters).
const int Minion::ANIM_IDLE = engine::Animator::StringToHash("IDLE");
const int Minion::ANIM_RUN = engine::Animator::StringToHash("RUN");
const int Minion::ANIM_SEAT = engine::Animator::StringToHash("SEAT");

engine::Quaternion Minion::onWaitLineQuaternion() { return engine::Quaternion::Euler(32, 0, 0); }

// Measured once here; OnInit then sets this fixed value on each reuse, so the factor does not
// compound.
void Minion::Awake() { RootScale = transform()->localScale() * initScaleMultipler; }

void Minion::OnInit() {
  // Forced, because the passenger may already be on IDLE and the early return in SetAnim would
  // then skip the shadow.
  SetAnim(ANIM_IDLE, true);
  IsOnBoard = false;
  IsLeaderForBus = false;
  transform()->SetParent(nullptr);
  transform()->SetLocalScale(RootScale);
}

void Minion::SetAnim(int targetAnim, bool isForceAnim) {
  if (targetAnim == currentAnim && !isForceAnim) return;
  currentAnim = targetAnim;
  if (anim) anim->curAnim = targetAnim;
  if (shadowObject) shadowObject->SetActive(targetAnim != ANIM_SEAT);
}

void Minion::SetLeader() {
  IsLeaderForBus = true;
  // The old tag goes before the early returns, so without a factory or template the passenger is a
  // leader with no tag.
  if (currentLeaderMinionTag) currentLeaderMinionTag->SelfDestruct();
  currentLeaderMinionTag = nullptr;
  JunkPile* pile = JunkPile::ins.get();
  if (!pile || !pile->leaderMinionTagPrefab) return;
  LeaderMinionTag* tag = engine::Instantiate(pile->leaderMinionTagPrefab.get());
  if (!tag) return;
  tag->Fetch(this);
  currentLeaderMinionTag = tag;
}

void Minion::RemoveLeaderTag() {
  IsLeaderForBus = false;
  if (currentLeaderMinionTag) currentLeaderMinionTag->SelfDestruct();
  currentLeaderMinionTag = nullptr;
}

// Both positions start equal, so the first step is measured from here and not from an earlier
// walk.
void Minion::InitOnboardRotation() { lastOnboardPos = currentOnboardPos = transform()->position(); }

void Minion::OnboardRotate() {
  lastOnboardPos = currentOnboardPos;
  currentOnboardPos = transform()->position();
  engine::Vector3 d = currentOnboardPos - lastOnboardPos;
  // A step of zero length has no direction, so the last facing is kept.
  if (d.sqrMagnitude() > 0)
    transform()->SetRotation(onWaitLineQuaternion() * engine::Quaternion::LookRotation(d, engine::Vector3::up()));
}

void Minion::PopOnColorChange() { engine::Tweens::PunchScale(transform(), RootScale * 0.12f, 0.24f, 10, 1); }

void Minion::MoveQueueSegment(float per) {
  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot) return;
  auto [first, second] = lot->GetStandPointPair(QueueIndex, LineFlag);
  per = engine::Mathf::Clamp01(per);
  // The walk runs from second to first: per 0.25 is a quarter of the way from second, per 1 is at
  // first.
  transform()->SetPosition(engine::Vector3::Lerp(second, first, per));
  engine::Vector3 dir = first - second;
  // When both stand points coincide there is no direction to look along, so a fixed one is used.
  engine::Quaternion look = dir.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(dir)
                                                   : engine::Quaternion::LookRotation(engine::Vector3::back());
  transform()->SetRotation(onWaitLineQuaternion() * look);
  bool moving = false;
  switch (LineFlag) {
    case 1:
      moving = lot->IsSecondMinionQueueMoving();
      break;
    case 2:
      moving = lot->IsThirdMinionQueueMoving();
      break;
    default:
      moving = lot->isSingleLine ? lot->IsMinionQueueMoving() : lot->IsFirstMinionQueueMoving();
      break;
  }
  SetAnim(moving ? ANIM_RUN : ANIM_IDLE, false);
  if (shadowTrans) shadowTrans->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace Game::Scripts::Bus
