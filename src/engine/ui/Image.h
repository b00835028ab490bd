#pragma once
// Image: a UI picture named by its sprite, tinted by `color`, optionally filled partly
// (type Filled: fillMethod, fillOrigin, fillClockwise, fillAmount clamped to 0..1).
// SetNativeSize sizes the rect to the sprite's size in pixels (spriteSize), when known.
// `material` is the material it is drawn with (empty: the default UI material).
#include <string>

#include "engine/math/Vector.h"
#include "engine/media/Rendering.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;
  Ref<Material> material;
  /// Pixel size of the sprite (zero: unknown).
  Vector2 spriteSize{0, 0};
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
  void SetNativeSize();

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
