#pragma once
// Text: a UI text element. The string is kept as given, rich-text tags included ("<sprite=0> ",
// "<color=#FF0000>"); parsedText() is the string with the tags removed, as drawn. fontMaterial is
// the font's look (outline, glow) by name; the window draws the text alike whatever it is.
#include <string>

#include "engine/media/Rendering.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 36.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  std::string font;
  Ref<Material> fontMaterial;

  /// The string without rich-text tags (when richText is set).
  std::string parsedText() const;
};

}  // namespace engine
