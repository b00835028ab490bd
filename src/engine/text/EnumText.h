#pragma once
// EnumText: the names of an enumeration's values kept as one constant table and read both ways.
// A table lists each value once with its name, in any order:
//   inline constexpr auto kBusTypeNames = std::to_array<engine::EnumEntry<BusType>>({{BusType::Car, "Car"}, ...});
// - EnumNameIn(table, value, fallback): the name of the first entry holding value; fallback ("" unless
//   given) for a number the table does not list.
// - EnumValueIn(table, text): the value of the first entry whose name equals text exactly (case
//   counts, no trimming); nullopt for any other text.
// Both are constexpr and allocate nothing; names are string literals, so .data() is NUL-terminated.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E, std::size_t N>
constexpr std::string_view EnumNameIn(const std::array<EnumEntry<E>, N>& table, E value,
                                      std::string_view fallback = {}) {
  for (const EnumEntry<E>& e : table)
    if (e.value == value) return e.name;
  return fallback;
}

template <class E, std::size_t N>
constexpr std::optional<E> EnumValueIn(const std::array<EnumEntry<E>, N>& table, std::string_view text) {
  for (const EnumEntry<E>& e : table)
    if (e.name == text) return e.value;
  return std::nullopt;
}

}  // namespace engine
