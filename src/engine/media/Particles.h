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
// Particle model (what a drawer shows; the play state above never depends on it):
// - Each play emits emission.burstCount particles at its start and emission.rateOverTime a second
//   while it emits; Emit(n) adds n at once. A particle is born in a disc of shape.radius around
//   the system's origin, moving at 60 to 100 % of main.startSpeed in a direction within shape.arc
//   degrees around +y, of main.startSize units and main.startColor; it falls at main.gravity
//   units/s^2 along -y, and over its life (80 to 100 % of main.startLifetime seconds) its colour
//   goes to colorOverLifetime.endColor and its size to main.startSize x endSize. With an attractor, a particle is
//   pulled onto the attractor's position over its life (in-quad) and reaches it as it dies: a reward flying to its
//   counter. At most main.maxParticles live at once.
// - Positions are in the system's own space (its transform's local units); WorldPosition maps
//   one to the world, the attractor included.
// - Simulate() steps the model to the system's clock in fixed steps of kStep seconds, from a
//   generator seeded at each play, so the same plays on the same clock give the same
//   particles. Only a drawer calls it, and Emit only queues particles while the engine's frames
//   are drawn (MeshFilter::meshesDrawn): headless runs keep no particles and spend nothing.
// UIParticleBurst contract:
// - Play() starts a burst of `count` particles: particle i arrives at arrivalDelay + i x
//   arrivalInterval seconds after the frame of Play (or at arrivalTimes[i] when given), raising onParticleArrived(i)
//   and onAttracted(); onBurstEnd fires at the later of the last arrival and `duration`. Times run in the component's
//   Update, in scaled time or unscaled with useUnscaledTime. Several arrivals that fall in one frame fire in order in
//   that frame.
// - Play during a burst restarts it; Stop ends it without further events; disabling stops it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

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
    float startSpeed = 0.0f;
    float startSize = 10.0f;
    Color startColor{1, 1, 1, 1};
    float gravity = 0.0f;
    int maxParticles = 200;
  } main;
  struct EmissionModule {
    float rateOverTime = 0.0f;
    int burstCount = 0;
  } emission;
  struct ShapeModule {
    float radius = 0.0f;
    float arc = 360.0f;
  } shape;
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color endColor{1, 1, 1, 0};
  } colorOverLifetime;
  /// Size at the end of a life, times main.startSize.
  float endSize = 1.0f;
  Ref<Transform> attractor;

  struct Particle {
    Vector3 position;  // free flight, in the system's space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
  };
  static constexpr double kStep = 1.0 / 60.0;
  /// Steps the model to now and gives its live particles.
  const std::vector<Particle>& Simulate();
  const std::vector<Particle>& particles() const { return particles_; }
  float LifeOf(const Particle& p) const { return p.lifetime > 0.0f ? std::min(1.0f, p.age / p.lifetime) : 1.0f; }
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  Vector3 WorldPosition(const Particle& p) const;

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
  void Spawn(int n);
  float Uniform();
  std::vector<Particle> particles_;
  double simAt_ = -1.0;       // the model's clock; < 0: not stepped since the last play
  double modelStart_ = -1.0;  // the play the model follows (its start_)
  int spawnedThisPlay_ = 0;   // from the burst and the rate
  int pendingEmit_ = 0;       // queued by Emit
  uint32_t rng_ = 1;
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
