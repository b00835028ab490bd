/*
 * Runs two effect types on the engine clock. ParticleSystem works out whether it plays or emits by
 * comparing a few stored times with Now(), so that state needs no ticking; its particle list is
 * separate and advances only inside Simulate, which reads the same times. Emit feeds both sides,
 * extending the alive time and queueing particles for the next step. UIParticleBurst instead
 * accumulates time in Update and raises events whose handlers may call Play or Stop on it.
 */
#include "engine/media/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/Rendering.h"
#include "engine/time/Time.h"

namespace engine {

// ---- ParticleSystem ----

double ParticleSystem::Now() const {
  double t = main.useUnscaledTime ? Time::unscaledTime : Time::time;
  // start_, stopAt_ and aliveUntil_ are all stored on this scaled clock: at 10 s and speed 2 it
  // reads 20.
  return t * static_cast<double>(main.simulationSpeed);
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    if (!ps.isActiveAndEnabled()) return;
    ps.playCount++;
    if (ps.isEmitting()) return;
    ps.running_ = true;
    ps.start_ = ps.Now();
    ps.stopAt_ = -1.0;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& ps) {
    ps.stopCount++;
    // Only the stop that ends emission sets the time; a second Stop can't lengthen the particles'
    // tail.
    if (ps.isEmitting()) ps.stopAt_ = ps.Now();
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
      ps.running_ = false;
      ps.aliveUntil_ = -1.0;
      ps.particles_.clear();
      ps.pendingEmit_ = 0;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    ps.clearCount++;
    ps.aliveUntil_ = -1.0;
    ps.particles_.clear();
    ps.pendingEmit_ = 0;
    // When emission was already over, only the cleared tail kept the system playing; one still
    // emitting runs on.
    if (ps.running_ && !ps.isEmitting()) ps.running_ = false;
  });
}

void ParticleSystem::Emit(int n) {
  if (n <= 0) return;
  emitted += n;
  // The later end wins, so a batch with a shorter lifetime can't cut an earlier one short.
  aliveUntil_ = std::max(aliveUntil_, Now() + main.startLifetime);
  if (MeshFilter::meshesDrawn()) pendingEmit_ = std::min(pendingEmit_ + n, std::max(0, main.maxParticles));
}

bool ParticleSystem::isEmitting() const {
  if (!running_ || stopAt_ >= 0.0) return false;
  return main.loop || Now() < start_ + main.duration;
}

bool ParticleSystem::isPlaying() const {
  double now = Now();
  if (aliveUntil_ > now) return true;
  if (!running_) return false;
  if (main.loop && stopAt_ < 0.0) return true;
  double emissionEnd = stopAt_ >= 0.0 ? stopAt_ : start_ + main.duration;
  // Start 10, duration 5 and lifetime 5 give playing until 20, the death of a particle born at 15.
  return now < emissionEnd + main.startLifetime;
}

float ParticleSystem::time() const {
  if (!isPlaying() || !running_) return 0.0f;
  double t = Now() - start_;
  // Wraps to the current loop, so 12 s into a 5 s loop reads 2; a zero duration skips fmod, which
  // would give NaN.
  if (main.loop && main.duration > 0.0f) t = std::fmod(t, static_cast<double>(main.duration));
  return static_cast<float>(std::min(t, static_cast<double>(main.duration)));
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  running_ = false;
  aliveUntil_ = -1.0;
  particles_.clear();
  pendingEmit_ = 0;
}

// ---- particle model ----

float ParticleSystem::Uniform() {
  // xorshift32: the model's own sequence, so drawing particles never moves the game's draws.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the top 24 bits and divides by 2^24, which a float holds exactly, so the result is in
  // [0, 1).
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Spawn(int n) {
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
    Particle p;
    // The square root spreads births evenly over the disc's area instead of crowding the centre.
    // The order of the Uniform calls is part of the repeatable sequence.
    const float r = shape.radius * std::sqrt(Uniform()), at = Uniform() * 2.0f * Mathf::PI;
    p.position = {r * std::cos(at), r * std::sin(at), 0.0f};
    const float dir = (90.0f + (Uniform() - 0.5f) * shape.arc) * Mathf::PI / 180.0f;
    const float speed = main.startSpeed * (0.6f + 0.4f * Uniform());
    p.velocity = {speed * std::cos(dir), speed * std::sin(dir), 0.0f};
    p.lifetime = std::max(0.01f, main.startLifetime * (0.8f + 0.2f * Uniform()));
    particles_.push_back(p);
  }
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::Simulate() {
  const double now = Now();
  if (running_ && start_ != modelStart_) {  // a new play: its burst, its own sequence
    modelStart_ = start_;
    spawnedThisPlay_ = 0;
    rng_ = 0x9E3779B9u;
    simAt_ = start_;
  }
  if (simAt_ < 0.0 || simAt_ > now) simAt_ = now;
  simAt_ = std::max(simAt_, now - 2.0);  // a long gap undrawn is not caught up
  const auto step = static_cast<float>(kStep);
  while (simAt_ + kStep <= now + 1e-9) {
    simAt_ += kStep;
    // Live particles move before new ones are spawned, so a newborn isn't aged in the step that
    // creates it.
    for (Particle& p : particles_) {
      p.age += step;
      p.velocity.y -= main.gravity * step;
      p.position = p.position + p.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (running_) {
      double end = stopAt_ >= 0.0 ? stopAt_ : (main.loop ? simAt_ : start_ + main.duration);
      const double emitting = std::max(0.0, std::min(simAt_, end) - start_);
      // Counts what the play should have emitted in total: a burst of 10 and 4 a second over 1.5 s
      // give 16. Only the shortfall is spawned, and births refused by maxParticles are dropped,
      // not owed.
      const int due = emission.burstCount + static_cast<int>(std::floor(emitting * emission.rateOverTime));
      if (due > spawnedThisPlay_) {
        Spawn(due - spawnedThisPlay_);
        spawnedThisPlay_ = due;
      }
    }
    // Outside the running_ test, so Emit also works on a system that isn't playing.
    if (pendingEmit_ > 0) {
      Spawn(pendingEmit_);
      pendingEmit_ = 0;
    }
  }
  return particles_;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!colorOverLifetime.enabled) return main.startColor;
  return Color::Lerp(main.startColor, colorOverLifetime.endColor, LifeOf(p));
}

float ParticleSystem::SizeOf(const Particle& p) const { return main.startSize * (1.0f + (endSize - 1.0f) * LifeOf(p)); }

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  const Vector3 free = transform()->TransformPoint(p.position);
  if (!attractor) return free;
  const float t = LifeOf(p);
  return Vector3::Lerp(free, attractor->position(), t * t);
}

// ---- UIParticleBurst ----

int UIParticleBurst::Total() const {
  return arrivalTimes.empty() ? std::max(count, 0) : static_cast<int>(arrivalTimes.size());
}

float UIParticleBurst::ArrivalOf(int i) const {
  if (!arrivalTimes.empty()) return arrivalTimes[static_cast<size_t>(i)];
  return arrivalDelay + arrivalInterval * static_cast<float>(i);
}

void UIParticleBurst::Play() {
  if (!isActiveAndEnabled()) return;
  playing_ = true;
  elapsed_ = 0.0f;
  arrived_ = 0;
  startFrame_ = Time::frameCount;
  ++generation_;
}

void UIParticleBurst::Stop() { playing_ = false; }

void UIParticleBurst::OnDisable() { playing_ = false; }

void UIParticleBurst::Update() {
  if (!playing_ || Time::frameCount == startFrame_) return;  // time counts from the next frame
  elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  const int gen = generation_;
  const int total = Total();
  // Handlers may restart or stop the burst; the generation tells.
  while (playing_ && gen == generation_ && arrived_ < total && ArrivalOf(arrived_) <= elapsed_) {
    int i = arrived_++;
    onParticleArrived.Invoke(i);
    if (!playing_ || gen != generation_) return;
    onAttracted.Invoke();
  }
  if (!playing_ || gen != generation_) return;
  float last = total > 0 ? ArrivalOf(total - 1) : 0.0f;
  // With the defaults the last of 10 arrives at 0.95 s, so the burst ends at 1 s.
  if (arrived_ >= total && elapsed_ >= std::max(duration, last)) {
    // Cleared first, so that a Play made from onBurstEnd stays in force.
    playing_ = false;
    onBurstEnd.Invoke();
  }
}

}  // namespace engine
