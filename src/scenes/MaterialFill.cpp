/*
 * Pulls the fill from the material once per frame, so whatever changes the material's value needs
 * no link to the image.
 */
#include "scenes/MaterialFill.h"

namespace velorim::scenes {

void MaterialFill::LateUpdate() {
  static const int kFill = engine::Shader::PropertyToID("_Float");
  if (!image || !image->material || !image->material->HasProperty(kFill)) return;
  image->type = engine::Image::Type::Filled;
  image->fillMethod = engine::Image::FillMethod::Horizontal;
  image->fillOrigin = 0;
  image->SetFillAmount(image->material->GetFloat(kFill));
}

}  // namespace velorim::scenes
