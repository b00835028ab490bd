#pragma once
// BaseSystem::SystemEnum: enumeration helpers over EnumValues(E{}) (found by argument-dependent
// lookup; a constexpr array of the members in declaration order).
#include "engine/core/Random.h"

namespace BaseSystem {

class SystemEnum {
 public:
  template <class E>
  static int GetEnumLength() {
    return static_cast<int>(EnumValues(E{}).size());
  }
  /// One member, drawn uniformly with the engine's integer range.
  template <class E>
  static E RandomInside() {
    constexpr auto values = EnumValues(E{});
    return values[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
  }
};

}  // namespace BaseSystem
