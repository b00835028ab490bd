#pragma once
// Plugins::Marrowick::Scripts::Sound::SoundManager (a Marrowick::Singleton): named sound effects
// on a pool of 20 channels with a same-name gap, leveled sounds (one of seven clips by
// intensity), background music with fades and cross-fades on two channels, and per-category
// volumes set on the mixer in decibels (20 log10 v; -80 dB for 0). InitializeSoundSystem() must
// run once first. Times are game time. A sound without a clip is skipped with a log line; unknown
// names and throttled repeats are ignored silently. Main thread only.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Audio.h"
#include "framework/AutoSingleton.h"
#include "framework/template/Sound.h"

namespace Plugins::Marrowick::Scripts::Sound {

class SoundManager : public ::Marrowick::Singleton<SoundManager> {
 public:
  static constexpr int POOL_SIZE = 20;

  engine::Ref<engine::AudioMixerGroup> masterMixer, sfxMixer, musicMixer, voiceMixer, uiMixer, ambientMixer;
  std::vector<Sound> sounds;
  std::vector<LeveledSound> leveledSounds;
  float masterVolume = 1, sfxVolume = 1, musicVolume = 1, voiceVolume = 1, uiVolume = 1, ambientVolume = 1;

  std::map<std::string, size_t> soundDictionary;         // name -> index in sounds
  std::map<std::string, size_t> leveledSoundDictionary;  // base name -> index in leveledSounds
  std::map<SoundType, engine::Ref<engine::AudioMixerGroup>> mixerGroups;
  std::deque<engine::Ref<engine::AudioSource>> audioSourcePool;
  std::map<std::string, engine::Coroutine> fadeCoroutines;
  engine::Ref<engine::AudioSource> currentMusicSource, secondaryMusicSource;
  std::string currentMusicName;
  engine::Coroutine musicCrossfadeCoroutine;
  std::map<std::string, float> soundLastPlayTime;
  float minTimeBetweenSameSounds = 0.1f;

  void InitializeSoundSystem();
  void PlayOneShot(const std::string& soundName, float volumeScale = 1.0f, float minDelay = -1.0f);
  void Play(const std::string& soundName);
  void Stop(const std::string& soundName);
  bool IsPlaying(const std::string& soundName) const;
  void PlayLeveledSound(const std::string& baseName, int level, float volumeScale = 1.0f);
  void PlayLeveledSoundByIntensity(const std::string& baseName, float intensity, float volumeScale = 1.0f);
  /// The level PlayLeveledSoundByIntensity plays: round(clamp(i, 0, 1) * 6) + 1, halves to even.
  static int LevelOfIntensity(float intensity);
  void PlayBackgroundMusic(const std::string& musicName, float fadeDuration = 2.0f, bool forceRestart = false);
  void StopBackgroundMusic(float fadeDuration = 2.0f);
  bool IsBackgroundMusicPlaying() const;
  void SetVolumeForType(SoundType soundType, float volume);
  void SetMasterVolume(float volume);
  void LoadVolumeSettings() {}
  /// 20 log10(volume) for a volume above 0, else -80.
  static float ToDecibels(float volume);

 private:
  engine::AudioSource* NewChannel(const std::string& name);
  engine::AudioSource* TakeChannel();
  engine::AudioMixerGroup* GroupOf(SoundType type) const;
  const Sound* FindSound(const std::string& name) const;
  static engine::Routine ReturnAfter(engine::Ref<SoundManager> self, engine::Ref<engine::AudioSource> channel,
                                     float seconds);
  static engine::Routine Crossfade(engine::Ref<SoundManager> self, size_t music, float duration);
  static engine::Routine Fade(engine::Ref<engine::AudioSource> channel, float startVolume, float targetVolume,
                              float duration);
  static engine::Routine FadeOutAndStop(engine::Ref<engine::AudioSource> channel, float duration);
};

}  // namespace Plugins::Marrowick::Scripts::Sound
