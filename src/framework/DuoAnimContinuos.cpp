/*
 * Keeps two one-shot animations cycling by queuing the next pair from the second one's completion
 * callback. Disabling clears the tracks, and enabling resets the skeleton before queuing.
 */
#include "framework/DuoAnimContinuos.h"

void DuoAnimContinuos::OnEnable() {
  if (!anim) return;
  anim->ResetSkeleton();
  PlayCycle();
}

void DuoAnimContinuos::OnDisable() {
  if (anim) anim->animationState()->ClearTracks();
}

void DuoAnimContinuos::PlayCycle() {
  if (!anim) return;
  engine::AnimationState* state = anim->animationState();
  state->AddAnimation(0, firstAnim, false, 0.0f);
  auto last = state->AddAnimation(0, secondAnim, false, 0.0f);
  if (!last) return;
  last->Complete.Add(this, [this](engine::TrackEntry*) { PlayCycle(); });
}
