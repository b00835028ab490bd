#pragma once
// KeyType: the key or lock a vehicle carries. Keys are the odd values, locks 2, 4, 6, 8; key n
// opens lock n. A vehicle with a lock stays locked until its key is delivered.
#include <cstdint>
#include <string_view>

#include "engine/text/EnumText.h"

namespace Game::Scripts::Bus {

enum class KeyType : int32_t {
  none = 0,
  key_1 = 1,
  lock_1 = 2,
  key_2 = 3,
  lock_2 = 4,
  key_3 = 5,
  lock_3 = 6,
  key_4 = 7,
  lock_4 = 8,
};

constexpr bool IsLock(KeyType k) {
  int32_t v = static_cast<int32_t>(k);
  return v == 2 || v == 4 || v == 6 || v == 8;
}
constexpr bool IsKey(KeyType k) {
  int32_t v = static_cast<int32_t>(k);
  return v == 1 || v == 3 || v == 5 || v == 7;
}

inline constexpr auto kKeyTypeNames = std::to_array<engine::EnumEntry<KeyType>>({
    {KeyType::none, "none"},
    {KeyType::key_1, "key_1"},
    {KeyType::lock_1, "lock_1"},
    {KeyType::key_2, "key_2"},
    {KeyType::lock_2, "lock_2"},
    {KeyType::key_3, "key_3"},
    {KeyType::lock_3, "lock_3"},
    {KeyType::key_4, "key_4"},
    {KeyType::lock_4, "lock_4"},
});

constexpr std::string_view EnumName(KeyType k) { return engine::EnumNameIn(kKeyTypeNames, k); }

}  // namespace Game::Scripts::Bus
