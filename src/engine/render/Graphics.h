#pragma once
// Graphics: immediate drawing into the active render texture (RenderTexture::active(); nullptr is
// the screen). There is no GPU: each call is recorded so that tests can count and inspect it.
//
// Contract:
// - Blit(source, dest) copies the pixels of a Texture2D (or a created RenderTexture) into `dest`
//   (created first when needed); sizes that differ are sampled nearest from the bottom left.
//   `dest` becomes the active render texture, as drawing code expects after a blit.
// - Material::SetPass(pass) makes that material's pass the one the next DrawMeshNow uses; false
//   (logged) for a missing material or a negative pass.
// - DrawMeshNow(mesh, matrix) draws with the pass set last into the active render texture. A draw
//   without a mesh or without a pass set is logged and not recorded.
// - Every blit and draw counts on its target (BlitCount, DrawCount) and is kept in a log of the
//   last kMaxRecords calls (Draws), with the material's float and vector values at that moment.
//   ClearRecords empties the log and the counts. State is per engine.
#include <deque>
#include <map>

#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/media/Rendering.h"

namespace engine {

struct DrawRecord {
  enum class Kind { Blit, Mesh };
  Kind kind = Kind::Mesh;
  Ref<RenderTexture> target;  // empty: the screen
  Ref<Mesh> mesh;
  Ref<Texture> source;  // blits
  Ref<Material> material;
  int pass = 0;
  Matrix4x4 matrix = Matrix4x4::identity();
  /// The material's values at the draw, by property id.
  std::map<int, float> floats;
  std::map<int, Vector4> vectors;
};

class Graphics {
 public:
  static constexpr size_t kMaxRecords = 4096;

  static void Blit(Texture* source, RenderTexture* dest);
  static void DrawMeshNow(Mesh* mesh, const Matrix4x4& matrix);

  /// Calls recorded into `target` (nullptr: the screen) since the last ClearRecords.
  static int BlitCount(const RenderTexture* target);
  static int DrawCount(const RenderTexture* target);
  /// The last calls, oldest first.
  static const std::deque<DrawRecord>& Draws();
  static void ClearRecords();

 private:
  friend class Material;
  static bool SetPass(Material* material, int pass);
};

}  // namespace engine
