// Start-up to the home screen of a returning player, on the virtual clock, as the executable runs
// headless: a new engine, the first scene, the loading screen's whole sequence (the save system's
// load, the lobby scene, the boot routine with its waits, the game scene, the place handle) until
// the loading screen has removed itself. Reported per start: CPU time (the benchmark's own
// column), the frames and virtual seconds it took, and the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "player/ResourcesDataFragment.h"
#include "scenes/Scenes.h"
#include "shell/CanvasLoading.h"
#include "shell/GrandManager.h"

namespace {

std::string DataFolder() {
  static const std::string folder = [] {
    std::string t = (std::filesystem::temp_directory_path() / "velorim-bench-startup-XXXXXX").string();
    if (mkdtemp(t.data()) == nullptr) return std::string();
    return t;
  }();
  return folder;
}

/// One start of the game; true when it reached the home screen. `frames` receives the frames run.
bool StartOnce(int& frames) {
  engine::Engine eng;
  engine::PlayerPrefs::SetDataFolder(DataFolder());
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::settings().offline = true;
  CanvasLoading::IsDoneLoading = false;
  velorim::scenes::RegisterAll();
  engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);
  for (frames = 0; frames < 60 * 60 && !CanvasLoading::IsDoneLoading; ++frames) eng.Tick();
  return CanvasLoading::IsDoneLoading && GrandManager::ins && GrandManager::ins->IsHome;
}

/// A returning player past the tutorial levels: one start leaves level 0 for home at level 5.
void PrepareReturningPlayer() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Engine eng;
  engine::PlayerPrefs::SetDataFolder(DataFolder());
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::settings().offline = true;
  CanvasLoading::IsDoneLoading = false;
  velorim::scenes::RegisterAll();
  engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);
  for (int i = 0; i < 60 * 60 && !CanvasLoading::IsDoneLoading; ++i) eng.Tick();
  LevelDataFragment::cur->gameData.level = 5;
  GrandManager::ins->IntoHomeHandle();
}

void BM_StartUpToHome(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  PrepareReturningPlayer();
  int frames = 0;
  for (auto _ : state) {
    if (!StartOnce(frames)) state.SkipWithError("the start did not reach the home screen");
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = frames;
  state.counters["virtual_s"] = frames / 60.0;
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond);

}  // namespace
