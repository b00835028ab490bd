// levelgen: writes generated levels into an asset folder.
//
//   levelgen --assets DIR --index FIRST[-LAST] [--band B] [--seed N] [--tilt T] [--name NAME]
//
// For each asset index (from 0) it generates a level (the band of the index unless --band is
// given; seed N + index), writes levels/level_NNNN.json (NNNN = index + 1, all 30 fields in order)
// (or NAME.json under DIR, for one index: "levels/old/level_0005"); --tilt T (0 ... 1) draws the
// vehicle and colour counts from the crowded end of the band. It prints "level_NNNN: V vehicles, R rows, C colours,
// scale S (seed X, A attempts)". The game scene is built headless first and the lot is read from it. Exit code 1 when a
// level could not be generated, 2 for a bad command line.
#include "levelgen/LevelGen.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <set>

#include "board/level/BusLevelSO.h"
#include "board/level/LotGeometry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "scenes/Scenes.h"

using namespace Game::Scripts::Bus;

int main(int argc, char** argv) {
  CLI::App app{"levelgen"};
  std::string assets = "assets", range;
  int band = -1;
  uint32_t seed = 1;
  float tilt = 0;
  std::string fileName;
  app.add_option("--tilt", tilt, "0-1: draw counts from the crowded end of the band")->check(CLI::Range(0.0f, 1.0f));
  app.add_option("--name", fileName, "The level's name under DIR, for one index (levels/old/level_0005)");
  app.add_option("--assets", assets, "The asset folder (levels/ is written in it)");
  app.add_option("--index", range, "Asset index or FIRST-LAST (from 0)")->required();
  app.add_option("--band", band, "Band number 0-5 (default: the band of the index)");
  app.add_option("--seed", seed, "Base seed (the index is added)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  int first = 0, last = 0;
  if (std::sscanf(range.c_str(), "%d-%d", &first, &last) == 1) last = first;
  if (first < 0 || last < first || (!fileName.empty() && first != last)) return 2;

  engine::Engine engine;
  engine::Resources::SetRoot(assets);
  engine::Debug::SetConsoleEnabled(false);
  velorim::scenes::RegisterGameScene();
  engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
  engine.Tick();
  engine.Tick();
  const LotGeometry lot = LotGeometry::FromScene();
  int failed = 0;
  for (int i = first; i <= last; ++i) {
    BusLevelSO level;
    velorim::levelgen::GenerateOptions o;
    o.assetIndex = i;
    o.band = band;
    o.seed = seed + static_cast<uint32_t>(i);
    o.tilt = tilt;
    auto r = velorim::levelgen::Generate(o, lot, level);
    const std::string name = fileName.empty() ? fmt::format("levels/level_{:04d}", i + 1) : fileName;
    if (!r.ok) {
      std::printf("%s: not generated (%s)\n", name.c_str(), r.why.c_str());
      ++failed;
      continue;
    }
    std::ofstream out(engine::Resources::Root() / (name + ".json"));
    out << engine::JsonConvert::SerializeObject(level, true) << "\n";
    std::set<int> colours;
    for (const auto& d : level.busPosDatas) colours.insert(static_cast<int>(d.color));
    std::printf("%s: %zu vehicles, %d rows, %zu colours, scale %.2f (seed %u, %d attempts)\n", name.c_str(),
                level.busPosDatas.size(), level.totalMinionNum, colours.size(), level.scaleSetting.scale, r.seed,
                r.attempts);
  }
  return failed ? 1 : 0;
}
