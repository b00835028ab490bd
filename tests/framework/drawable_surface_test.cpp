// The wipe-clean surface: stamps into the mask, the main-memory copy, the stroke's exit from the
// unit square and the debounced clean test, on the virtual clock with the recorded draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "framework/DrawableSurface.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr double kStep = 0.01;
constexpr float kInf = std::numeric_limits<float>::infinity();

/// Counts the two completion hooks.
class CountingSurface : public DrawableSurface {
 public:
  int complete = 0;
  int fail = 0;
  void OnCompleteDraw() override { ++complete; }
  void OnDrawCheckFail() override { ++fail; }
};

Texture2D* Filled(int w, int h, float red) {
  Texture2D* t = Texture2D::Create(w, h);
  t->SetPixels(std::vector<Color>(static_cast<size_t>(w) * h, Color{red, red, red, 1}));
  return t;
}

class SurfaceTest : public ::testing::Test {
 protected:
  /// A baked surface on layer 7 (a 2 x 2 box at the origin, its top face mapped to the mask).
  CountingSurface* Make(int maskSize, int brushW, int brushH, bool check, float brushRed = 0.0f) {
    GameObject* go = GameObject::Create("Surface");
    go->SetActive(false);
    go->layer = 7;
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {2, 0.1f, 2};
    auto* rend = go->AddComponent<MeshRenderer>();
    rend->setSharedMaterial(Material::Create("Dirt"));
    auto* s = go->AddComponent<CountingSurface>();
    s->rend = rend;
    s->dirtTex = Filled(maskSize, maskSize, 1.0f);
    s->brushTex = Filled(brushW, brushH, brushRed);
    s->meshToDraw = Mesh::Create("BrushQuad");
    s->blitMat = Material::Create("Stamp");
    s->isCheck = check;
    s->isAutoBake = true;
    go->SetActive(true);
    h.RunFrames(1);  // Start bakes
    Graphics::ClearRecords();
    return s;
  }
  /// The "_Pos" of every stamp drawn since the last clear.
  static std::vector<Vector2> Stamps() {
    std::vector<Vector2> out;
    for (const DrawRecord& d : Graphics::Draws())
      if (d.kind == DrawRecord::Kind::Mesh) {
        Vector4 p = d.vectors.at(Shader::PropertyToID("_Pos"));
        out.push_back({p.x, p.y});
      }
    return out;
  }

  velorim::test::Harness h{EngineOptions{.step = kStep}};
};

TEST(SurfaceExit, TheStrokeLeavesTheSquareOnTheEdgeAhead) {
  struct Case {
    const char* name;
    Vector2 cur, last;  // newer point, older point
    bool found;
    Vector2 exit;
  };
  const Case cases[] = {
      {"right", {0.9f, 0.5f}, {0.5f, 0.5f}, true, {1, 0.5f}},
      {"left", {0.1f, 0.5f}, {0.5f, 0.5f}, true, {0, 0.5f}},
      {"top (vertical)", {0.5f, 0.9f}, {0.5f, 0.5f}, true, {0.5f, 1}},
      {"bottom (vertical)", {0.5f, 0.1f}, {0.5f, 0.5f}, true, {0.5f, 0}},
      {"right, rising", {0.8f, 0.6f}, {0.6f, 0.5f}, true, {1, 0.7f}},
      {"top, leaning left", {0.4f, 0.8f}, {0.5f, 0.6f}, true, {0.3f, 1}},
      {"zero length", {0.5f, 0.5f}, {0.5f, 0.5f}, false, {0, 0}},
      {"both beyond the right edge", {1.2f, 0.5f}, {1.1f, 0.4f}, false, {0, 0}},
      {"both below", {0.3f, -0.1f}, {0.6f, -0.2f}, false, {0, 0}},
      {"through a corner", {0.8f, 0.8f}, {0.6f, 0.6f}, false, {0, 0}},  // the corner is on no edge's open span
  };
  for (const Case& c : cases) {
    Vector2 r{9, 9};
    EXPECT_EQ(DrawableSurface::AABBContainsSegment(c.cur.x, c.cur.y, c.last.x, c.last.y, 0, 0, 1, 1, r), c.found)
        << c.name;
    EXPECT_NEAR(r.x, c.exit.x, 1e-5f) << c.name;
    EXPECT_NEAR(r.y, c.exit.y, 1e-5f) << c.name;
  }
  // The exit test relies on IEEE infinities: a vertical stroke has an infinite slope.
  EXPECT_EQ(1.0f / 0.0f, kInf);
}

TEST_F(SurfaceTest, BakeSetsTheMaskTheStampValuesAndTheGapBetweenStamps) {
  CountingSurface* s = Make(64, 8, 6, false);
  ASSERT_TRUE(s->dirtMask);
  EXPECT_EQ(s->dirtMask->width(), 64);
  EXPECT_EQ(s->dirtMask->depth, 0);
  EXPECT_EQ(s->rend->material()->GetTexture("_MainTex"), s->dirtMask.get());
  EXPECT_FLOAT_EQ(s->dirtMask->pixels[100].r, 1.0f);  // the dirt, blitted
  EXPECT_EQ(s->blitMat->GetTexture("_MainTex"), s->brushTex.get());
  EXPECT_EQ(s->blitMat->GetFloat("_BrushWidth"), 8.0f);
  EXPECT_EQ(s->blitMat->GetFloat("_DirtHeight"), 64.0f);
  EXPECT_EQ(s->offsetX, 4);
  EXPECT_EQ(s->offsetY, 3);
  EXPECT_EQ(s->boundX, 63);
  EXPECT_FLOAT_EQ(s->maxDragDist, 1.5f);
  EXPECT_TRUE(s->dirtBaked.empty());  // checking was off
}

TEST_F(SurfaceTest, ANewStrokeDrawsOneStampAndAFastDragFillsTheGap) {
  CountingSurface* s = Make(64, 8, 8, false);  // stamps at most 2 px apart
  s->isSetLAstPos = true;
  s->lastPos = {1, 1};  // the previous stroke's end does not matter
  s->DrawAtCoord({0.5f, 0.5f});
  EXPECT_EQ(Stamps(), (std::vector<Vector2>{{32, 32}}));
  EXPECT_EQ(Graphics::DrawCount(s->dirtMask.get()), 1);

  Graphics::ClearRecords();
  s->DrawAtCoord({0.5f + 7.0f / 64.0f, 0.5f});  // 3.5 gaps: n = 4
  EXPECT_EQ(Stamps(), (std::vector<Vector2>{{33.75f, 32}, {35.5f, 32}, {37.25f, 32}, {39, 32}}));
  EXPECT_EQ(Graphics::DrawCount(s->dirtMask.get()), 4);
  EXPECT_EQ(RenderTexture::active(), nullptr);  // the previous target is back

  Graphics::ClearRecords();
  PointerEventData down;
  s->OnPointerDown(down);
  s->DrawAtCoord({0.1f, 0.1f});
  EXPECT_EQ(Stamps().size(), 1u);
}

TEST_F(SurfaceTest, AGapOfZeroDrawsOnlyTheFinalStamp) {
  for (const bool flatBrush : {false, true}) {
    // A brush of height 0 or a gap fraction of 0: the count of in-between stamps would be endless.
    CountingSurface* s = Make(64, 8, flatBrush ? 0 : 8, false);
    if (!flatBrush) {
      s->maxBrushDistOnDragPercent = 0.0f;
      s->Bake();
    }
    EXPECT_EQ(s->maxDragDist, 0.0f);
    s->isSetLAstPos = true;
    s->DrawAtCoord({0.1f, 0.1f});
    Graphics::ClearRecords();
    s->DrawAtCoord({0.9f, 0.9f});
    EXPECT_EQ(Stamps(), (std::vector<Vector2>{{57.6f, 57.6f}})) << (flatBrush ? "flat brush" : "no gap");
  }
}

TEST_F(SurfaceTest, BorderCellsAreMultipliedOncePerBrushPixelOutside) {
  CountingSurface* s = Make(16, 4, 4, true, 0.5f);
  s->isSetLAstPos = true;
  s->DrawAtCoord({0, 0});  // centre (0, 0): brush columns and rows 0..2 clamp onto 0
  EXPECT_FLOAT_EQ(s->dirtBaked.at(0, 0), std::pow(0.5f, 9));
  EXPECT_FLOAT_EQ(s->dirtBaked.at(1, 0), std::pow(0.5f, 3));
  EXPECT_FLOAT_EQ(s->dirtBaked.at(0, 1), std::pow(0.5f, 3));
  EXPECT_FLOAT_EQ(s->dirtBaked.at(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(s->dirtBaked.at(2, 1), 1.0f);

  // Only the final stamp of a drag reaches the copy; it is centred on the rounded position
  // (ties to even: 8.5 -> 8).
  s->DrawAtCoord({8.5f / 16.0f, 8.0f / 16.0f});
  EXPECT_FLOAT_EQ(s->dirtBaked.at(6, 6), 0.5f);
  EXPECT_FLOAT_EQ(s->dirtBaked.at(9, 9), 0.5f);
  EXPECT_FLOAT_EQ(s->dirtBaked.at(10, 9), 1.0f);
  EXPECT_FLOAT_EQ(s->dirtBaked.at(4, 2), 1.0f);  // an in-between stamp's place is untouched
}

TEST_F(SurfaceTest, A512MaskIsCleanBelowItsThresholdAfterThePause) {
  const struct {
    int dirtyPixels;
    bool clean;
  } cases[] = {{16, true}, {17, false}};  // threshold 512 x 0.000062 x 512 = 16.25
  for (const auto& c : cases) {
    CountingSurface* s = Make(512, 8, 8, true);
    std::fill(s->dirtBaked.cells.begin(), s->dirtBaked.cells.end(), 0.0f);
    for (int i = 0; i < c.dirtyPixels; ++i) s->dirtBaked.at(i, 100) = 1.0f;
    PointerEventData drag;  // no camera: nothing drawn, the test is still scheduled
    s->OnDrag(drag);
    h.RunFor(0.6);
    EXPECT_EQ(s->complete + s->fail, 0);
    h.RunFor(0.05);
    EXPECT_EQ(s->complete, c.clean ? 1 : 0) << c.dirtyPixels;
    EXPECT_EQ(s->fail, c.clean ? 0 : 1) << c.dirtyPixels;
    EXPECT_EQ(s->isCheck, !c.clean);
    h.RunFor(2.0);  // one test per pause
    EXPECT_EQ(s->complete + s->fail, 1);
  }
}

TEST_F(SurfaceTest, ADragDuringAPendingTestPostponesIt) {
  CountingSurface* s = Make(64, 8, 8, true, 1.0f);  // a brush that leaves all the dirt
  PointerEventData drag;
  s->OnDrag(drag);
  h.RunFor(0.5);
  s->OnDrag(drag);
  h.RunFor(0.5);  // 1.0 s after the first drag, 0.5 s after the second
  EXPECT_EQ(s->fail, 0);
  h.RunFor(0.2);
  EXPECT_EQ(s->fail, 1);
  s->OnDrag(drag);  // still checking: the next pause tests again
  h.RunFor(0.7);
  EXPECT_EQ(s->fail, 2);
  EXPECT_EQ(s->complete, 0);
}

TEST_F(SurfaceTest, StartCheckAfterABakeWithoutCheckingBuildsTheCopies) {
  CountingSurface* s = Make(32, 4, 4, false, 0.0f);
  ASSERT_TRUE(s->dirtBaked.empty());
  s->StartCheck();
  ASSERT_EQ(s->dirtBaked.width, 32);
  ASSERT_EQ(s->brushBaked.height, 4);
  EXPECT_DOUBLE_EQ(s->dirtBaked.Sum(), 32.0 * 32.0);
  s->isSetLAstPos = true;
  s->DrawAtCoord({0.5f, 0.5f});
  EXPECT_DOUBLE_EQ(s->dirtBaked.Sum(), 32.0 * 32.0 - 16.0);
  PointerEventData drag;
  s->OnDrag(drag);
  h.RunFor(0.7);
  EXPECT_EQ(s->fail, 1);
}

TEST_F(SurfaceTest, RubbingOffTheEdgeStampsOnTheBorderAndEndsTheStroke) {
  Screen::SetDevice(ScreenDevice::PhoneNotch());
  GameObject* camGo = GameObject::Create("Camera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 2.0f;
  camGo->transform()->SetPositionAndRotation({0, 10, 0}, Quaternion::Euler({90, 0, 0}));
  CountingSurface* s = Make(64, 8, 8, false);
  s->camera = cam;
  auto screen = [&](float x, float z) {
    Vector3 p = cam->WorldToScreenPoint({x, 0.05f, z});
    return Vector2{p.x, p.y};
  };

  PointerEventData down;
  s->OnPointerDown(down);
  s->DrawAtScreenPoint(screen(0, 0));  // the top face maps x and z from [-1, 1] to [0, 1]
  s->DrawAtScreenPoint(screen(0.5f, 0));
  std::vector<Vector2> stamps = Stamps();
  ASSERT_EQ(stamps.size(), 1u + 8u);  // one, then 16 px in gaps of 2
  EXPECT_NEAR(stamps.back().x, 48.0f, 1e-3f);
  EXPECT_NEAR(stamps.back().y, 32.0f, 1e-3f);

  Graphics::ClearRecords();
  s->DrawAtScreenPoint(screen(1.5f, 0));  // off the surface, heading for its right edge
  stamps = Stamps();
  ASSERT_FALSE(stamps.empty());
  EXPECT_NEAR(stamps.back().x, 64.0f, 1e-3f);
  EXPECT_NEAR(stamps.back().y, 32.0f, 1e-3f);
  EXPECT_TRUE(s->isSetLAstPos);

  Graphics::ClearRecords();
  s->DrawAtScreenPoint(screen(1.8f, 0));  // still off: the stroke has ended
  EXPECT_TRUE(Stamps().empty());
  s->DrawAtScreenPoint(screen(-0.5f, 0));  // back on: a new stroke, not joined to the old one
  EXPECT_EQ(Stamps().size(), 1u);
}

}  // namespace
