#pragma once
// RaceLaneProfile: how a lane of the two daily races (car race, space mission) shows its racer:
// the player's own avatar, frame and name from the profile, a rival's from its record. Each
// picture is set at its native size (no sprite: the image shows none). Nothing without a profile.
#include <cstdint>
#include <string>

#include "engine/media/Rendering.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ProfileDataFragment.h"

namespace race_lane_profile {

inline void ShowPicture(engine::Image* image, const engine::Sprite* sprite) {
  if (!image) return;
  image->sprite = sprite ? sprite->name : std::string();
  image->SetNativeSize();
}

/// The racer's avatar, frame and name: the profile's own when `isPlayer`, else the record's.
inline void Show(bool isPlayer, int32_t idAvatar, int32_t idFrameAvatar, const std::string& userName,
                 engine::Image* avatarImage, engine::Image* frameImage, engine::Text* nameText) {
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  if (!profile) return;
  const int avatar = isPlayer ? profile->gameData.idAvatar : idAvatar;
  const int frame = isPlayer ? profile->gameData.idFrame : idFrameAvatar;
  auto [avatarSprite, frameSprite] = profile->GetAvatarAndFrame(avatar, frame);
  ShowPicture(avatarImage, avatarSprite);
  ShowPicture(frameImage, frameSprite);
  if (nameText) nameText->text = isPlayer ? profile->gameData.userName : userName;
}

}  // namespace race_lane_profile
