/*
 * Queues sound effects and plays them one at a time from a coroutine, and applies the player's
 * switches to the audio sources. PlaySound only filters and enqueues; SoundQueue does the playing
 * and ends when the queue is empty. The sound switch takes effect through the source's enabled
 * state, which both of them check, whereas vibration reads its switch on each request.
 */
#include "framework/AudioManager.h"

#include "framework/AssetHolder.h"

AudioSwitches AudioManager::Data() {
  const auto& source = SwitchSource();
  // The result holds pointers into the saved record, so the setters write straight through to it.
  if (std::optional<AudioSwitches> saved = source ? source() : std::nullopt) return *saved;
  if (!loggedNoSaveManager_) {
    loggedNoSaveManager_ = true;
    engine::Debug::LogWarning("AudioManager: no DataManager; the sound switches read as off");
  }
  return {&noSaveManager_.isSoundOn, &noSaveManager_.isMusicOn, &noSaveManager_.isVibrateOn};
}

void AudioManager::Awake() {
  SingleTons<AudioManager>::Awake();
  if (ins.get() != this) return;  // a duplicate that removed itself
  StartCoroutine(StartUp());
}

engine::Routine AudioManager::StartUp() {
  while (!SingleTons<AssetHolder>::ins) co_await engine::NextFrame{};
  engine::Haptics::Initialize();
  // The registered table wins; the holder's reference is the fallback.
  audioClipSO = AudioClipSO::ins ? AudioClipSO::ins : SingleTons<AssetHolder>::ins->audioClipSO;
  UpdateAudio();
}

bool AudioManager::SoundSourceReady() const { return SoundAudioSource && SoundAudioSource->isActiveAndEnabled(); }

void AudioManager::Click() {
  if (ins) ins->PlaySound(SoundType::UIClick);
}

void AudioManager::PlaySound(SoundType type) {
  if (!SoundSourceReady() || !audioClipSO || audioClipSO->soundDatas.empty()) return;
  const double now = engine::Time::unscaledTime;
  // With the 0.02 s window, the same type requested 0.01 s after the last accepted one is dropped.
  // Another type in between resets the comparison, so A, B, A are all accepted.
  if (type == _lastEnqueuedType && now - _lastSfxEnqueueTimeUnscaled <= sfxDedupeWindow) return;
  _lastEnqueuedType = type;
  _lastSfxEnqueueTimeUnscaled = now;
  // With a limit of 32, a request that finds 32 waiting removes the oldest and the count stays at
  // 32. The empty test protects pop_front when the limit is 0 or less.
  if (!_sfxQueue.empty() && static_cast<int>(_sfxQueue.size()) >= sfxMaxQueue) _sfxQueue.pop_front();
  _sfxQueue.push_back(type);
  if (!_sfxRoutine.IsRunning()) _sfxRoutine = StartCoroutine(SoundQueue());
}

engine::Routine AudioManager::SoundQueue() {
  while (!_sfxQueue.empty()) {
    if (!SoundSourceReady() || !audioClipSO) {
      co_await engine::NextFrame{};
      continue;
    }
    const SoundType type = _sfxQueue.front();
    // Removed before the range check, so an unknown type cannot block the queue.
    _sfxQueue.pop_front();
    const auto index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(audioClipSO->soundDatas.size())) {
      co_await engine::NextFrame{};
      continue;
    }
    const AudioClipSO::AudioData& data = audioClipSO->soundDatas[static_cast<size_t>(index)];
    if (data.clip) SoundAudioSource->PlayOneShot(data.clip.get(), data.volume);
    if (sfxMinInterval > 0.0f)
      co_await engine::WaitForSecondsRealtime(sfxMinInterval);
    else
      co_await engine::NextFrame{};
  }
  // Clears the handle so that the next request starts a new routine. Each pass of the loop waits
  // at least once, so PlaySound has stored the handle before it is cleared here.
  _sfxRoutine = engine::Coroutine();
}

void AudioManager::PlayMusic(MusicType type) {
  const auto index = static_cast<int>(type);
  if (!MusicAudioSource || !audioClipSO || index < 0 || index >= static_cast<int>(audioClipSO->musicDatas.size())) {
    engine::Debug::LogWarningFormat("AudioManager: no music for type {}", index);
    return;
  }
  MusicAudioSource->clip = audioClipSO->musicDatas[static_cast<size_t>(index)].clip;
  MusicAudioSource->Play();
}

void AudioManager::MakeVibrate(HapticTypes kind) {
  if (*Data().isVibrateOn) engine::Haptics::Play(kind);
}

void AudioManager::UpdateAudio() {
  if (SoundAudioSource) SoundAudioSource->SetEnabled(*Data().isSoundOn);
  if (MusicAudioSource) MusicAudioSource->SetEnabled(*Data().isMusicOn);
}

void AudioManager::SetSoundState(bool on) {
  if (SoundAudioSource) SoundAudioSource->SetEnabled(on);
  *Data().isSoundOn = on;
}

void AudioManager::SetMusicState(bool on) {
  if (MusicAudioSource) MusicAudioSource->SetEnabled(on);
  *Data().isMusicOn = on;
}

void AudioManager::SetVibrateState(bool on) { *Data().isVibrateOn = on; }
