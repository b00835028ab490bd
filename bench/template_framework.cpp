// The template framework's two speed goals:
// - PrefsBridge::SetString of a 1 KB text with the key registry full (Data0 .. Data9999 taken):
//   a store write, a full registry scan and one whole write of the mirror file (goal: under 5 ms).
// - One frame of the job queue with 100 small jobs pushed: the frame's step hands them to the
//   worker pool and its late step waits for all of them (goal: under 1 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/template/CJobs.h"
#include "player/template/PrefsBridge.h"

static void BM_PrefsBridgeSetStringFullRegistry(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  std::string dir = (std::filesystem::temp_directory_path() / "velorim-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::Engine engine;
    engine::PlayerPrefs::SetDataFolder(dir);
    for (int i = 0; i < BaseSystem::PrefsBridge::kRegistrySize; ++i)
      engine::PlayerPrefs::SetString("Data" + std::to_string(i), "key" + std::to_string(i) + "Data");
    std::string text(1024, 't');
    int round = 0;
    for (auto _ : state) {
      text[0] = static_cast<char>('a' + ++round % 26);
      BaseSystem::PrefsBridge::SetString("benchKey", text);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsBridgeSetStringFullRegistry)->Unit(benchmark::kMillisecond);

static void BM_JobsFrame100(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine engine;
  std::atomic<int> ran = 0;
  BaseSystem::CJobs::PushJob(nullptr, nullptr);  // the host, and the pool's threads, up front
  engine.Tick();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 100; ++i)
      BaseSystem::CJobs::PushJob([&ran] { ran.fetch_add(1, std::memory_order_relaxed); }, [] {});
    state.ResumeTiming();
    engine.Tick();
  }
  if (!BaseSystem::CJobs::gcHandles.empty()) state.SkipWithError("jobs left pending");
  BaseSystem::CJobs::gcHandles.clear();
  state.counters["jobs"] = ran.load();
}
BENCHMARK(BM_JobsFrame100)->Unit(benchmark::kMicrosecond);
