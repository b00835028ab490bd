// levelcheck: the validator over level files, the verifier and the replay of stored plans.
//
//   levelcheck [--assets DIR] --validate
//       The board's validator over every level file and the progression's list; exit 1 when a
//       file is refused.
//   levelcheck [--assets DIR] --verify FIRST[-LAST] [--seeds N] [--search P] [--store]
//       Per level (shown numbers, from 1): the validator, then the verifier over N seeds (12345,
//       12346, ...): one line with the verdict, plan length, solvable and agent rates, the band
//       margin, plays and time. --store writes each winning plan to levels/plans/. Exit 1 when a
//       level is refused or not winnable.
//   levelcheck [--assets DIR] --replay FIRST[-LAST] [--every K]
//       Replays the stored plan of every K-th level of the range on the game's headless
//       simulation; exit 1 when a plan is missing or does not win.
//   levelcheck [--assets DIR] --fix levels/level_NNNN ...
//       Rewrites the derived fields of hand-edited files through the board's derivation.
// The game scene is built headless first; the lot, slots and templates come from it.
#include "levelcheck/LevelCheck.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "levelsim/LevelSim.h"

int main(int argc, char** argv) {
  CLI::App app{"levelcheck"};
  std::string assets = "assets", verify, replay;
  std::vector<std::string> fix;
  bool validate = false, store = false;
  int seeds = 1, search = 6, every = 1;
  app.add_option("--assets", assets, "The asset folder");
  app.add_flag("--validate", validate, "Validate every level file");
  app.add_option("--verify", verify, "Levels to verify, FIRST-LAST or N (from 1)");
  app.add_option("--seeds", seeds, "Seeds per level for the verifier");
  app.add_option("--search", search, "Search plays per lost seed");
  app.add_flag("--store", store, "Store the winning plans in levels/plans/");
  app.add_option("--replay", replay, "Levels whose stored plans to replay, FIRST-LAST or N");
  app.add_option("--every", every, "Replay every K-th level of the range only");
  app.add_option("--fix", fix, "Level names whose derived fields to rewrite");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  engine::Resources::SetDefaultRoot(assets);
  engine::Debug::SetConsoleEnabled(false);
  int failed = 0;
  if (validate || !fix.empty()) {
    engine::Engine eng;
    engine::Resources::SetRoot(assets);
    velorim::levelsim::LevelPlayer scene(eng);  // builds the game scene: the lot comes from it
    if (validate) failed += velorim::levelcheck::ValidateFiles(assets, false);
    for (const std::string& name : fix) {
      const bool ok = velorim::levelcheck::FixDerived(name);
      std::printf("%s: %s\n", name.c_str(), ok ? "derived fields rewritten" : "does not load");
      failed += ok ? 0 : 1;
    }
  }
  velorim::levelcheck::Verifier verifier(assets);
  int first = 0, last = 0;
  if (!verify.empty()) {
    if (!velorim::levelsim::ParseRange(verify, first, last)) return 2;
    velorim::levelcheck::VerifyOptions o;
    o.seeds.clear();
    for (int k = 0; k < std::max(1, seeds); ++k) o.seeds.push_back(12345u + static_cast<uint32_t>(k));
    o.searchPlays = search;
    for (int level = first; level <= last; ++level) {
      auto v = verifier.Verify(level, o);
      std::printf("%s\n", velorim::levelcheck::FormatVerdict(v).c_str());
      std::fflush(stdout);
      if (!v.valid || !v.ships) {
        ++failed;
        continue;
      }
      if (store) velorim::levelcheck::WritePlan(velorim::levelcheck::PlanPath(assets, level), v.plan);
    }
  }
  if (!replay.empty()) {
    if (!velorim::levelsim::ParseRange(replay, first, last)) return 2;
    int replayed = 0;
    for (int level = first; level <= last; level += std::max(1, every)) {
      const auto t0 = std::chrono::steady_clock::now();
      std::string why;
      auto plan = velorim::levelcheck::ReadPlan(velorim::levelcheck::PlanPath(assets, level), why);
      bool ok = plan && verifier.Validate(level, why) && verifier.Replay(level, *plan, why);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      std::printf("level %d: %s (%.0f ms)\n", level, ok ? "replay won" : ("FAILED: " + why).c_str(), ms);
      std::fflush(stdout);
      failed += ok ? 0 : 1;
      ++replayed;
    }
    std::printf("replay: %d levels, %d failed\n", replayed, failed);
  }
  return failed ? 1 : 0;
}
