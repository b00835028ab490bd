// Tween throughput: 10,000 running tweens advanced by one frame (frame phase 4 only), reported as
// nanoseconds per tween.
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

constexpr int kTweens = 10000;

enum class Kind { Move, Float, Path, Sequence };

// Builds one tween or sequence per object, then times the manager's update alone, without a whole
// engine tick. The engine is local, so each call sets up its own.
void AdvanceOneFrame(benchmark::State& state, Kind kind) {
  Debug::SetConsoleEnabled(false);
  Engine engine;
  std::vector<Transform*> transforms;
  float sink = 0;
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = GameObject::Create("mover")->transform();
    const float x = static_cast<float>(i);
    switch (kind) {
      case Kind::Move:
        // At 1/60 s a frame, 1e6 s lasts 60 million frames, so the tween is still on its first
        // pass while being timed.
        Tweens::Move(t, {x, 1, 2}, 1e6f).SetLoops(-1, LoopType::Yoyo);
        break;
      case Kind::Float:
        Tweens::Float(0, x, 1e6f, [&sink](float v) { sink += v; }).SetLoops(-1);
        break;
      case Kind::Path:
        Tweens::Path(t, {{x, 0, 1}, {x, 0, 5}, {x + 3, 0, 5}}, 1e6f).SetLookAt(0.05f).SetLoops(-1);
        break;
      case Kind::Sequence: {
        Sequence s = Tweens::NewSequence();
        // Two halves of 5e5 s add up to the 1e6 s that the other kinds use.
        s.Append(Tweens::Move(t, {x, 0, 1}, 5e5f)).Append(Tweens::Scale(t, 2.0f, 5e5f)).SetLoops(-1);
        break;
      }
    }
  }
  // Set by hand, since no engine tick runs here to advance the clock.
  Time::deltaTime = Time::unscaledDeltaTime = 1.0f / 60.0f;
  TweenManager& manager = TweenManager::Get();
  manager.Update();  // start values captured outside the timing
  for (auto _ : state) {
    manager.Update();
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  // The rate is tweens times iterations over elapsed seconds; kInvert turns it into seconds per
  // tween. 10,000 tweens in 1 ms give 1e-7, printed as 100n.
  state.counters["ns_per_tween"] = benchmark::Counter(
      static_cast<double>(kTweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MoveTweens(benchmark::State& s) { AdvanceOneFrame(s, Kind::Move); }
void BM_FloatTweens(benchmark::State& s) { AdvanceOneFrame(s, Kind::Float); }
void BM_PathTweensWithLookAhead(benchmark::State& s) { AdvanceOneFrame(s, Kind::Path); }
// The per-tween figure here is per sequence: the two children count as one item.
void BM_SequencesOfTwoMoves(benchmark::State& s) { AdvanceOneFrame(s, Kind::Sequence); }

BENCHMARK(BM_MoveTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathTweensWithLookAhead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SequencesOfTwoMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
