#pragma once
// JunkColor: the colour of a vehicle, a passenger, a tunnel or slide entry and a mould's target.
// Stored as a 32-bit integer in level files, remote tables and saved state. Three groups, tested
// by value: normal 0..10 (counted, permuted, index the colour tables), special 11..16 (the special
// vehicle kinds and their passengers; 17..99 also count as special but have no kind), leader
// 100..110 (normal + 100).
#include <cstdint>
#include <string_view>

#include "engine/text/EnumText.h"

namespace Game::Scripts::Bus {

enum class JunkColor : int32_t {
  Blue = 0,
  Red = 1,
  Green = 2,
  Yellow = 3,
  Purple = 4,
  Pink = 5,
  Brown = 6,
  Cyan = 7,
  Orange = 8,
  Black = 9,
  White = 10,
  Ambulance = 11,
  PoliceCar = 12,
  FireTruck = 13,
  VipProMax = 14,
  Military = 15,
  School = 16,
  LeaderBlue = 100,
  LeaderRed = 101,
  LeaderGreen = 102,
  LeaderYellow = 103,
  LeaderPurple = 104,
  LeaderPink = 105,
  LeaderBrown = 106,
  LeaderCyan = 107,
  LeaderOrange = 108,
  LeaderBlack = 109,
  LeaderWhite = 110,
};

constexpr int32_t kNormalColorCount = 11;

/// A normal colour: 0..10.
constexpr bool IsNormalColor(JunkColor c) { return static_cast<uint32_t>(c) <= 10u; }

/// The value's name, or "" for a number outside the enumeration.
inline constexpr auto kJunkColorNames = std::to_array<engine::EnumEntry<JunkColor>>({
    {JunkColor::Blue, "Blue"},
    {JunkColor::Red, "Red"},
    {JunkColor::Green, "Green"},
    {JunkColor::Yellow, "Yellow"},
    {JunkColor::Purple, "Purple"},
    {JunkColor::Pink, "Pink"},
    {JunkColor::Brown, "Brown"},
    {JunkColor::Cyan, "Cyan"},
    {JunkColor::Orange, "Orange"},
    {JunkColor::Black, "Black"},
    {JunkColor::White, "White"},
    {JunkColor::Ambulance, "Ambulance"},
    {JunkColor::PoliceCar, "PoliceCar"},
    {JunkColor::FireTruck, "FireTruck"},
    {JunkColor::VipProMax, "VipProMax"},
    {JunkColor::Military, "Military"},
    {JunkColor::School, "School"},
    {JunkColor::LeaderBlue, "LeaderBlue"},
    {JunkColor::LeaderRed, "LeaderRed"},
    {JunkColor::LeaderGreen, "LeaderGreen"},
    {JunkColor::LeaderYellow, "LeaderYellow"},
    {JunkColor::LeaderPurple, "LeaderPurple"},
    {JunkColor::LeaderPink, "LeaderPink"},
    {JunkColor::LeaderBrown, "LeaderBrown"},
    {JunkColor::LeaderCyan, "LeaderCyan"},
    {JunkColor::LeaderOrange, "LeaderOrange"},
    {JunkColor::LeaderBlack, "LeaderBlack"},
    {JunkColor::LeaderWhite, "LeaderWhite"},
});

constexpr std::string_view EnumName(JunkColor c) { return engine::EnumNameIn(kJunkColorNames, c); }

}  // namespace Game::Scripts::Bus
