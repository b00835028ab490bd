/*
 * Draws a frame of the engine's scene through SDL when the engine's render phase runs. Draw clears
 * the output, then paints the world camera by camera, the canvas graphics, the particles and the
 * overlay, each over what came before, since no depth buffer is used. The world pass gathers
 * triangles and texts from the objects, sorts them back to front and submits them; the UI pass
 * maps each graphic's rect to output pixels and fills it or copies a texture there. tris_, verts_
 * and worldTexts_ are scratch storage refilled along the way, so the order of the steps matters.
 */
#include "window/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/media/Rendering.h"
#include "engine/media/Skeletal.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CountUpText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "window/PngWriter.h"

namespace velorim::window {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// Dims a pressed widget and also a disabled one, whose alpha is cut by kDisabledAlpha as well. A
// channel of 1.0 becomes 0.78, stored as 199.
constexpr float kPressedTint = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

// Clamped before scaling, because a float outside the range of Uint8 would not convert to a
// meaningful byte. 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// True when `g` or an object above it holds a Canvas, enabled or not: its texts are UI.
bool UnderCanvas(engine::GameObject* g) {
  for (; g != nullptr; g = g->parentObject())
    if (g->GetComponent<engine::Canvas>() != nullptr) return true;
  return false;
}

/// The largest pixel size a world text is drawn at (a label the camera is nearly on).
constexpr int kMaxWorldTextPx = 400;

/// A renderer's triangles before ordering.
struct Item {
  // Compared first: a lower order is drawn earlier, whatever the depth.
  int order;
  // Distance of the centre of the renderer's bounding box, less a tiny step for each further
  // material. Among equal orders the larger depth is drawn first.
  float depth;
  // The item's run in tris_. It stays valid through the sorting because triangles are moved only
  // inside their own run.
  size_t first, count;
};

/// The colour of a material for drawing: white when it has no "_Color" and `base`.
bool MaterialColor(const engine::Material* m, bool base, Color& out) {
  static const int kColor = engine::Shader::PropertyToID("_Color");
  if (!m || !m->HasProperty(kColor)) {
    out = Color::white();
    return base;
  }
  out = m->GetColor(kColor);
  // A further material with an alpha of 0.01 or less is reported as not worth drawing, while the
  // base one is kept at any alpha.
  return base || out.a > 0.01f;
}

// The point where a ray from `c` along `d` leaves the rect [0, w] x [0, h] (c inside it).
Vector2 LeaveRect(Vector2 c, Vector2 d, float w, float h) {
  // t is the smallest multiple of d that reaches a side. The 1e-6 tolerance matters when c lies on
  // a side: the cosine of 90 degrees comes out as a tiny non-zero number, and without the
  // tolerance a centre on the left side could get t = 0 and collapse the point onto c.
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (w - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (h - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  return {c.x + d.x * t, c.y + d.y * t};
}

// The filled part of a rect of size w x h, as a convex polygon (or a fan from its first point)
// in the rect's local units from its lower-left corner.
std::vector<Vector2> FilledShape(const engine::Image& img, float w, float h) {
  using FM = engine::Image::FillMethod;
  const float f = img.fillAmount();
  // The corners run bottom-left, top-left, top-right, bottom-right, the order of a rect's world
  // corners. The tests for an upright rectangle in FillPolygon and DrawSprite compare points by
  // these positions, so the partial fills below keep the same order.
  if (img.type != engine::Image::Type::Filled || f >= 1.0f) return {{0, 0}, {0, h}, {w, h}, {w, 0}};
  // Nothing filled is an empty shape, which the drawing code skips because it has fewer than three
  // points.
  if (f <= 0.0f) return {};
  const int origin = img.fillOrigin;
  if (img.fillMethod == FM::Horizontal) {
    // Origin 1 grows from the right side, other values from the left. With w = 200 and f = 0.25
    // that is 150 to 200, or 0 to 50.
    float x0 = origin == 1 ? w * (1 - f) : 0, x1 = origin == 1 ? w : w * f;
    return {{x0, 0}, {x0, h}, {x1, h}, {x1, 0}};
  }
  if (img.fillMethod == FM::Vertical) {
    float y0 = origin == 1 ? h * (1 - f) : 0, y1 = origin == 1 ? h : h * f;
    return {{0, y0}, {0, y1}, {w, y1}, {w, y0}};
  }
  // Radial: a centre, the angle the clockwise sweep starts at, and the full sweep.
  Vector2 centre;
  float start = 0, sweep = 360;
  switch (img.fillMethod) {
    case FM::Radial90: {
      // The tables are indexed by the origin, masked to 0..3 to stay inside them. Each start angle
      // lies along a side of the rect, so a clockwise quarter turn covers it: origin 0 sweeps from
      // 90 degrees (up) to 0 (right) around the bottom-left corner.
      static const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float starts[] = {90, 0, -90, 180};
      centre = {corners[origin & 3].x * w, corners[origin & 3].y * h};
      start = starts[origin & 3];
      sweep = 90;
      break;
    }
    case FM::Radial180: {
      // The centre is the middle of a side. Origin 0 sits on the bottom side and sweeps from 180
      // degrees (left) over the top to 0 (right).
      static const Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float starts[] = {180, 90, 0, -90};
      centre = {edges[origin & 3].x * w, edges[origin & 3].y * h};
      start = starts[origin & 3];
      sweep = 180;
      break;
    }
    default: {
      // A full turn around the middle, starting downwards, right, up or left for origins 0 to 3.
      static const float starts[] = {-90, 0, 90, 180};
      centre = {w * 0.5f, h * 0.5f};
      start = starts[origin & 3];
      break;
    }
  }
  // Counter-clockwise fills start where the clockwise sweep ends and run the other way.
  const float dir = img.fillClockwise ? -1.0f : 1.0f;
  if (!img.fillClockwise) start -= sweep;
  const float total = sweep * f;
  std::vector<Vector2> pts{centre};
  // Keeps neighbouring rays less than 4 degrees apart, with at least two steps for a sliver. Half
  // of a full turn is 180 degrees: 46 steps, so 47 points on the rim plus the centre.
  const int steps = std::max(2, static_cast<int>(total / 4.0f) + 1);
  for (int i = 0; i <= steps; ++i) {
    float a = (start + dir * total * static_cast<float>(i) / static_cast<float>(steps)) * engine::Mathf::PI / 180.0f;
    pts.push_back(LeaveRect(centre, {std::cos(a), std::sin(a)}, w, h));
  }
  return pts;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), engine_(&engine::Engine::Get()) {
  texts_ = std::make_unique<TextCache>(target_);
  sprites_ = std::make_unique<SpriteCache>(target_, engine::Resources::Root() / "sprites");
  particles_ = std::make_unique<ParticlePainter>(target_);
  // Texts of this engine measure with the faces they are drawn with.
  if (texts_->ready()) {
    // The measurer works through texts_, so it is created only once that cache reports itself
    // ready, and the cache has to stay alive as long as the measurer is set.
    measurer_ = std::make_unique<TextCacheMeasurer>(*texts_);
    engine::Text::SetMeasurer(measurer_.get());
  }
  // Blending is the state the drawing methods count on between calls; those that switch it off for
  // opaque fills put it back.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  // The hook captures this, so it has to be removed before the renderer goes away, which the
  // destructor does.
  hook_ = engine_->AddHook(engine::FramePhase::Render, [this] { Draw(); });
  engine::MeshFilter::AddDrawer();
}

Renderer::~Renderer() {
  // engine_ is a plain pointer, used here only while it still names the current engine.
  if (engine::Engine::Current() != engine_) return;
  engine_->RemoveHook(hook_);
  engine::MeshFilter::RemoveDrawer();
  // A measurer set by someone else in the meantime is left in place. Our own must be taken out,
  // because measurer_ is freed right after this body and the engine would keep a dangling pointer.
  if (measurer_ && &engine::Text::measurer() == measurer_.get()) engine::Text::SetMeasurer(nullptr);
}

void Renderer::Draw() {
  const auto t0 = std::chrono::steady_clock::now();
  // Read every frame, so that a resized window is taken into account before any scale is worked
  // out from outW_ and outH_.
  SDL_GetRendererOutputSize(target_, &outW_, &outH_);
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_Color bg = ToSdl(background);
  SDL_SetRenderDrawColor(target_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(target_);
  triangles_ = 0;
  DrawWorld();
  DrawUI();
  particles_->Draw(*engine_, outW_, outH_);
  // The last UI graphic may have left its mask's clip rect set, and the particle painter returns
  // before resetting it when it has no systems. The overlay must not be cut by it.
  SDL_RenderSetClipRect(target_, nullptr);
  if (overlay) overlay(target_, *texts_, outW_, outH_);
  // The caches end their frame only after the overlay, which is handed the same text cache and may
  // still draw from it.
  texts_->EndFrame();
  sprites_->EndFrame();
  // Reading comes last so that the picture includes the overlay, and inside Draw because SDL wants
  // pixels read before the frame is presented. Its time counts towards lastDrawMs_.
  if (capture_) CaptureNow();
  lastDrawMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// ---- world ----

void Renderer::DrawWorld() {
  std::vector<engine::Camera*> cams = engine::Camera::allCameras();
  // A camera of higher depth paints over the lower ones, since nothing is cleared between cameras.
  // Equal depths keep the order of the engine's list.
  std::stable_sort(cams.begin(), cams.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
  for (engine::Camera* cam : cams) DrawCamera(*cam);
}

namespace {

/// A projected vertex: its point on the output and its distance in front of the camera.
struct Vert {
  SDL_FPoint p;
  float depth;
};

}  // namespace

/// One camera's projection onto the output, its renderers' triangle runs, and the scratch space
/// the mesh pass reuses from one renderer to the next.
struct Renderer::CameraPass {
  engine::Camera& cam;
  // sx and sy turn engine screen pixels into output pixels: a screen 800 wide on an output of 1600
  // gives sx = 2. outH turns y over, because the engine's y grows upwards and SDL's downwards.
  float sx, sy, outH;
  // The camera's viewport in engine screen pixels, not yet scaled to the output.
  engine::Rect pr;
  engine::Matrix4x4 view, proj;
  Vector3 camPos, camFwd;
  std::vector<Item> items;
  // world, screen and visible run parallel to the vertices of the mesh being collected and are
  // refilled for each one; nothing may rely on them afterwards.
  std::vector<Vector3> world;
  std::vector<Vert> screen;
  std::vector<bool> visible;

  /// `out` = the point's projection; true when it lies between the clip planes.
  bool Project(const Vector3& point, Vert& out) const {
    // View space looks along negative z, so the distance in front is -z. `out` is written even
    // when the result is false, which the callers use for a mesh's centre and a text's top. An ndc
    // x of 0 in a viewport 800 wide from x = 0, with sx = 2, lands at 800.
    Vector3 c = view.MultiplyPoint3x4(point);
    Vector3 ndc = proj.MultiplyPoint(c);
    out.depth = -c.z;
    out.p = {(pr.x + (ndc.x * 0.5f + 0.5f) * pr.width) * sx, outH - (pr.y + (ndc.y * 0.5f + 0.5f) * pr.height) * sy};
    return out.depth >= cam.nearClipPlane && out.depth <= cam.farClipPlane;
  }
};

void Renderer::DrawCamera(engine::Camera& cam) {
  CameraPass pass{cam,
                  static_cast<float>(outW_) / static_cast<float>(std::max(1, engine::Screen::width())),
                  static_cast<float>(outH_) / static_cast<float>(std::max(1, engine::Screen::height())),
                  static_cast<float>(outH_),
                  cam.pixelRect(),
                  cam.worldToCameraMatrix(),
                  cam.projectionMatrix(),
                  cam.transform()->position(),
                  cam.transform()->forward(),
                  {},
                  {},
                  {},
                  {}};
  // Both lists hold one camera's data. worldTexts_ keeps plain pointers to texts, so it is filled
  // and drawn within this one call.
  tris_.clear();
  worldTexts_.clear();
  engine_->ForEachObject([&](engine::GameObject* g) { CollectObject(pass, g); }, false);
  OrderTriangles(pass);
  triangles_ += static_cast<int>(verts_.size() / 3);
  if (verts_.empty() && worldTexts_.empty()) return;
  SubmitCamera(pass);
}

// Appends the shaded, projected triangles of one mesh or sprite quad to tris_, with an Item for
// each material drawn. Vertices are transformed once and then picked by index. `cull` also turns
// on the lighting, so sprites, which pass false, are unlit and seen from both sides.
void Renderer::CollectMesh(CameraPass& pass, engine::Renderer& r, const std::vector<Vector3>& verts,
                           const std::vector<Color>& colors, const std::vector<int>& triangles, bool cull) {
  std::vector<Vector3>& world = pass.world;
  std::vector<Vert>& screen = pass.screen;
  std::vector<bool>& visible = pass.visible;
  const engine::Camera& cam = pass.cam;
  const engine::Matrix4x4 m = r.transform()->localToWorldMatrix();
  world.resize(verts.size());
  screen.resize(verts.size());
  visible.assign(verts.size(), false);
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (size_t i = 0; i < verts.size(); ++i) {
    world[i] = m.MultiplyPoint3x4(verts[i]);
    visible[i] = pass.Project(world[i], screen[i]);
    lo = Vector3::Min(lo, world[i]);
    hi = Vector3::Max(hi, world[i]);
  }
  // One depth stands for the whole renderer, so renderers are ordered as units and their triangles
  // do not interleave. The clip test's result is ignored here, because only the depth is wanted.
  Vert centre;
  pass.Project((lo + hi) * 0.5f, centre);
  // A colour list whose length differs from the vertex list counts as absent, and the vertices are
  // white.
  const bool hasColors = colors.size() == verts.size();
  // Runs at least once, so a renderer without materials is still drawn in white. Each material
  // goes over the full triangle list again, as a layer on top of the one before.
  for (size_t mi = 0; mi < std::max<size_t>(1, r.sharedMaterials.size()); ++mi) {
    Color mc;
    const engine::Material* mat = mi < r.sharedMaterials.size() ? r.sharedMaterials[mi].get() : nullptr;
    if (!MaterialColor(mat, mi == 0, mc)) continue;
    const size_t first = tris_.size();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
      const auto n = static_cast<int>(verts.size());
      // An index outside the vertex list drops its triangle before the arrays are read with it.
      if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
      // A triangle with a corner outside the clip planes is dropped whole, not cut at the plane.
      if (!visible[i0] || !visible[i1] || !visible[i2]) continue;
      Vector3 normal = Cross(world[i1] - world[i0], world[i2] - world[i0]);
      const float len = normal.magnitude();
      // A triangle without area has no normal, and dividing by its length would spread infinities
      // or NaN into the colours.
      if (len < 1e-12f) continue;
      normal = normal * (1.0f / len);
      // Orthographic rays are parallel, so the camera's forward serves for all triangles; in
      // perspective the ray from the camera to the triangle decides which side is seen.
      const Vector3 viewDir = cam.orthographic ? pass.camFwd : world[i0] - pass.camPos;
      if (cull && Dot(normal, viewDir) >= 0) continue;
      // A fixed light by direction: a face pointing up gets 1.0, one towards +x 0.68, one towards
      // -x 0.52 and one pointing down 0.6. The cap keeps faces tilted between up and +x from
      // passing full brightness.
      const float light = cull ? std::min(1.0f, 0.6f + 0.4f * std::max(0.0f, normal.y) + 0.08f * normal.x) : 1.0f;
      Tri tri;
      tri.depth = (screen[i0].depth + screen[i1].depth + screen[i2].depth) / 3.0f;
      const int idx[3] = {i0, i1, i2};
      for (int k = 0; k < 3; ++k) {
        const Color vc = hasColors ? colors[idx[k]] : Color::white();
        tri.v[k].position = screen[idx[k]].p;
        tri.v[k].color = ToSdl({mc.r * vc.r * light, mc.g * vc.g * light, mc.b * vc.b * light, mc.a * vc.a});
        tri.v[k].tex_coord = {0, 0};
      }
      tris_.push_back(tri);
    }
    // Overlay materials come right after the base one.
    pass.items.push_back({r.sortingOrder, centre.depth - 1e-4f * static_cast<float>(mi), first, tris_.size() - first});
  }
}

void Renderer::CollectObject(CameraPass& pass, engine::GameObject* g) {
  static const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};
  for (auto* r : g->GetComponents<engine::MeshRenderer>()) {
    if (!r->enabled) continue;
    auto* f = g->GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = f ? f->sharedMesh.get() : nullptr;
    if (mesh && !mesh->triangles.empty()) CollectMesh(pass, *r, mesh->vertices, mesh->colors, mesh->triangles, true);
  }
  for (auto* s : g->GetComponents<engine::SpriteRenderer>()) {
    if (!s->enabled) continue;
    // A sprite is drawn as a plain quad of its colour. Without a usable rect or pixels per unit it
    // is one unit square; a rect of 200 x 100 at 100 pixels per unit becomes 2 x 1.
    float w = 1, h = 1;
    Vector2 pivot{0.5f, 0.5f};
    if (engine::Sprite* sp = s->sprite.get()) {
      if (sp->rect.width > 0 && sp->pixelsPerUnit > 0) {
        w = sp->rect.width / sp->pixelsPerUnit;
        h = sp->rect.height / sp->pixelsPerUnit;
      }
      pivot = sp->pivot;
    }
    float x0 = -pivot.x * w, y0 = -pivot.y * h;
    // Mirrors the quad around the pivot, which stays where it is: a width of 2 and a pivot of 0.25
    // span -0.5 to 1.5, and flipped -1.5 to 0.5.
    if (s->flipX) x0 = -x0 - w;
    if (s->flipY) y0 = -y0 - h;
    const std::vector<Vector3> quad{{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
    const std::vector<Color> colors(4, s->color);
    CollectMesh(pass, *s, quad, colors, kQuad, false);
  }
  for (auto* t : g->GetComponents<engine::Text>()) {
    if (!t->enabled() || UnderCanvas(g)) continue;
    Vert at, top;
    const Vector3 pos = t->transform()->position();
    if (!pass.Project(pos, at)) continue;
    // The text's height in world units. Projecting a point that far along the camera's up
    // direction shows how many output pixels it covers, so the glyphs can be rendered at that size
    // instead of being stretched.
    const float em = t->fontSize * engine::Text::kWorldUnitsPerFontSize * std::abs(t->transform()->lossyScale().y);
    pass.Project(pos + pass.cam.transform()->up() * em, top);
    const float px = std::hypot(top.p.x - at.p.x, top.p.y - at.p.y);
    // Written as a negation so that a NaN from the projection is rejected too, along with texts
    // too small to read.
    if (!(px >= 2.0f)) continue;
    worldTexts_.push_back({t, at.depth, at.p, std::min(kMaxWorldTextPx, static_cast<int>(std::lround(px)))});
  }
}

void Renderer::OrderTriangles(CameraPass& pass) {
  // Without a depth buffer the drawing order alone decides what is in front: first by sorting
  // order, then the farthest first. Only the items move here; their runs in tris_ stay put.
  std::stable_sort(pass.items.begin(), pass.items.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.depth > b.depth;
  });
  verts_.clear();
  verts_.reserve(tris_.size() * 3);
  for (const Item& it : pass.items) {
    auto begin = tris_.begin() + static_cast<std::ptrdiff_t>(it.first);
    auto end = begin + static_cast<std::ptrdiff_t>(it.count);
    // Inside a run the triangles go back to front as well, by the mean depth of their corners.
    // Sorting a whole run at a time keeps the other items' offsets right.
    std::stable_sort(begin, end, [](const Tri& a, const Tri& b) { return a.depth > b.depth; });
    for (auto t = begin; t != end; ++t) verts_.insert(verts_.end(), t->v, t->v + 3);
  }
}

void Renderer::SubmitCamera(const CameraPass& pass) {
  const engine::Rect& pr = pass.pr;
  // SDL's clip rect starts at its top edge, so y is measured from the top of the viewport: an
  // upper half with y = 300 and height 300, at sy = 2 on an output 1200 high, gives 1200 - 1200 =
  // 0.
  SDL_Rect clip{static_cast<int>(pr.x * pass.sx), outH_ - static_cast<int>((pr.y + pr.height) * pass.sy),
                static_cast<int>(pr.width * pass.sx), static_cast<int>(pr.height * pass.sy)};
  SDL_RenderSetClipRect(target_, &clip);
  if (!verts_.empty()) SubmitTriangles();
  std::stable_sort(worldTexts_.begin(), worldTexts_.end(),
                   [](const WorldText& a, const WorldText& b) { return a.depth > b.depth; });
  // Texts come after all of the camera's triangles, so a mesh nearer to the camera does not hide
  // them; depth orders them only among themselves.
  for (const WorldText& w : worldTexts_) DrawWorldText(w);
  SDL_RenderSetClipRect(target_, nullptr);
}

void Renderer::DrawWorldText(const WorldText& w) {
  const engine::Text& text = *w.text;
  const std::string s = text.parsedText();
  if (s.empty()) return;
  const float a = std::clamp(text.effectiveAlpha(), 0.0f, 1.0f);
  if (a <= 0.004f) return;
  // The alignment numbers the nine anchors row by row from the top left, so 5 gives column 2 and
  // row 1: right, middle. The text's position is the matching point of its box.
  const int anchor = static_cast<int>(text.alignment);
  const int column = anchor % 3, row = anchor / 3;
  const auto align = column == 0   ? TextCache::Align::Left
                     : column == 1 ? TextCache::Align::Center
                                   : TextCache::Align::Right;
  const auto* e = texts_->Get(s, w.px, 0, align);
  if (!e) return;
  const float tw = static_cast<float>(e->width), th = static_cast<float>(e->height);
  const float dx = column == 0 ? w.at.x : column == 1 ? w.at.x - tw * 0.5f : w.at.x - tw;
  const float dy = row == 0 ? w.at.y : row == 1 ? w.at.y - th * 0.5f : w.at.y - th;
  const SDL_Color tc = ToSdl({text.color.r, text.color.g, text.color.b, a});
  SDL_SetTextureColorMod(e->texture, tc.r, tc.g, tc.b);
  SDL_SetTextureAlphaMod(e->texture, tc.a);
  // Whole pixels and the texture's own size give a one-to-one copy, which keeps the glyphs sharp.
  const SDL_FRect dst{std::round(dx), std::round(dy), tw, th};
  SDL_RenderCopyF(target_, e->texture, nullptr, &dst);
}

// ---- UI ----

void Renderer::DrawUI() {
  for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder()) DrawGraphic(*g);
}

void Renderer::SubmitTriangles() {
  // Runs of opaque triangles are drawn without blending (the software rasteriser's fast path);
  // the same picture, since an opaque colour replaces what is below it either way.
  size_t start = 0;
  // verts_ holds whole triangles, so it is stepped by three. Only neighbours are joined, because
  // moving a triangle would break the back-to-front order: opaque, opaque, translucent, opaque
  // becomes three calls.
  while (start < verts_.size()) {
    const bool opaque =
        verts_[start].color.a == 255 && verts_[start + 1].color.a == 255 && verts_[start + 2].color.a == 255;
    size_t end = start + 3;
    while (end < verts_.size() &&
           (verts_[end].color.a == 255 && verts_[end + 1].color.a == 255 && verts_[end + 2].color.a == 255) == opaque)
      end += 3;
    SDL_SetRenderDrawBlendMode(target_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, nullptr, verts_.data() + start, static_cast<int>(end - start), nullptr, 0);
    start = end;
  }
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

// Fills a shape given in output pixels, treating it as a fan from its first point. The fan needs
// every later point to be visible from that one, as in the shapes FilledShape builds.
void Renderer::FillPolygon(const std::vector<SDL_FPoint>& pts, SDL_Color c) {
  if (pts.size() < 3 || c.a == 0) return;
  // An upright rectangle is a plain fill.
  if (pts.size() == 4 && pts[0].x == pts[1].x && pts[2].x == pts[3].x && pts[0].y == pts[3].y && pts[1].y == pts[2].y) {
    // Opposite points of the list give the extent, whichever way the rectangle is turned over.
    const float x0 = std::min(pts[0].x, pts[2].x), y0 = std::min(pts[0].y, pts[1].y);
    const SDL_FRect r{x0, y0, std::abs(pts[2].x - pts[0].x), std::abs(pts[1].y - pts[0].y)};
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(target_, &r);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    triangles_ += 2;
    return;
  }
  // Reusing verts_ is possible because the world pass has submitted its triangles before any UI is
  // drawn.
  verts_.clear();
  // n points make n - 2 triangles, so a fan of 48 points gives 46.
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    for (const SDL_FPoint& p : {pts[0], pts[i], pts[i + 1]}) verts_.push_back({p, c, {0, 0}});
  }
  triangles_ += static_cast<int>(verts_.size() / 3);
  SubmitTriangles();
}

namespace {
/// The scale an image on a skeleton view is drawn at: the view's picture is hidden until an
/// animation plays on its first track, pops in over the animation's first 0.3 s (out-back) and
/// stays once it has played. 1 for an image without a skeleton view.
float SkeletonViewScale(const engine::Graphic& g) {
  auto* view = g.gameObject()->GetComponent<engine::SkeletonGraphic>();
  if (!view || !view->isActiveAndEnabled()) return 1.0f;
  engine::AnimationState* state = view->animationState();
  const std::shared_ptr<engine::TrackEntry> entry = state ? state->GetCurrent(0) : nullptr;
  // Nothing has played yet, and a scale of 0 makes DrawGraphic skip the picture.
  if (!entry) return 0.0f;
  // An animation shorter than 0.3 s pops in over its own length, and the lower bound of 0.01 keeps
  // a duration of 0 from dividing by zero.
  const float u = std::clamp(entry->trackTime / std::min(0.3f, std::max(0.01f, entry->duration)), 0.0f, 1.0f);
  const float c1 = 1.70158f, c3 = c1 + 1.0f;
  // The curve starts at 0, overshoots and settles at 1: u = 0 gives 1 - 2.70158 + 1.70158 = 0, u =
  // 0.5 about 1.088, and u = 1 exactly 1.
  return 1.0f + c3 * std::pow(u - 1.0f, 3.0f) + c1 * std::pow(u - 1.0f, 2.0f);
}
}  // namespace

// Draws one image or text: its corners are projected to the output, the masks above it become the
// clip rect, the widget's state tints it, and the concrete type picks the drawing. Other kinds of
// graphic draw nothing. The clip rect is left set, and the next graphic replaces it.
void Renderer::DrawGraphic(engine::Graphic& g) {
  engine::RectTransform* rt = g.rectTransform();
  if (!rt) return;
  float alpha = g.effectiveAlpha();
  if (alpha <= 0.004f) return;
  engine::Canvas* canvas = g.canvas();
  const engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
  const float sx = static_cast<float>(outW_) / static_cast<float>(std::max(1, engine::Screen::width()));
  const float sy = static_cast<float>(outH_) / static_cast<float>(std::max(1, engine::Screen::height()));
  auto toSdl = [&](const Vector3& worldPoint) {
    Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(cam, worldPoint);
    return SDL_FPoint{s.x * sx, static_cast<float>(outH_) - s.y * sy};
  };
  const auto corners = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  SDL_FPoint c[4];
  for (int i = 0; i < 4; ++i) c[i] = toSdl(corners[static_cast<size_t>(i)]);
  if (const float k = SkeletonViewScale(g); k != 1.0f) {
    if (k <= 0.001f) return;
    // Scaled around the middle of the diagonal, so the picture grows in place; the bounds below
    // are taken afterwards and follow the scale.
    const SDL_FPoint m{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    for (SDL_FPoint& p : c) p = {m.x + (p.x - m.x) * k, m.y + (p.y - m.y) * k};
  }
  // The upright box around the corners. On the output y0 is the top edge and y1 the bottom one.
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});

  // Clipping by every RectMask2D above.
  SDL_FRect clip{-1e6f, -1e6f, 2e6f, 2e6f};
  bool clipped = false;
  // The walk begins at the graphic's own object, so a mask placed there counts too.
  for (engine::Transform* t = rt; t; t = t->parent()) {
    auto* mask = t->gameObject()->GetComponent<engine::RectMask2D>();
    auto* mrt = dynamic_cast<engine::RectTransform*>(t);
    if (!mask || !mask->isActiveAndEnabled() || !mrt) continue;
    const auto mc = mrt->GetWorldCorners();
    float mx0 = 1e9f, mx1 = -1e9f, my0 = 1e9f, my1 = -1e9f;
    for (const Vector3& p : mc) {
      SDL_FPoint s = toSdl(p);
      mx0 = std::min(mx0, s.x), mx1 = std::max(mx1, s.x), my0 = std::min(my0, s.y), my1 = std::max(my1, s.y);
    }
    // Nested masks intersect, each as the upright box around its corners: 100 to 300 and 200 to
    // 400 leave 200 to 300. Masks that do not meet give a size of 0 instead of a negative one.
    float nx0 = std::max(clip.x, mx0), ny0 = std::max(clip.y, my0);
    float nx1 = std::min(clip.x + clip.w, mx1), ny1 = std::min(clip.y + clip.h, my1);
    clip = {nx0, ny0, std::max(0.0f, nx1 - nx0), std::max(0.0f, ny1 - ny0)};
    clipped = true;
  }
  if (clipped) {
    if (clip.w < 0.5f || clip.h < 0.5f) return;
    SDL_Rect r{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
               static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
    SDL_RenderSetClipRect(target_, &r);
  } else {
    // The clip rect of the graphic before would otherwise still apply to this one.
    SDL_RenderSetClipRect(target_, nullptr);
  }

  // Press and disabled tints of the widget this graphic stands for.
  Color color = g.color;
  for (engine::Transform* t = rt; t; t = t->parent()) {
    bool found = false;
    for (auto* s : t->gameObject()->GetComponents<engine::Selectable>()) {
      // A widget that names a target tints only that graphic; one without a target tints the
      // graphic on its own object, hence the test against rt.
      const bool target = s->targetGraphic ? s->targetGraphic.get() == &g : t == rt;
      if (!target) continue;
      found = true;
      if (!s->IsInteractable()) {
        color = {color.r * kPressedTint, color.g * kPressedTint, color.b * kPressedTint, color.a};
        alpha *= kDisabledAlpha;
      } else if (s->isPressed()) {
        color = {color.r * kPressedTint, color.g * kPressedTint, color.b * kPressedTint, color.a};
      }
    }
    if (found || t != rt) break;  // a widget's target graphic is on it or one level below
  }
  const float a = std::clamp(alpha, 0.0f, 1.0f);

  if (auto* img = dynamic_cast<engine::Image*>(&g)) {
    const engine::Rect local = rt->rect();
    const float w = local.width, h = local.height;
    // Leaves before the divisions by w and h below.
    if (w <= 0 || h <= 0) return;
    std::vector<SDL_FPoint> poly;
    for (const Vector2& p : FilledShape(*img, w, h)) {
      // Local units become fractions of the rect, then steps along its projected bottom and left
      // edges, so a turned or scaled rect carries its fill along.
      const float u = p.x / w, v = p.y / h;
      poly.push_back({c[0].x + u * (c[3].x - c[0].x) + v * (c[1].x - c[0].x),
                      c[0].y + u * (c[3].y - c[0].y) + v * (c[1].y - c[0].y)});
    }
    const Color fill{color.r, color.g, color.b, a};
    // The sprite's picture tinted by the colour; a plain quad of the colour without one.
    if (!img->sprite.empty() && DrawSprite(*img, c, poly, ToSdl(fill), (y1 - y0) / h)) return;
    FillPolygon(poly, ToSdl(fill));
    return;
  }

  if (auto* text = dynamic_cast<engine::Text*>(&g)) {
    std::string s = text->parsedText();
    if (auto* counter = text->GetComponent<engine::CountUpText>()) s = counter->Shown(s);
    if (s.empty()) return;
    const engine::Rect local = rt->rect();
    // Output pixels per unit of the rect's height, so the font follows each scale applied to it: a
    // rect 50 units high drawn 100 pixels high turns font size 24 into 48. A rect too flat to
    // measure uses the canvas's factor.
    float scale = local.height > 0.5f ? (y1 - y0) / local.height : (canvas ? canvas->scaleFactor() * sy : sy);
    const int px = static_cast<int>(std::lround(text->fontSize * scale));
    if (px < 2) return;
    const int anchor = static_cast<int>(text->alignment);
    const int column = anchor % 3, row = anchor / 3;
    const auto align = column == 0   ? TextCache::Align::Left
                       : column == 1 ? TextCache::Align::Center
                                     : TextCache::Align::Right;
    const int wrap = std::max(0, static_cast<int>(x1 - x0));
    const auto* e = texts_->Get(s, px, wrap, align);
    // A text with no space to wrap at (a script without spaces) as wide as its rect: drawn
    // smaller, to 90 % of the rect's width, so that it stays inside with a margin.
    if (e && wrap > 0 && s.find_first_of(" \n") == std::string::npos) {
      // Measured without a wrap width, to get the full length of the line. At 40 px, a width of
      // 250 in a rect of 200 exceeds the limit of 190, so the size becomes 40 * 0.9 * 200 / 250 =
      // 28.8, cut to 28.
      const int wide = texts_->Measure(s, px).first;
      if (static_cast<float>(wide) > 0.95f * static_cast<float>(wrap)) {
        const int fit =
            static_cast<int>(static_cast<float>(px) * 0.9f * static_cast<float>(wrap) / static_cast<float>(wide));
        if (fit >= 2) e = texts_->Get(s, fit, wrap, align);
      }
    }
    if (!e) return;
    const float tw = static_cast<float>(e->width), th = static_cast<float>(e->height);
    float dx = column == 0 ? x0 : column == 1 ? (x0 + x1 - tw) * 0.5f : x1 - tw;
    float dy = row == 0 ? y0 : row == 1 ? (y0 + y1 - th) * 0.5f : y1 - th;
    SDL_Color tc = ToSdl({color.r, color.g, color.b, a * color.a});
    SDL_SetTextureColorMod(e->texture, tc.r, tc.g, tc.b);
    SDL_SetTextureAlphaMod(e->texture, tc.a);
    SDL_FRect dst{std::round(dx), std::round(dy), tw, th};
    SDL_RenderCopyF(target_, e->texture, nullptr, &dst);
  }
}

bool Renderer::DrawSprite(const engine::Image& img, const SDL_FPoint (&c)[4], const std::vector<SDL_FPoint>& poly,
                          SDL_Color tint, float pixelsPerUnit) {
  const SpriteCache::Info& info = sprites_->InfoOf(img.sprite);
  // False tells DrawGraphic to fill a plain quad instead. Once the picture is known the answer is
  // true, even where nothing gets drawn, so that no plain quad appears in its place.
  if (!info.found || tint.a == 0) return info.found;
  const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  const bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
  auto tinted = [&](const SpriteCache::Entry* e) {
    // SDL keeps the mods on the texture, and a cached one may serve several images, so they are
    // set before each use.
    SDL_SetTextureColorMod(e->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(e->texture, tint.a);
    return e->texture;
  };
  // Sliced: the border of the picture keeps its size at the canvas's scale, the middle stretches.
  if (img.type == engine::Image::Type::Sliced && info.border > 0 && upright) {
    float b = info.border * std::max(0.01f, pixelsPerUnit);
    // At most half of the shorter side, so that opposite borders cannot overlap: a border of 20 at
    // 2 pixels per unit wants 40, but an image 60 pixels high allows 30, and k is 0.75.
    const float k = std::min(1.0f, std::min(x1 - x0, y1 - y0) * 0.5f / b);  // a small image: thinner borders
    b *= k;
    const float scale = b / info.border;
    // The picture is requested at the scale of its border, not at the size of the image, so the
    // corners are copied without stretching. A border drawn at 30 instead of 20 makes a picture
    // 100 wide 150.
    const SpriteCache::Entry* e = sprites_->Get(img.sprite, static_cast<int>(std::ceil(info.width * scale)),
                                                static_cast<int>(std::ceil(info.height * scale)));
    if (!e) return true;
    SDL_Texture* tex = tinted(e);
    // Whole pixels on both sides, so that the nine parts meet without a seam.
    const int sb = static_cast<int>(std::lround(info.border * static_cast<float>(e->width) / info.width));
    const int sxs[4] = {0, sb, e->width - sb, e->width}, sys[4] = {0, sb, e->height - sb, e->height};
    const int ib = static_cast<int>(std::lround(b));
    const int ix0 = static_cast<int>(std::lround(x0)), ix1 = static_cast<int>(std::lround(x1));
    const int iy0 = static_cast<int>(std::lround(y0)), iy1 = static_cast<int>(std::lround(y1));
    const int dxs[4] = {ix0, ix0 + ib, ix1 - ib, ix1}, dys[4] = {iy0, iy0 + ib, iy1 - ib, iy1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const SDL_Rect src{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
        const SDL_Rect dst{dxs[i], dys[j], dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]};
        // A middle part shrinks to nothing when the borders meet, and rounding can make it
        // negative; such parts are left out.
        if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopy(target_, tex, &src, &dst);
      }
    return true;
  }
  const SpriteCache::Entry* e =
      sprites_->Get(img.sprite, static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0)));
  if (!e) return true;
  SDL_Texture* tex = tinted(e);
  // The picture's quad: the rect, or with preserveAspect its fitted middle part.
  SDL_FPoint q[4] = {c[0], c[1], c[2], c[3]};
  const bool filled = img.type == engine::Image::Type::Filled;
  // A filled image keeps the whole rect, because its polygon was built over the whole rect and not
  // over a fitted part.
  if (img.preserveAspect && !filled && info.width > 0 && info.height > 0 && x1 > x0 && y1 > y0) {
    const float quad = (x1 - x0) / (y1 - y0), pic = info.width / info.height;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // A picture wider than the rect gets bars above and below, a narrower one at the sides. A
    // square picture in a rect of 200 x 100 has pic 1 and quad 2, so u runs from 0.25 to 0.75 and
    // it is drawn 100 wide.
    if (pic > quad) {
      v0 = 0.5f - 0.5f * quad / pic;
      v1 = 1 - v0;
    } else {
      u0 = 0.5f - 0.5f * pic / quad;
      u1 = 1 - u0;
    }
    auto at = [&](float u, float v) {
      return SDL_FPoint{c[0].x + u * (c[3].x - c[0].x) + v * (c[1].x - c[0].x),
                        c[0].y + u * (c[3].y - c[0].y) + v * (c[1].y - c[0].y)};
    };
    q[0] = at(u0, v0), q[1] = at(u0, v1), q[2] = at(u1, v1), q[3] = at(u1, v0);
  }
  const std::vector<SDL_FPoint> shape = filled ? poly : std::vector<SDL_FPoint>{q[0], q[1], q[2], q[3]};
  if (shape.size() < 3) return true;
  // (u, v) of a screen point over the quad: u from its left edge, v from its bottom edge.
  const float dx = q[3].x - q[0].x, dy = q[3].y - q[0].y, ex = q[1].x - q[0].x, ey = q[1].y - q[0].y;
  // Solves p = q[0] + u * (dx, dy) + v * (ex, ey) by Cramer's rule. The determinant is the quad's
  // signed area, and a quad without area has no answer, so it is skipped.
  const float det = dx * ey - dy * ex;
  if (std::abs(det) < 1e-6f) return true;
  auto uvOf = [&](SDL_FPoint p) {
    const float px = p.x - q[0].x, py = p.y - q[0].y;
    return std::pair{std::clamp((px * ey - py * ex) / det, 0.0f, 1.0f),
                     std::clamp((dx * py - dy * px) / det, 0.0f, 1.0f)};
  };
  const bool rect = upright && shape.size() == 4 && shape[0].x == shape[1].x && shape[2].x == shape[3].x &&
                    shape[0].y == shape[3].y && shape[1].y == shape[2].y;
  if (rect) {
    // An upright rectangle (simple, or filled horizontally or vertically): a copy of its part of the picture.
    const float rx0 = std::min(shape[0].x, shape[2].x), rx1 = std::max(shape[0].x, shape[2].x);
    const float ry0 = std::min(shape[0].y, shape[1].y), ry1 = std::max(shape[0].y, shape[1].y);
    const auto [ua, vb] = uvOf({rx0, ry0});  // SDL rows grow downwards: the top has the larger v
    const auto [ub, va] = uvOf({rx1, ry1});
    const auto W = static_cast<float>(e->width), H = static_cast<float>(e->height);
    // A vertical fill of a quarter from the bottom has vb = 0.25 and va = 0, so a picture 100 rows
    // high is copied from row 75, 25 rows down. The lower bound of 1 keeps a thin fill from asking
    // for an empty part.
    const SDL_Rect src{static_cast<int>(std::lround(ua * W)), static_cast<int>(std::lround((1 - vb) * H)),
                       std::max(1, static_cast<int>(std::lround((ub - ua) * W))),
                       std::max(1, static_cast<int>(std::lround((vb - va) * H)))};
    const SDL_FRect dst{rx0, ry0, rx1 - rx0, ry1 - ry0};
    SDL_RenderCopyF(target_, tex, &src, &dst);
    triangles_ += 2;
    return true;
  }
  // A radial fill or a turned image: triangles, texture coordinates kept inside the picture.
  std::vector<SDL_Vertex> fan;
  // Texture rows also run downwards, so v is turned over for each point.
  for (const SDL_FPoint& p : shape) {
    const auto [u, v] = uvOf(p);
    fan.push_back({p, {255, 255, 255, 255}, {std::min(u, 0.999f), std::min(1 - v, 0.999f)}});
  }
  std::vector<SDL_Vertex> verts;
  for (size_t i = 1; i + 1 < fan.size(); ++i)
    for (const SDL_Vertex& v : {fan[0], fan[i], fan[i + 1]}) verts.push_back(v);
  SDL_RenderGeometry(target_, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  triangles_ += static_cast<int>(verts.size() / 3);
  return true;
}

// ---- frames ----

bool Renderer::CaptureNow() {
  int w = 0, h = 0;
  // An output without a size returns early and leaves the frame captured before as it was.
  if (SDL_GetRendererOutputSize(target_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  frame_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  SDL_RenderSetClipRect(target_, nullptr);
  if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, frame_.data(), w * 4) != 0) {
    engine::Debug::LogErrorFormat("Cannot read the frame: {}", SDL_GetError());
    // The buffer was already resized, so after a failed read it holds no usable picture. Emptying
    // it makes SavePng refuse, and the zero sizes make PixelAt answer transparent black.
    frame_.clear();
    frameW_ = frameH_ = 0;
    return false;
  }
  frameW_ = w;
  frameH_ = h;
  return true;
}

engine::Color32 Renderer::PixelAt(int x, int y) const {
  // Also covers the state without a frame, where both sizes are 0, so the buffer is not indexed.
  if (x < 0 || y < 0 || x >= frameW_ || y >= frameH_) return {0, 0, 0, 0};
  // y counts from the bottom as on the engine's screen, while the rows are stored top first: with
  // a height of 600, y = 0 reads row 599.
  const uint32_t p =
      frame_[static_cast<size_t>(frameH_ - 1 - y) * static_cast<size_t>(frameW_) + static_cast<size_t>(x)];
  // RGBA32: the bytes R, G, B, A in memory on every machine.
  const auto* b = reinterpret_cast<const uint8_t*>(&p);
  return {b[0], b[1], b[2], b[3]};
}

bool Renderer::SavePng(const std::string& path) const {
  if (frame_.empty()) {
    engine::Debug::LogErrorFormat("No frame to write to {}", path);
    return false;
  }
  // The frame already has the layout WritePng expects, R, G, B, A bytes with the top row first, so
  // it is passed on without conversion.
  return WritePng(path, reinterpret_cast<const uint8_t*>(frame_.data()), frameW_, frameH_);
}

}  // namespace velorim::window
