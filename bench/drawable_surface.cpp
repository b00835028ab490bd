// One drag event on a 512 x 512 wipe-clean surface with a 64 x 64 brush and checking on: the ray
// cast through the pointer, four stamps into the mask (three in between and the final one) and
// the brush applied to the main-memory copy. Target: under 0.5 ms of CPU per event.
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "framework/DrawableSurface.h"

using namespace engine;

namespace {

Texture2D* Filled(int size, float red) {
  Texture2D* t = Texture2D::Create(size, size);
  t->SetPixels(std::vector<Color>(static_cast<size_t>(size) * size, Color{red, red, red, 1}));
  return t;
}

void DragEvent(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  Screen::SetDevice(ScreenDevice::PhoneNotch());
  GameObject* camGo = GameObject::Create("Camera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 2.0f;
  camGo->transform()->SetPositionAndRotation({0, 10, 0}, Quaternion::Euler({90, 0, 0}));

  GameObject* go = GameObject::Create("Surface");
  go->SetActive(false);
  go->layer = 7;
  go->AddComponent<BoxCollider>()->size = {2, 0.1f, 2};
  auto* rend = go->AddComponent<MeshRenderer>();
  rend->setSharedMaterial(Material::Create("Dirt"));
  auto* s = go->AddComponent<DrawableSurface>();
  s->camera = cam;
  s->rend = rend;
  s->dirtTex = Filled(512, 1.0f);
  s->brushTex = Filled(64, 0.999f);
  s->meshToDraw = Mesh::Create("BrushQuad");
  s->blitMat = Material::Create("Stamp");
  s->isCheck = true;
  go->SetActive(true);
  s->Bake();

  // 3.5 gaps of 16 px apart in mask pixels: every event draws four stamps.
  auto screen = [&](float u) {
    Vector3 p = cam->WorldToScreenPoint({u * 2 - 1, 0.05f, 0});
    return Vector2{p.x, p.y};
  };
  const Vector2 points[2] = {screen(0.4f), screen(0.4f + 56.0f / 512.0f)};
  PointerEventData data;
  data.position = points[0];
  s->OnPointerDown(data);
  s->OnDrag(data);
  int i = 0;
  for (auto _ : state) {
    data.position = points[++i & 1];
    s->OnDrag(data);
  }
  const int before = Graphics::DrawCount(s->dirtMask.get());
  data.position = points[++i & 1];
  s->OnDrag(data);
  state.counters["stamps_per_event"] = Graphics::DrawCount(s->dirtMask.get()) - before;
  benchmark::DoNotOptimize(s->dirtBaked.cells.data());
}
BENCHMARK(DragEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
