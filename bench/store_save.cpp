// PlayerPrefs::Save of 40 records of 2 KB each (every record changed before each save), on a
// store in a temporary folder: one SQLite transaction with a full sync per save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"

static void BM_StoreSave40x2KB(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  std::string dir = (std::filesystem::temp_directory_path() / "velorim-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::Engine engine;
    engine::PlayerPrefs::SetDataFolder(dir);
    std::string record(2048, 'r');
    int round = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++round;
      for (int k = 0; k < 40; ++k) {
        record[static_cast<size_t>(k)] = static_cast<char>('a' + round % 26);
        engine::PlayerPrefs::SetString("record" + std::to_string(k), record);
      }
      state.ResumeTiming();
      if (!engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreSave40x2KB)->Unit(benchmark::kMillisecond);
