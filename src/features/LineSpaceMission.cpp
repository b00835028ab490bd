/*
 * Places a mission lane's rocket by score and plays its entrance. SetUpPos moves the rocket rect,
 * while ShowRocket animates the skeleton's own transform and the lane's opacity.
 */
#include "features/LineSpaceMission.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "features/RaceLaneProfile.h"
#include "player/ProfileDataFragment.h"

namespace {}  // namespace

void LineSpaceMission::SetUpProfile(const PlayerDataSpace& racer) {
  race_lane_profile::Show(racer.spacePlayerType == SpacePlayerType::Player, racer.idAvatar, racer.idFrameAvatar,
                          racer.userName, img_avatar.get(), img_frame.get(), txt_name.get());
}

void LineSpaceMission::SetUpPos(int numGame, int curScore) {
  // A target of zero or less is rejected here because it is the divisor below.
  if (!rocket || !startPos || !endPos || numGame <= 0) return;
  engine::Vector2 at = startPos->anchoredPosition();
  // From y 100 to 500 with numGame 10, a score of 4 gives 100 + 400 / 10 * 4 = 260.
  at.y += (endPos->anchoredPosition().y - at.y) / static_cast<float>(numGame) * static_cast<float>(curScore);
  rocket->SetAnchoredPosition(at);
}

void LineSpaceMission::ShowRocket() {
  if (skeletonRocket) {
    engine::Transform* t = skeletonRocket->transform();
    t->SetLocalPosition({0, 150, 0});
    engine::Tweens::Float(
        150.0f, -15.0f, 0.35f,
        [t](float y) {
          const engine::Vector3 p = t->localPosition();
          // Only y is driven; x and z are read back on every step so other changes to them
          // survive.
          t->SetLocalPosition({p.x, y, p.z});
        },
        skeletonRocket.get());
    if (engine::AnimationState* state = skeletonRocket->animationState())
      if (auto entry = state->SetAnimation(0, "animation", true))
        entry->trackTime = engine::Random::Range(0.0f, entry->duration);
  }
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    engine::Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.35f);
  }
}
