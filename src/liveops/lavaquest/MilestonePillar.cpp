/*
 * Hands out places on a pillar by counting requests, so each call to a stand or drop getter uses
 * up a place even if the caller ignores the result. Activation resets both counts.
 */
#include "liveops/lavaquest/MilestonePillar.h"

#include <algorithm>

#include "engine/core/Random.h"

engine::Transform* MilestonePillar::GetFreeStandPos() {
  const int k = ++totalPlayerStand;
  if (k == 1 || otherStandPos.empty()) return userStandPos.get();
  const int places = static_cast<int>(otherStandPos.size());
  // With three places, the second figure gets index 1, the third index 2, and later ones share
  // index 2.
  return otherStandPos[static_cast<size_t>(std::min(k - 1, places - 1))].get();
}

engine::Transform* MilestonePillar::GetDropPos() {
  const int k = ++totalPlayerDropped;
  if (dropPos.empty()) return nullptr;
  if (k == 1) return dropPos[0].get();
  const int points = static_cast<int>(dropPos.size());
  return dropPos[static_cast<size_t>(std::min(k - 1, points - 1))].get();
}

engine::Transform* MilestonePillar::GetRandomPos() const {
  if (otherStandPos.empty()) return userStandPos.get();
  // The lower limit of 1 keeps the range non-empty when there is a single place, which then yields
  // index 0.
  const int last = std::max(static_cast<int>(otherStandPos.size()) - 1, 1);
  return otherStandPos[static_cast<size_t>(engine::Random::Range(0, last))].get();
}

void MilestonePillar::OnBreak() {
  if (pillarAnim) pillarAnim->animationState()->SetAnimation(0, BREAK_ANIM, false);
}

void MilestonePillar::OnEnable() {
  totalPlayerStand = 0;
  totalPlayerDropped = 0;
  if (!pillarAnim) return;
  // A random start within the loop keeps pillars activated together from moving in step.
  if (auto entry = pillarAnim->animationState()->SetAnimation(0, IDLE_ANIM, true))
    entry->trackTime = engine::Random::Range(0.0f, entry->duration);
}

void MilestonePillar::Reverse() { std::reverse(otherStandPos.begin(), otherStandPos.end()); }

void MilestonePillar::SetPlayerOnPillar(const std::function<void()>& onComplete, const std::function<void()>&) {
  ++totalPlayerStand;
  if (onComplete) onComplete();
}

void MilestonePillar::DropPlayerOnPillar(const std::function<void()>& onComplete) {
  ++totalPlayerDropped;
  if (onComplete) onComplete();
}
