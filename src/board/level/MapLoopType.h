#pragma once
// MapLoopType: the shape of the conveyor map. The map loader picks the layout by it and a remote
// hardness row may replace it. The numbers are stored in level assets and remote tables.
#include <cstdint>
#include <string_view>

enum class MapLoopType : int32_t {
  None = 0,
  Ellipse = 1,
  Triangle = 2,
  Heart = 3,
  LetterB = 4,
  Kidney = 5,
  Diamond = 6,
  Kotex = 7,
  Lucky = 8,
  Circle = 9,
  MiniTriangle = 10,
};

/// The value's name, or "" for a number outside the enumeration.
constexpr std::string_view EnumName(MapLoopType t) {
  switch (t) {
    case MapLoopType::None:
      return "None";
    case MapLoopType::Ellipse:
      return "Ellipse";
    case MapLoopType::Triangle:
      return "Triangle";
    case MapLoopType::Heart:
      return "Heart";
    case MapLoopType::LetterB:
      return "LetterB";
    case MapLoopType::Kidney:
      return "Kidney";
    case MapLoopType::Diamond:
      return "Diamond";
    case MapLoopType::Kotex:
      return "Kotex";
    case MapLoopType::Lucky:
      return "Lucky";
    case MapLoopType::Circle:
      return "Circle";
    case MapLoopType::MiniTriangle:
      return "MiniTriangle";
  }
  return "";
}
