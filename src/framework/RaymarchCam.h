#pragma once
// RaymarchCam: draws a full-screen quad for a ray-marching material after its camera renders.
// At creation it takes the renderer's material, writes each quad vertex's corner index into its
// z (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, by the signs of x and y; a vertex
// with x or y exactly 0 keeps its z) and listens for the end of each camera's rendering. Each
// frame, while not rendering itself, it keeps the material's "CamFrustum" (camera-space corner
// rays, one per row) and "C2WMatrix" (camera to world) up to date; with isRend set it sets them
// when `cam` finishes rendering and draws the quad (also while disabled: the listener lasts until
// the component is destroyed).
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/render/Camera.h"

class RaymarchCam : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Renderer> rend;
  engine::Ref<engine::Camera> cam;
  bool isRend = false;
  engine::Ref<engine::Mesh> mesh;
  engine::Ref<engine::MeshFilter> meshFilter;

  static inline const char* CAM_FRUSTUM = "CamFrustum";
  static inline const char* CAM_2_WORLD_MATRIX = "C2WMatrix";
  static inline const char* CAM_WORLD_SPACE = "CamWorldSpace";

  /// The camera-space rays through the four corners of the view, rows top-left, top-right,
  /// bottom-left, bottom-right; the fourth column is 0.
  static engine::Matrix4x4 FrustumMatrix(const engine::Camera& camera);

  engine::Material* material() const { return material_.get(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetMatrices();
  void OnEndCameraRendering(engine::Camera* camera);
  engine::Ref<engine::Material> material_;
  uint64_t subscription_ = 0;
};
