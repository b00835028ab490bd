#pragma once
// Audio stand-ins: clips, sources and a mixer that make no sound but record what played, when
// and how loud, and keep time on the engine clock.
//
// Contract:
// - AudioClip::Create(name, length) makes a clip owned by the engine (Resources::Keep).
// - AudioSource::Play starts `clip` from the beginning (stopping what Play started before);
//   PlayOneShot(clip, volumeScale) starts a clip that overlaps whatever plays. Both are refused
//   with a warning when the source is not active and enabled, or has no clip.
// - Audio plays in unscaled time: a sound started at unscaled time t with pitch p plays until
//   t + length / |p| (for ever when looping). isPlaying is true while Play's clip or any one-shot
//   still plays; Stop ends Play's clip and every one-shot; disabling the source does the same.
// - Every start is appended to AudioLog (per engine): unscaled time, frame, object name, clip
//   name, effective volume (source volume x volume scale), pitch, loop, one-shot, mixer group
//   and mute, and the listener's state (AudioListener.h): the effective volume includes the
//   listener volume, and `paused` is set when the listener was paused.
// - AudioMixer: groups by name, and exposed parameters in decibels. SetFloat/GetFloat on a name
//   that is not exposed return false (nothing changes); ClearFloat returns a parameter to its
//   default value.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioClip final : public Object {
 public:
  std::string name;
  float length = 0.0f;  // seconds
  int frequency = 44100;
  int channels = 2;

  static AudioClip* Create(std::string name, float lengthSeconds);
};

class AudioMixerGroup final : public Object {
 public:
  std::string name;
  Ref<AudioMixer> audioMixer;
};

class AudioMixer final : public Object {
 public:
  std::string name;

  static AudioMixer* Create(std::string name);
  /// Adds a group (its path is its name); returns it.
  AudioMixerGroup* AddGroup(std::string groupName);
  /// Groups whose name contains `subPath` (every group for an empty text).
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  /// Exposes a parameter with its default value in decibels.
  void ExposeParameter(std::string paramName, float defaultDb = 0.0f);

  bool SetFloat(std::string_view paramName, float valueDb);
  bool GetFloat(std::string_view paramName, float& valueDb) const;
  bool ClearFloat(std::string_view paramName);

 private:
  struct Param {
    float value;
    float defaultValue;
  };
  std::vector<Ref<AudioMixerGroup>> groups_;
  std::map<std::string, Param, std::less<>> params_;
};

struct AudioPlay {
  double time = 0.0;  // unscaled seconds
  int frame = 0;
  std::string source;  // the source's object name
  std::string clip;
  float volume = 1.0f;  // effective: source volume x volume scale x listener volume
  float pitch = 1.0f;
  bool loop = false;
  bool oneShot = false;
  bool mute = false;
  bool paused = false;  // the listener was paused: nothing of it was heard then
  std::string group;    // output mixer group name, empty when none
};

/// What the sources of this engine played, in order.
class AudioLog final : public EngineService {
 public:
  static AudioLog& Get() { return Engine::Get().Service<AudioLog>(); }
  std::vector<AudioPlay> plays;
  int stops = 0;
  /// Plays of the clip of that name.
  std::vector<AudioPlay> PlaysOf(std::string_view clipName) const;
  void Clear() {
    plays.clear();
    stops = 0;
  }
};

class AudioSource : public Behaviour {
 public:
  Ref<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  Ref<AudioMixerGroup> outputAudioMixerGroup;

  void Play();
  void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.0f);
  void Stop();
  bool isPlaying() const;
  /// Seconds into Play's clip (0 when not playing).
  float time() const;

  /// Starts `clip` when playOnAwake (each time the source becomes enabled).
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    double start;
    double end;  // < 0: loops for ever
  };
  bool Ready(const char* what) const;
  Voice MakeVoice(const AudioClip& c, bool looping) const;
  void Record(const AudioClip& c, float effectiveVolume, bool oneShot) const;
  bool playing_ = false;
  Voice main_{0.0, 0.0};
  std::vector<Voice> oneShots_;
};

}  // namespace engine
