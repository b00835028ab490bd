/*
 * Simulates playback by arithmetic on the unscaled clock. Play and PlayOneShot check Ready, turn
 * the clip into a Voice with a start and an end, and append an entry to AudioLog through Record.
 * isPlaying and time work out their answers from those voices when asked, so no per-frame update
 * is needed. Play reuses the single main_ voice, while one-shots collect in oneShots_. The mixer
 * just stores groups and decibel values, which do not affect the recorded volume.
 */
#include "engine/media/Audio.h"

#include <cmath>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioListener.h"
#include "engine/time/Time.h"

namespace engine {

AudioClip* AudioClip::Create(std::string name, float lengthSeconds) {
  auto c = std::unique_ptr<AudioClip>(new AudioClip());
  c->name = std::move(name);
  c->length = lengthSeconds;
  return Resources::Keep(std::move(c));
}

AudioMixer* AudioMixer::Create(std::string name) {
  auto m = std::unique_ptr<AudioMixer>(new AudioMixer());
  m->name = std::move(name);
  return Resources::Keep(std::move(m));
}

AudioMixerGroup* AudioMixer::AddGroup(std::string groupName) {
  auto g = std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup());
  g->name = std::move(groupName);
  g->audioMixer = this;
  AudioMixerGroup* raw = Resources::Keep(std::move(g));
  groups_.emplace_back(raw);
  return raw;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (const auto& g : groups_)
    if (g && g->name.find(subPath) != std::string::npos) out.push_back(g.get());
  return out;
}

void AudioMixer::ExposeParameter(std::string paramName, float defaultDb) {
  // Exposing a name again overwrites both its default and its current value.
  params_[std::move(paramName)] = Param{defaultDb, defaultDb};
}

bool AudioMixer::SetFloat(std::string_view paramName, float valueDb) {
  auto it = params_.find(paramName);
  if (it == params_.end()) return false;
  it->second.value = valueDb;
  return true;
}

bool AudioMixer::GetFloat(std::string_view paramName, float& valueDb) const {
  auto it = params_.find(paramName);
  // On failure valueDb is left untouched, so the caller's previous value remains.
  if (it == params_.end()) return false;
  valueDb = it->second.value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view paramName) {
  auto it = params_.find(paramName);
  if (it == params_.end()) return false;
  it->second.value = it->second.defaultValue;
  return true;
}

std::vector<AudioPlay> AudioLog::PlaysOf(std::string_view clipName) const {
  std::vector<AudioPlay> out;
  for (const auto& p : plays)
    if (p.clip == clipName) out.push_back(p);
  return out;
}

bool AudioSource::Ready(const char* what) const {
  if (!isActiveAndEnabled()) {
    Debug::LogWarningFormat("AudioSource on {}: cannot {} while disabled or inactive", name(), what);
    return false;
  }
  return true;
}

// The sign of pitch does not affect duration: a 3 second clip at pitch -1.5 started at 10 ends at
// 12. The near-zero check also avoids dividing by zero.
AudioSource::Voice AudioSource::MakeVoice(const AudioClip& c, bool looping) const {
  double now = Time::unscaledTime;
  if (looping) return Voice{now, -1.0};
  float p = std::fabs(pitch);
  if (p < 1e-6f) return Voice{now, -1.0};  // a pitch of 0 holds the sound for ever
  return Voice{now, now + static_cast<double>(c.length) / p};
}

void AudioSource::Record(const AudioClip& c, float effectiveVolume, bool oneShot) const {
  AudioPlay rec;
  rec.time = Time::unscaledTime;
  rec.frame = Time::frameCount;
  rec.source = name();
  rec.clip = c.name;
  // Callers pass the volume without the listener's share. A source at 0.5 with scale 0.8 and a
  // listener at 0.5 is recorded as 0.2.
  rec.volume = effectiveVolume * AudioListener::volume();
  rec.paused = AudioListener::pause();
  rec.pitch = pitch;
  rec.loop = loop && !oneShot;
  rec.oneShot = oneShot;
  rec.mute = mute;
  if (outputAudioMixerGroup) rec.group = outputAudioMixerGroup->name;
  AudioLog::Get().plays.push_back(std::move(rec));
}

void AudioSource::Play() {
  if (!Ready("play")) return;
  if (!clip) {
    Debug::LogWarningFormat("AudioSource on {}: Play without a clip", name());
    return;
  }
  main_ = MakeVoice(*clip, loop);
  playing_ = true;
  Record(*clip, volume, false);
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
  if (!Ready("play a one-shot")) return;
  if (oneShotClip == nullptr) {
    Debug::LogWarningFormat("AudioSource on {}: PlayOneShot without a clip", name());
    return;
  }
  double now = Time::unscaledTime;
  // Finished voices are dropped on each new one-shot so the list does not keep growing. A negative
  // end means endless and must be kept, hence the first test.
  std::erase_if(oneShots_, [now](const Voice& v) { return v.end >= 0.0 && v.end <= now; });
  oneShots_.push_back(MakeVoice(*oneShotClip, false));
  Record(*oneShotClip, volume * volumeScale, true);
}

void AudioSource::Stop() {
  // Calling this on a source with nothing started is not counted. OnDisable also silences
  // everything but leaves the counter alone.
  if (playing_ || !oneShots_.empty()) AudioLog::Get().stops++;
  playing_ = false;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  double now = Time::unscaledTime;
  auto sounding = [now](const Voice& v) { return v.end < 0.0 || now < v.end; };
  if (playing_ && sounding(main_)) return true;
  for (const auto& v : oneShots_)
    if (sounding(v)) return true;
  return false;
}

float AudioSource::time() const {
  if (!playing_ || !clip) return 0.0f;
  double t = (Time::unscaledTime - main_.start) * std::fabs(pitch);
  // Endless voices wrap: 12 seconds into a 5 second loop at pitch 1 gives 2. The length check
  // keeps fmod from returning NaN for an empty clip.
  if (main_.end < 0.0 && clip->length > 0.0f) t = std::fmod(t, static_cast<double>(clip->length));
  // playing_ stays true when a clip runs out, so the finished case is caught here.
  if (main_.end >= 0.0 && t >= clip->length) return 0.0f;
  return static_cast<float>(t);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  playing_ = false;
  oneShots_.clear();
}

}  // namespace engine
