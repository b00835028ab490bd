/*
 * Holds a looping skeleton animation at time scale 0 until a Timer task releases it.
 */
#include "framework/SingleSkeletonAnim.h"

#include "framework/Timer.h"

void SingleSkeletonAnim::OnEnable() {
  if (!anim) return;
  anim->ResetSkeleton();
  anim->animationState()->SetAnimation(0, playAnimation, true);
  anim->timeScale = 0.0f;
  // The task keeps its own reference and tests it, since the graphic may be destroyed during the
  // wait.
  engine::Ref<engine::SkeletonGraphic> graphic = anim;
  Timer::ScheduleSupreme(delay, Timer::Task(this, [graphic] {
                           if (graphic) graphic->timeScale = 1.0f;
                         }));
}

void SingleSkeletonAnim::OnDisable() {
  if (!anim) return;
  anim->animationState()->ClearTracks();
  anim->ResetSkeleton();
}
