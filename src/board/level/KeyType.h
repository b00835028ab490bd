#pragma once
// KeyType: the key or lock a vehicle carries. Keys are the odd values, locks 2, 4, 6, 8; key n
// opens lock n. A vehicle with a lock stays locked until its key is delivered.
#include <cstdint>
#include <string_view>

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

constexpr std::string_view EnumName(KeyType k) {
  switch (k) {
    case KeyType::none:
      return "none";
    case KeyType::key_1:
      return "key_1";
    case KeyType::lock_1:
      return "lock_1";
    case KeyType::key_2:
      return "key_2";
    case KeyType::lock_2:
      return "lock_2";
    case KeyType::key_3:
      return "key_3";
    case KeyType::lock_3:
      return "lock_3";
    case KeyType::key_4:
      return "key_4";
    case KeyType::lock_4:
      return "lock_4";
  }
  return "";
}

}  // namespace Game::Scripts::Bus
