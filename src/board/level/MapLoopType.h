#pragma once
// MapLoopType: the shape of the conveyor map. The map loader picks the layout by it and a remote
// hardness row may replace it. The numbers are stored in level assets and remote tables.
#include <cstdint>
#include <string_view>

#include "engine/text/EnumText.h"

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
inline constexpr auto kMapLoopTypeNames = std::to_array<engine::EnumEntry<MapLoopType>>({
    {MapLoopType::None, "None"},
    {MapLoopType::Ellipse, "Ellipse"},
    {MapLoopType::Triangle, "Triangle"},
    {MapLoopType::Heart, "Heart"},
    {MapLoopType::LetterB, "LetterB"},
    {MapLoopType::Kidney, "Kidney"},
    {MapLoopType::Diamond, "Diamond"},
    {MapLoopType::Kotex, "Kotex"},
    {MapLoopType::Lucky, "Lucky"},
    {MapLoopType::Circle, "Circle"},
    {MapLoopType::MiniTriangle, "MiniTriangle"},
});

constexpr std::string_view EnumName(MapLoopType t) { return engine::EnumNameIn(kMapLoopTypeNames, t); }
