#pragma once
// AudioListener: the ear every audio source plays into (per engine): one global volume and one
// pause state.
//
// Contract:
// - volume() starts at 1. SetVolume clamps to [0, 1]; a value that is not a number is ignored
//   (logged) and the volume stays as it was.
// - pause() starts false. Pausing holds everything the ear hears: sources keep playing on their
//   clocks (isPlaying and time() are unchanged) but nothing reaches the listener until it is
//   un-paused.
// - Every sound start (AudioSource::Play, PlayOneShot) is recorded in AudioLog with the listener's
//   state at that moment: the effective volume includes the listener volume, and `paused` says
//   whether the listener was paused.
// - A new engine starts with a listener at volume 1, not paused.
#include "engine/core/Engine.h"

namespace engine {

class AudioListener {
 public:
  static float volume();
  static void SetVolume(float value);
  static bool pause();
  static void SetPause(bool value);
};

}  // namespace engine
