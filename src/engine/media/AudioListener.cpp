/*
 * Holds one volume and one pause flag per engine, fetched through State on every call, which audio
 * sources read when recording a start.
 */
#include "engine/media/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {
struct ListenerState final : EngineService {
  float volume = 1.0f;
  bool paused = false;
};
ListenerState& State() { return Engine::Get().Service<ListenerState>(); }
}  // namespace

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float value) {
  // Must come before the clamp: comparisons with NaN are false, so std::clamp would let it
  // through.
  if (std::isnan(value)) {
    Debug::LogWarning("AudioListener: a volume that is not a number was ignored");
    return;
  }
  State().volume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioListener::pause() { return State().paused; }

void AudioListener::SetPause(bool value) { State().paused = value; }

}  // namespace engine
