// The fixture level with a colour link, a tunnel and the slide (tests/board/items/LinksTunnelSlideFixture.h),
// headless:
// - BM_LoadLinksTunnelsSlide: BusLevelSO::LoadLevel again and again, one frame between loads
//   (validation with the item checks, the recall that pools the tunnel and destroys the link, the
//   tunnel filled, the slide's six vehicles made and started);
// - BM_PlayLinksTunnelsSlide: the level played to its end by the patient player as level 6 of a
//   copy of the asset folder; busiest_fps is frames per wall second over its slowest 60 frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/items/ItemFixtureLevels.h"
#include "board/items/LinksTunnelSlideFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/json/Json.h"
#include "levelsim/LevelSim.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;
using Game::Scripts::Bus::BusLevelSO;

void BM_LoadLinksTunnelsSlide(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  velorim::scenes::RegisterGameScene();
  engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
  eng.Tick();
  eng.Tick();
  engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment")->gameData.level = 5;
  auto level = itemstest::Fixture();
  bool ok = level->LoadLevel(5);
  for (auto _ : state) {
    ok = level->LoadLevel(5) && ok;
    state.PauseTiming();
    eng.Tick();  // the frame after a load: the last load's link is destroyed
    state.ResumeTiming();
  }
  state.SetLabel(ok ? "loaded" : "REFUSED");
}
BENCHMARK(BM_LoadLinksTunnelsSlide)->Unit(benchmark::kMicrosecond);

void BM_PlayLinksTunnelsSlide(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const fs::path root = fs::temp_directory_path() / ("velorim_bench_items_" + std::to_string(::getpid()));
  fs::remove_all(root);
  itemstest::WriteAssetsWithLevel(root, "level_0006.json", engine::JsonUtility::ToJson(*itemstest::Fixture(), true));

  engine::Engine eng;
  engine::Resources::SetRoot(root.string());
  velorim::levelsim::LevelPlayer player(eng);
  velorim::levelsim::PlayOptions options;
  options.checkInvariants = false;
  double busiest = 0, sim = 0;
  int frames = 0;
  bool won = true;
  for (auto _ : state) {
    velorim::levelsim::PlayResult r = player.Play(6, options);
    busiest = std::max(busiest, r.busiestFrameMs);
    sim += r.simSeconds;
    frames += r.frames;
    won = won && r.won();
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["sim_s"] = benchmark::Counter(sim, benchmark::Counter::kAvgIterations);
  state.counters["busiest_fps"] = busiest > 0 ? 1000.0 / busiest : 0;
  state.SetLabel(won ? "won" : "NOT WON");
  fs::remove_all(root);
}
BENCHMARK(BM_PlayLinksTunnelsSlide)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
