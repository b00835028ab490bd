/*
 * Draws the saved avatar and frame on the home screen and opens the profile screen on a click.
 * Awake hooks up the button, Start draws once, and a later change of the record shows only after
 * another UpdateAvatar call.
 */
#include "player/ProfileHome.h"

#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "player/CanvasProfile.h"
#include "player/ProfileDataFragment.h"
#include "services/FirebaseManager.h"

void ProfileHome::Awake() {
  cur = this;
  engine::Ref<ProfileHome> self(this);
  if (auto* b = GetComponent<engine::Button>())
    b->onClick += [self] {
      if (self) self->Btn_OpenPopupProfile();
    };
}

void ProfileHome::ShowPicture(engine::Image* image, const engine::Sprite* picture) {
  if (!image) return;
  image->sprite = picture ? picture->name : std::string();
  // The size is set before SetNativeSize so that the image can take the new picture's dimensions.
  if (picture) image->spriteSize = {picture->rect.width, picture->rect.height};
  image->SetNativeSize();
}

void ProfileHome::UpdateAvatar() {
  if (!ProfileDataFragment::cur) return;
  const auto& data = ProfileDataFragment::cur->gameData;
  auto [avatar, frame] = ProfileDataFragment::cur->GetAvatarAndFrame(data.idAvatar, data.idFrame);
  ShowPicture(img_avatar.get(), avatar);
  ShowPicture(img_frame.get(), frame);
}

void ProfileHome::Btn_OpenPopupProfile() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_PROFILE");
  UIManager::OpenUI<CanvasProfile>();
}
