#pragma once
// Renderer: draws what the engine holds into one SDL renderer (a window's, or a software
// renderer on a surface), once per frame in FramePhase::Render while it exists.
//
// World: every enabled camera of an active object, in depth order, clipped to its pixel rect;
// every enabled MeshRenderer with a MeshFilter whose mesh has triangles, and every SpriteRenderer
// (a quad of its sprite's size, one unit without one), is projected through the camera.
// Triangles facing away from the camera are dropped; the rest are filled flat with the first
// material's "_Color" (white when it has none) times the vertex colours, lit by the face's
// slope (faces pointing up at full colour, walls darker). Each further material with a visible
// "_Color" is drawn over it (a blink, a highlight). Order: renderers by sortingOrder, then back to
// front by the distance of their mesh's centre, triangles within one back to front.
// World texts (an active, enabled engine::Text with no Canvas above it; sizing and alignment as
// engine/ui/Text.h states) are drawn after that camera's meshes, back to front by distance,
// facing the screen, clipped to the camera's rect, from the same text cache as the UI.
//
// UI: the graphics of every canvas in the engine's drawing order (Canvas::GraphicsInDrawOrder:
// camera and world canvases, then overlays, by sorting order, then hierarchy). An Image is its
// sprite's picture (SpriteCache.h) tinted by its colour: Simple stretched over its rect (fitted
// with preserveAspect), Sliced with the picture's border kept at the canvas scale, Filled only
// the filled part (horizontal, vertical or radial); an Image without a picture is a quad of its
// colour, the same shapes. A sprite's name is never drawn. A Text is drawn with SDL2_ttf
// at its font size times the canvas scale, wrapped at its rect's width, by its alignment,
// without rich-text tags; a text with a CountUpText draws the number it counts. Alpha is the
// colour's times the canvas groups'. The target graphic of a pressed Selectable is tinted 0.78,
// of a disabled one 0.78 at half alpha. RectMask2D clips everything below it to its rect.
//
// Text measure: while it exists (and a font opened), the engine's texts measure their bounds with
// this renderer's text cache (engine::Text::SetMeasurer), so measured widths are drawn widths.
//
// Particles: the UI particle systems' live particles over the UI (ParticlePainter.h).
//
// Overlay: `overlay`, when set, draws last, over the UI (the window's store sheet).
//
// Screen points: the engine's y grows upwards from the bottom; the renderer flips to SDL's rows.
// The output size in pixels is the engine's screen size (the window sets Screen from it).
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "window/ParticlePainter.h"
#include "window/SpriteCache.h"
#include "window/TextCache.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Image;
class Renderer;
class Text;
}  // namespace engine

namespace velorim::window {

class Renderer {
 public:
  /// Draws into `target` (not owned) from the current engine's render phase on.
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws one frame now: clear, world, UI.
  void Draw();
  /// Keeps a copy of every drawn frame (pixel probes, screenshots); off by default.
  void SetCapture(bool on) { capture_ = on; }
  /// The last captured frame's pixel at a screen point (origin bottom-left); clear outside it.
  engine::Color32 PixelAt(int x, int y) const;
  int frameWidth() const { return frameW_; }
  int frameHeight() const { return frameH_; }
  /// Reads the frame drawn last from the target now (before it is presented).
  bool CaptureNow();
  /// Writes the last captured frame as a PNG; false (logged) on failure.
  bool SavePng(const std::string& path) const;

  /// Milliseconds the last Draw took.
  double lastDrawMs() const { return lastDrawMs_; }
  int lastTriangleCount() const { return triangles_; }
  int lastParticleCount() const { return particles_ ? particles_->lastCount() : 0; }
  engine::Color background{0.15f, 0.17f, 0.23f, 1};
  /// Drawn over the UI in every frame (before the frame is captured): the window's own modal
  /// layers. Called with the target, the text cache and the output size in pixels.
  std::function<void(SDL_Renderer*, TextCache&, int, int)> overlay;

 private:
  struct Tri {
    float depth;
    SDL_Vertex v[3];
  };
  void DrawWorld();
  /// One camera: its renderers and world texts, each pass below in turn.
  void DrawCamera(engine::Camera& cam);
  struct CameraPass;
  /// Mesh pass: one renderer's visible triangles in tris_, one run per material.
  void CollectMesh(CameraPass& pass, engine::Renderer& r, const std::vector<engine::Vector3>& verts,
                   const std::vector<engine::Color>& colors, const std::vector<int>& triangles, bool cull);
  /// An object's meshes, sprites and world texts (texts under a canvas are the UI's).
  void CollectObject(CameraPass& pass, engine::GameObject* g);
  /// Order pass: runs by sorting order then far to near, each run far to near, into verts_.
  void OrderTriangles(CameraPass& pass);
  /// Submit pass: verts_ and the world texts (far to near), clipped to the camera's rect.
  void SubmitCamera(const CameraPass& pass);
  struct WorldText {
    engine::Text* text;
    float depth;
    SDL_FPoint at;  // the projected position, in SDL rows
    int px;         // one em in pixels
  };
  void DrawWorldText(const WorldText& w);
  void DrawUI();
  void DrawGraphic(engine::Graphic& g);
  /// An image's picture over its corners `c` (bottom-left, top-left, top-right, bottom-right, SDL
  /// rows), `poly` its filled part; false when the sprite has no picture (nothing drawn).
  bool DrawSprite(const engine::Image& img, const SDL_FPoint (&c)[4], const std::vector<SDL_FPoint>& poly,
                  SDL_Color tint, float pixelsPerUnit);
  /// Draws verts_ (whole triangles), blending only where a triangle is not opaque.
  void SubmitTriangles();
  /// Draws a convex polygon (screen points in SDL rows) in one colour.
  void FillPolygon(const std::vector<SDL_FPoint>& pts, SDL_Color c);

  SDL_Renderer* target_;
  engine::Engine::HookId hook_ = 0;
  engine::Engine* engine_ = nullptr;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCacheMeasurer> measurer_;
  std::unique_ptr<ParticlePainter> particles_;
  int outW_ = 0, outH_ = 0;
  bool capture_ = false;
  std::vector<uint32_t> frame_;  // RGBA8888, top row first
  int frameW_ = 0, frameH_ = 0;
  double lastDrawMs_ = 0;
  int triangles_ = 0;
  std::vector<Tri> tris_;
  std::vector<SDL_Vertex> verts_;
  std::vector<WorldText> worldTexts_;
};

}  // namespace velorim::window
