/*
 * Sets the numbers of a particle system that the caller passes in; the three functions share no
 * state and start nothing. Two make a single short burst with looping off, while the glow emits at
 * a steady rate and leaves loop and duration as it finds them.
 */
#include "scenes/ParticleLooks.h"

namespace velorim::scenes {

void RewardFlightLook(engine::ParticleSystem& ps, engine::Color colour, engine::Transform* counter, int count) {
  ps.main.loop = false;
  ps.main.duration = 0.1f;
  ps.main.startLifetime = 0.9f;
  ps.main.startSpeed = 520.0f;
  ps.main.startSize = 30.0f;
  ps.main.startColor = colour;
  ps.shape.radius = 30.0f;
  ps.emission.burstCount = count;
  ps.endSize = 0.7f;
  ps.attractor = counter;
}

void PopLook(engine::ParticleSystem& ps, engine::Color colour, int count) {
  ps.main.loop = false;
  ps.main.duration = 0.1f;
  ps.main.startLifetime = 0.45f;
  ps.main.startSpeed = 260.0f;
  ps.main.startSize = 16.0f;
  ps.main.startColor = colour;
  ps.main.gravity = 500.0f;
  ps.emission.burstCount = count;
  ps.colorOverLifetime.enabled = true;
  // The end colour repeats r, g and b and changes only alpha, so the dots fade without darkening.
  ps.colorOverLifetime.endColor = {colour.r, colour.g, colour.b, 0};
  ps.endSize = 0.5f;
}

void GlowLook(engine::ParticleSystem& ps, engine::Color colour, float radius) {
  ps.main.startLifetime = 1.2f;
  ps.main.startSpeed = 40.0f;
  ps.main.startSize = 36.0f;
  ps.main.startColor = {colour.r, colour.g, colour.b, 0.55f};
  ps.main.maxParticles = 60;
  ps.shape.radius = radius;
  ps.shape.arc = 60.0f;
  // At 24 dots a second living 1.2 s, about 29 are alive at once, well under the cap of 60.
  ps.emission.rateOverTime = 24.0f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.endColor = {colour.r, colour.g, colour.b, 0};
  ps.endSize = 1.6f;
}

}  // namespace velorim::scenes
