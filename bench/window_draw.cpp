// The window's renderer on the busiest shipped level (most vehicles), played by the patient
// player at 540 x 1170 into SDL's software renderer (an offscreen surface: no display needed):
// - draw_median_ms / draw_worst_ms: the renderer's own time per frame;
// - frame_median_ms / frame_worst_ms: the whole engine frame, drawing included;
// - draw_p99_ms / frame_p99_ms: the 99th percentiles of both;
// - frame_cpu_median_ms / frame_cpu_p99_ms: the frame's processor time on its own thread, which
//   a busy machine does not stretch (the wall times above include the time the thread waited);
// over 600 frames. The goal: every frame within 16.7 ms (60 frames a second).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "levelsim/LevelSim.h"
#include "window/PngWriter.h"
#include "window/Renderer.h"

namespace {

constexpr int kFrames = 600;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

/// Processor time of the calling thread, in milliseconds.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// The value that 99 % of the samples do not exceed.
double P99(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

void BM_DrawBusiestLevel(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  engine::Screen::SetResolution(540, 1170);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1170, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  if (!sdl) {
    state.SkipWithError("no software renderer");
    return;
  }
  velorim::levelsim::LevelPlayer player(eng);
  auto* store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  int busiest = 1;
  size_t most = 0;
  for (size_t i = 0; i < store->busLevelSoList.size(); ++i)
    if (auto* l = store->busLevelSoList[i].get(); l && l->busPosDatas.size() > most) {
      most = l->busPosDatas.size();
      busiest = static_cast<int>(i) + 1;
    }
  std::vector<double> draw, frame, frameCpu;
  {
    velorim::window::Renderer renderer(sdl);
    velorim::levelsim::PlayOptions options;
    options.checkInvariants = false;
    for (auto _ : state) {
      std::string reason;
      if (!player.Load(busiest, reason)) {
        state.SkipWithError(reason.c_str());
        break;
      }
      for (int i = 0; i < kFrames && !player.Ended(); ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuMs();
        player.Step(options);
        frameCpu.push_back(ThreadCpuMs() - c0);
        frame.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        draw.push_back(renderer.lastDrawMs());
      }
    }
  }
  state.counters["draw_median_ms"] = Median(draw);
  state.counters["draw_worst_ms"] = draw.empty() ? 0 : *std::max_element(draw.begin(), draw.end());
  state.counters["frame_median_ms"] = Median(frame);
  state.counters["frame_worst_ms"] = frame.empty() ? 0 : *std::max_element(frame.begin(), frame.end());
  state.counters["draw_p99_ms"] = P99(draw);
  state.counters["frame_p99_ms"] = P99(frame);
  state.counters["frame_cpu_median_ms"] = Median(frameCpu);
  state.counters["frame_cpu_p99_ms"] = P99(frameCpu);
  state.SetLabel("level " + std::to_string(busiest) + ", " + std::to_string(most) + " vehicles, " +
                 std::to_string(frame.size()) + " frames");
  // VELORIM_BENCH_PICTURE=FILE keeps the last frame as a PNG, to look at what was measured.
  if (const char* picture = std::getenv("VELORIM_BENCH_PICTURE"))
    velorim::window::WritePng(picture, static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawBusiestLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
