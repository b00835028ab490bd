// Headless frame loop: 1,000 active components with an Update each, and 1,000 routines waiting
// on time. Reports frames per second (items_per_second = frames).
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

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
