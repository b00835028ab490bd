// Headless frame loop: 1,000 active components with an Update each, and 1,000 routines waiting
// on time. Reports frames per second (items_per_second = frames).
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

class Spinner : public engine::MonoBehaviour {
 public:
  float angle = 0;
  void Update() override { angle += engine::Time::deltaTime * 90.0f; }
};

engine::Routine Waiter() {
  engine::WaitForSeconds wait(0.5f);
  while (true) co_await wait;
}

void BM_HeadlessFrame(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  for (int i = 0; i < 1000; ++i) {
    auto* g = engine::GameObject::Create("obj");
    auto* s = g->AddComponent<Spinner>();
    s->StartCoroutine(Waiter());
  }
  eng.Tick();
  for (auto _ : state) eng.Tick();
  state.SetItemsProcessed(state.iterations());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The idle frame of a UI-only scene: one empty screen-space canvas and nothing else. What a frame
// costs when nothing changes, so the layout pass's share of it shows.
void BM_IdleFrameOneCanvas(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  engine::GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
  eng.Tick();
  for (auto _ : state) eng.Tick();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleFrameOneCanvas)->Unit(benchmark::kMicrosecond);

// The idle frame with no canvas at all: the floor the one-canvas frame is measured against.
void BM_IdleFrameEmptyScene(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  eng.Tick();
  for (auto _ : state) eng.Tick();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleFrameEmptyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
