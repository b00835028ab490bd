/*
 * Chains four one-shot entries and hooks the requeue to the last alone, so the cycle is not queued
 * several times over.
 */
#include "framework/DuoIdle.h"

void DuoIdle::OnEnable() {
  if (!anim) return;
  anim->ResetSkeleton();
  PlayCycle();
}

void DuoIdle::OnDisable() {
  if (anim) anim->animationState()->ClearTracks();
}

void DuoIdle::PlayCycle() {
  if (!anim) return;
  engine::AnimationState* state = anim->animationState();
  // The offset applies to the first entry of each cycle, not just after enabling.
  if (auto first = state->AddAnimation(0, firstAnim, false, 0.0f)) first->trackTime = offset;
  std::shared_ptr<engine::TrackEntry> last;
  for (int i = 0; i < 3; ++i) last = state->AddAnimation(0, secondAnim, false, 0.0f);
  if (!last) return;
  last->Complete.Add(this, [this](engine::TrackEntry*) { PlayCycle(); });
}
