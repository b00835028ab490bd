/*
 * Draws one avatar and frame pair and, on a tap, writes it into the shared profile record before
 * asking the open views to refresh.
 */
#include "player/UIChooseAvatar.h"

#include "engine/ui/Selectable.h"
#include "player/CanvasProfile.h"
#include "player/ProfileDataFragment.h"
#include "player/ProfileHome.h"

void UIChooseAvatar::Awake() {
  engine::Ref<UIChooseAvatar> self(this);
  if (auto* b = GetComponent<engine::Button>())
    b->onClick += [self] {
      if (self) self->Btn_clickChooseThis();
    };
}

void UIChooseAvatar::SetUp() {
  // With no profile loaded, the pictures stay as they are.
  if (!ProfileDataFragment::cur) return;
  auto [avatar, frame] = ProfileDataFragment::cur->GetAvatarAndFrame(idAvatar, idFrame);
  ProfileHome::ShowPicture(img_avatar.get(), avatar);
  ProfileHome::ShowPicture(img_frame.get(), frame);
}

void UIChooseAvatar::Btn_clickChooseThis() {
  if (!ProfileDataFragment::cur) return;
  // A reference, so the three writes below change the live record itself; they come before the
  // refresh calls.
  auto& data = ProfileDataFragment::cur->gameData;
  data.idChoose = id;
  data.idAvatar = idAvatar;
  data.idFrame = idFrame;
  if (ProfileHome::cur) ProfileHome::cur->UpdateAvatar();
  if (CanvasProfile::cur) CanvasProfile::cur->UpdateAvatar();
}
