#pragma once
// UIChooseAvatar: one cell of the profile screen's avatar grid. It offers one avatar and one frame
// (idAvatar, idFrame, indexes into the profile's picture tables); a tap makes them the player's
// (the profile record's idChoose, idAvatar, idFrame, saved with the next save) and refreshes the
// home's avatar button and the profile screen.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"

class UIChooseAvatar : public engine::MonoBehaviour {
 public:
  int32_t id = 0;
  engine::Ref<engine::Image> img_avatar, img_frame;
  engine::Ref<engine::GameObject> img_selecting;
  int32_t idAvatar = 0;
  int32_t idFrame = 0;

  void Awake() override;
  /// Shows avatar idAvatar and frame idFrame, at their native size.
  void SetUp();
  void Btn_clickChooseThis();
};
