#pragma once
// ProgressBarPro: a bar drawn by a material that reads its fill (0 to 1) from the shader value
// "_Float" (the treasure hunt's screens and home module, an event's progress bar). Each bar draws
// with its own copy of the material, made when it is created, so bars made from one shared
// material fill independently.
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/ui/Image.h"

class ProgressBarPro : public engine::MonoBehaviour {
 public:
  static constexpr const char* kFillProperty = "_Float";

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Material> mat;
  float fillAmount = 0.0f;

  /// Replaces the image's material by a copy of the bar's material (`mat`, else the image's own),
  /// keeps the copy in `mat` and writes the fill into it.
  void Awake() override;

  float FillAmount() const { return fillAmount; }
  /// Clamped to 0..1, stored and written into the material copy.
  void SetFillAmount(float value);
};
