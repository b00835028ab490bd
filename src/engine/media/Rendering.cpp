/*
 * Holds rendering data on the CPU: values go into maps and pixel vectors and are read back from
 * there. The Create functions build objects through private constructors and hand them to
 * Resources::Keep, so the raw pointers returned are not for the caller to delete. Global shader
 * values, the active render texture and the drawer count live in engine services, which keeps
 * engines apart. RenderTexture::SetActive must come before Texture2D::ReadPixels, and MeshFilter
 * and Renderer swap shared data for own copies on first access.
 */
#include "engine/media/Rendering.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/media/Animator.h"

namespace engine {

namespace {

struct GlobalShaderValues final : EngineService {
  std::map<int, float> floats;
  std::map<int, Color> colors;
  std::map<int, Vector4> vectors;
  std::map<int, Ref<Texture>> textures;
  Ref<RenderTexture> active;
};
GlobalShaderValues& Globals() { return Engine::Get().Service<GlobalShaderValues>(); }

// Searches with find rather than operator[], so reading a missing id doesn't insert it and
// HasProperty stays truthful.
template <class M, class V>
V Lookup(const M& m, int id, V fallback) {
  auto it = m.find(id);
  return it == m.end() ? fallback : it->second;
}

}  // namespace

// ---- Shader ----

int Shader::PropertyToID(std::string_view name) { return Animator::StringToHash(name); }
// Name and id overloads meet in one map entry, as the id is the hash Animator uses for its
// strings.
void Shader::SetGlobalFloat(std::string_view name, float v) { SetGlobalFloat(PropertyToID(name), v); }
void Shader::SetGlobalFloat(int id, float v) { Globals().floats[id] = v; }
float Shader::GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
float Shader::GetGlobalFloat(int id) { return Lookup(Globals().floats, id, 0.0f); }
void Shader::SetGlobalColor(std::string_view name, const Color& c) { Globals().colors[PropertyToID(name)] = c; }
Color Shader::GetGlobalColor(std::string_view name) {
  return Lookup(Globals().colors, PropertyToID(name), Color::clear());
}
void Shader::SetGlobalVector(std::string_view name, const Vector4& v) { Globals().vectors[PropertyToID(name)] = v; }
Vector4 Shader::GetGlobalVector(std::string_view name) {
  return Lookup(Globals().vectors, PropertyToID(name), Vector4::zero());
}
void Shader::SetGlobalTexture(std::string_view name, Texture* t) { Globals().textures[PropertyToID(name)] = t; }
Texture* Shader::GetGlobalTexture(std::string_view name) {
  auto& m = Globals().textures;
  auto it = m.find(PropertyToID(name));
  return it == m.end() ? nullptr : it->second.get();
}

// ---- Material ----

Material* Material::Create(std::string name, std::string shaderName) {
  auto m = std::unique_ptr<Material>(new Material());
  m->name = std::move(name);
  m->shader = std::move(shaderName);
  return Resources::Keep(std::move(m));
}

// Copies member by member, so a member added to Material must be added here too or copies lose it.
// Textures are copied as references: both materials point at the same Texture objects.
Material* Material::Instantiate(const Material& source) {
  auto m = std::unique_ptr<Material>(new Material());
  m->name = source.name;
  m->shader = source.shader;
  m->renderQueue = source.renderQueue;
  m->floats_ = source.floats_;
  m->colors_ = source.colors_;
  m->vectors_ = source.vectors_;
  m->textures_ = source.textures_;
  m->matrices_ = source.matrices_;
  m->keywords_ = source.keywords_;
  return Resources::Keep(std::move(m));
}

float Material::GetFloat(int id) const { return Lookup(floats_, id, 0.0f); }
Color Material::GetColor(int id) const { return Lookup(colors_, id, Color::clear()); }
Vector4 Material::GetVector(int id) const { return Lookup(vectors_, id, Vector4::zero()); }
Texture* Material::GetTexture(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second.get();
}
bool Material::HasProperty(int id) const {
  // A texture set to null still counts as present, because its key is in the map.
  return floats_.count(id) || colors_.count(id) || vectors_.count(id) || textures_.count(id) || matrices_.count(id);
}

void Material::EnableKeyword(std::string_view k) {
  if (!IsKeywordEnabled(k)) keywords_.emplace_back(k);
}
void Material::DisableKeyword(std::string_view k) { std::erase(keywords_, std::string(k)); }
bool Material::IsKeywordEnabled(std::string_view k) const {
  return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

// ---- RenderTexture ----

RenderTexture* RenderTexture::Create(int width, int height, int depth, std::string name) {
  auto rt = std::unique_ptr<RenderTexture>(new RenderTexture());
  // Negative sizes become 0. No pixels are allocated until Create() or SetActive.
  rt->width_ = std::max(width, 0);
  rt->height_ = std::max(height, 0);
  rt->depth = depth;
  rt->name = std::move(name);
  return Resources::Keep(std::move(rt));
}

RenderTexture* RenderTexture::active() { return Globals().active.get(); }
void RenderTexture::SetActive(RenderTexture* rt) {
  // Allocates pixels first, so that an active texture starts with a full buffer.
  if (rt != nullptr && !rt->created_) rt->Create();
  Globals().active = rt;
}

bool RenderTexture::Create() {
  // A second call keeps what was drawn; after Release it starts again from clear pixels.
  if (!created_) pixels.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::clear());
  created_ = true;
  return true;
}

void RenderTexture::Release() {
  created_ = false;
  pixels.clear();
  // clear() alone keeps the capacity; this asks for the memory back. The size stays, so Create()
  // can rebuild.
  pixels.shrink_to_fit();
}

// ---- Texture2D ----

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, std::string name) {
  auto t = std::unique_ptr<Texture2D>(new Texture2D());
  t->format_ = format;
  t->name = std::move(name);
  // A negative size is refused, which leaves a valid but empty 0 x 0 texture.
  t->Reinitialize(width, height);
  return Resources::Keep(std::move(t));
}

bool Texture2D::Reinitialize(int width, int height) {
  if (width < 0 || height < 0) return false;
  width_ = width;
  height_ = height;
  // Widened before multiplying, so that large sizes don't overflow int. Old pixels are discarded,
  // even at the same size.
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                 Color(0.8039216f, 0.8039216f, 0.8039216f, 1));
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!isReadable) {
    Debug::LogErrorFormat("Texture {} is not readable", name);
    return Color::clear();
  }
  // std::clamp needs its upper bound at or above the lower, which width - 1 breaks on an empty
  // texture.
  if (width_ == 0 || height_ == 0) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

std::vector<Color> Texture2D::GetPixels() const {
  if (!isReadable) {
    Debug::LogErrorFormat("Texture {} is not readable", name);
    return {};
  }
  return pixels_;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  if (colors.size() != pixels_.size()) {
    Debug::LogErrorFormat("Texture {}: SetPixels with {} colours for {} pixels", name, colors.size(), pixels_.size());
    return;
  }
  pixels_ = colors;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::vector<Color32> out;
  // Goes through GetPixels, so an unreadable texture logs its error and gives an empty list.
  for (const Color& c : GetPixels()) out.emplace_back(c);
  return out;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  RenderTexture* rt = RenderTexture::active();
  if (rt == nullptr || !rt->IsCreated()) {
    Debug::LogError("ReadPixels without an active render texture");
    return;
  }
  // floor moves -0.5 to -1, where a cast would give 0; the size is cut to whole pixels, so 2.9
  // copies 2.
  int x0 = static_cast<int>(std::floor(source.x)), y0 = static_cast<int>(std::floor(source.y));
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = x0 + x, sy = y0 + y;
      // A source pixel outside the render texture leaves its destination untouched; SetPixel drops
      // destinations outside this one.
      if (sx < 0 || sy < 0 || sx >= rt->width() || sy >= rt->height()) continue;
      SetPixel(destX + x, destY + y,
               rt->pixels[static_cast<size_t>(sy) * static_cast<size_t>(rt->width()) + static_cast<size_t>(sx)]);
    }
}

// ---- Sprite, atlas ----

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
                       std::string name) {
  auto s = std::unique_ptr<Sprite>(new Sprite());
  s->texture = texture;
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  s->name = std::move(name);
  return Resources::Keep(std::move(s));
}

Sprite* Sprite::Named(std::string name) {
  auto s = std::unique_ptr<Sprite>(new Sprite());
  s->name = std::move(name);
  return Resources::Keep(std::move(s));
}

SpriteAtlas* SpriteAtlas::Create(std::string name) {
  auto a = std::unique_ptr<SpriteAtlas>(new SpriteAtlas());
  a->name = std::move(name);
  return Resources::Keep(std::move(a));
}

void SpriteAtlas::Add(Sprite* s) {
  if (s != nullptr) sprites_.emplace_back(s);
}

Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
  // The first match in the order of adding wins, since Add accepts duplicates.
  for (const auto& s : sprites_)
    if (s && s->name == spriteName) return s.get();
  return nullptr;
}

// ---- Mesh ----

Mesh* Mesh::Create(std::string name) {
  auto m = std::unique_ptr<Mesh>(new Mesh());
  m->name = std::move(name);
  return Resources::Keep(std::move(m));
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3{0, 0, 0});
  // Stops before an incomplete last triple: 7 indices give two triangles.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    int n = static_cast<int>(vertices.size());
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    // The cross product's length is twice the triangle's area, so summing it unnormalised weights
    // each vertex normal towards larger faces. Vertex order sets the side it points to.
    Vector3 face = Vector3::Cross(vertices[static_cast<size_t>(b)] - vertices[static_cast<size_t>(a)],
                                  vertices[static_cast<size_t>(c)] - vertices[static_cast<size_t>(a)]);
    for (int k : {a, b, c}) normals[static_cast<size_t>(k)] = normals[static_cast<size_t>(k)] + face;
  }
  for (auto& nrm : normals) nrm = nrm.normalized();
}

Vector3 Mesh::boundsCenter() const {
  if (vertices.empty()) return {0, 0, 0};
  // Starting from a vertex instead of zero keeps the origin out of the box: x from 2 to 6 gives
  // centre 4.
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const auto& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
}

Vector3 Mesh::boundsSize() const {
  if (vertices.empty()) return {0, 0, 0};
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const auto& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  return hi - lo;
}

namespace {
struct MeshDrawers;
// meshesDrawn is asked by every animated passenger every frame: the engine's drawer count is
// looked up once per engine, and the answer kept until a drawer is added or the count goes.
thread_local const Engine* lastEngine = nullptr;
// Null with lastEngine set means the search was made and found no drawers.
thread_local const MeshDrawers* lastDrawers = nullptr;

struct MeshDrawers final : EngineService {
  int count = 0;
  ~MeshDrawers() override {
    // Drops the cached pointers when the service dies, so meshesDrawn can't read a destroyed
    // count.
    if (lastDrawers == this) {
      lastEngine = nullptr;
      lastDrawers = nullptr;
    }
  }
};
}  // namespace

bool MeshFilter::meshesDrawn() {
  const Engine* e = Engine::Current();
  if (!e) return false;
  if (e != lastEngine) {
    lastEngine = e;
    lastDrawers = Engine::Current()->FindService<MeshDrawers>();
  }
  // Reads the live count through the cached pointer, so RemoveDrawer needs no cache reset.
  return lastDrawers && lastDrawers->count > 0;
}

void MeshFilter::AddDrawer() {
  ++Engine::Get().Service<MeshDrawers>().count;
  // A null answer may be cached from before the service existed; this forces a new search.
  lastEngine = nullptr;
}

void MeshFilter::RemoveDrawer() {
  if (auto* d = Engine::Get().FindService<MeshDrawers>(); d && d->count > 0) --d->count;
}

Mesh* MeshFilter::mesh() {
  // The second test catches a sharedMesh assigned after the copy was made: the next read copies
  // the new one. With no sharedMesh the filter gets an empty mesh.
  if (!own_ || own_ != sharedMesh) {
    Mesh* copy = Mesh::Create(sharedMesh ? sharedMesh->name + " Instance" : "Mesh");
    if (sharedMesh) {
      copy->vertices = sharedMesh->vertices;
      copy->normals = sharedMesh->normals;
      copy->uv = sharedMesh->uv;
      copy->colors = sharedMesh->colors;
      copy->triangles = sharedMesh->triangles;
    }
    own_ = copy;
    sharedMesh = copy;
  }
  return own_.get();
}

// ---- Renderer ----

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }

void Renderer::setSharedMaterial(Material* m) {
  if (sharedMaterials.empty())
    sharedMaterials.emplace_back(m);
  else
    sharedMaterials[0] = m;
  // One flag covers the list, so the next material read copies each slot again, not only the
  // first.
  own_ = false;
}

void Renderer::MakeOwn() {
  if (own_) return;
  for (auto& m : sharedMaterials) {
    // Empty slots stay, so indices still match after copying.
    if (!m) continue;
    Material* copy = Material::Instantiate(*m);
    copy->name = m->name + " (Instance)";
    m = copy;
  }
  own_ = true;
}

Material* Renderer::material() {
  MakeOwn();
  return sharedMaterial();
}

void Renderer::setMaterial(Material* m) {
  // setSharedMaterial clears own_, so the flag must be set afterwards. The given material is then
  // used as it is, without a copy.
  setSharedMaterial(m);
  own_ = true;
}

std::vector<Material*> Renderer::materials() {
  MakeOwn();
  std::vector<Material*> out;
  for (auto& m : sharedMaterials) out.push_back(m.get());
  return out;
}

void Renderer::setMaterials(const std::vector<Material*>& ms) {
  sharedMaterials.clear();
  for (Material* m : ms) sharedMaterials.emplace_back(m);
  // Takes the given materials as the renderer's own, so later reads return these pointers.
  own_ = true;
}

}  // namespace engine
