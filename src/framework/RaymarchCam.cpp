/*
 * Feeds a ray-marching material with the camera's corner rays and its camera-to-world matrix, and
 * draws the quad that uses them. Awake prepares the material, the mesh and the listener; from then
 * on isRend decides whether Update or the listener calls SetMatrices.
 */
#include "framework/RaymarchCam.h"

#include <cmath>

#include "engine/render/RenderPipeline.h"
#include "framework/ExtensionMethodUltimate.h"

using namespace engine;

Matrix4x4 RaymarchCam::FrustumMatrix(const Camera& camera) {
  // t is half the view's height at distance 1: a 90 degree field of view gives tan(45°) = 1, so
  // with aspect 2 the top-left ray is (-2, 1, -1).
  const float t = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float a = camera.aspect();
  // The row order must match the corner indexes that Awake writes into z.
  const Vector3 rows[4] = {{-a * t, t, -1}, {a * t, t, -1}, {-a * t, -t, -1}, {a * t, -t, -1}};
  Matrix4x4 m;
  for (int r = 0; r < 4; ++r) {
    m.m[r][0] = rows[r].x;
    m.m[r][1] = rows[r].y;
    m.m[r][2] = rows[r].z;
    m.m[r][3] = 0.0f;
  }
  return m;
}

void RaymarchCam::Awake() {
  if (rend) material_ = rend->material();
  if (Mesh* m = mesh.get()) {
    for (Vector3& v : m->vertices) {
      if (v.x < 0 && v.y > 0)
        v.z = 0;
      else if (v.x > 0 && v.y > 0)
        v.z = 1;
      else if (v.x < 0 && v.y < 0)
        v.z = 2;
      else if (v.x > 0 && v.y < 0)
        v.z = 3;
    }
  }
  subscription_ =
      RenderPipelineManager::endCameraRendering().Add(this, [this](Camera* camera) { OnEndCameraRendering(camera); });
}

void RaymarchCam::SetMatrices() {
  Material* mat = material_.get();
  Camera* c = cam.get();
  if (!mat || !c) return;
  mat->SetMatrix(CAM_FRUSTUM, FrustumMatrix(*c));
  mat->SetMatrix(CAM_2_WORLD_MATRIX, c->cameraToWorldMatrix());
}

void RaymarchCam::Update() {
  if (!isRend) SetMatrices();
}

void RaymarchCam::OnEndCameraRendering(Camera* camera) {
  if (!isRend || camera != cam.get()) return;
  SetMatrices();
  ExtensionMethodUltimate::DrawFullQuadIndex(this, material_.get(), mesh.get());
}

void RaymarchCam::OnDestroy() {
  // subscription_ is 0 until Awake has run, and then there is nothing to remove.
  if (Engine* e = Engine::Current(); e && subscription_)
    RenderPipelineManager::endCameraRendering().Remove(subscription_);
}
