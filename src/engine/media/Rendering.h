#pragma once
// Rendering data stand-ins: materials with named values, shaders' global values, textures with
// readable pixels, render textures, sprites, meshes and the renderer components that hold them.
// Data only (no GPU): enough for code that sets values and reads them back.
//
// Contract:
// - Data objects are made with their Create functions (or Material::Instantiate) and owned by the
//   engine until it ends (Resources::Keep).
// - Material values are keyed by property id (Shader::PropertyToID(name), the same id for the
//   same name); a value never set reads as 0, clear colour, zero vector or no texture (HasProperty
//   tells). `color` is "_Color" and `mainTexture` is "_MainTex". Instantiate copies every value;
//   the copy is independent.
// - Shader::SetGlobal*/GetGlobal* keep per-engine global values.
// - Renderer::sharedMaterials are shared; the first read of material / materials replaces each
//   shared material by its own copy, named "<name> (Instance)", and later reads return the same
//   copies.
// - Texture2D pixels are row by row from the bottom left. GetPixel outside the texture clamps to
//   the edge; on a texture made unreadable it logs an error and gives clear. SetPixel outside is
//   ignored. Apply counts. ReadPixels copies from RenderTexture::active.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture;

class Shader {
 public:
  static int PropertyToID(std::string_view name);
  static void SetGlobalFloat(std::string_view name, float v);
  static void SetGlobalFloat(int id, float v);
  static float GetGlobalFloat(std::string_view name);
  static float GetGlobalFloat(int id);
  static void SetGlobalColor(std::string_view name, const Color& c);
  static Color GetGlobalColor(std::string_view name);
  static void SetGlobalVector(std::string_view name, const Vector4& v);
  static Vector4 GetGlobalVector(std::string_view name);
  static void SetGlobalTexture(std::string_view name, Texture* t);
  static Texture* GetGlobalTexture(std::string_view name);
};

class Material final : public Object {
 public:
  std::string name;
  std::string shader;  // shader name
  int renderQueue = 2000;

  static Material* Create(std::string name, std::string shaderName = "Standard");
  /// An independent copy of `source` with the same name and values.
  static Material* Instantiate(const Material& source);

  void SetFloat(std::string_view prop, float v) { SetFloat(Shader::PropertyToID(prop), v); }
  void SetFloat(int id, float v) { floats_[id] = v; }
  float GetFloat(std::string_view prop) const { return GetFloat(Shader::PropertyToID(prop)); }
  float GetFloat(int id) const;
  void SetInt(std::string_view prop, int v) { SetFloat(prop, static_cast<float>(v)); }
  int GetInt(std::string_view prop) const { return static_cast<int>(GetFloat(prop)); }
  void SetColor(std::string_view prop, const Color& c) { SetColor(Shader::PropertyToID(prop), c); }
  void SetColor(int id, const Color& c) { colors_[id] = c; }
  Color GetColor(std::string_view prop) const { return GetColor(Shader::PropertyToID(prop)); }
  Color GetColor(int id) const;
  void SetVector(std::string_view prop, const Vector4& v) { SetVector(Shader::PropertyToID(prop), v); }
  void SetVector(int id, const Vector4& v) { vectors_[id] = v; }
  Vector4 GetVector(std::string_view prop) const { return GetVector(Shader::PropertyToID(prop)); }
  Vector4 GetVector(int id) const;
  void SetTexture(std::string_view prop, Texture* t) { SetTexture(Shader::PropertyToID(prop), t); }
  void SetTexture(int id, Texture* t) { textures_[id] = Ref<Texture>(t); }
  Texture* GetTexture(std::string_view prop) const { return GetTexture(Shader::PropertyToID(prop)); }
  Texture* GetTexture(int id) const;
  void SetMatrix(std::string_view prop, const Matrix4x4& m) { SetMatrix(Shader::PropertyToID(prop), m); }
  void SetMatrix(int id, const Matrix4x4& m) { matrices_[id] = m; }
  /// The identity when the value was never set.
  Matrix4x4 GetMatrix(std::string_view prop) const { return GetMatrix(Shader::PropertyToID(prop)); }
  Matrix4x4 GetMatrix(int id) const {
    auto it = matrices_.find(id);
    return it == matrices_.end() ? Matrix4x4::identity() : it->second;
  }
  bool HasProperty(std::string_view prop) const { return HasProperty(Shader::PropertyToID(prop)); }
  bool HasProperty(int id) const;
  /// Every float and vector value set, by property id (what a draw sees).
  const std::map<int, float>& Floats() const { return floats_; }
  const std::map<int, Vector4>& Vectors() const { return vectors_; }
  /// Makes this material's pass the one Graphics::DrawMeshNow uses (engine/render/Graphics.h).
  bool SetPass(int pass);

  Color color() const { return GetColor("_Color"); }
  void setColor(const Color& c) { SetColor("_Color", c); }
  Texture* mainTexture() const { return GetTexture("_MainTex"); }
  void setMainTexture(Texture* t) { SetTexture("_MainTex", t); }

  void EnableKeyword(std::string_view k);
  void DisableKeyword(std::string_view k);
  bool IsKeywordEnabled(std::string_view k) const;

 private:
  Material() = default;
  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  std::map<int, Vector4> vectors_;
  std::map<int, Ref<Texture>> textures_;
  std::map<int, Matrix4x4> matrices_;
  std::vector<std::string> keywords_;
};

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureFormat { RGBA32 = 4, RGB24 = 3, ARGB32 = 5, Alpha8 = 1 };

class Texture : public Object {
 public:
  std::string name;
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;

 protected:
  Texture() = default;
  int width_ = 0, height_ = 0;
};

class RenderTexture final : public Texture {
 public:
  int depth = 24;
  static RenderTexture* Create(int width, int height, int depth = 24, std::string name = "");
  /// The render texture that reads (ReadPixels) and draws go to; nullptr: the screen. Per engine.
  static RenderTexture* active();
  static void SetActive(RenderTexture* rt);
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }
  /// What has been drawn into it (row by row from the bottom left); drawing code writes here.
  std::vector<Color> pixels;

 private:
  RenderTexture() = default;
  bool created_ = false;
};

class Texture2D final : public Texture {
 public:
  static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, std::string name = "");
  TextureFormat format() const { return format_; }
  bool isReadable = true;
  int applyCount = 0;

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  std::vector<Color> GetPixels() const;
  /// Replaces every pixel; a wrong count is logged and ignored.
  void SetPixels(const std::vector<Color>& colors);
  std::vector<Color32> GetPixels32() const;
  void Apply() { ++applyCount; }
  /// Copies `source` of RenderTexture::active to (destX, destY).
  void ReadPixels(const Rect& source, int destX, int destY);
  bool Reinitialize(int width, int height);

 private:
  friend class Graphics;  // blits read the pixels whether or not the texture is readable
  Texture2D() = default;
  TextureFormat format_ = TextureFormat::RGBA32;
  std::vector<Color> pixels_;
};

class Sprite final : public Object {
 public:
  std::string name;
  Ref<Texture2D> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};  // normalised
  float pixelsPerUnit = 100.0f;
  static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit = 100.0f,
                        std::string name = "");
  /// A sprite known only by name (no texture).
  static Sprite* Named(std::string name);

 private:
  Sprite() = default;
};

class SpriteAtlas final : public Object {
 public:
  std::string name;
  static SpriteAtlas* Create(std::string name);
  void Add(Sprite* s);
  /// The sprite of that name, or nullptr.
  Sprite* GetSprite(std::string_view spriteName) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

 private:
  SpriteAtlas() = default;
  std::vector<Ref<Sprite>> sprites_;
};

class Mesh final : public Object {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;

  static Mesh* Create(std::string name = "");
  int vertexCount() const { return static_cast<int>(vertices.size()); }
  void Clear();
  /// Face normals averaged per vertex.
  void RecalculateNormals();
  /// Smallest box holding every vertex: centre and size.
  Vector3 boundsCenter() const;
  Vector3 boundsSize() const;

 private:
  Mesh() = default;
};

class MeshFilter : public Component {
 public:
  Ref<Mesh> sharedMesh;
  /// The filter's own copy of sharedMesh, made on first read.
  Mesh* mesh();

  /// Whether anything draws this engine's meshes: a drawer (the window's renderer) counts itself
  /// in with AddDrawer for as long as it exists. Headless runs have none, so a component that only
  /// keeps a mesh current for the screen may leave it until a drawer exists.
  static bool meshesDrawn();
  static void AddDrawer();
  static void RemoveDrawer();

 private:
  Ref<Mesh> own_;
};

class Renderer : public Component {
 public:
  bool enabled = true;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  std::vector<Ref<Material>> sharedMaterials;
  Material* sharedMaterial() const;
  void setSharedMaterial(Material* m);
  /// This renderer's own copy of its first material (made on first use).
  Material* material();
  void setMaterial(Material* m);
  /// This renderer's own copies of every material (made on first use).
  std::vector<Material*> materials();
  void setMaterials(const std::vector<Material*>& ms);

 private:
  void MakeOwn();
  bool own_ = false;
};

class MeshRenderer : public Renderer {};
class SkinnedMeshRenderer : public Renderer {
 public:
  Ref<Mesh> sharedMesh;
};
class SpriteRenderer : public Renderer {
 public:
  Ref<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false, flipY = false;
};

}  // namespace engine
