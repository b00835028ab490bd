#pragma once
// The looks of the game's UI particle effects (what a window draws of them; the effects' play
// state is the same with or without them): a reward that flies to its counter, a pop of small
// dots, and the glow that rings a prize.
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/media/Particles.h"

namespace velorim::scenes {

/// `count` dots of `colour` burst out and are pulled onto `counter` over 0.9 s.
void RewardFlightLook(engine::ParticleSystem& ps, engine::Color colour, engine::Transform* counter, int count);
/// `count` dots of `colour` burst out, fall a little and fade over 0.45 s.
void PopLook(engine::ParticleSystem& ps, engine::Color colour, int count);
/// Large soft dots of `colour` rise from a ring of `radius` units around the prize and fade, for
/// as long as the effect plays.
void GlowLook(engine::ParticleSystem& ps, engine::Color colour, float radius);

}  // namespace velorim::scenes
