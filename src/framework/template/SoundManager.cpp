/*
 * Plays effects and music through AudioSource channels that are children of this manager.
 * InitializeSoundSystem builds the name lookups and the channels that the other methods rely on.
 * Short sounds borrow a channel with TakeChannel and a ReturnAfter coroutine puts it back, while
 * sounds that loop or start at initialisation own one. Music uses two channels that swap roles
 * after a cross-fade, and musicCrossfadeCoroutine holds the routine to stop before a new change.
 */
#include "framework/template/SoundManager.h"

#include <algorithm>
#include <cmath>

using engine::AudioSource;
using engine::Ref;

namespace Plugins::Marrowick::Scripts::Sound {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. The test keeps zero away from log10,
// which would return minus infinity.
float SoundManager::ToDecibels(float volume) { return volume > 0.0f ? 20.0f * std::log10(volume) : -80.0f; }

int SoundManager::LevelOfIntensity(float intensity) {
  // NaN is tested first because std::clamp would pass it through, and converting NaN to int is
  // undefined. It ends up as level 1.
  float x = std::isnan(intensity) ? 0.0f : Clamp01(intensity);
  // For example 0.25 gives 1.5, which rounds to 2 and so level 3, while 0.75 gives 4.5, which
  // rounds to 4 and so level 5.
  return static_cast<int>(std::nearbyint(x * 6.0f)) + 1;
}

AudioSource* SoundManager::NewChannel(const std::string& name) {
  auto* g = engine::GameObject::Create(name, transform());
  auto* s = g->AddComponent<AudioSource>();
  s->playOnAwake = false;
  return s;
}

// Returns null for a type with no entry or an unset mixer, so before InitializeSoundSystem fills
// the map the result is always null.
engine::AudioMixerGroup* SoundManager::GroupOf(SoundType type) const {
  auto it = mixerGroups.find(type);
  return it == mixerGroups.end() ? nullptr : it->second.get();
}

// The dictionary stores positions in sounds, so reordering or removing entries there needs a new
// InitializeSoundSystem. The returned pointer lasts only until the vector reallocates.
const Sound* SoundManager::FindSound(const std::string& name) const {
  auto it = soundDictionary.find(name);
  return it == soundDictionary.end() ? nullptr : &sounds[it->second];
}

void SoundManager::InitializeSoundSystem() {
  soundDictionary.clear();
  leveledSoundDictionary.clear();
  fadeCoroutines.clear();
  mixerGroups = {{SoundType::SFX, sfxMixer},
                 {SoundType::Music, musicMixer},
                 {SoundType::Voice, voiceMixer},
                 {SoundType::UI, uiMixer},
                 {SoundType::Ambient, ambientMixer}};
  audioSourcePool.clear();
  for (int i = 0; i < POOL_SIZE; ++i)
    audioSourcePool.emplace_back(NewChannel("PooledAudioSource_" + std::to_string(i)));
  currentMusicSource = NewChannel("PrimaryMusicSource");
  secondaryMusicSource = NewChannel("SecondaryMusicSource");
  // Both channels get the same setup because Crossfade swaps which one is current.
  for (auto* m : {currentMusicSource.get(), secondaryMusicSource.get()}) {
    m->loop = true;
    m->outputAudioMixerGroup = musicMixer;
  }
  for (size_t i = 0; i < sounds.size(); ++i) {
    Sound& s = sounds[i];
    if (!soundDictionary.emplace(s.name, i).second) continue;  // the first of a name wins
    if (!s.loop && !s.playOnInit) continue;
    AudioSource* own = NewChannel("Sound_" + s.name);
    own->clip = s.clip;
    own->volume = s.volume;
    own->pitch = s.pitch;
    own->loop = s.loop;
    own->playOnAwake = s.playOnInit;
    if (auto* group = GroupOf(s.soundType)) own->outputAudioMixerGroup = group;
    // A set source is what makes Play, Stop and IsPlaying act on this channel instead of the pool.
    s.source = own;
    if (s.playOnInit) {
      if (s.clip)
        own->Play();
      else
        engine::Debug::LogWarningFormat("SoundManager: the sound '{}' has no clip; not played", s.name);
    }
  }
  // emplace keeps an existing entry, so the first of a repeated base name wins here too.
  for (size_t i = 0; i < leveledSounds.size(); ++i) leveledSoundDictionary.emplace(leveledSounds[i].baseName, i);
}

AudioSource* SoundManager::TakeChannel() {
  while (!audioSourcePool.empty()) {
    Ref<AudioSource> c = audioSourcePool.front();
    audioSourcePool.pop_front();
    if (c) return c.get();
  }
  // With no channel left an extra one is made. ReturnAfter later queues it like the others, so the
  // pool can grow beyond POOL_SIZE.
  return NewChannel("TempAudioSource");
}

engine::Routine SoundManager::ReturnAfter(Ref<SoundManager> self, Ref<AudioSource> channel, float seconds) {
  engine::WaitForSeconds wait(seconds);
  co_await wait;
  // Either object may have been destroyed during the wait.
  if (!self || !channel) co_return;
  channel->Stop();
  channel->clip = {};
  channel->gameObject()->name = "PooledAudioSource_" + std::to_string(self->audioSourcePool.size());
  self->audioSourcePool.push_back(channel);
}

void SoundManager::PlayOneShot(const std::string& soundName, float volumeScale, float minDelay) {
  const Sound* sound = FindSound(soundName);
  if (!sound) return;
  if (!sound->clip) {
    engine::Debug::LogWarningFormat("SoundManager: the sound '{}' has no clip; not played", soundName);
    return;
  }
  // A negative delay selects the default gap; zero turns the gap off.
  if (minDelay < 0.0f) minDelay = minTimeBetweenSameSounds;
  float now = static_cast<float>(engine::Time::time);
  auto last = soundLastPlayTime.find(soundName);
  // With a gap of 0.1, a sound played at 2.00 is ignored at 2.05 and plays again at 2.12. An
  // ignored request does not update the stored time, so it does not lengthen the gap.
  if (last != soundLastPlayTime.end() && now - last->second < minDelay) return;
  AudioSource* channel = TakeChannel();
  channel->clip = sound->clip;
  channel->volume = sound->volume * volumeScale;
  channel->pitch = sound->pitch;
  // Assigned even when null, since a reused channel still carries the group of its last sound.
  channel->outputAudioMixerGroup = GroupOf(sound->soundType);
  channel->Play();
  soundLastPlayTime[soundName] = now;
  StartCoroutine(ReturnAfter(Ref<SoundManager>(this), Ref<AudioSource>(channel), sound->clip->length));
}

void SoundManager::Play(const std::string& soundName) {
  const Sound* sound = FindSound(soundName);
  if (!sound) return;
  // A sound with its own channel plays there directly, without the same-name gap or a volume
  // scale.
  if (sound->source) {
    if (!sound->clip) {
      engine::Debug::LogWarningFormat("SoundManager: the sound '{}' has no clip; not played", soundName);
      return;
    }
    sound->source->Play();
    return;
  }
  PlayOneShot(soundName, 1.0f, -1.0f);
}

// Affects only sounds that own a channel; a one-shot on a pooled channel plays on.
void SoundManager::Stop(const std::string& soundName) {
  const Sound* sound = FindSound(soundName);
  if (sound && sound->source) sound->source->Stop();
}

bool SoundManager::IsPlaying(const std::string& soundName) const {
  const Sound* sound = FindSound(soundName);
  return sound && sound->source && sound->source->isPlaying();
}

void SoundManager::PlayLeveledSound(const std::string& baseName, int level, float volumeScale) {
  auto it = leveledSoundDictionary.find(baseName);
  if (it == leveledSoundDictionary.end()) return;
  const LeveledSound& s = leveledSounds[it->second];
  level = std::min(level, 7);
  // The level ends up in 1 to 7: 0 or -3 uses index 0, 4 uses index 3, and 9 is cut to 7 and uses
  // index 6.
  size_t index = level < 2 ? 0 : static_cast<size_t>(level - 1);
  const Ref<engine::AudioClip>& clip = s.levelClips[index];
  if (!clip) return;
  AudioSource* channel = TakeChannel();
  channel->clip = clip;
  channel->volume = s.volume * s.levelVolumeMultipliers[index] * volumeScale;
  channel->pitch = s.pitch * s.levelPitchMultipliers[index];
  channel->loop = s.loop;
  channel->outputAudioMixerGroup = GroupOf(s.soundType);
  channel->Play();
  // Only non-looping channels go back to the pool. PlayOneShot does not set loop, so a looping
  // channel in the queue would make a later one-shot repeat.
  if (!s.loop) StartCoroutine(ReturnAfter(Ref<SoundManager>(this), Ref<AudioSource>(channel), clip->length));
}

void SoundManager::PlayLeveledSoundByIntensity(const std::string& baseName, float intensity, float volumeScale) {
  PlayLeveledSound(baseName, LevelOfIntensity(intensity), volumeScale);
}

void SoundManager::PlayBackgroundMusic(const std::string& musicName, float fadeDuration, bool forceRestart) {
  auto it = soundDictionary.find(musicName);
  if (it == soundDictionary.end()) return;
  if (musicName == currentMusicName && currentMusicSource && currentMusicSource->isPlaying() && !forceRestart) return;
  const Sound& music = sounds[it->second];
  if (!music.clip) {
    engine::Debug::LogWarningFormat("SoundManager: the music '{}' has no clip; not played", musicName);
    return;
  }
  // The earlier fade must end first, or two routines would write the same channel's volume in each
  // frame.
  if (musicCrossfadeCoroutine) StopCoroutine(musicCrossfadeCoroutine);
  if (currentMusicSource->isPlaying()) {
    musicCrossfadeCoroutine = StartCoroutine(Crossfade(Ref<SoundManager>(this), it->second, fadeDuration));
    return;
  }
  AudioSource* c = currentMusicSource.get();
  c->clip = music.clip;
  c->volume = music.volume;
  c->pitch = music.pitch;
  c->outputAudioMixerGroup = musicMixer;
  // Starting silent avoids a burst at full volume before the fade takes its first step.
  c->volume = 0.0f;
  c->Play();
  currentMusicName = musicName;
  musicCrossfadeCoroutine = StartCoroutine(Fade(currentMusicSource, 0.0f, music.volume, fadeDuration));
}

engine::Routine SoundManager::Crossfade(Ref<SoundManager> self, size_t musicIndex, float duration) {
  // A copy, so that changes to the sounds vector during the fade cannot leave a dangling
  // reference.
  const Sound music = self->sounds[musicIndex];
  Ref<AudioSource> current = self->currentMusicSource;
  Ref<AudioSource> next = self->secondaryMusicSource;
  next->clip = music.clip;
  next->pitch = music.pitch;
  next->outputAudioMixerGroup = self->musicMixer;
  next->volume = 0.0f;
  next->Play();
  float vStart = current->volume;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime;
    // With a start volume of 0.8, a target of 0.5 and a duration of 2, after 0.5 seconds k is 0.25
    // and the channels stand at 0.6 and 0.125. The clamp keeps k at 1 when the last frame
    // overshoots.
    float k = duration > 0.0f ? Clamp01(elapsed / duration) : 1.0f;
    if (current) current->volume = vStart * (1.0f - k);
    if (next) next->volume = k * music.volume;
    engine::NextFrame frame;
    co_await frame;
    if (!self || !current || !next) co_return;
  }
  current->Stop();
  // Restored only after Stop, so the old track is not heard at full volume again.
  current->volume = vStart;
  // The channels swap roles, so the next change fades out the one now playing and reuses the
  // stopped one.
  self->currentMusicSource = next;
  self->secondaryMusicSource = current;
  self->currentMusicName = music.name;
  self->musicCrossfadeCoroutine = {};
}

engine::Routine SoundManager::Fade(Ref<AudioSource> channel, float startVolume, float targetVolume, float duration) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime;
    if (!channel) co_return;
    channel->volume = startVolume + (targetVolume - startVolume) * Clamp01(elapsed / duration);
    engine::NextFrame frame;
    co_await frame;
  }
  // Sets the exact target at the end; with a duration of 0 the loop is skipped and the target
  // applies at once.
  if (channel) channel->volume = targetVolume;
}

engine::Routine SoundManager::FadeOutAndStop(Ref<AudioSource> channel, float duration) {
  // Read without a check, so the caller must pass a live channel. The value is put back after the
  // stop, leaving the channel at its earlier volume.
  float remembered = channel->volume;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime;
    if (!channel) co_return;
    channel->volume = remembered * (1.0f - Clamp01(elapsed / duration));
    engine::NextFrame frame;
    co_await frame;
  }
  if (!channel) co_return;
  channel->Stop();
  channel->volume = remembered;
}

void SoundManager::StopBackgroundMusic(float fadeDuration) {
  // A running cross-fade would keep overwriting the volumes that the fade-out sets.
  if (musicCrossfadeCoroutine) StopCoroutine(musicCrossfadeCoroutine);
  musicCrossfadeCoroutine = {};
  // Both channels are handled because a cross-fade cut short leaves both playing, each then fading
  // from the volume it had reached.
  for (const Ref<AudioSource>& c : {currentMusicSource, secondaryMusicSource}) {
    if (!c || !c->isPlaying()) continue;
    if (fadeDuration > 0.0f)
      StartCoroutine(FadeOutAndStop(c, fadeDuration));
    else
      c->Stop();
  }
  // With the name cleared, a later request for the same track is not taken as already playing.
  currentMusicName.clear();
}

bool SoundManager::IsBackgroundMusicPlaying() const {
  return (currentMusicSource && currentMusicSource->isPlaying()) ||
         (secondaryMusicSource && secondaryMusicSource->isPlaying());
}

void SoundManager::SetVolumeForType(SoundType soundType, float volume) {
  // The field keeps the clamped linear value, while the mixer receives decibels, so 0.5 is stored
  // as 0.5 and sent as about -6 dB. Without a mixer group only the field changes.
  volume = Clamp01(volume);
  const char* param = nullptr;
  switch (soundType) {
    case SoundType::SFX:
      sfxVolume = volume;
      param = "SFXVolume";
      break;
    case SoundType::Music:
      musicVolume = volume;
      param = "MusicVolume";
      break;
    case SoundType::Voice:
      voiceVolume = volume;
      param = "VoiceVolume";
      break;
    case SoundType::UI:
      uiVolume = volume;
      param = "UIVolume";
      break;
    case SoundType::Ambient:
      ambientVolume = volume;
      param = "AmbientVolume";
      break;
    default:
      return;
  }
  engine::AudioMixerGroup* group = GroupOf(soundType);
  if (group && group->audioMixer) group->audioMixer->SetFloat(param, ToDecibels(volume));
}

void SoundManager::SetMasterVolume(float volume) {
  masterVolume = Clamp01(volume);
  // The master group is read from its own field and not from mixerGroups, so this does not depend
  // on InitializeSoundSystem.
  if (masterMixer && masterMixer->audioMixer)
    masterMixer->audioMixer->SetFloat("MasterVolume", ToDecibels(masterVolume));
}

}  // namespace Plugins::Marrowick::Scripts::Sound
