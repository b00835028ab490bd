/*
 * Checks a component that draws a full quad each time its own camera has finished rendering.
 * MakeRaymarch wires it on an inactive object, because waking it already rewrites the mesh it was
 * given. Running frames then fills the material's matrices and records the draws, which are
 * counted from a size taken beforehand.
 */
#include <gtest/gtest.h>

#include "framework/ExtensionMethodUltimate.h"
#include "framework/RaymarchCam.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A ray-marching quad drawn after `cam`, with its designer values set before it wakes.
RaymarchCam* MakeRaymarch(Camera* cam, Mesh* quad, bool isRend) {
  GameObject* g = GameObject::Create("raymarch");
  g->SetActive(false);
  auto* rend = g->AddComponent<Renderer>();
  rend->sharedMaterials = {Material::Create("raymarch")};
  auto* rc = g->AddComponent<RaymarchCam>();
  rc->rend = rend;
  rc->cam = cam;
  rc->mesh = quad;
  rc->isRend = isRend;
  g->SetActive(true);
  return rc;
}

}  // namespace

TEST(RaymarchCam, CornerIndexesMatricesAndQuadAfterItsCamera) {
  velorim::test::Harness h;
  GameObject* cg = GameObject::Create("cam");
  auto* cam = cg->AddComponent<Camera>();
  cam->fieldOfView = 90;
  cam->SetAspect(2.0f);
  cg->transform()->SetPosition({0, 5, 0});
  GameObject* other = GameObject::Create("other");
  other->AddComponent<Camera>();

  Mesh* quad = Mesh::Create("quad");
  // Every z starts at 9 so that a written index shows. The signs of x and y pick the corner: top
  // left 0, top right 1, bottom left 2, bottom right 3.
  quad->vertices = {{-1, 1, 9}, {1, 1, 9}, {-1, -1, 9}, {1, -1, 9}, {0, 1, 9}};
  RaymarchCam* rc = MakeRaymarch(cam, quad, false);
  EXPECT_EQ(quad->vertices[0].z, 0);
  EXPECT_EQ(quad->vertices[1].z, 1);
  EXPECT_EQ(quad->vertices[2].z, 2);
  EXPECT_EQ(quad->vertices[3].z, 3);
  EXPECT_EQ(quad->vertices[4].z, 9);  // x exactly 0: kept

  h.RunFrames(1);
  Matrix4x4 f = rc->material()->GetMatrix("CamFrustum");
  // At a field of view of 90 the half height is tan(45) = 1 and the half width is the aspect, 2.
  // Rows are corners, so row 0 has x = -2 and row 3 has y = -1.
  EXPECT_FLOAT_EQ(f.m[0][0], -2.0f);  // -a * tan(45)
  EXPECT_FLOAT_EQ(f.m[3][1], -1.0f);
  EXPECT_FLOAT_EQ(f.m[1][2], -1.0f);
  EXPECT_FLOAT_EQ(rc->material()->GetMatrix("C2WMatrix").m[1][3], 5.0f);
  size_t before = ExtensionMethodUltimate::DrawnFullQuads().size();
  rc->isRend = true;
  h.RunFrames(2);
  // Two cameras render in each of the two frames, so drawing after both of them would add 4
  // instead of 2.
  EXPECT_EQ(ExtensionMethodUltimate::DrawnFullQuads().size(), before + 2);  // once per frame, for its camera only
}

TEST(RaymarchCam, DrawsAfterItsCameraWhileDisabled) {
  velorim::test::Harness h;
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  Mesh* quad = Mesh::Create("quad");
  quad->vertices = {{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  RaymarchCam* rc = MakeRaymarch(cam, quad, true);
  GameObject* g = rc->gameObject();
  h.RunFrames(1);
  const size_t before = ExtensionMethodUltimate::DrawnFullQuads().size();
  rc->SetEnabled(false);  // its end-of-rendering listener stays until it is destroyed
  h.RunFrames(2);
  EXPECT_EQ(ExtensionMethodUltimate::DrawnFullQuads().size(), before + 2);
  Object::DestroyImmediate(g);
  h.RunFrames(1);
  EXPECT_EQ(ExtensionMethodUltimate::DrawnFullQuads().size(), before + 2);
}
