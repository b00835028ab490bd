// The weekly mini-game's levels played to a win headless on the virtual clock, in the booted game,
// by a patient player: whenever a line has no vehicle driving, lifted or on duty, it presses (through
// the engine's input, at the vehicle's screen point) the first parked vehicle of that line, in the
// level's order, that is unblocked and has the head passenger's colour. Reported per level:
// - sim_x_real: seconds of game time per second of wall time, from the start of the attempt to the
//   win panel (the goal is 1,000);
// - sim_s: the game seconds the attempt took; won: 1 when the win panel opened.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "minigame/MiniUFO.h"
#include "scenes/Scenes.h"
#include "shell/CanvasLoading.h"
#include "shell/GrandManager.h"

namespace {

std::string DataFolder() {
  static const std::string folder = [] {
    std::string t = (std::filesystem::temp_directory_path() / "velorim-bench-minigame-XXXXXX").string();
    if (mkdtemp(t.data()) == nullptr) return std::string();
    return t;
  }();
  return folder;
}

bool Boot(engine::Engine& eng) {
  engine::PlayerPrefs::SetDataFolder(DataFolder());
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::settings().offline = true;
  CanvasLoading::IsDoneLoading = false;
  velorim::scenes::RegisterAll();
  engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);
  for (int i = 0; i < 60 * 60 && !CanvasLoading::IsDoneLoading; ++i) eng.Tick();
  return CanvasLoading::IsDoneLoading && GrandManager::ins;
}

// The line may take a tap: nothing of it drives, flies or stands on duty.
bool LineIsStill(bool sub) {
  const CountryPatrol& patrol = *CountryPatrol::cur;
  const auto& duty = sub ? patrol.SubBusOnDutyQueue : patrol.BusOnDutyQueue;
  return patrol.IsGamePlaying && duty.empty() && !MiniUFO::IsHandling && CanvasGameplayMinigame::cur->movingCount <= 0;
}

MiniBus* NextVehicle(bool sub) {
  MiniBusStation& station = *MiniBusStation::cur;
  for (const auto& bus : sub ? station.subActiveBus : station.activeBus)
    if (bus && bus->IsTouchable && station.IsOkayToMove(bus.get()) && !bus->IsBlockedByAnyBus()) return bus.get();
  return nullptr;
}

void Press(engine::Engine& eng, MiniBus* bus) {
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(bus->transform()->position());
  engine::EventSystem::current().InjectPointerDown(0, {s.x, s.y});
  eng.Tick();
  engine::EventSystem::current().InjectPointerUp(0, {s.x, s.y});
}

void BM_PlayWeeklyLevel(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine eng;
  if (!Boot(eng)) {
    state.SkipWithError("the game did not boot");
    return;
  }
  MiniGameLevelDataFragment& store = *MiniGameLevelDataFragment::cur;
  const auto week = static_cast<size_t>(state.range(0));
  if (week >= store.busLevelSoList.size() || !store.busLevelSoList[week].get()) {
    state.SkipWithError("no such weekly level");
    return;
  }
  double sim = 0, wall = 0;
  bool won = true;
  for (auto _ : state) {
    GrandManager::ins->IntoMinigameHandle();
    MiniBusLevelSo& level = *store.busLevelSoList[week].get();
    const auto start = std::chrono::steady_clock::now();
    const double simStart = engine::Time::time;
    level.LoadLevel();
    bool panel = false;
    for (int frame = 0; frame < 60 * 300 && !panel; ++frame) {
      for (bool sub : {false, true})
        if (LineIsStill(sub))
          if (MiniBus* bus = NextVehicle(sub)) Press(eng, bus);
      eng.Tick();
      panel = CanvasGameplayMinigame::cur->externPanel->activeSelf();
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sim += engine::Time::time - simStart;
    won = won && CanvasGameplayMinigame::cur->winPanel->activeSelf();
  }
  state.counters["sim_x_real"] = wall > 0 ? sim / wall : 0;
  state.counters["sim_s"] = benchmark::Counter(sim, benchmark::Counter::kAvgIterations);
  state.counters["won"] = won ? 1 : 0;
  state.SetLabel(std::string("week ") + std::to_string(week) + (won ? ", won" : ", NOT WON"));
}
BENCHMARK(BM_PlayWeeklyLevel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
