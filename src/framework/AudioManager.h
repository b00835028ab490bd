#pragma once
// AudioManager: sound effects, the music track and haptic feedback, under the player's sound, music
// and vibration switches: isSoundOn, isMusicOn and isVibrateOn of the main saved record
// (SingleTons<DataManager>::ins->gameData), saved with it at its save points. The save manager sits
// above the framework: it hands the switches over through SwitchSource() (filled by its own source
// file). Without a save manager the switches read from three of our own, all off, and that is
// logged once.
//
// Contract:
// - Start-up (a routine begun in Awake): waits, checking once per frame from the first check on,
//   until AssetHolder::ins exists; then initialises the haptics library, takes AudioClipSO::ins as
//   audioClipSO and applies the switches (UpdateAudio). Requests made before are ignored.
// - PlaySound(type): ignored while the sound source is missing or not enabled, or the table is
//   missing or empty. A repeat of the last accepted type within sfxDedupeWindow seconds of unscaled
//   time (inclusive) is dropped; otherwise it is appended, the oldest waiting entry dropped first
//   when sfxMaxQueue or more wait already (one entry per request). The queue routine (started when none runs; its first
//   step runs inside the request, so an idle queue starts the first sound at once) plays the oldest entry as a one-shot
//   at its volume, then waits sfxMinInterval seconds of unscaled time (one frame when 0). While the source is off or
//   the table missing it waits frame by frame keeping the queue; a type outside the table is dropped after one frame's
//   wait; an entry without a clip still costs the interval. Unscaled time: a time scale of 0 changes nothing.
// - MakeVibrate(kind): plays the haptic kind when vibration is on; otherwise nothing.
// - UpdateAudio enables the sound source exactly when sound is on and the music source exactly when
//   music is on; the three setters store the switch (and the two sources follow at once).
// - PlayMusic(type): that music clip on the music source, started from the beginning.
// - Click(): the screens' button sound, PlaySound(SoundType::UIClick) on the instance; nothing
//   without one.
#include <deque>
#include <functional>
#include <optional>

#include "engine/core/Core.h"
#include "engine/media/Audio.h"
#include "engine/media/Haptics.h"
#include "framework/AudioClipSO.h"
#include "framework/SingleTons.h"
#include "framework/SoundType.h"

using HapticTypes = engine::HapticTypes;

/// The three saved switches the audio manager reads and sets, held by whoever saves them.
struct AudioSwitches {
  bool* isSoundOn = nullptr;
  bool* isMusicOn = nullptr;
  bool* isVibrateOn = nullptr;
};

class AudioManager : public SingleTons<AudioManager> {
 public:
  /// Where the switches live; nothing (or an empty entry) while there is no save manager.
  static std::function<std::optional<AudioSwitches>()>& SwitchSource() {
    static std::function<std::optional<AudioSwitches>()> source;
    return source;
  }

  engine::Ref<engine::AudioSource> SoundAudioSource;
  engine::Ref<engine::AudioSource> MusicAudioSource;
  engine::Ref<AudioClipSO> audioClipSO;

  float sfxMinInterval = 0.03f;
  float sfxDedupeWindow = 0.02f;
  int sfxMaxQueue = 32;

  void PlaySound(SoundType type);
  /// The UI click of every screen's buttons; nothing while no AudioManager exists.
  static void Click();
  void PlayMusic(MusicType type);
  void MakeVibrate(HapticTypes kind);
  void UpdateAudio();
  void SetSoundState(bool on);
  void SetMusicState(bool on);
  void SetVibrateState(bool on);

  /// Effects waiting to start.
  size_t QueuedSoundCount() const { return _sfxQueue.size(); }
  bool IsSoundRoutineRunning() const { return _sfxRoutine.IsRunning(); }

  void Awake() override;

 private:
  /// The three switches (the save manager's, else our own).
  AudioSwitches Data();

  bool SoundSourceReady() const;
  engine::Routine StartUp();
  engine::Routine SoundQueue();

  struct OwnSwitches {
    bool isSoundOn = false;
    bool isMusicOn = false;
    bool isVibrateOn = false;
  };
  OwnSwitches noSaveManager_;
  bool loggedNoSaveManager_ = false;
  std::deque<SoundType> _sfxQueue;
  engine::Coroutine _sfxRoutine;
  double _lastSfxEnqueueTimeUnscaled = -999.0;
  SoundType _lastEnqueuedType = SoundType::Lose;
};
