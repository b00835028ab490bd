#pragma once
// The level checker: the board's validator over level files, then the verifier, which proves a
// level winnable on the game's own headless simulation (the levelsim player, virtual clock).
//
// Verifying a level (shown number L, from the progression's list):
//   1. the validator, at the asset index and player level the file plays at; a refused file stops;
//   2. for each seed, on a fresh engine and game scene (so a play never depends on what played
//      before it): the engine's generator is seeded (the station draws its chunks and shuffles
//      from a generator seeded from it at level start), the carry-over counter of heavy vehicles
//      starts at 0 and the sort tutorial counts as seen (its scenario needs the sort booster;
//      TutorialChecks.h plays it with the booster); the variant applies (Variants.h);
//      the patient player plays; its wins give the agent rate;
//   3. a seed the player loses is searched: the Tier A planner (Planner.h) proposes a tap order on
//      a plain-data snapshot of the loaded level, the game replays it (Tier B, the judge); where
//      the replay leaves the plan or loses, the planner plans again from a snapshot of the game's
//      own state there (and a few taps earlier), and a plan still not won is mended by the Tier B
//      beam search (BeamSearch.h); a seed still lost gets a budget of local-search plays: another
//      free vehicle is tapped at a tap of the lost play (taps spread over the play, late first),
//      the player choosing after it; a try that lasts longer becomes the play the next tries
//      change. A seed won in Tier B counts as solvable;
//   4. the first win is the level's plan (seed and taps), stored beside the levels as
//      levels/plans/level_NNNN.plan ("seed S" then "taps i j ..."), and replayed once more: the
//      level ships only when that replay wins.
// The replay of a stored plan is what CI runs for every shipped level.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "levelcheck/LevelFigures.h"
#include "levelcheck/PlanTrace.h"
#include "levelcheck/Planner.h"
#include "levelcheck/VerdictRecord.h"
#include "levelsim/LevelSim.h"

namespace velorim::levelcheck {

/// What the verifier measured when it stored a plan: over `seeds` consecutive seeds from
/// `firstSeed`, the seeds won (by the player or the search) and the seeds the patient player won
/// alone, for the level file whose bytes hash to `levelHash` (FNV-1a, 64 bits); since the build and
/// data were recorded also the commit the tools were built from, the hashes of the data the play
/// read (VerdictRecord.h) and the variant it was played in. A record written before those were
/// recorded has an empty build and no data hashes.
struct RecordedVerdict {
  uint32_t firstSeed = 0;
  int seeds = 0;
  int solvable = 0;  // proved winnable: won in Tier B
  int agent = 0;
  uint64_t levelHash = 0;
  std::string build{};
  std::optional<DataHashes> data{};
  /// VariantName of the play ("" the standard play); a verdict of another variant never holds
  /// for the level's band.
  std::string variant{};
  /// Seeds proved unwinnable by the complete search (CompleteSearch.h); the seeds neither won nor
  /// proved are unknown. 0 on records written before the complete search.
  int unwinnable = 0;
  bool operator==(const RecordedVerdict&) const = default;
};

struct StoredPlan {
  uint32_t seed = 0;
  std::vector<int> taps;
  std::optional<RecordedVerdict> verdict;
};

/// "seed S\ntaps i j ...\n", then optionally the verdict line
/// "verdict seeds FIRST COUNT solvable N agent N hash HEX" followed, on records that carry them,
/// by " build ID config HEX maps HEX progression HEX", " unwinnable N" (written when not 0) and
/// " variant NAME" (a variant's only), then "\n"; nullopt (with the reason) for a missing or malformed file (an unknown
/// or repeated field, a data hash missing one of its three parts, a build id that is no plain word).
std::optional<StoredPlan> ReadPlan(const std::filesystem::path& file, std::string& why);
bool WritePlan(const std::filesystem::path& file, const StoredPlan& plan);
/// levels/plans/level_NNNN.plan under the asset root, for the shown level number.
std::filesystem::path PlanPath(const std::filesystem::path& assets, int level);

/// The agent-rate band of the asset index (fractions): tutorial levels (L <= 4, 9, 14) 0.95-1,
/// Easy 0.70-0.95, Hard 0.40-0.75, SuperHard 0.15-0.50; the solvable floor 1, 0.98, 0.95, 0.95.
struct RateBand {
  double agentMin, agentMax, solvableMin;
  const char* name;
};
RateBand BandOf(int assetIndex);

/// FNV-1a (64 bits) of a file's bytes; 0 when it cannot be read.
uint64_t FileHash(const std::filesystem::path& file);

/// The 95 % Wilson score interval of k successes in n trials (0-1 when n is 0).
struct RateInterval {
  double low = 0, high = 1;
};
RateInterval Wilson(int k, int n);
/// Whether the 95 % interval of the agent rate lies wholly inside the band of `assetIndex`: the
/// seeds tell the rate is in its band, not only its point estimate.
bool AgentSurelyInBand(const RecordedVerdict& verdict, int assetIndex);

/// Whether a recorded verdict holds for the level file of `assetIndex` hashing to `hash`: the
/// hash matches, it was played in the standard play, at least `minSeeds` seeds were played, and
/// the solvable and agent rates are in the band. The solvable rate counts the proved wins only:
/// a seed neither won nor proved unwinnable counts as lost, so a verdict never rests on a win not
/// found. A miss names the proved counts and the 95 % Wilson interval of each rate. With `data` (the data as it is now)
/// a record that carries data hashes must match them too; a record without them holds on the level hash alone. False
/// with the reason otherwise.
bool VerdictHolds(const std::optional<RecordedVerdict>& verdict, int assetIndex, uint64_t hash, int minSeeds,
                  std::string& why, const DataHashes* data = nullptr);

struct RemoteSnapshot;

/// How a play differs from the standard one (Variants.h applies it to a fresh session).
struct PlayVariant {
  double step = 1.0 / 60.0;
  float belt = 1;
  /// Every booster tutorial counts as seen, so its level plays without its scenario.
  bool tutorialsSeen = false;
  /// The carry-over count of heavy vehicles starts one below the level's
  /// highWeightConfig.anchorPoint (a player arriving from other levels), not at 0: the first
  /// move-out brings the heavy call.
  bool highWeightFromAnchor = false;
  /// The difficulty trigger on at every level (Config::triggerNerfUserEveryLevels), as the
  /// design switch would set it: the colours of the chosen vehicles are held back.
  bool trigger = false;
  /// The difficulty trigger where the game allows it: at the levels whose file sets
  /// triggerNerfUser or whose remote hardness row (of `remote`) sets the nerf flag. Elsewhere
  /// the variant is the standard play, and levelcheck skips those levels (TriggerAllowed).
  bool triggerWhereAllowed = false;
  /// The assist's anchor cut of a player at this hardness penalty (-1: none): the level counts
  /// among the trigger-truncate levels, and the loader cuts the earliest anchors as the assist
  /// does (from player level 20; 30, 40, 50 and 60 keep 75, 50, 25 and 0 % of the trigger count,
  /// at least one anchor fewer).
  int anchorCutPenalty = -1;
  /// A remote-configuration snapshot, applied through the game's remote-config mapping before
  /// the level loads (null: none, the game's defaults).
  std::shared_ptr<const RemoteSnapshot> remote = nullptr;
};

/// "standard", or the differences joined by "+": "step30", "belt2", "seen", "heavy-anchor", "trigger",
/// "trigger-allowed", "cut40", "remote-HEX" (the snapshot's hash).
std::string VariantName(const PlayVariant& variant);

/// The record of a verification just made of the shown level: the counts over `seeds` (the
/// first and how many; they must be consecutive), the level file's hash, this build, the data
/// hashes as the files are now and the variant. Needs the game scene on the current engine (for
/// the progression); Verifier::Record opens one.
RecordedVerdict RecordVerdict(const std::filesystem::path& assets, int level, const std::string& file,
                              const std::vector<uint32_t>& seeds, int solvable, int agent, const PlayVariant& variant,
                              int unwinnable = 0);

struct VerifyOptions {
  std::vector<uint32_t> seeds{12345u};
  int searchPlays = 6;  // per lost seed; 0: the patient player only (no planner, no search)
  // ---- the planner and the beam search (Planner.h, BeamSearch.h) ----
  int plannerNodes = 200000;  // Tier A taps per lost seed; 0: no planner
  int beamWidth = 8;
  int replans = 3;             // plans from the game's own state where a plan failed, before the beam
  int beamNodes = 2000;        // Tier B plays mending a plan the game did not win
  bool replayVariants = true;  // replay each plan won at 1/60 and 1/30 s, belt x1 and x2
  /// Tier B plays per seed for the complete search (CompleteSearch.h), run on every seed before
  /// the other searches; 0: none (no seed is proved unwinnable, no figures).
  int completePlays = 0;
};

/// What the searches of one verification did (lost seeds only).
struct SearchStats {
  int planned = 0;                  // seeds the planner proposed a plan for
  int transferred = 0;              // of those, plans the game won as they stand
  int noPlan = 0;                   // seeds the planner searched through without a plan
  int unknown = 0;                  // seeds the planner gave up on after its node budget
  int plannerNodes = 0;             // taps played in the model
  int pruned = 0;                   // states the transposition table did not search twice
  int replans = 0, replanWins = 0;  // plans from the game's state where a plan failed
  int beamWins = 0, beamPlays = 0;
  int localWins = 0, localPlays = 0;      // the local search over the lost play
  int variantPlays = 0, variantWins = 0;  // won plans replayed at the other clock steps and belts
  // The complete search (every seed, when on): seeds it settled won or unwinnable (and of those,
  // whose tree it finished), seeds left unknown, its plays.
  int completeWon = 0, completeUnwinnable = 0, completeExact = 0, completeUnknown = 0, completePlays = 0;
  double plannerMs = 0;
  SearchStats& operator+=(const SearchStats& o);
  /// Share of proposed plans the game won as they stand (1 when none was proposed).
  double TransferRate() const { return planned ? static_cast<double>(transferred) / planned : 1.0; }
};
/// "planner 3 plans (2 won as proposed, transfer 67%), 0 no plan, 1 unknown, 41234 nodes (812 pruned, 120 ms); replans
/// 1 of 2; beam 0 (37 plays); local 0 (12 plays); variants 8 of 9" (wins of each search, then its cost), then, when the
/// complete search ran, "; complete 5 won, 1 unwinnable, 6 exact, 26 unknown (812 plays)"
std::string FormatSearch(const SearchStats& s);

struct LevelVerdict {
  int level = 0;
  bool valid = false;
  std::string errors;  // the validator's, when refused
  bool ships = false;  // a plan was found and its replay won
  StoredPlan plan;
  double solvableRate = 0;
  double agentRate = 0;
  RateBand band{};
  bool inBand = false;
  double agentMargin = 0;  // distance of the agent rate inside its band (negative: outside)
  double ms = 0;
  int plays = 0;
  SearchStats search;
  int unwinnable = 0;    // seeds proved unwinnable
  LevelFigures figures;  // per seed, with the complete search
};

/// "level 11 (Easy): ships, plan 23 taps (seed 12345), solvable 100%, agent 88% (band 70-95%, margin +7), 3 plays, 812
/// ms", then with the complete search ", 0 proved unwinnable, 2 unknown"
std::string FormatVerdict(const LevelVerdict& v);

class Verifier {
 public:
  /// Plays on engines of its own, one per play: no other engine may be alive meanwhile.
  explicit Verifier(std::filesystem::path assets, PlayVariant variant = {});
  /// The name of the file the shown level plays ("levels/level_0012", an old-level slot or an
  /// override); empty when there is none.
  std::string FileOf(int level);
  /// Validates the file the shown level plays; false with the errors when refused.
  bool Validate(int level, std::string& errors);
  /// The verdict; when a plan ships it carries the RecordedVerdict of the file.
  LevelVerdict Verify(int level, const VerifyOptions& options);
  /// RecordVerdict of the shown level in this verifier's variant, on a session of its own.
  RecordedVerdict Record(int level, const std::vector<uint32_t>& seeds, int solvable, int agent, int unwinnable = 0);
  const PlayVariant& Variant() const { return variant_; }
  /// Tier B replay of a plan; false with the outcome when it does not win.
  bool Replay(int level, const StoredPlan& plan, std::string& why, std::ostream* trace = nullptr);
  /// One play at a seed (with an optional plan prefix, the player choosing after it).
  levelsim::PlayResult PlayAt(int level, uint32_t seed, const std::vector<int>* plan, std::ostream* trace = nullptr);
  /// Tier A at a seed: the level loaded as PlayAt loads it, its snapshot, the planner's search.
  PlannerResult PlanAt(int level, uint32_t seed, const PlannerOptions& options, bool* exactDraws = nullptr);
  /// Tier A from the game's own state: the prefix is played on the game up to the moment the
  /// player would make its next tap, the planner searches on the snapshot taken there, and the
  /// plan is the prefix and its taps. Unknown when the play ended before.
  PlannerResult PlanAfter(int level, uint32_t seed, const std::vector<int>& prefix, const PlannerOptions& options,
                          bool* exactDraws = nullptr);
  /// The game's state after the prefix, where the player would tap next (at the load for an
  /// empty prefix); false when the play ended before or the snapshot failed.
  bool SnapshotAfter(int level, uint32_t seed, const std::vector<int>& prefix, SnapshotResult& snap);
  /// Where the model's play of `taps` from the level start first parts from the game's: after
  /// each tap the model's state is held against the game's snapshot there.
  Divergence FirstDivergence(int level, uint32_t seed, const std::vector<int>& taps);

 private:
  struct Session {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<levelsim::LevelPlayer> player;
    std::string refused;  // why the variant does not apply ("(...)"); empty when it does
  };
  /// What the searches of one seed found: whether it is won, and the taps that won it.
  struct SeedWin {
    bool won = false;
    std::vector<int> taps;
  };
  // The search tiers Verify runs on a seed the patient player lost, each counting its plays and
  // stats into the verdict and stopping at a win.
  void PlanSeed(int level, uint32_t seed, const VerifyOptions& options, LevelVerdict& v, SeedWin& win);
  void ReplanSeed(int level, uint32_t seed, const VerifyOptions& options, std::vector<int> tried,
                  levelsim::PlayResult failed, LevelVerdict& v, SeedWin& win);
  void MendSeed(int level, uint32_t seed, const VerifyOptions& options, const std::vector<int>& planned,
                const levelsim::PlayResult& replayed, LevelVerdict& v, SeedWin& win);
  void ReplayWinVariants(int level, uint32_t seed, const std::vector<int>& winning, LevelVerdict& v);
  void CompleteSeed(int level, uint32_t seed, const VerifyOptions& options, const levelsim::PlayResult& first,
                    LevelVerdict& v, SeedWin& win, CompleteResult::Settled& settled);
  void LocalSearchSeed(int level, uint32_t seed, const VerifyOptions& options, const levelsim::PlayResult& lost,
                       LevelVerdict& v, SeedWin& win);
  Session Fresh(uint32_t seed) const;
  /// A fresh session with the level's play conditions set (the variant, then the generator).
  Session Prepared(int level, uint32_t seed) const;
  levelsim::PlayOptions OptionsFor(const std::vector<int>* plan, std::ostream* trace) const;
  std::filesystem::path assets_;
  PlayVariant variant_;
};

/// The name of the file the shown level plays on the current engine ("levels/level_0012", an
/// old-level slot or an override); empty when there is none.
std::string FileOf(int level);

/// The validator over every level file under assets/levels (levels/level_NNNN at asset index
/// NNNN - 1, levels/old/level_0005 and level_0015 at 4 and 14) and every file the progression
/// lists; prints a line per issue and returns the number of refused files.
int ValidateFiles(const std::filesystem::path& assets, bool quiet);

/// Rewrites the derived fields of the named level ("levels/level_0012") from its geometry through
/// the board's derivation; false when it does not load.
bool FixDerived(const std::string& name);

}  // namespace velorim::levelcheck
