// levelsim: plays shipped levels headless with the patient player and prints how each ended.
//
//   levelsim --autoplay FIRST-LAST [--assets DIR] [--seed N] [--trace]
//
// One line per level, "level N: won|lost <reason> in S s, F frames, W ms" (S seconds of game time,
// F frames at 60 per second, W milliseconds of wall time), a line per broken invariant, then
// "autoplay: A won, B lost". Levels count from 1 as shown to the player.
// Exit codes: 0 every level won; 1 a level was lost, refused or broke an invariant; 2 a bad command
// line; 3 no asset folder.
#include "levelsim/LevelSim.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"

int main(int argc, char** argv) {
  CLI::App app{"levelsim"};
  std::string range;
  std::string assetsDir;
  app.add_option("--autoplay", range, "Levels to play, FIRST-LAST or N (from 1)")->required();
  uint32_t seed = 12345u;
  app.add_option("--seed", seed, "Seed of the engine's random generators (default 12345)");
  bool trace = false;
  app.add_flag("--trace", trace, "Write each tap and the end of each level (rows in sight, slots)");
  app.add_option("--assets", assetsDir, "Folder of the game's data assets (default: assets/ next to the program)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  int first = 0, last = 0;
  if (!velorim::levelsim::ParseRange(range, first, last)) {
    std::cerr << "--autoplay: give FIRST-LAST or N, levels from 1\n";
    return 2;
  }
  if (!assetsDir.empty()) engine::Resources::SetDefaultRoot(assetsDir);
  engine::Debug::SetConsoleEnabled(false);
  engine::EngineOptions options;
  options.seed = seed;
  engine::Engine eng(options);
  if (std::error_code ec; !std::filesystem::is_directory(engine::Resources::Root(), ec)) {
    std::cerr << "No asset folder at " << engine::Resources::Root().string() << " (give one with --assets)\n";
    return 3;
  }
  return velorim::levelsim::Autoplay(eng, first, last, std::cout, trace ? &std::cerr : nullptr);
}
