#pragma once
// Particle stand-ins: particle systems that keep their play state on the engine clock, and UI
// particle bursts that report each particle's arrival at its target and the end of the burst.
//
// ParticleSystem contract:
// - Play starts emitting (for children's systems too unless withChildren is false) and restarts a
//   system that has finished; a running system keeps running. Emission lasts main.duration seconds
//   (for ever with main.loop); the system is playing until the last particle, born at the end of
//   emission, has lived main.startLifetime seconds. Time is scaled game time, or unscaled with
//   main.useUnscaledTime; simulationSpeed scales it.
// - Stop ends emission now (StopEmitting: particles finish their lives) or also clears
//   (StopEmittingAndClear). Clear removes live particles. Disabling the object stops and clears.
// - playOnAwake plays when enabled. Play, Stop and Clear are counted.
// UIParticleBurst contract:
// - Play() starts a burst of `count` particles: particle i arrives at arrivalDelay + i x
//   arrivalInterval seconds after the frame of Play (or at arrivalTimes[i] when given), raising onParticleArrived(i)
//   and onAttracted(); onBurstEnd fires at the later of the last arrival and `duration`. Times run in the component's
//   Update, in scaled time or unscaled with useUnscaledTime. Several arrivals that fall in one frame fire in order in
//   that frame.
// - Play during a burst restarts it; Stop ends it without further events; disabling stops it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
  } main;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const;
  bool isEmitting() const;
  bool isStopped() const { return !isPlaying(); }
  /// Seconds since the system started playing (0 when stopped).
  float time() const;

  int playCount = 0, stopCount = 0, clearCount = 0, emitted = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  double Now() const;
  template <class F>
  void ForSystems(bool withChildren, F f);
  bool running_ = false;
  double start_ = 0.0;
  double stopAt_ = -1.0;      // emission ended at (clock seconds); < 0: still emitting
  double aliveUntil_ = -1.0;  // particles emitted by Emit live until
};

class UIParticleBurst : public MonoBehaviour {
 public:
  int count = 10;
  float arrivalDelay = 0.5f;
  float arrivalInterval = 0.05f;
  /// Scripted arrival time of each particle (overrides delay and interval when not empty).
  std::vector<float> arrivalTimes;
  float duration = 1.0f;
  bool useUnscaledTime = false;

  Event<int> onParticleArrived;
  Event<> onAttracted;
  Event<> onBurstEnd;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int arrivedCount() const { return arrived_; }

  void Update() override;
  void OnDisable() override;

 private:
  float ArrivalOf(int i) const;
  int Total() const;
  bool playing_ = false;
  float elapsed_ = 0.0f;
  int arrived_ = 0;
  int generation_ = 0;
  int startFrame_ = -1;
};

}  // namespace engine
