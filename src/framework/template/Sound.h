#pragma once
// The template sound manager's records, set in the scene: a named sound, a "leveled" sound of
// seven clips picked by intensity, and a plain category-volume pair.
#include <array>
#include <string>

#include "engine/media/Audio.h"
#include "framework/template/SoundType.h"

namespace Plugins::Marrowick::Scripts::Sound {

struct Sound {
  std::string name;
  engine::Ref<engine::AudioClip> clip;
  SoundType soundType = SoundType::SFX;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnInit = false;
  /// Its own channel: made only for sounds that loop or start at initialisation.
  engine::Ref<engine::AudioSource> source;
};

struct LeveledSound {
  std::string baseName;
  SoundType soundType = SoundType::SFX;
  std::array<engine::Ref<engine::AudioClip>, 7> levelClips{};
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  std::array<float, 7> levelVolumeMultipliers{1, 1, 1, 1, 1, 1, 1};
  std::array<float, 7> levelPitchMultipliers{1, 1, 1, 1, 1, 1, 1};
};

struct SoundData {
  explicit SoundData(SoundType type = SoundType::SFX, float vol = 1.0f) : soundType(type), volume(vol) {}
  SoundType soundType;
  float volume;
};

}  // namespace Plugins::Marrowick::Scripts::Sound
