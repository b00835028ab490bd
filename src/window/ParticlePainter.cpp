/*
 * Steps the particle systems that sit under a canvas and paints their particles as tinted copies
 * of one disc texture. Draw gathers the systems afresh, sorts them by canvas and hands each to
 * DrawSystem, which simulates it, projects its particles to output pixels and copies the disc that
 * Dot builds on first use. The texture lives until the painter is destroyed, so the SDL renderer
 * has to outlive the painter.
 */
#include "window/ParticlePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Particles.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"

namespace velorim::window {

namespace {
constexpr int kDotSize = 32;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

ParticlePainter::ParticlePainter(SDL_Renderer* target) : target_(target) {}

ParticlePainter::~ParticlePainter() {
  if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* ParticlePainter::Dot() {
  // A failed build leaves dot_ null, so the next call tries again.
  if (dot_) return dot_;
  // A white disc with a smooth edge and a lighter core; the tint gives it its colour.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const float r = kDotSize * 0.5f;
  for (int y = 0; y < kDotSize; ++y)
    for (int x = 0; x < kDotSize; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
      // The alpha falls to 0 at the rim: with r = 16, d = 0.95 gives 0.8, stored as 204.
      const float edge = std::clamp((1.0f - d) * r, 0.0f, 1.0f);  // one pixel of smoothing
      const float shade = d < 0.45f ? 1.0f : 0.82f;
      const Uint8 c = Channel(shade);
      // A surface row may be longer than its pixels, so rows are stepped by the pitch, four bytes
      // to a pixel.
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c, c, c, Channel(edge));
    }
  dot_ = SDL_CreateTextureFromSurface(target_, s);
  SDL_FreeSurface(s);
  if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
  return dot_;
}

void ParticlePainter::Draw(engine::Engine& engine, int w, int h) {
  drawn_ = 0;
  systems_.clear();
  engine.ForEachObject(
      [this](engine::GameObject* g) {
        for (auto* ps : g->GetComponents<engine::ParticleSystem>())
          if (ps->isActiveAndEnabled() && engine::FindCanvas(ps)) systems_.push_back(ps);
      },
      false);
  if (systems_.empty()) return;
  // The stable sort keeps the gathered order for systems whose canvases share a sorting order.
  std::stable_sort(systems_.begin(), systems_.end(), [](engine::ParticleSystem* a, engine::ParticleSystem* b) {
    return engine::FindCanvas(a)->sortingOrder < engine::FindCanvas(b)->sortingOrder;
  });
  const float sx = static_cast<float>(w) / static_cast<float>(std::max(1, engine::Screen::width()));
  const float sy = static_cast<float>(h) / static_cast<float>(std::max(1, engine::Screen::height()));
  SDL_RenderSetClipRect(target_, nullptr);
  for (engine::ParticleSystem* ps : systems_) DrawSystem(*ps, sx, sy, h);
}

void ParticlePainter::DrawSystem(engine::ParticleSystem& ps, float sx, float sy, int h) {
  // Simulating comes before the early returns, so a system's model advances even when nothing can
  // be drawn.
  const std::vector<engine::ParticleSystem::Particle>& live = ps.Simulate();
  if (live.empty()) return;
  SDL_Texture* dot = Dot();
  if (!dot) return;
  engine::Canvas* canvas = engine::FindCanvas(&ps);
  const engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
  engine::Transform* t = ps.transform();
  auto toSdl = [&](const engine::Vector3& world) {
    const engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(cam, world);
    return SDL_FPoint{s.x * sx, static_cast<float>(h) - s.y * sy};
  };
  // Pixels per unit of the system's space, at its origin.
  const SDL_FPoint o = toSdl(t->TransformPoint({0, 0, 0})), u = toSdl(t->TransformPoint({1, 0, 0}));
  // A unit step along x is measured after projection: if it spans 3 pixels, a particle of size 4
  // becomes 12 pixels wide.
  const float perUnit = std::hypot(u.x - o.x, u.y - o.y);
  const float groups = engine::CanvasGroup::EffectiveAlpha(&ps);
  for (const auto& p : live) {
    const engine::Color c = ps.ColorOf(p);
    const float a = c.a * groups;
    const float size = ps.SizeOf(p) * perUnit;
    if (a <= 0.004f || size < 0.5f) continue;
    const SDL_FPoint at = toSdl(ps.WorldPosition(p));
    // The particles share one texture and SDL keeps its mods, so both are set anew for each copy.
    SDL_SetTextureColorMod(dot, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(dot, Channel(a));
    const SDL_FRect dst{at.x - size * 0.5f, at.y - size * 0.5f, size, size};
    SDL_RenderCopyF(target_, dot, nullptr, &dst);
    ++drawn_;
  }
}

}  // namespace velorim::window
