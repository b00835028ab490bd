#pragma once
// ItemMoldType: what opens a mould: a number of vehicles moved out, the keys, or a number of
// vehicles of its target colour moved out.
#include <cstdint>
#include <string_view>

#include "engine/text/EnumText.h"

namespace Game::Scripts::Bus {

enum class ItemMoldType : int32_t { RequireNumberOfCar = 0, RequireKey = 1, RequireNumberOfColor = 2 };

inline constexpr auto kItemMoldTypeNames = std::to_array<engine::EnumEntry<ItemMoldType>>({
    {ItemMoldType::RequireNumberOfCar, "RequireNumberOfCar"},
    {ItemMoldType::RequireKey, "RequireKey"},
    {ItemMoldType::RequireNumberOfColor, "RequireNumberOfColor"},
});

constexpr std::string_view EnumName(ItemMoldType t) { return engine::EnumNameIn(kItemMoldTypeNames, t); }

}  // namespace Game::Scripts::Bus
