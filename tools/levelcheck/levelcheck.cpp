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
//       Each seed the patient player loses is searched: the Tier A planner proposes a tap order
//       (--planner-nodes, 200000 taps of its model), the game replays it; where a plan fails the
//       planner plans again from the game's own state there and a few taps earlier (--replans, 3),
//       then the Tier B beam search mends it (--beam-nodes plays, 2000), and a seed still lost gets
//       --search P plays of the local search over the lost play (6). --search 0 plays the patient
//       player only. Each plan the planner's searches won with is also replayed at 1/60 and 1/30 s
//       with the belt x1 and x2 (--no-variant-replays: not). A line "  search: ..." follows each level, and a last line
//       "verify: ..." gives the run's plan-transfer rate (plans the game won as they stand).
//       --complete N first runs the complete search on every seed (CompleteSearch.h: every tap
//       order of the patient player played on the game, up to N plays a seed): a seed it settles
//       is won or proved unwinnable, with exact figures; the others go on to the searches above.
//       The verdict records the seeds proved unwinnable, and --store writes the figures beside the
//       plan as level_NNNN.figures (LevelFigures.h gives the format).
//   levelcheck [--assets DIR] --replay FIRST[-LAST] [--every K]
//       Replays the stored plan of every K-th level of the range on the game's headless
//       simulation; exit 1 when a plan is missing or does not win.
//       With --golden DIR each replay's trace (taps, rows in sight, slots, the end) must equal
//       DIR/level_NNNN.trace; --write-golden writes them instead.
//   levelcheck [--assets DIR] --bands FIRST[-LAST] [--min-seeds N] [--strict-data]
//       Checks the verdict recorded with each stored plan: it is for the level file as it is now
//       (its hash), over at least N seeds (32), with the solvable and agent rates in the level's
//       band (only proved wins count as solvable); exit 1 when one does not hold. A miss names the
//       proved counts and the 95 % Wilson intervals; the last line counts the levels whose agent
//       interval lies wholly inside their band ("sure"). The levels listed in levels/plans/outside_band.txt
//       ("N reason" a line) may miss their band, unless their file changed since the verdict;
//       a listed level that meets its band fails as well, so the list can only shrink;
//       --ignore-known holds the listed levels to their bands too.
//   levelcheck [--assets DIR] --rhythm FIRST[-LAST]
//       The rhythm of the list (RhythmCheck.h) from the agent rates of the stored verdicts of the
//       range (those recorded for the files as they are); exit 1 when it does not hold.
//   levelcheck [--assets DIR] --explain FIRST[-LAST] [--seeds N]
//       For each seed the patient player loses, the planner's plan: whether it wins as proposed,
//       and where one that does not first parts from the game (the model's state and the game's
//       after that many taps); exit 1 when a plan does not transfer.
//   levelcheck [--assets DIR] --fix levels/level_NNNN ...
//       Rewrites the derived fields of hand-edited files through the board's derivation.
//   levelcheck [--assets DIR] --check-sort-tutorial [--seeds N]
//       The sort tutorial's level with its scenario: the first calls put at least the rows of its
//       four cars on the map by the time the tutorial asks for the booster, and after the booster
//       every car gets its rows (N seeds, from 12345); exit 1 when a seed fails.
//   levelcheck [--assets DIR] --check-booster-tutorials [--seeds N] [--search P]
//       The refresh, clear and sort tutorials' levels, each verified with and without its
//       scenario; exit 1 when one is refused or not winnable.
// --frame-rate F (60) and --belt M (1) play --verify and --replay at a virtual clock step of 1/F s
// and with the belt at M times its speed; the replay line then gives the plan-transfer rate.
// --tutorials-seen plays the refresh and clear tutorials' levels without their scenarios.
// --high-weight-from-anchor starts the heavy-vehicle carry-over count one below the level's
// highWeightConfig.anchorPoint instead of 0; --trigger plays with the difficulty trigger on at every
// level (Config::triggerNerfUserEveryLevels).
// --remote FILE plays with a remote-configuration snapshot (a JSON object of key -> value, as the
// game's --remote-config reads it) applied through the game's mapping before each play: the
// level's hardness row, trigger and tunnel tables and truncate lists are the snapshot's.
// --anchor-cut P plays every level as the assist cuts its anchors for a player at hardness
// penalty P (a trigger-truncate level; from player level 20). --trigger-where-allowed verifies
// only the levels at which the game lets the trigger act (the file's triggerNerfUser or the
// snapshot's nerf flag) and reports the others skipped.
// --plans DIR makes --store write the plans to DIR instead of levels/plans/ (the shipped plans
// stay as they are). --strict-data makes --bands hold a verdict that records data hashes to them
// too (the tuning, the maps, the level's progression entries); without it a changed data hash is
// reported as a note only.
// The game scene is built headless first; the lot, slots and templates come from it.
#include "levelcheck/LevelCheck.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "levelcheck/RhythmCheck.h"
#include "levelcheck/TutorialChecks.h"
#include "levelcheck/Variants.h"
#include "levelsim/LevelSim.h"

namespace {

namespace lc = velorim::levelcheck;

// The command line as read.
struct Options {
  std::string assets = "assets", verify, replay;
  std::vector<std::string> fix;
  bool validate = false, store = false;
  std::string bands, golden, rhythm, explain;
  bool writeGolden = false, ignoreKnown = false;
  int seeds = 1, search = 6, every = 1, minSeeds = 32;
  double frameRate = 60;
  float belt = 1;
  bool tutorialsSeen = false;
  int plannerNodes = 200000, beamNodes = 2000, replans = 3, complete = 0;
  bool noVariantReplays = false;
  bool highWeightFromAnchor = false, trigger = false;
  std::string remote, plansDir;
  int anchorCut = -1;
  bool triggerWhereAllowed = false, strictData = false;
  bool checkSort = false, checkBoosterTutorials = false;
};

void AddOptions(CLI::App& app, Options& o) {
  app.add_option("--assets", o.assets, "The asset folder");
  app.set_version_flag("--version", std::string(lc::BuildId()), "The commit the tools were built from");
  app.add_flag("--validate", o.validate, "Validate every level file");
  app.add_option("--verify", o.verify, "Levels to verify, FIRST-LAST or N (from 1)");
  app.add_option("--seeds", o.seeds, "Seeds per level for the verifier");
  app.add_option("--search", o.search, "Search plays per lost seed");
  app.add_flag("--store", o.store, "Store the winning plans in levels/plans/");
  app.add_option("--replay", o.replay, "Levels whose stored plans to replay, FIRST-LAST or N");
  app.add_option("--every", o.every, "Replay every K-th level of the range only");
  app.add_option("--fix", o.fix, "Level names whose derived fields to rewrite");
  app.add_option("--bands", o.bands, "Levels whose recorded verdicts to check, FIRST-LAST or N");
  app.add_option("--rhythm", o.rhythm, "Levels whose stored verdicts' rhythm to check, FIRST-LAST");
  app.add_option("--min-seeds", o.minSeeds, "Seeds a recorded verdict must cover");
  app.add_option("--explain", o.explain, "Levels whose failed plans to hold against the game, FIRST-LAST or N");
  app.add_flag("--ignore-known", o.ignoreKnown, "--bands: hold the levels of outside_band.txt to their bands too");
  app.add_option("--golden", o.golden, "Folder of golden replay traces to compare with");
  app.add_flag("--write-golden", o.writeGolden, "Write the golden traces instead of comparing");
  app.add_option("--frame-rate", o.frameRate, "Virtual frames per second")->check(CLI::Range(10.0, 240.0));
  app.add_flag("--tutorials-seen", o.tutorialsSeen, "Play the booster tutorials' levels without their scenarios");
  app.add_option("--belt", o.belt, "Belt speed multiplier")->check(CLI::Range(0.5f, 4.0f));
  app.add_option("--planner-nodes", o.plannerNodes, "Tier A planner taps per lost seed (0: no planner)");
  app.add_option("--replans", o.replans, "Plans from the game's own state where a plan failed, before the beam");
  app.add_option("--beam-nodes", o.beamNodes, "Tier B beam search plays mending a failed plan (0: none)");
  app.add_option("--complete", o.complete, "Tier B plays per seed for the complete search (0: none)")
      ->check(CLI::Range(0, 1000000));
  app.add_flag("--no-variant-replays", o.noVariantReplays, "Replay plans at the verifier's clock step and belt only");
  app.add_flag("--trigger", o.trigger, "Play with the difficulty trigger on at every level");
  app.add_flag("--high-weight-from-anchor", o.highWeightFromAnchor,
               "Start the heavy-vehicle carry-over count at the level's anchorPoint - 1");
  app.add_option("--remote", o.remote, "Remote-configuration snapshot (JSON key -> value) applied before each play");
  app.add_option("--anchor-cut", o.anchorCut, "Play with the assist's anchor cut at this hardness penalty")
      ->check(CLI::Range(0, 1000000));
  app.add_flag("--trigger-where-allowed", o.triggerWhereAllowed,
               "Verify with the difficulty trigger only the levels where the game allows it");
  app.add_option("--plans", o.plansDir, "--store: write the plans to this folder instead of levels/plans/");
  app.add_flag("--strict-data", o.strictData, "--bands: a changed data hash makes a verdict fail too");
  app.add_flag("--check-sort-tutorial", o.checkSort, "Check the sort tutorial's rows with its scenario");
  app.add_flag("--check-booster-tutorials", o.checkBoosterTutorials,
               "Verify each booster tutorial's level with and without its scenario");
}

// The seeds 12345, 12346, ... (at least one).
std::vector<uint32_t> SeedsOf(const Options& o) {
  std::vector<uint32_t> seeds;
  for (int k = 0; k < std::max(1, o.seeds); ++k) seeds.push_back(12345u + static_cast<uint32_t>(k));
  return seeds;
}

// --validate and --fix; returns the files refused or not loaded.
int ValidateAndFix(const Options& o) {
  int failed = 0;
  engine::Engine eng;
  engine::Resources::SetRoot(o.assets);
  velorim::levelsim::LevelPlayer scene(eng);  // builds the game scene: the lot comes from it
  if (o.validate) failed += lc::ValidateFiles(o.assets, false);
  for (const std::string& name : o.fix) {
    const bool ok = lc::FixDerived(name);
    std::printf("%s: %s\n", name.c_str(), ok ? "derived fields rewritten" : "does not load");
    failed += ok ? 0 : 1;
  }
  return failed;
}

// The play variant of the options; false (with the reason written) when --remote cannot be read
// or does not apply.
bool MakeVariant(const Options& o, lc::PlayVariant& variant) {
  variant.step = 1.0 / o.frameRate;
  variant.belt = o.belt;
  variant.tutorialsSeen = o.tutorialsSeen;
  variant.highWeightFromAnchor = o.highWeightFromAnchor;
  variant.trigger = o.trigger;
  variant.triggerWhereAllowed = o.triggerWhereAllowed;
  variant.anchorCutPenalty = o.anchorCut;
  if (o.remote.empty()) return true;
  std::string why;
  auto snapshot = lc::RemoteSnapshot::Read(o.remote, why);
  if (!snapshot) {
    std::fprintf(stderr, "--remote: %s\n", why.c_str());
    return false;
  }
  variant.remote = std::make_shared<const lc::RemoteSnapshot>(std::move(*snapshot));
  // A snapshot that does not apply stops here, with the game's reason, rather than at every play.
  engine::Engine eng;
  engine::Resources::SetRoot(o.assets);
  velorim::levelsim::LevelPlayer scene(eng);
  if (!lc::ApplyVariant(variant, 1, eng, why)) {
    std::fprintf(stderr, "--remote: %s\n", why.c_str());
    return false;
  }
  return true;
}

// --check-sort-tutorial; returns the seeds that failed.
int CheckSortTutorialMode(const Options& o) {
  int failed = 0;
  for (uint32_t seed : SeedsOf(o)) {
    auto r = lc::CheckSortTutorial(o.assets, seed);
    std::printf("%s (seed %u)\n", lc::FormatSortTutorial(r).c_str(), static_cast<unsigned>(seed));
    failed += r.ok() ? 0 : 1;
  }
  return failed;
}

// --check-booster-tutorials; returns the verifications that failed.
int CheckBoosterTutorialsMode(const Options& o, const lc::PlayVariant& variant) {
  lc::VerifyOptions vo;
  vo.seeds = SeedsOf(o);
  vo.searchPlays = o.search;
  int failed = 0;
  for (const auto& t : lc::VerifyBoosterTutorials(o.assets, variant, vo)) {
    std::printf("%s tutorial %s its scenario: %s\n", t.tutorial, t.withScenario ? "with" : "without", t.line.c_str());
    failed += t.ok ? 0 : 1;
  }
  return failed;
}

// --verify; returns the levels refused, not shipping or whose plan could not be written, nothing
// for a bad range.
std::optional<int> VerifyMode(const Options& o, lc::Verifier& verifier, const lc::PlayVariant& variant) {
  int first = 0, last = 0;
  if (!velorim::levelsim::ParseRange(o.verify, first, last)) return std::nullopt;
  lc::VerifyOptions vo;
  vo.seeds = SeedsOf(o);
  vo.searchPlays = o.search;
  vo.plannerNodes = o.plannerNodes;
  vo.beamNodes = o.beamNodes;
  vo.replans = o.replans;
  vo.replayVariants = !o.noVariantReplays;
  vo.completePlays = o.complete;
  lc::SearchStats total;
  int failed = 0;
  for (int level = first; level <= last; ++level) {
    if (o.triggerWhereAllowed && !lc::TriggerAllowed(o.assets, variant, level)) {
      std::printf("level %d: the trigger is not allowed here; skipped\n", level);
      continue;
    }
    auto v = verifier.Verify(level, vo);
    std::printf("%s\n", lc::FormatVerdict(v).c_str());
    if (v.valid && o.search > 0) std::printf("  search: %s\n", lc::FormatSearch(v.search).c_str());
    total += v.search;
    std::fflush(stdout);
    if (!v.valid || !v.ships) {
      ++failed;
      continue;
    }
    if (o.store) {
      const auto file = o.plansDir.empty()
                            ? lc::PlanPath(o.assets, level)
                            : std::filesystem::path(o.plansDir) / fmt::format("level_{:04d}.plan", level);
      if (!lc::WritePlan(file, v.plan)) {
        std::printf("level %d: cannot write %s\n", level, file.string().c_str());
        ++failed;
      }
      const auto figures = lc::FiguresPath(file.parent_path(), level);
      if (o.complete > 0 && !lc::WriteFigures(figures, v.figures)) {
        std::printf("level %d: cannot write %s\n", level, figures.string().c_str());
        ++failed;
      }
    }
  }
  if (o.search > 0) std::printf("verify: %s\n", lc::FormatSearch(total).c_str());
  return failed;
}

// The replay's trace against the golden trace of `level` (or written as it, with --write-golden);
// false with the reason when it differs or is missing.
bool MatchGolden(const Options& o, int level, const std::string& trace, std::string& why) {
  const auto file = std::filesystem::path(o.golden) / fmt::format("level_{:04d}.trace", level);
  if (o.writeGolden) {
    std::ofstream(file) << trace;
    return true;
  }
  std::ifstream in(file);
  std::stringstream want;
  want << in.rdbuf();
  if (in && want.str() == trace) return true;
  why = in ? "the trace differs from " + file.string() + ":\n" + trace : "no golden trace " + file.string();
  return false;
}

// --replay; returns the plans missing or not winning, nothing for a bad range.
std::optional<int> ReplayMode(const Options& o, lc::Verifier& verifier) {
  int first = 0, last = 0;
  if (!velorim::levelsim::ParseRange(o.replay, first, last)) return std::nullopt;
  int replayed = 0, replayFailed = 0;
  for (int level = first; level <= last; level += std::max(1, o.every)) {
    const auto t0 = std::chrono::steady_clock::now();
    std::string why;
    std::ostringstream trace;
    auto plan = lc::ReadPlan(lc::PlanPath(o.assets, level), why);
    bool ok = plan && verifier.Validate(level, why) &&
              verifier.Replay(level, *plan, why, o.golden.empty() ? nullptr : &trace);
    if (ok && !o.golden.empty()) ok = MatchGolden(o, level, trace.str(), why);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("level %d: %s (%.0f ms)\n", level, ok ? "replay won" : ("FAILED: " + why).c_str(), ms);
    std::fflush(stdout);
    replayFailed += ok ? 0 : 1;
    ++replayed;
  }
  std::printf("replay: %d levels, %d failed (plan transfer %.0f%%)\n", replayed, replayFailed,
              replayed ? 100.0 * (replayed - replayFailed) / replayed : 0.0);
  return replayFailed;
}

// --explain; returns the plans that did not transfer, nothing for a bad range.
std::optional<int> ExplainMode(const Options& o, lc::Verifier& verifier) {
  int first = 0, last = 0;
  if (!velorim::levelsim::ParseRange(o.explain, first, last)) return std::nullopt;
  int failed = 0;
  for (int level = first; level <= last; ++level)
    for (uint32_t seed : SeedsOf(o)) {
      if (verifier.PlayAt(level, seed, nullptr).won()) continue;
      const lc::PlannerResult plan = verifier.PlanAt(level, seed, {o.plannerNodes});
      if (plan.verdict != lc::PlannerResult::Verdict::Plan) {
        std::printf("level %d seed %u: the planner gives %s\n", level, seed, lc::VerdictName(plan.verdict));
        continue;
      }
      const velorim::levelsim::PlayResult replay = verifier.PlayAt(level, seed, &plan.taps);
      if (replay.won()) {
        std::printf("level %d seed %u: the plan wins as proposed\n", level, seed);
        continue;
      }
      ++failed;
      const lc::Divergence d = verifier.FirstDivergence(level, seed, plan.taps);
      std::printf(
          "level %d seed %u: %s; the model parts from the game after %d of %zu taps (vehicle %d)\n  before: %s\n  "
          "model:  "
          "%s\n  game:   %s\n",
          level, seed, velorim::levelsim::FormatLine(replay).c_str(), d.tap, plan.taps.size(),
          d.tap > 0 ? plan.taps[static_cast<size_t>(d.tap - 1)] : -1, d.before.c_str(), d.model.c_str(),
          d.game.c_str());
      std::fflush(stdout);
    }
  return failed;
}

// The levels known to miss their band, one "N reason" a line of levels/plans/outside_band.txt:
// listed, a level may miss it; a listed level that meets it fails too, so the list only shrinks.
std::map<int, std::string> KnownOutsideBand(const std::string& assets) {
  std::map<int, std::string> known;
  std::ifstream in(std::filesystem::path(assets) / "levels" / "plans" / "outside_band.txt");
  std::string line;
  while (std::getline(in, line)) {
    int n = 0;
    if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%d", &n) != 1) continue;
    known[n] = line;
  }
  return known;
}

// --bands; returns the verdicts that do not hold (or listed levels that meet their band now),
// nothing for a bad range.
std::optional<int> BandsMode(const Options& o) {
  int first = 0, last = 0;
  if (!velorim::levelsim::ParseRange(o.bands, first, last)) return std::nullopt;
  engine::Engine eng;
  engine::Resources::SetRoot(o.assets);
  velorim::levelsim::LevelPlayer scene(eng);
  const std::map<int, std::string> known = o.ignoreKnown ? std::map<int, std::string>{} : KnownOutsideBand(o.assets);
  int checked = 0, outside = 0, listed = 0, sure = 0;
  for (int level = first; level <= last; ++level) {
    std::string why;
    auto plan = lc::ReadPlan(lc::PlanPath(o.assets, level), why);
    const std::string file = lc::FileOf(level);
    const uint64_t hash = file.empty() ? 0 : lc::FileHash(std::filesystem::path(o.assets) / (file + ".json"));
    const lc::DataHashes data = lc::CurrentDataHashes(o.assets, level);
    bool ok = plan && !file.empty() &&
              lc::VerdictHolds(plan->verdict, level - 1, hash, o.minSeeds, why, o.strictData ? &data : nullptr);
    if (ok && !o.strictData && plan->verdict->data && *plan->verdict->data != data)
      std::printf("level %d: note: the data changed since its verdict (%s); the nightly re-verifies it\n", level,
                  lc::ChangedData(*plan->verdict->data, data).c_str());
    const bool edited = plan && plan->verdict && plan->verdict->levelHash != hash;
    ++checked;
    if (known.count(level) && !edited) {
      ++listed;
      if (ok) {
        std::printf("level %d: meets its band now; take it off outside_band.txt\n", level);
        ++outside;
      }
      continue;
    }
    if (!ok) {
      std::printf("level %d: %s\n", level, why.empty() ? "no file" : why.c_str());
      ++outside;
    } else if (lc::AgentSurelyInBand(*plan->verdict, level - 1)) {
      ++sure;
    }
  }
  std::printf("bands: %d levels, %d known outside their band, %d failed, %d surely inside (95%% interval)\n", checked,
              listed, outside, sure);
  return outside;
}

// --rhythm; 1 when the rhythm does not hold, nothing for a bad range.
std::optional<int> RhythmMode(const Options& o) {
  int first = 0, last = 0;
  if (!velorim::levelsim::ParseRange(o.rhythm, first, last)) return std::nullopt;
  engine::Engine eng;
  engine::Resources::SetRoot(o.assets);
  velorim::levelsim::LevelPlayer scene(eng);
  std::vector<int> missing;
  const auto report = lc::CheckRhythm(lc::StoredAgentRates(o.assets, first, last, missing));
  if (!missing.empty()) std::printf("rhythm: %zu levels without a verdict for their file left out\n", missing.size());
  std::printf("%s", lc::FormatRhythm(report).c_str());
  return report.ok() ? 0 : 1;
}

}  // namespace

// The modes run in this order, each adding its failures; a bad range stops the run with 2.
int main(int argc, char** argv) {
  CLI::App app{"levelcheck"};
  Options o;
  AddOptions(app, o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  engine::Resources::SetDefaultRoot(o.assets);
  engine::Debug::SetConsoleEnabled(false);
  int failed = 0;
  if (o.validate || !o.fix.empty()) failed += ValidateAndFix(o);
  lc::PlayVariant variant;
  if (!MakeVariant(o, variant)) return 2;
  lc::Verifier verifier(o.assets, variant);
  if (o.checkSort) failed += CheckSortTutorialMode(o);
  if (o.checkBoosterTutorials) failed += CheckBoosterTutorialsMode(o, variant);
  if (!o.verify.empty()) {
    const std::optional<int> f = VerifyMode(o, verifier, variant);
    if (!f) return 2;
    failed += *f;
  }
  if (!o.replay.empty()) {
    const std::optional<int> f = ReplayMode(o, verifier);
    if (!f) return 2;
    failed += *f;
  }
  if (!o.explain.empty()) {
    const std::optional<int> f = ExplainMode(o, verifier);
    if (!f) return 2;
    failed += *f;
  }
  if (!o.bands.empty()) {
    const std::optional<int> f = BandsMode(o);
    if (!f) return 2;
    failed += *f;
  }
  if (!o.rhythm.empty()) {
    const std::optional<int> f = RhythmMode(o);
    if (!f) return 2;
    failed += *f;
  }
  return failed ? 1 : 0;
}
