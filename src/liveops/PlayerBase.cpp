/*
 * Fills an opponent's avatar and frame images with the profile's pictures, looked up by index.
 */
#include "liveops/PlayerBase.h"

#include "player/ProfileDataFragment.h"

namespace {

void Show(engine::Image* image, const engine::Sprite* sprite) {
  if (!image) return;
  // Without a sprite the name is cleared, so a reused row does not keep its previous picture.
  image->sprite = sprite ? sprite->name : std::string();
  image->SetNativeSize();
}

}  // namespace

void PlayerBase::SetVisual(engine::Sprite* iconSprite, engine::Sprite* frameSprite) {
  Show(icon.get(), iconSprite);
  Show(frame.get(), frameSprite);
}

void PlayerBase::Init(int avatarId, int frameId) {
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  if (!profile) {
    // Goes through the virtual SetVisual, so overrides also see the empty case.
    SetVisual(nullptr, nullptr);
    return;
  }
  auto [avatar, frameSprite] = profile->GetAvatarAndFrame(avatarId, frameId);
  SetVisual(avatar, frameSprite);
}
