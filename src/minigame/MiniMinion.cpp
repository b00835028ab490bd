/*
 * Places, turns and animates one passenger, in its line and on its walk to a vehicle. In line, the
 * position follows from QueueIndex and the caller's step fraction, with stand points and moving
 * flags read from HighwayPort. On the walk, this code only turns the passenger to follow movement
 * made elsewhere, so InitOnboardRotation must store the starting position before the first
 * OnboardRotate.
 */
#include "minigame/MiniMinion.h"

#include <algorithm>

#include "engine/media/Animator.h"
#include "minigame/HighwayPort.h"
#include "passengers/AnimMeshPlayer.h"

using engine::Quaternion;
using engine::Vector3;

const int MiniMinion::ANIM_IDLE = engine::Animator::StringToHash("IDLE");
const int MiniMinion::ANIM_RUN = engine::Animator::StringToHash("RUN");
const int MiniMinion::ANIM_SEAT = engine::Animator::StringToHash("SEAT");

void MiniMinion::Awake() { RootScale = transform()->localScale() * initScaleMultipler; }

void MiniMinion::OnInit() {
  // Forced, so that the clip and the shadow are set even when currentAnim is already IDLE.
  SetAnim(ANIM_IDLE, true);
  IsOnBoard = false;
  transform()->SetParent(nullptr);
  transform()->SetLocalScale(RootScale);
}

void MiniMinion::SetAnim(int targetAnim, bool isForceAnim) {
  if (targetAnim == currentAnim && !isForceAnim) return;
  currentAnim = targetAnim;
  if (anim) anim->curAnim = targetAnim;
  if (shadowObject) shadowObject->SetActive(targetAnim != ANIM_SEAT);
}

void MiniMinion::MoveQueueSegment(float per) {
  HighwayPort* port = HighwayPort::cur.get();
  if (!port) return;
  const auto [a, b] = port->GetStandPointPair(QueueIndex, IsForSubLine);
  const float p = std::clamp(per, 0.0f, 1.0f);
  // Here b is the point behind and a the one being walked to, so per 0.25 is a quarter of the way
  // from b to a.
  transform()->SetPosition(b + (a - b) * p);
  Vector3 facing = a - b;
  if (facing.sqrMagnitude() < 1e-12f) facing = Vector3::back();
  transform()->SetRotation(onWaitLineQuaternion() * Quaternion::LookRotation(facing, Vector3::up()));
  const bool moving = IsForSubLine ? port->IsSubMinionQueueMoving : port->IsMinionQueueMoving;
  SetAnim(moving ? ANIM_RUN : ANIM_IDLE, false);
  if (shadowTrans) shadowTrans->SetRotation(Quaternion::identity());
}

void MiniMinion::InitOnboardRotation() { onBoardLastPos = onBoardCurPos = transform()->position(); }

void MiniMinion::OnboardRotate() {
  onBoardLastPos = onBoardCurPos;
  onBoardCurPos = transform()->position();
  const Vector3 step = onBoardCurPos - onBoardLastPos;
  // A step of almost no length has no direction to face, so the last rotation stays.
  if (step.sqrMagnitude() < 1e-12f) return;
  transform()->SetRotation(onWaitLineQuaternion() * Quaternion::LookRotation(step, Vector3::up()));
}

void MiniMinion::PopOnColorChange() { engine::Tweens::PunchScale(transform(), RootScale * 0.12f, 0.24f, 10, 1); }
