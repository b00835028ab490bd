#pragma once
// The template sound manager's mixer categories (32-bit values).
#include <array>
#include <cstdint>

namespace Plugins::Marrowick::Scripts::Sound {

enum class SoundType : int32_t { SFX = 0, Music = 1, Voice = 2, UI = 3, Ambient = 4 };

constexpr std::array<SoundType, 5> EnumValues(SoundType) {
  return {SoundType::SFX, SoundType::Music, SoundType::Voice, SoundType::UI, SoundType::Ambient};
}

}  // namespace Plugins::Marrowick::Scripts::Sound
