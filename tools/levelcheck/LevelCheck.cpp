/*
 * Judges levels by playing them on the headless game, and reads and writes the plan files that
 * keep a winning tap order with its verdict. Verify validates a level, plays each seed with the
 * patient player, and passes lost seeds to the complete search, the planner with its replans and
 * beam search, and the local search, until one wins or the seed is proved unwinnable. Each play
 * gets a new Session from Prepared, because the engine, the level store and the random generator
 * are reached through global state. The counts become rates that are held against the band of the
 * level.
 */
#include "levelcheck/LevelCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "board/LevelDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "board/level/BusMapHardness.h"
#include "board/level/Config.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapDictionary.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "levelcheck/BeamSearch.h"
#include "levelcheck/CompleteSearch.h"
#include "levelcheck/Variants.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"

namespace velorim::levelcheck {

using namespace Game::Scripts::Bus;

namespace {

// The live store wins over the asset, so a caller inside a running game sees the selection that
// game uses. Loading the asset depends on the resource root, which Fresh sets.
LevelDataFragment* Store() {
  if (LevelDataFragment::cur) return LevelDataFragment::cur.get();
  return engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
}

// Both numbers count from zero. They differ for override levels, where the player's level and the
// file's position in the list are not the same.
ValidationContext Context(int assetIndex, int playerLevel) {
  ValidationContext ctx;
  ctx.lot = LotGeometry::FromScene();
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  ctx.assetIndex = assetIndex;
  ctx.playerLevel = playerLevel;
  ctx.playRules = true;
  return ctx;
}

/// 16 lower-case hex digits.
bool ReadHex(const std::string& text, uint64_t& out) {
  // Sixteen lower-case digits fill 64 bits exactly, so stoull below can neither throw nor
  // overflow.
  if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
  out = std::stoull(text, nullptr, 16);
  return true;
}

/// A build id or variant name: 1-64 of letters, digits and "._+-".
bool PlainWord(const std::string& text) {
  if (text.empty() || text.size() > 64) return false;
  // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '+' || c == '-';
  });
}

/// A whole number of 1-9 digits.
bool ParseCount(const std::string& text, int& out) {
  // Nine digits give at most 999999999, which fits an int, so stoi cannot throw.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoi(text);
  return true;
}

}  // namespace

// Reads a "seed" line, a "taps" line and an optional "verdict" line. Any departure from that form
// refuses the whole file and sets why, so a damaged record is not taken for a plan without a
// verdict.
std::optional<StoredPlan> ReadPlan(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file);
  if (!in) {
    why = "no plan file " + file.string();
    return std::nullopt;
  }
  auto malformed = [&] {
    why = "malformed plan file " + file.string();
    return std::nullopt;
  };
  StoredPlan plan;
  std::string line, word;
  // Wider than the stored seed, so that a negative number or one above 32 bits is seen and refused
  // instead of wrapping into another seed.
  long long seed = -1;
  if (!std::getline(in, line)) return malformed();
  std::istringstream first(line);
  // The last read is meant to fail: if it finds a word, there is text after the seed.
  if (!(first >> word) || word != "seed" || !(first >> seed) || seed < 0 || seed > 0xffffffffLL || (first >> word))
    return malformed();
  plan.seed = static_cast<uint32_t>(seed);
  if (!std::getline(in, line)) return malformed();
  std::istringstream taps(line);
  if (!(taps >> word) || word != "taps") return malformed();
  int tap = 0;
  while (taps >> tap) {
    if (tap < -1) return malformed();
    plan.taps.push_back(tap);
  }
  // The loop ends at the first thing that is not a number. At the end of the line that is fine,
  // even with no taps at all; "taps 3 4x" stops at the x before the end and is malformed.
  if (!taps.eof()) return malformed();
  // An empty third line counts as no verdict.
  if (std::getline(in, line) && !line.empty()) {
    std::istringstream v(line);
    RecordedVerdict r;
    long long firstSeed = -1;
    std::string k1, k2, k3, k4, hash;
    // The four labels come in a fixed order, and the counts must nest: agent wins are among the
    // solvable seeds, and those among the seeds played. The lower bound of one seed also keeps the
    // rates computed from a record read here from dividing by zero.
    if (!(v >> word >> k1 >> firstSeed >> r.seeds >> k2 >> r.solvable >> k3 >> r.agent >> k4 >> hash) ||
        word != "verdict" || k1 != "seeds" || k2 != "solvable" || k3 != "agent" || k4 != "hash" || firstSeed < 0 ||
        firstSeed > 0xffffffffLL || r.seeds < 1 || r.solvable < 0 || r.solvable > r.seeds || r.agent < 0 ||
        r.agent > r.solvable || !ReadHex(hash, r.levelHash))
      return malformed();
    r.firstSeed = static_cast<uint32_t>(firstSeed);
    // The fields recorded since the build and data were: each once, the three data hashes together.
    std::string key, value;
    DataHashes data;
    // A bit for each hash already read: 1 for config, 2 for maps, 4 for progression. A repeated
    // key finds its bit set, and 7 means all three are there.
    int dataParts = 0;
    while (v >> key) {
      if (!(v >> value)) return malformed();
      uint64_t* part = key == "config"        ? &data.config
                       : key == "maps"        ? &data.maps
                       : key == "progression" ? &data.progression
                                              : nullptr;
      if (part) {
        const int bit = part == &data.config ? 1 : part == &data.maps ? 2 : 4;
        if ((dataParts & bit) || !ReadHex(value, *part)) return malformed();
        dataParts |= bit;
      } else if (key == "build") {
        if (!r.build.empty() || !PlainWord(value)) return malformed();
        r.build = value;
      } else if (key == "unwinnable") {
        int u = -1;
        // Zero doubles as "not read yet", which works because a written count is at least 1.
        // Proved losses fit into the seeds not solved: with 20 seeds and 15 solvable, at most 5.
        if (r.unwinnable != 0 || !ParseCount(value, u) || u < 1 || u > r.seeds - r.solvable) return malformed();
        r.unwinnable = u;
      } else if (key == "variant") {
        if (!r.variant.empty() || !PlainWord(value)) return malformed();
        // The standard play is held as an empty name, the form RecordVerdict makes and
        // VerdictHolds tests for.
        r.variant = value == "standard" ? std::string() : value;
      } else {
        return malformed();
      }
    }
    // All three hashes or none; a partial set could not be compared with the current data.
    if (dataParts == 7)
      r.data = data;
    else if (dataParts != 0)
      return malformed();
    plan.verdict = r;
  }
  // Blank lines at the end are tolerated, anything else is not.
  while (std::getline(in, line))
    if (!line.empty()) return malformed();
  return plan;
}

// Writes the form ReadPlan accepts, so a change here needs its counterpart there. A folder that
// cannot be made is not reported by itself: the file then fails to open and the result is false.
bool WritePlan(const std::filesystem::path& file, const StoredPlan& plan) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file);
  out << "seed " << plan.seed << "\ntaps";
  for (int t : plan.taps) out << " " << t;
  out << "\n";
  if (const auto& v = plan.verdict) {
    // The hashes are padded to 16 digits because ReadHex refuses shorter ones.
    out << fmt::format("verdict seeds {} {} solvable {} agent {} hash {:016x}", v->firstSeed, v->seeds, v->solvable,
                       v->agent, v->levelHash);
    if (!v->build.empty()) out << " build " << v->build;
    if (v->data)
      out << fmt::format(" config {:016x} maps {:016x} progression {:016x}", v->data->config, v->data->maps,
                         v->data->progression);
    // Left out at zero, since ReadPlan refuses a count below 1.
    if (v->unwinnable > 0) out << " unwinnable " << v->unwinnable;
    if (!v->variant.empty()) out << " variant " << v->variant;
    out << "\n";
  }
  return static_cast<bool>(out);
}

// A 64-bit FNV-1a over the raw bytes, so even a change of line endings gives another hash. A file
// that cannot be opened gives 0, while an empty one gives the starting value.
uint64_t FileHash(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  uint64_t h = 0xcbf29ce484222325ull;
  char c;
  while (in.get(c)) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

// Tells whether a recorded verdict still vouches for the level. The checks run from "does this
// record apply at all" to "are its rates good enough", and why names the first that fails.
bool VerdictHolds(const std::optional<RecordedVerdict>& verdict, int assetIndex, uint64_t hash, int minSeeds,
                  std::string& why, const DataHashes* data) {
  if (!verdict) {
    why = "no recorded verdict";
    return false;
  }
  if (verdict->levelHash != hash) {
    why = "the level file changed since its verdict";
    return false;
  }
  if (!verdict->variant.empty()) {
    why = "the verdict was played in the variant " + verdict->variant + ", not the standard play";
    return false;
  }
  // Compared only when both sides have hashes: a record from before they were kept is not refused
  // for lacking them.
  if (data && verdict->data && *verdict->data != *data) {
    why = "the data changed since its verdict (" + ChangedData(*verdict->data, *data) + ")";
    return false;
  }
  if (verdict->seeds < minSeeds) {
    why = fmt::format("verdict over {} seeds, under {}", verdict->seeds, minSeeds);
    return false;
  }
  // The measured rates decide; the Wilson intervals are worked out for the message alone.
  // AgentSurelyInBand is the test that uses the interval.
  const RateBand band = BandOf(assetIndex);
  const int n = verdict->seeds;
  const RateInterval solvable = Wilson(verdict->solvable, n), agent = Wilson(verdict->agent, n);
  const double solvableRate = static_cast<double>(verdict->solvable) / n;
  const double agentRate = static_cast<double>(verdict->agent) / n;
  // A hair of slack: the band edges are whole percentages.
  if (solvableRate < band.solvableMin - 1e-9 || agentRate < band.agentMin - 1e-9 || agentRate > band.agentMax + 1e-9) {
    why = fmt::format(
        "{}: solvable {:.0f}% (95% {:.0f}-{:.0f}; {} won, {} proved unwinnable, {} unknown of {}), agent {:.0f}% (95% "
        "{:.0f}-{:.0f}), band {:.0f}% / {:.0f}-{:.0f}%",
        band.name, 100.0 * verdict->solvable / n, solvable.low * 100, solvable.high * 100, verdict->solvable,
        verdict->unwinnable, n - verdict->solvable - verdict->unwinnable, n, 100.0 * verdict->agent / n,
        agent.low * 100, agent.high * 100, band.solvableMin * 100, band.agentMin * 100, band.agentMax * 100);
    return false;
  }
  return true;
}

// Stricter than VerdictHolds: the whole interval of the agent's rate must lie in the band, not
// just the measured rate. Few seeds give a wide interval, so a rate in mid-band can still fail
// here.
bool AgentSurelyInBand(const RecordedVerdict& verdict, int assetIndex) {
  const RateBand band = BandOf(assetIndex);
  const RateInterval agent = Wilson(verdict.agent, verdict.seeds);
  return agent.low >= band.agentMin - 1e-9 && agent.high <= band.agentMax + 1e-9;
}

// The 95% Wilson score interval for k wins in n plays. Unlike the plain normal interval it keeps a
// width at 0 or n wins: 20 of 20 gives about 0.84 to 1, and 10 of 20 about 0.30 to 0.70.
RateInterval Wilson(int k, int n) {
  // No plays, no estimate; this also keeps the divisions below from a zero n.
  if (n <= 0) return {};
  const double z = 1.959963984540054, p = static_cast<double>(k) / n, z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4.0 * n)) / (1 + z2n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Builds the record from counts the caller already has; nothing is played here. The level file,
// build and data are hashed or named as they are now, so call it before any of them changes.
RecordedVerdict RecordVerdict(const std::filesystem::path& assets, int level, const std::string& file,
                              const std::vector<uint32_t>& seeds, int solvable, int agent, const PlayVariant& variant,
                              int unwinnable) {
  RecordedVerdict r;
  r.firstSeed = seeds.empty() ? 0u : seeds.front();
  r.seeds = static_cast<int>(seeds.size());
  // The record has room for the first seed and the count only, so a list with gaps cannot be
  // restored from it. That is worth a warning, not a refusal.
  for (size_t i = 1; i < seeds.size(); ++i)
    if (seeds[i] != seeds[0] + i) {
      engine::Debug::LogWarningFormat(
          "levelcheck: the seeds of level {} are not consecutive; the record names the first and the count", level);
      break;
    }
  r.solvable = solvable;
  r.agent = agent;
  r.unwinnable = unwinnable;
  r.levelHash = FileHash(assets / (file + ".json"));
  r.build = BuildId();
  r.data = CurrentDataHashes(assets, level);
  // "standard" is cleared to the empty name, so the file omits it and VerdictHolds accepts the
  // record.
  r.variant = VariantName(variant);
  if (r.variant == "standard") r.variant.clear();
  return r;
}

// Level 7 gives levels/plans/level_0007.plan under the assets.
std::filesystem::path PlanPath(const std::filesystem::path& assets, int level) {
  return assets / "levels" / "plans" / fmt::format("level_{:04d}.plan", level);
}

// The index counts from zero, so the first line covers levels 1 to 5, 10 and 15. It stands before
// the hardness lookup, so these levels get the tutorial band whatever their hardness.
RateBand BandOf(int assetIndex) {
  if (assetIndex <= 4 || assetIndex == 9 || assetIndex == 14) return {0.95, 1.0, 1.0, "Tutorial"};
  switch (HardnessOfAssetIndex(assetIndex)) {
    case BusMapHardness::SuperHard:
      return {0.15, 0.50, 0.95, "SuperHard"};
    case BusMapHardness::Hard:
      return {0.40, 0.75, 0.95, "Hard"};
    default:
      return {0.70, 0.95, 0.98, "Easy"};
  }
}

// One line for one level. The count of unknown seeds is not stored, so it is worked back from the
// solvable rate: 20 seeds at 0.85 are 17 won, and with 2 proved unwinnable 1 is unknown. Rounding
// is needed because the product may fall just under 17.
std::string FormatVerdict(const LevelVerdict& v) {
  if (!v.valid) return fmt::format("level {} ({}): refused by the validator: {}", v.level, v.band.name, v.errors);
  return fmt::format(
             "level {} ({}): {}, plan {} taps (seed {}), solvable {:.0f}%, agent {:.0f}% (band {:.0f}-{:.0f}%, margin "
             "{:+.0f}{}), {} plays, {:.0f} ms",
             v.level, v.band.name, v.ships ? "ships" : "NOT WINNABLE", v.plan.taps.size(), v.plan.seed,
             v.solvableRate * 100, v.agentRate * 100, v.band.agentMin * 100, v.band.agentMax * 100, v.agentMargin * 100,
             v.inBand ? "" : ", outside", v.plays, v.ms) +
         (v.figures.budget > 0 ? fmt::format(", {} proved unwinnable, {} unknown", v.unwinnable,
                                             v.figures.seeds - v.unwinnable -
                                                 static_cast<int>(std::lround(v.solvableRate * v.figures.seeds)))
                               : std::string());
}

Verifier::Verifier(std::filesystem::path assets, PlayVariant variant) : assets_(std::move(assets)), variant_(variant) {}

// The engine is made first, as the player is built on it, and the resource root is set before
// anything loads. The caller must hold the Session for as long as it uses the game.
Verifier::Session Verifier::Fresh(uint32_t seed) const {
  Session s;
  engine::EngineOptions options;
  options.seed = seed;
  options.step = variant_.step;
  s.engine = std::make_unique<engine::Engine>(options);
  engine::Resources::SetRoot(assets_);
  s.player = std::make_unique<levelsim::LevelPlayer>(*s.engine);
  return s;
}

namespace {

/// The file the shown level plays, with the store's selection (overrides, old-level slots).
BusLevelSO* SelectedFile(LevelDataFragment* store, int level, int& assetIndex) {
  // A level is numbered from 1 and the list from 0, hence the level - 1 here and below.
  const int count = static_cast<int>(store->busLevelSoList.size());
  assetIndex = LevelDataFragment::LevelIndexFor(level - 1, count);
  if (assetIndex < 0 || assetIndex >= count) return nullptr;
  // SelectLevel takes no argument, so the level is handed over through the store's game data. This
  // changes the store that is current, not a copy.
  store->gameData.level = level - 1;
  return store->SelectLevel();
}

}  // namespace

// Works on whichever store is current and moves its selected level. The name is empty when the
// store or the file cannot be had.
std::string FileOf(int level) {
  LevelDataFragment* store = Store();
  int assetIndex = 0;
  BusLevelSO* file = store ? SelectedFile(store, level, assetIndex) : nullptr;
  return file ? file->name : std::string();
}

std::string Verifier::FileOf(int level) {
  // Not used by name, but it sets the resource root and keeps an engine up while the store is
  // read. The seed is a fixed one, as nothing is played.
  Session session = Fresh(12345u);
  return levelcheck::FileOf(level);
}

RecordedVerdict Verifier::Record(int level, const std::vector<uint32_t>& seeds, int solvable, int agent,
                                 int unwinnable) {
  // RecordVerdict takes the file's name, and finding that name needs a session, as in FileOf.
  Session session = Fresh(12345u);
  return RecordVerdict(assets_, level, levelcheck::FileOf(level), seeds, solvable, agent, variant_, unwinnable);
}

// errors is set on every path, also from the report of a level that passes, so the returned value
// is what decides.
bool Verifier::Validate(int level, std::string& errors) {
  Session session = Fresh(12345u);
  LevelDataFragment* store = Store();
  if (!store) {
    errors = "no progression asset";
    return false;
  }
  int assetIndex = 0;
  BusLevelSO* file = SelectedFile(store, level, assetIndex);
  if (!file) {
    errors = "no such level, or its file does not load";
    return false;
  }
  LevelReport r = LevelValidator::Validate(*file, Context(assetIndex, level - 1));
  errors = r.Errors();
  return r.ok();
}

// Makes a session ready to load the level. If the variant cannot be applied, the reason is left in
// refused, and callers must look there before they use the player.
Verifier::Session Verifier::Prepared(int level, uint32_t seed) const {
  Session session = Fresh(seed);
  std::string why;
  if (!ApplyVariant(variant_, level, *session.engine, why)) {
    session.refused = "(" + why + ")";
    return session;
  }
  // Seeded after the variant is applied, so random draws made while setting it up cannot shift
  // those of the play.
  engine::Random::InitState(static_cast<int>(seed));
  return session;
}

// The plan and trace are kept as pointers: both must outlive the play that gets these options.
levelsim::PlayOptions Verifier::OptionsFor(const std::vector<int>* plan, std::ostream* trace) const {
  levelsim::PlayOptions o;
  o.checkInvariants = false;
  o.plan = plan;
  o.trace = trace;
  o.beltMultiplier = variant_.belt;
  return o;
}

// One whole play from a new session, so no state carries over from an earlier one and the same
// arguments can be played again. A null plan leaves each tap to the player; with a prefix, the
// player chooses once it is used up. A refused variant comes back as a result with the reason in
// it.
levelsim::PlayResult Verifier::PlayAt(int level, uint32_t seed, const std::vector<int>* plan, std::ostream* trace) {
  Session session = Prepared(level, seed);
  if (!session.refused.empty()) {
    levelsim::PlayResult refused;
    refused.level = level;
    refused.reason = session.refused;
    return refused;
  }
  return session.player->Play(level, OptionsFor(plan, trace));
}

// Plans from the state right after the load. An empty result stands for "nothing to plan on", and
// exactDraws is then left as it was.
PlannerResult Verifier::PlanAt(int level, uint32_t seed, const PlannerOptions& options, bool* exactDraws) {
  PlannerResult result;
  SnapshotResult snap;
  {
    // The block ends the session before the planner runs, which works from the snapshot alone.
    Session session = Prepared(level, seed);
    if (!session.refused.empty()) return result;
    // Taken before the load, which may draw numbers itself; the snapshot needs the generator as it
    // stood ahead of them.
    const engine::Random::State beforeLoad = engine::Random::state();
    std::string why;
    if (!session.player->Load(level, OptionsFor(nullptr, nullptr), why) || !TakeSnapshot(snap, beforeLoad, why))
      return result;  // unknown: nothing to plan on
  }
  if (exactDraws) *exactDraws = snap.rngExact;
  return Plan(snap.level, snap.state, options);
}

// Like PlanAt, but from the state the real game reaches after prefix. This lets the planner start
// over from where its model and the game parted.
PlannerResult Verifier::PlanAfter(int level, uint32_t seed, const std::vector<int>& prefix,
                                  const PlannerOptions& options, bool* exactDraws) {
  PlannerResult result;
  SnapshotResult snap;
  {
    Session session = Prepared(level, seed);
    if (!session.refused.empty()) return result;
    const engine::Random::State beforeLoad = engine::Random::state();
    // The prefix, then a tap no vehicle answers to: the play stops where the player would tap next.
    std::vector<int> stop = prefix;
    stop.push_back(-1000);
    const levelsim::PlayOptions o = OptionsFor(&stop, nullptr);
    std::string why;
    if (!session.player->Load(level, o, why)) return result;
    // The limit counts game time from the end of the load, not wall time.
    const double start = engine::Time::time;
    while (!session.player->Ended() && engine::Time::time - start < o.limitSeconds) session.player->Step(o);
    // If the play was won or lost within the prefix, or hit the limit badly enough to end, there
    // is no running board to plan from.
    if (!TransportCenter::cur || !TransportCenter::cur->IsGamePlaying || !TakeSnapshot(snap, beforeLoad, why))
      return result;
  }
  if (exactDraws) *exactDraws = snap.rngExact;
  result = Plan(snap.level, snap.state, options);
  // The planner knows only the taps still to come. Putting the prefix in front makes a plan from
  // the load: prefix 4, 2 and planned 7 become 4, 2, 7, which PlayAt can replay.
  if (result.verdict == PlannerResult::Verdict::Plan)
    result.taps.insert(result.taps.begin(), prefix.begin(), prefix.end());
  return result;
}

// Plays prefix and takes the state at the next tap. False covers a refused variant, a failed load
// and a play that ended on the way; snap is to be used only on true.
bool Verifier::SnapshotAfter(int level, uint32_t seed, const std::vector<int>& prefix, SnapshotResult& snap) {
  Session session = Prepared(level, seed);
  if (!session.refused.empty()) return false;
  const engine::Random::State beforeLoad = engine::Random::state();
  std::vector<int> stop = prefix;
  stop.push_back(-1000);  // no vehicle answers to it: the play stops where the player taps next
  const levelsim::PlayOptions o = OptionsFor(&stop, nullptr);
  std::string why;
  if (!session.player->Load(level, o, why)) return false;
  const double start = engine::Time::time;
  while (!session.player->Ended() && engine::Time::time - start < o.limitSeconds) session.player->Step(o);
  return TransportCenter::cur && TransportCenter::cur->IsGamePlaying && TakeSnapshot(snap, beforeLoad, why);
}

// Finds the first tap after which the planner's model and the game disagree. The model moves on by
// one tap a round, while the game is played again from the load with the longer prefix, so three
// taps cost up to five sessions.
Divergence Verifier::FirstDivergence(int level, uint32_t seed, const std::vector<int>& taps) {
  Divergence d;
  SnapshotResult start;
  if (!SnapshotAfter(level, seed, {}, start)) {
    d.tap = 0;
    d.game = "no snapshot at the load";
    return d;
  }
  PlannerModel model(start.level);
  PlannerState s = start.state;
  // Settled before the first comparison, because the game's snapshot is taken where the player is
  // about to tap.
  model.Settle(s);
  std::vector<int> prefix;
  std::string agreed;
  for (size_t k = 0; k <= taps.size(); ++k) {
    SnapshotResult game;
    // Both sides are compared as text, which then also serves as the report of the difference.
    const std::string mine = DescribeState(start.level, s);
    const bool ended = !SnapshotAfter(level, seed, prefix, game);
    const std::string theirs = ended ? "the play ended" : DescribeState(game.level, game.state);
    // The game's snapshot is taken while it plays: a model that ended has parted from it.
    if (mine != theirs && !(ended && s.outcome != PlannerState::Outcome::Playing)) {
      // agreed holds the last description both sides shared, the place to start looking from.
      d = {static_cast<int>(k), mine, theirs, agreed};
      return d;
    }
    agreed = mine;
    // Reaching here with an ended game means the model ended as well, so there is no later state
    // to compare.
    if (k == taps.size() || ended) break;
    // The taps name vehicles as the game does, while the model works by position in its own list;
    // prefix keeps the game's names.
    const int v = PositionOf(start.level, taps[k]);
    if (v < 0) {
      d = {static_cast<int>(k), "the model lists no vehicle " + std::to_string(taps[k]), theirs, agreed};
      return d;
    }
    model.Tap(s, v);
    prefix.push_back(taps[k]);
  }
  return d;
}

// A win is not enough: the play must also have made exactly the planned taps. Otherwise the
// player's own choices did part of the work and the plan itself is not shown to win.
bool Verifier::Replay(int level, const StoredPlan& plan, std::string& why, std::ostream* trace) {
  levelsim::PlayResult r = PlayAt(level, plan.seed, &plan.taps, trace);
  if (r.won() && r.tapped == plan.taps) return true;
  why = r.won() ? "won with other taps than the plan" : levelsim::FormatLine(r);
  return false;
}

// Adds field by field, so a new counter must be added here too or it is lost when totals are
// merged.
SearchStats& SearchStats::operator+=(const SearchStats& o) {
  planned += o.planned;
  transferred += o.transferred;
  noPlan += o.noPlan;
  unknown += o.unknown;
  plannerNodes += o.plannerNodes;
  pruned += o.pruned;
  replans += o.replans;
  replanWins += o.replanWins;
  beamWins += o.beamWins;
  beamPlays += o.beamPlays;
  localWins += o.localWins;
  localPlays += o.localPlays;
  variantPlays += o.variantPlays;
  variantWins += o.variantWins;
  completeWon += o.completeWon;
  completeUnwinnable += o.completeUnwinnable;
  completeExact += o.completeExact;
  completeUnknown += o.completeUnknown;
  completePlays += o.completePlays;
  plannerMs += o.plannerMs;
  return *this;
}

std::string FormatSearch(const SearchStats& s) {
  std::string line = fmt::format(
      "planner {} plans ({} won as proposed, transfer {:.0f}%), {} no plan, {} unknown, {} nodes ({} pruned, {:.0f} "
      "ms); replans {} of {}; beam {} ({} plays); local {} ({} plays); variants {} of {}",
      s.planned, s.transferred, s.TransferRate() * 100, s.noPlan, s.unknown, s.plannerNodes, s.pruned, s.plannerMs,
      s.replanWins, s.replans, s.beamWins, s.beamPlays, s.localWins, s.localPlays, s.variantWins, s.variantPlays);
  if (s.completePlays > 0)
    line += fmt::format("; complete {} won, {} unwinnable, {} exact, {} unknown ({} plays)", s.completeWon,
                        s.completeUnwinnable, s.completeExact, s.completeUnknown, s.completePlays);
  return line;
}

// The verdict of one level over all seeds. An invalid level returns before any play. For the
// others the agent rate comes from the patient player alone, the solvable rate from any method
// that found a win, and the first solved seed supplies the plan.
LevelVerdict Verifier::Verify(int level, const VerifyOptions& options) {
  const auto t0 = std::chrono::steady_clock::now();
  LevelVerdict v;
  v.level = level;
  v.band = BandOf(level - 1);
  v.valid = Validate(level, v.errors);
  if (!v.valid) return v;
  int agentWins = 0, solved = 0;
  std::optional<StoredPlan> first;
  const bool searching = options.searchPlays > 0;
  v.figures.level = level;
  v.figures.firstSeed = options.seeds.empty() ? 0u : options.seeds.front();
  v.figures.seeds = static_cast<int>(options.seeds.size());
  v.figures.budget = options.completePlays;
  for (uint32_t seed : options.seeds) {
    levelsim::PlayResult r = PlayAt(level, seed, nullptr);
    ++v.plays;
    SeedWin win{r.won(), r.tapped};
    // Counted before the searches run, as they may turn win into a win the player did not find.
    agentWins += win.won ? 1 : 0;
    auto settled = CompleteResult::Settled::Unknown;
    if (options.completePlays > 0) CompleteSeed(level, seed, options, r, v, win, settled);
    // A seed proved unwinnable is closed as well, which saves the planner and local search from
    // plays that cannot succeed.
    const bool open = settled == CompleteResult::Settled::Unknown;
    if (open && !win.won && searching && options.plannerNodes > 0) PlanSeed(level, seed, options, v, win);
    // Starts from the patient player's lost play, not from a failed plan.
    if (open && !win.won) LocalSearchSeed(level, seed, options, r, v, win);
    solved += win.won ? 1 : 0;
    v.unwinnable += settled == CompleteResult::Settled::Unwinnable ? 1 : 0;
    // The last record is this seed's, pushed by CompleteSeed under the same condition. It may
    // still say Unknown when a later search won.
    if (options.completePlays > 0 && win.won) v.figures.records.back().settled = CompleteResult::Settled::Won;
    if (win.won && !first) first = StoredPlan{seed, win.taps, std::nullopt};
  }
  // At least 1, so an empty seed list gives rates of 0 instead of a division by zero.
  const double n = static_cast<double>(std::max<size_t>(1, options.seeds.size()));
  v.agentRate = agentWins / n;
  v.solvableRate = solved / n;
  // The distance to the nearer edge, negative outside. For a band of 0.40 to 0.75, a rate of 0.70
  // gives 0.05 and 0.80 gives -0.05.
  v.agentMargin = std::min(v.agentRate - v.band.agentMin, v.band.agentMax - v.agentRate);
  v.inBand = v.agentMargin >= 0 && v.solvableRate >= v.band.solvableMin;
  if (first) {
    v.plan = *first;
    v.plan.verdict = Record(level, options.seeds, solved, agentWins, v.unwinnable);
    std::string why;
    // Shipping rests on the plan winning once more in a new session with the same taps. A level
    // outside its band can therefore still ship, and inBand tells the two apart.
    v.ships = Replay(level, v.plan, why);
    ++v.plays;
  }
  v.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return v;
}

// Tier A proposes a plan for a lost seed and the game replays it; a plan it does not win is
// planned again from the game's own state, and then the Tier B beam search mends the first plan.
void Verifier::PlanSeed(int level, uint32_t seed, const VerifyOptions& options, LevelVerdict& v, SeedWin& win) {
  // st is a reference into v, so the counts land in the verdict directly.
  SearchStats& st = v.search;
  const auto p0 = std::chrono::steady_clock::now();
  PlannerResult plan = PlanAt(level, seed, {options.plannerNodes});
  st.plannerMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - p0).count();
  st.plannerNodes += plan.nodes;
  st.pruned += plan.pruned;
  // Without a plan there is nothing to replay or mend, so the seed is left to the local search.
  if (plan.verdict != PlannerResult::Verdict::Plan) {
    ++(plan.verdict == PlannerResult::Verdict::Unknown ? st.unknown : st.noPlan);
    return;
  }
  ++st.planned;
  levelsim::PlayResult t = PlayAt(level, seed, &plan.taps);
  ++v.plays;
  if (t.won()) {
    ++st.transferred;
    win = {true, t.tapped};
  }
  // ReplanSeed takes the plan and its failed play by value and moves on from them; MendSeed below
  // still gets the first plan and the replay that belongs to it.
  if (!win.won) ReplanSeed(level, seed, options, plan.taps, t, v, win);
  if (!win.won && options.beamNodes > 0) MendSeed(level, seed, options, plan.taps, t, v, win);
  if (options.replayVariants && win.won) ReplayWinVariants(level, seed, win.taps, v);
}

// A failed plan: the planner again from the game's own state, first where the replay left the
// plan (or where it lost), then a few taps earlier each time.
void Verifier::ReplanSeed(int level, uint32_t seed, const VerifyOptions& options, std::vector<int> tried,
                          levelsim::PlayResult failed, LevelVerdict& v, SeedWin& win) {
  SearchStats& st = v.search;
  for (int k = 0; !win.won && k < options.replans; ++k) {
    // Counts the taps on which plan and play agree. If they part after 6 taps and no new plan is
    // found, the rounds start from taps 6, 3 and 0.
    size_t at = 0;
    while (at < tried.size() && at < failed.tapped.size() && failed.tapped[at] == tried[at]) ++at;
    // A play that went as planned and lost: its last tap is the latest state to plan from.
    if (at >= failed.tapped.size()) at = failed.tapped.empty() ? 0 : failed.tapped.size() - 1;
    // Three taps further back each round, stopping at the load; the comparison keeps the unsigned
    // difference from wrapping.
    at = at > static_cast<size_t>(3 * k) ? at - static_cast<size_t>(3 * k) : 0;
    const std::vector<int> prefix(failed.tapped.begin(), failed.tapped.begin() + static_cast<std::ptrdiff_t>(at));
    const auto r0 = std::chrono::steady_clock::now();
    PlannerResult again = PlanAfter(level, seed, prefix, {options.plannerNodes});
    st.plannerMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - r0).count();
    // PlanAfter plays the prefix on the game to get its state, which counts as a play.
    ++v.plays;
    ++st.replans;
    st.plannerNodes += again.nodes;
    st.pruned += again.pruned;
    if (again.verdict != PlannerResult::Verdict::Plan) continue;
    levelsim::PlayResult u = PlayAt(level, seed, &again.taps);
    ++v.plays;
    if (u.won()) {
      ++st.replanWins;
      win = {true, u.tapped};
    } else {
      // The newer failure is the base of the next round, so the place where plan and play part is
      // worked out afresh.
      tried = std::move(again.taps);
      failed = std::move(u);
    }
  }
}

// Tier B: the beam search mends the planner's first plan from its failed replay.
void Verifier::MendSeed(int level, uint32_t seed, const VerifyOptions& options, const std::vector<int>& planned,
                        const levelsim::PlayResult& replayed, LevelVerdict& v, SeedWin& win) {
  // Each node of the beam is one play from a new session, so its node count is added to the plays
  // as it is.
  BeamResult beam =
      BeamSearch(planned, replayed, [&](const std::vector<int>& prefix) { return PlayAt(level, seed, &prefix); },
                 {options.beamWidth, options.beamNodes});
  v.plays += beam.nodes;
  v.search.beamPlays += beam.nodes;
  if (beam.won) {
    ++v.search.beamWins;
    win = {true, beam.taps};
  }
}

// The won plan at the other clock steps and belt speeds (the judge is this verifier's own): how
// well a win found in one setting holds in the others.
void Verifier::ReplayWinVariants(int level, uint32_t seed, const std::vector<int>& winning, LevelVerdict& v) {
  // Two steps by two belt speeds make four settings. The verifier's own is skipped if it is one of
  // them, which leaves three replays.
  for (double step : {1.0 / 60.0, 1.0 / 30.0})
    for (float belt : {1.0f, 2.0f}) {
      // The step is compared with a tolerance because it is a computed fraction.
      if (std::abs(step - variant_.step) < 1e-9 && belt == variant_.belt) continue;
      PlayVariant other = variant_;
      other.step = step;
      other.belt = belt;
      // Settings belong to a verifier, so each other setting gets one of its own; the rest of the
      // variant stays the same.
      Verifier at(assets_, other);
      levelsim::PlayResult o = at.PlayAt(level, seed, &winning);
      ++v.plays;
      ++v.search.variantPlays;
      v.search.variantWins += o.won() ? 1 : 0;
    }
}

// The complete search of the seed on the game itself, from the patient player's play: it settles
// a small enough board (won, or proved unwinnable) with its exact figures, else leaves it open.
void Verifier::CompleteSeed(int level, uint32_t seed, const VerifyOptions& options, const levelsim::PlayResult& first,
                            LevelVerdict& v, SeedWin& win, CompleteResult::Settled& settled) {
  // Handing over the play already made spares the search its first one.
  CompleteResult c = CompleteSearch([&](const std::vector<int>& prefix) { return PlayAt(level, seed, &prefix); },
                                    &first, {options.completePlays});
  // A search that reports 9 plays adds 8 here. The record below keeps the full 9.
  const int played = c.plays - 1;  // the first play is the patient player's, counted already
  v.plays += played;
  v.search.completePlays += played;
  settled = c.settled;
  SeedRecord record{seed, c.settled, c.plays, std::nullopt};
  if (c.complete) {
    // Figures are attached only for a finished tree. A seed can be won without them, when the
    // budget ran out after a win was found.
    record.figures = c.figures;
    ++v.search.completeExact;
  }
  v.figures.records.push_back(record);
  switch (c.settled) {
    case CompleteResult::Settled::Won:
      ++v.search.completeWon;
      // The player's own win is kept, so the best line replaces the taps only for a seed the
      // player lost.
      if (!win.won) win = {true, c.taps};
      break;
    case CompleteResult::Settled::Unwinnable:
      ++v.search.completeUnwinnable;
      break;
    default:
      ++v.search.completeUnknown;
  }
}

// The local search over the lost play: at a tap of the current base play another free vehicle is
// tapped, the player choosing after it. The taps tried are spread over the base play, late first
// (a lost play's mistake is often well before its end); a try that lasts longer than its base
// (more taps) becomes the base.
void Verifier::LocalSearchSeed(int level, uint32_t seed, const VerifyOptions& options, const levelsim::PlayResult& lost,
                               LevelVerdict& v, SeedWin& win) {
  const int budget = options.searchPlays;
  levelsim::PlayResult base = lost;
  for (int b = 0; !win.won && b < budget; ++b) {
    const size_t len = base.tapped.size();
    if (len == 0) break;
    // Spreads the tries from late to early: a base of 10 taps and a budget of 4 give positions 8,
    // 6, 4 and 2. A longer base taken on the way shifts the later positions with it.
    const size_t j = std::min(len - 1, len * static_cast<size_t>(budget - b) / static_cast<size_t>(budget + 1));
    std::vector<int> alts;
    for (int alt : base.freeAtTap[j])
      if (alt != base.tapped[j]) alts.push_back(alt);
    // The try is spent although nothing was played; the next one looks at an earlier tap.
    if (alts.empty()) continue;
    std::vector<int> prefix(base.tapped.begin(), base.tapped.begin() + static_cast<std::ptrdiff_t>(j));
    // Rotates through the alternatives with the try number: with three of them, tries 0 to 3 take
    // the first, second, third and first again.
    prefix.push_back(alts[static_cast<size_t>(b) % alts.size()]);
    levelsim::PlayResult t = PlayAt(level, seed, &prefix);
    ++v.plays;
    ++v.search.localPlays;
    if (t.won()) {
      win = {true, t.tapped};
      ++v.search.localWins;
    } else if (t.tapped.size() > base.tapped.size()) {
      // Only a strictly longer play takes over, so equal ones keep the earlier base.
      base = std::move(t);
    }
  }
}

// Checks the numbered level files, two old ones if present, the progression's list and its
// overrides, and returns the number of refusals. Files are listed under assets but loaded through
// Resources, so its root must already be the same folder.
int ValidateFiles(const std::filesystem::path& assets, bool quiet) {
  int refused = 0, checked = 0;
  auto check = [&](const std::string& name, int assetIndex, int playerLevel) {
    BusLevelSO* level = engine::Resources::Load<BusLevelSO>(name);
    // A level that does not load gets a report with one error, so it is printed and counted like
    // any other refusal.
    LevelReport r = level ? LevelValidator::Validate(*level, Context(assetIndex, playerLevel))
                          : LevelReport{{{true, "does not load"}}};
    // quiet hides warnings; errors are printed either way.
    for (const LevelIssue& issue : r.issues)
      if (issue.error || !quiet)
        std::printf("%s: %s %s\n", name.c_str(), issue.error ? "error" : "warning", issue.what.c_str());
    refused += r.ok() ? 0 : 1;
    ++checked;
  };
  const std::regex pattern("level_(\\d{4})\\.json");
  std::vector<std::string> names;
  std::error_code ec;
  // With an error code, a missing folder gives an empty walk instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(assets / "levels", ec)) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    // Ten characters keep "level_0012" and drop the extension.
    if (e.is_regular_file() && std::regex_match(file, m, pattern)) names.push_back(file.substr(0, 10));
  }
  // The order of a directory walk is not specified; sorting makes the output repeatable.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    // "level_0012" gives "0012", then 12, then index 11.
    const int index = std::stoi(n.substr(6)) - 1;
    check("levels/" + n, index, index);
  }
  for (auto [file, index] : {std::pair{"levels/old/level_0005", 4}, std::pair{"levels/old/level_0015", 14}})
    if (std::filesystem::exists(assets / (std::string(file) + ".json"))) check(file, index, index);
  // The progression's list: every entry exists and is the file of its position.
  if (LevelDataFragment* store = Store()) {
    const int count = static_cast<int>(store->busLevelSoList.size());
    for (int i = 0; i < count; ++i) {
      // Entry 0 must be levels/level_0001. A wrong entry adds to the refusals but not to the files
      // checked.
      const std::string name = store->busLevelSoList[static_cast<size_t>(i)].name();
      if (name != fmt::format("levels/level_{:04d}", i + 1)) {
        std::printf("board/LevelDataFragment: error list entry %d is %s\n", i, name.c_str());
        ++refused;
      }
    }
    // Here the two indices part: the file is judged at its place in the list, the player's level
    // is the one overridden.
    for (const LevelDataFragment::OverrideLevelData& o : store->overrideLevelDatas)
      check(o.overrideLevel.name(), LevelDataFragment::LevelIndexFor(o.levelIndex, count), o.levelIndex);
  } else {
    std::printf("board/LevelDataFragment: error does not load\n");
    ++refused;
  }
  std::printf("%d files, %d refused\n", checked, refused);
  return refused;
}

// Recomputes a level's derived fields and overwrites its file under the resource root. False means
// it did not load or could not be written.
bool FixDerived(const std::string& name) {
  auto* level = engine::Resources::Load<BusLevelSO>(name);
  if (!level) return false;
  const std::regex pattern(".*level_(\\d{4})");
  std::smatch m;
  // "levels/level_0012" gives index 11; a name without that ending is derived as index 0.
  const int index = std::regex_match(name, m, pattern) ? std::stoi(m[1].str()) - 1 : 0;
  LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), index);
  // Opening empties the file, so this must come after the level is loaded and derived.
  std::ofstream out(engine::Resources::Root() / (name + ".json"));
  out << engine::JsonConvert::SerializeObject(*level, true) << "\n";
  return static_cast<bool>(out);
}

}  // namespace velorim::levelcheck
