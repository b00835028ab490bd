#pragma once
// ParticlePainter: draws the live particles of the engine's UI particle systems (an active,
// enabled engine::ParticleSystem under a Canvas) over the UI, once per frame from the renderer.
// Each system's model is stepped to its clock here (ParticleSystem::Simulate), so particles live
// only in a window. A particle is a small round picture of our flat style (a disc with a lighter
// core), its size the system's units through the canvas at the drawn scale, tinted by its colour
// times the canvas groups' alpha; systems under a canvas by the canvas's sorting order, then in
// hierarchy order. Systems outside a canvas (the board's effects) are not drawn.
#include <SDL.h>

#include <vector>

namespace engine {
class Engine;
class ParticleSystem;
}  // namespace engine

namespace velorim::window {

class ParticlePainter {
 public:
  explicit ParticlePainter(SDL_Renderer* target);
  ~ParticlePainter();
  ParticlePainter(const ParticlePainter&) = delete;
  ParticlePainter& operator=(const ParticlePainter&) = delete;

  /// Steps and draws every UI system of `engine` on an output of w x h pixels (the engine's
  /// screen scaled to it).
  void Draw(engine::Engine& engine, int w, int h);
  /// Particles drawn in the last Draw.
  int lastCount() const { return drawn_; }

 private:
  SDL_Texture* Dot();
  void DrawSystem(engine::ParticleSystem& ps, float sx, float sy, int h);

  SDL_Renderer* target_;
  SDL_Texture* dot_ = nullptr;
  int drawn_ = 0;
  std::vector<engine::ParticleSystem*> systems_;
};

}  // namespace velorim::window
