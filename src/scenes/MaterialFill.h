#pragma once
// MaterialFill: an Image drawn by a bar material (the fill, 0 to 1, in the material's "_Float")
// shows that fill as a horizontal Filled image, so the window draws the bar's progress. Copied in
// LateUpdate, before the frame is drawn; an image without a material or without the value is
// left alone.
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

namespace velorim::scenes {

class MaterialFill : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> image;
  void LateUpdate() override;
};

}  // namespace velorim::scenes
