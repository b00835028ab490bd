/*
 * Simulates drawing on the CPU and logs each accepted call in a per-engine state. SetPass stores
 * the material and pass that later DrawMeshNow calls read, so it has to succeed once before any
 * mesh draw. Blit copies pixels itself and makes its destination active, which is also where the
 * following mesh draws are counted. Both kinds of call share one bounded log, while the counts per
 * target keep growing after old records drop out.
 */
#include "engine/render/Graphics.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

struct GraphicsState final : EngineService {
  Ref<Material> passMaterial;
  int pass = -1;
  std::deque<DrawRecord> draws;
  std::unordered_map<const RenderTexture*, int> blits;
  std::unordered_map<const RenderTexture*, int> meshes;
};
GraphicsState& State() { return Engine::Get().Service<GraphicsState>(); }

void Record(GraphicsState& s, DrawRecord r) {
  if (s.draws.size() >= Graphics::kMaxRecords) s.draws.pop_front();
  s.draws.push_back(std::move(r));
}

}  // namespace

bool Material::SetPass(int pass) { return Graphics::SetPass(this, pass); }

// A rejected call leaves the material and pass set earlier in place, so later draws still use
// them.
bool Graphics::SetPass(Material* material, int pass) {
  if (material == nullptr || pass < 0) {
    Debug::LogError("SetPass without a material or with a negative pass");
    return false;
  }
  GraphicsState& s = State();
  s.passMaterial = material;
  s.pass = pass;
  return true;
}

void Graphics::Blit(Texture* source, RenderTexture* dest) {
  GraphicsState& s = State();
  if (dest != nullptr) {
    if (!dest->IsCreated()) dest->Create();
    const int w = dest->width(), h = dest->height();
    auto* tex = dynamic_cast<Texture2D*>(source);
    auto* rt = dynamic_cast<RenderTexture*>(source);
    // Blitting a texture onto itself copies nothing, yet is still activated, counted and logged
    // below.
    if (tex != nullptr || (rt != nullptr && rt->IsCreated() && rt != dest)) {
      const int sw = source->width(), sh = source->height();
      const std::vector<Color>& src = tex != nullptr ? tex->pixels_ : rt->pixels;
      // The copy is skipped unless the pixel buffer matches the stated size, as the indexing below
      // relies on it.
      if (sw > 0 && sh > 0 && src.size() == static_cast<size_t>(sw) * static_cast<size_t>(sh)) {
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            // Scaling a 2-wide source to 4 maps x = 0, 1, 2, 3 to 0, 0, 1, 1. The 64-bit product
            // keeps x * sw from overflowing before the division.
            const int sx = sw == w ? x : static_cast<int>(static_cast<int64_t>(x) * sw / w);
            const int sy = sh == h ? y : static_cast<int>(static_cast<int64_t>(y) * sh / h);
            dest->pixels[static_cast<size_t>(y) * w + x] = src[static_cast<size_t>(sy) * sw + sx];
          }
      }
    }
  }
  RenderTexture::SetActive(dest);
  // The null key stands for the screen; a target's first use starts from zero.
  ++s.blits[dest];
  DrawRecord r;
  r.kind = DrawRecord::Kind::Blit;
  r.target = dest;
  r.source = source;
  Record(s, std::move(r));
}

void Graphics::DrawMeshNow(Mesh* mesh, const Matrix4x4& matrix) {
  GraphicsState& s = State();
  Material* m = s.passMaterial.get();
  if (mesh == nullptr || m == nullptr || s.pass < 0) {
    Debug::LogError("DrawMeshNow without a mesh or without a material pass set");
    return;
  }
  RenderTexture* target = RenderTexture::active();
  ++s.meshes[target];
  DrawRecord r;
  r.kind = DrawRecord::Kind::Mesh;
  r.target = target;
  r.mesh = mesh;
  r.material = m;
  r.pass = s.pass;
  r.matrix = matrix;
  // The maps are copied, so changing the material later does not alter this record.
  r.floats = m->Floats();
  r.vectors = m->Vectors();
  Record(s, std::move(r));
}

int Graphics::BlitCount(const RenderTexture* target) {
  auto& m = State().blits;
  auto it = m.find(target);
  return it == m.end() ? 0 : it->second;
}

int Graphics::DrawCount(const RenderTexture* target) {
  auto& m = State().meshes;
  auto it = m.find(target);
  return it == m.end() ? 0 : it->second;
}

const std::deque<DrawRecord>& Graphics::Draws() { return State().draws; }

void Graphics::ClearRecords() {
  GraphicsState& s = State();
  s.draws.clear();
  s.blits.clear();
  s.meshes.clear();
}

}  // namespace engine
