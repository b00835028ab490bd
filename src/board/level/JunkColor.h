#pragma once
// JunkColor: the colour of a vehicle, a passenger, a tunnel or slide entry and a mould's target.
// Stored as a 32-bit integer in level files, remote tables and saved state. Three groups, tested
// by value: normal 0..10 (counted, permuted, index the colour tables), special 11..16 (the special
// vehicle kinds and their passengers; 17..99 also count as special but have no kind), leader
// 100..110 (normal + 100).
#include <cstdint>
#include <string_view>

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
constexpr std::string_view EnumName(JunkColor c) {
  switch (c) {
    case JunkColor::Blue:
      return "Blue";
    case JunkColor::Red:
      return "Red";
    case JunkColor::Green:
      return "Green";
    case JunkColor::Yellow:
      return "Yellow";
    case JunkColor::Purple:
      return "Purple";
    case JunkColor::Pink:
      return "Pink";
    case JunkColor::Brown:
      return "Brown";
    case JunkColor::Cyan:
      return "Cyan";
    case JunkColor::Orange:
      return "Orange";
    case JunkColor::Black:
      return "Black";
    case JunkColor::White:
      return "White";
    case JunkColor::Ambulance:
      return "Ambulance";
    case JunkColor::PoliceCar:
      return "PoliceCar";
    case JunkColor::FireTruck:
      return "FireTruck";
    case JunkColor::VipProMax:
      return "VipProMax";
    case JunkColor::Military:
      return "Military";
    case JunkColor::School:
      return "School";
    case JunkColor::LeaderBlue:
      return "LeaderBlue";
    case JunkColor::LeaderRed:
      return "LeaderRed";
    case JunkColor::LeaderGreen:
      return "LeaderGreen";
    case JunkColor::LeaderYellow:
      return "LeaderYellow";
    case JunkColor::LeaderPurple:
      return "LeaderPurple";
    case JunkColor::LeaderPink:
      return "LeaderPink";
    case JunkColor::LeaderBrown:
      return "LeaderBrown";
    case JunkColor::LeaderCyan:
      return "LeaderCyan";
    case JunkColor::LeaderOrange:
      return "LeaderOrange";
    case JunkColor::LeaderBlack:
      return "LeaderBlack";
    case JunkColor::LeaderWhite:
      return "LeaderWhite";
  }
  return "";
}

}  // namespace Game::Scripts::Bus
