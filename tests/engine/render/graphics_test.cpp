// Immediate drawing into render textures and the developer's debug lines, as recorded.
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "engine/render/DebugDraw.h"
#include "support/Harness.h"

using namespace engine;

namespace {

TEST(Graphics, BlitCopiesPixelsAndDrawsGoToTheActiveTextureWithTheMaterialValuesOfTheirMoment) {
  velorim::test::Harness h;
  Texture2D* src = Texture2D::Create(2, 2);
  // Pixels are listed row by row from (0, 0), so the last one, 0.4, is at (1, 1).
  src->SetPixels({Color{0.1f, 0, 0, 1}, Color{0.2f, 0, 0, 1}, Color{0.3f, 0, 0, 1}, Color{0.4f, 0, 0, 1}});
  src->isReadable = false;  // the graphics side reads any texture
  RenderTexture* rt = RenderTexture::Create(4, 4, 0);
  // Blit also leaves its target active, which is why the later draws land in rt without a
  // SetActive call.
  Graphics::Blit(src, rt);
  EXPECT_EQ(RenderTexture::active(), rt);
  EXPECT_EQ(Graphics::BlitCount(rt), 1);
  ASSERT_EQ(rt->pixels.size(), 16u);
  EXPECT_FLOAT_EQ(rt->pixels[0].r, 0.1f);          // (0, 0)
  EXPECT_FLOAT_EQ(rt->pixels[3].r, 0.2f);          // (3, 0) samples (1, 0)
  EXPECT_FLOAT_EQ(rt->pixels[4 * 3 + 3].r, 0.4f);  // (3, 3) samples (1, 1)

  Mesh* quad = Mesh::Create("quad");
  Material* m = Material::Create("stamp");
  LogCapture log;
  // Drawing before any SetPass logs an error and leaves no record, so this call is missing from
  // the counts below.
  Graphics::DrawMeshNow(quad, Matrix4x4::identity());  // no pass set yet
  EXPECT_TRUE(log.Contains(LogLevel::Error, "without a material pass"));
  EXPECT_EQ(Graphics::DrawCount(rt), 0);

  m->SetVector("_Pos", {1, 2, 0, 0});
  ASSERT_TRUE(m->SetPass(0));
  Graphics::DrawMeshNow(quad, Matrix4x4::identity());
  // The pass stays set while the value changes; the next draw must pick up the new value without
  // another SetPass.
  m->SetVector("_Pos", {3, 4, 0, 0});
  Graphics::DrawMeshNow(quad, Matrix4x4::identity());
  // With no active texture, draws are recorded under a null target.
  RenderTexture::SetActive(nullptr);
  Graphics::DrawMeshNow(quad, Matrix4x4::identity());
  EXPECT_EQ(Graphics::DrawCount(rt), 2);
  EXPECT_EQ(Graphics::DrawCount(nullptr), 1);

  const auto& draws = Graphics::Draws();
  ASSERT_EQ(draws.size(), 4u);  // the blit and three draws
  EXPECT_EQ(draws[0].kind, DrawRecord::Kind::Blit);
  EXPECT_EQ(draws[1].target.get(), rt);
  EXPECT_EQ(draws[1].material.get(), m);
  // Each record keeps its own copy of the values: this one still says 1 although the material has
  // since moved on to 3.
  EXPECT_EQ(draws[1].vectors.at(Shader::PropertyToID("_Pos")).x, 1.0f);
  EXPECT_EQ(draws[2].vectors.at(Shader::PropertyToID("_Pos")).x, 3.0f);
  Graphics::ClearRecords();
  EXPECT_TRUE(Graphics::Draws().empty());
  EXPECT_EQ(Graphics::DrawCount(rt), 0);
}

TEST(DebugDraw, LinesAreRecordedWithColourAndFrameAndTheLogIsBounded) {
  velorim::test::Harness h;
  // Lets the frame counter move on, so the recorded frame is not compared with a mere starting
  // value.
  h.RunFrames(2);
  DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::green());
  ASSERT_EQ(DebugDraw::Lines().size(), 1u);
  EXPECT_EQ(DebugDraw::Lines()[0].end.x, 1.0f);
  EXPECT_EQ(DebugDraw::Lines()[0].color.g, 1.0f);
  EXPECT_EQ(DebugDraw::Lines()[0].frame, Time::frameCount);
  for (size_t i = 0; i < DebugDraw::kMaxLines + 5; ++i) DebugDraw::DrawLine({0, 0, 0}, {2, 0, 0});
  EXPECT_EQ(DebugDraw::Lines().size(), DebugDraw::kMaxLines);
  // The green line and the first five of these lines are dropped, so the oldest entry left ends at
  // x = 2.
  EXPECT_EQ(DebugDraw::Lines().front().end.x, 2.0f);
  DebugDraw::Clear();
  EXPECT_TRUE(DebugDraw::Lines().empty());
}

}  // namespace
