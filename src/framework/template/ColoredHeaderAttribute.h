#pragma once
// ColoredHeaderAttribute: an inspector header with a title and a colour, for the editor's display
// only. The colour is parsed from an HTML colour text ("#RRGGBB", "#RRGGBBAA", a colour name);
// a text that does not parse gives opaque white.
#include <string>

#include "engine/math/Color.h"

class ColoredHeaderAttribute {
 public:
  explicit ColoredHeaderAttribute(std::string title_, const std::string& htmlColor = "#FFFFFF")
      : title(std::move(title_)), color(engine::Color::ParseHtml(htmlColor).value_or(engine::Color::white())) {}
  std::string title;
  engine::Color color;
};
