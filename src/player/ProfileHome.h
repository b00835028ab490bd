#pragma once
// ProfileHome: the home screen's avatar button (static cur). It shows the player's avatar and
// frame (the profile record's idAvatar, idFrame) and opens the profile screen ("BUTTON_PROFILE").
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/ui/Image.h"

class ProfileHome : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ProfileHome> cur;
  engine::Ref<engine::Image> img_avatar, img_frame;

  void Awake() override;
  void Start() override { UpdateAvatar(); }
  void UpdateAvatar();
  void Btn_OpenPopupProfile();

  /// The picture on `image` at its native size (no picture: the image shows none).
  static void ShowPicture(engine::Image* image, const engine::Sprite* picture);
};
