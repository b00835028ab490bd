#include "engine/media/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

// ---- ParticleSystem ----

double ParticleSystem::Now() const {
  double t = main.useUnscaledTime ? Time::unscaledTime : Time::time;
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
    if (ps.isEmitting()) ps.stopAt_ = ps.Now();
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
      ps.running_ = false;
      ps.aliveUntil_ = -1.0;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    ps.clearCount++;
    ps.aliveUntil_ = -1.0;
    if (ps.running_ && !ps.isEmitting()) ps.running_ = false;
  });
}

void ParticleSystem::Emit(int n) {
  if (n <= 0) return;
  emitted += n;
  aliveUntil_ = std::max(aliveUntil_, Now() + main.startLifetime);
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
  return now < emissionEnd + main.startLifetime;
}

float ParticleSystem::time() const {
  if (!isPlaying() || !running_) return 0.0f;
  double t = Now() - start_;
  if (main.loop && main.duration > 0.0f) t = std::fmod(t, static_cast<double>(main.duration));
  return static_cast<float>(std::min(t, static_cast<double>(main.duration)));
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  running_ = false;
  aliveUntil_ = -1.0;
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
  if (arrived_ >= total && elapsed_ >= std::max(duration, last)) {
    playing_ = false;
    onBurstEnd.Invoke();
  }
}

}  // namespace engine
