#pragma once
// ItemMoldType: what opens a mould: a number of vehicles moved out, the keys, or a number of
// vehicles of its target colour moved out.
#include <cstdint>
#include <string_view>

namespace Game::Scripts::Bus {

enum class ItemMoldType : int32_t { RequireNumberOfCar = 0, RequireKey = 1, RequireNumberOfColor = 2 };

constexpr std::string_view EnumName(ItemMoldType t) {
  switch (t) {
    case ItemMoldType::RequireNumberOfCar:
      return "RequireNumberOfCar";
    case ItemMoldType::RequireKey:
      return "RequireKey";
    case ItemMoldType::RequireNumberOfColor:
      return "RequireNumberOfColor";
  }
  return "";
}

}  // namespace Game::Scripts::Bus
