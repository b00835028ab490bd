#pragma once
// Text: a UI text element. The string is kept as given, rich-text tags included ("<sprite=0> ",
// "<color=#FF0000>"); parsedText() is the string with the tags removed, as drawn. fontMaterial is
// the font's look (outline, glow) by name; the window draws the text alike whatever it is.
//
// Bounds: ForceMeshUpdate() lays the parsed text out again and keeps its size in textBounds()
// (width, height in the text's own units: those of fontSize and of its RectTransform, before the
// canvas scale). Lines are split at '\n' only (the bounds do not follow the rect's wrapping);
// the width is the widest line's. The size comes from the engine's TextMeasurer:
// - headless (the default), FixedAdvanceTextMeasurer: every character advances kAdvanceEm x
//   fontSize and every line is kLineEm x fontSize high. Characters are UTF-8 code points (each
//   byte that does not continue a sequence counts one, so "é" and "日" count one each); the
//   empty string measures (0, 0). Deterministic, whatever fonts the machine has.
// - in a window, the window's renderer installs a measurer of its own font faces (the widths it
//   draws with) for as long as it exists, on its engine only.
//
// World texts: a Text with no Canvas (enabled or not) on its object or any object above it is a
// label placed in the world (a vehicle's seat counter, a tunnel's count). The window draws every
// active, enabled one through each camera, after that camera's meshes (over them), at its
// transform's world position projected like the meshes, facing the screen, unrotated, unwrapped.
// Size: one em (the font's pixel size) is fontSize x kWorldUnitsPerFontSize world units times
// |lossyScale().y|, so fontSize 36 at scale 1 is 0.36 world units high. The alignment places the
// text block against that point: Left starts at it, Center is centred on it, Right ends at it;
// Upper hangs below it, Middle is centred on it, Lower stands on it. Colour: `color`, alpha times
// the canvas groups'. Texts under a canvas are the canvas's (drawn once, as UI). Headless, nothing
// draws.
#include <string>

#include "engine/math/Vector.h"
#include "engine/media/Rendering.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Measures a parsed string (tags already removed) at a font size, as described above.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Vector2 Measure(const std::string& parsed, float fontSize, const std::string& font) const = 0;
};

class FixedAdvanceTextMeasurer final : public TextMeasurer {
 public:
  static constexpr float kAdvanceEm = 0.5f;
  static constexpr float kLineEm = 1.0f;
  Vector2 Measure(const std::string& parsed, float fontSize, const std::string& font) const override;
};

class Text : public Graphic {
 public:
  /// World units of one em per unit of fontSize for a world text (see above).
  static constexpr float kWorldUnitsPerFontSize = 0.01f;

  std::string text;
  float fontSize = 36.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  std::string font;
  Ref<Material> fontMaterial;

  /// The string without rich-text tags (when richText is set).
  std::string parsedText() const;
  /// Measures the text as it stands now into textBounds().
  void ForceMeshUpdate();
  /// The size measured by the last ForceMeshUpdate; (0, 0) before the first.
  Vector2 textBounds() const { return textBounds_; }

  /// The current engine's measurer: the installed one, else the fixed-advance default.
  static const TextMeasurer& measurer();
  /// Installs `m` (not owned; it must outlive its installation) on the current engine; nullptr
  /// restores the default.
  static void SetMeasurer(const TextMeasurer* m);

 private:
  Vector2 textBounds_{0, 0};
};

}  // namespace engine
