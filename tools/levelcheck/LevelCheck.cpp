#include "levelcheck/LevelCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "board/LevelDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "board/level/BusMapHardness.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapDictionary.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "passengers/BusStation.h"

namespace velorim::levelcheck {

using namespace Game::Scripts::Bus;

namespace {

LevelDataFragment* Store() {
  if (LevelDataFragment::cur) return LevelDataFragment::cur.get();
  return engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
}

ValidationContext Context(int assetIndex, int playerLevel) {
  ValidationContext ctx;
  ctx.lot = LotGeometry::FromScene();
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  ctx.assetIndex = assetIndex;
  ctx.playerLevel = playerLevel;
  return ctx;
}

}  // namespace

std::optional<StoredPlan> ReadPlan(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file);
  if (!in) {
    why = "no plan file " + file.string();
    return std::nullopt;
  }
  StoredPlan plan;
  std::string word;
  long long seed = -1;
  if (!(in >> word) || word != "seed" || !(in >> seed) || seed < 0 || seed > 0xffffffffLL || !(in >> word) ||
      word != "taps") {
    why = "malformed plan file " + file.string();
    return std::nullopt;
  }
  plan.seed = static_cast<uint32_t>(seed);
  int tap = 0;
  while (in >> tap) {
    if (tap < -1) {
      why = "malformed plan file " + file.string();
      return std::nullopt;
    }
    plan.taps.push_back(tap);
  }
  if (!in.eof()) {
    why = "malformed plan file " + file.string();
    return std::nullopt;
  }
  return plan;
}

bool WritePlan(const std::filesystem::path& file, const StoredPlan& plan) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file);
  out << "seed " << plan.seed << "\ntaps";
  for (int t : plan.taps) out << " " << t;
  out << "\n";
  return static_cast<bool>(out);
}

std::filesystem::path PlanPath(const std::filesystem::path& assets, int level) {
  return assets / "levels" / "plans" / fmt::format("level_{:04d}.plan", level);
}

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

std::string FormatVerdict(const LevelVerdict& v) {
  if (!v.valid) return fmt::format("level {} ({}): refused by the validator: {}", v.level, v.band.name, v.errors);
  return fmt::format(
      "level {} ({}): {}, plan {} taps (seed {}), solvable {:.0f}%, agent {:.0f}% (band {:.0f}-{:.0f}%, margin "
      "{:+.0f}{}), {} plays, {:.0f} ms",
      v.level, v.band.name, v.ships ? "ships" : "NOT WINNABLE", v.plan.taps.size(), v.plan.seed, v.solvableRate * 100,
      v.agentRate * 100, v.band.agentMin * 100, v.band.agentMax * 100, v.agentMargin * 100, v.inBand ? "" : ", outside",
      v.plays, v.ms);
}

Verifier::Verifier(std::filesystem::path assets) : assets_(std::move(assets)) {}

Verifier::Session Verifier::Fresh(uint32_t seed) const {
  Session s;
  engine::EngineOptions options;
  options.seed = seed;
  s.engine = std::make_unique<engine::Engine>(options);
  engine::Resources::SetRoot(assets_);
  s.player = std::make_unique<levelsim::LevelPlayer>(*s.engine);
  return s;
}

bool Verifier::Validate(int level, std::string& errors) {
  Session session = Fresh(12345u);
  LevelDataFragment* store = Store();
  if (!store) {
    errors = "no progression asset";
    return false;
  }
  const int count = static_cast<int>(store->busLevelSoList.size());
  const int assetIndex = LevelDataFragment::LevelIndexFor(level - 1, count);
  if (assetIndex < 0 || assetIndex >= count) {
    errors = "no such level";
    return false;
  }
  BusLevelSO* file = store->busLevelSoList[static_cast<size_t>(assetIndex)].get();
  if (!file) {
    errors = "does not load";
    return false;
  }
  LevelReport r = LevelValidator::Validate(*file, Context(assetIndex, level - 1));
  errors = r.Errors();
  return r.ok();
}

levelsim::PlayResult Verifier::PlayAt(int level, uint32_t seed, const std::vector<int>* plan) {
  Session session = Fresh(seed);
  engine::Random::InitState(static_cast<int>(seed));
  if (BusStation::cur) BusStation::cur->HighWeightCount = 0;
  // The sort tutorial's scenario is played with the booster it teaches, and the patient player
  // uses none: its level is verified as the player who has seen it plays it.
  if (LevelDataFragment* store = Store()) store->gameData.isSwapMinionTutShowed = true;
  levelsim::PlayOptions o;
  o.checkInvariants = false;
  o.plan = plan;
  return session.player->Play(level, o);
}

bool Verifier::Replay(int level, const StoredPlan& plan, std::string& why) {
  levelsim::PlayResult r = PlayAt(level, plan.seed, &plan.taps);
  if (r.won() && r.tapped == plan.taps) return true;
  why = r.won() ? "won with other taps than the plan" : levelsim::FormatLine(r);
  return false;
}

LevelVerdict Verifier::Verify(int level, const VerifyOptions& options) {
  const auto t0 = std::chrono::steady_clock::now();
  LevelVerdict v;
  v.level = level;
  v.band = BandOf(level - 1);
  v.valid = Validate(level, v.errors);
  if (!v.valid) return v;
  int agentWins = 0, solved = 0;
  std::optional<StoredPlan> first;
  for (uint32_t seed : options.seeds) {
    levelsim::PlayResult r = PlayAt(level, seed, nullptr);
    ++v.plays;
    bool won = r.won();
    agentWins += won ? 1 : 0;
    std::vector<int> winning = r.tapped;
    // Search a lost seed: from the last tap backwards, another free vehicle at that tap.
    int budget = options.searchPlays;
    for (size_t j = r.tapped.size(); !won && j-- > 0 && budget > 0;) {
      for (int alt : r.freeAtTap[j]) {
        if (alt == r.tapped[j] || budget <= 0) continue;
        std::vector<int> prefix(r.tapped.begin(), r.tapped.begin() + static_cast<std::ptrdiff_t>(j));
        prefix.push_back(alt);
        levelsim::PlayResult t = PlayAt(level, seed, &prefix);
        ++v.plays;
        --budget;
        if (t.won()) {
          won = true;
          winning = t.tapped;
          break;
        }
      }
    }
    solved += won ? 1 : 0;
    if (won && !first) first = StoredPlan{seed, winning};
  }
  const double n = static_cast<double>(std::max<size_t>(1, options.seeds.size()));
  v.agentRate = agentWins / n;
  v.solvableRate = solved / n;
  v.agentMargin = std::min(v.agentRate - v.band.agentMin, v.band.agentMax - v.agentRate);
  v.inBand = v.agentMargin >= 0 && v.solvableRate >= v.band.solvableMin;
  if (first) {
    v.plan = *first;
    std::string why;
    v.ships = Replay(level, v.plan, why);
    ++v.plays;
  }
  v.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  return v;
}

int ValidateFiles(const std::filesystem::path& assets, bool quiet) {
  int refused = 0, checked = 0;
  auto check = [&](const std::string& name, int assetIndex, int playerLevel) {
    BusLevelSO* level = engine::Resources::Load<BusLevelSO>(name);
    LevelReport r = level ? LevelValidator::Validate(*level, Context(assetIndex, playerLevel))
                          : LevelReport{{{true, "does not load"}}};
    for (const LevelIssue& issue : r.issues)
      if (issue.error || !quiet)
        std::printf("%s: %s %s\n", name.c_str(), issue.error ? "error" : "warning", issue.what.c_str());
    refused += r.ok() ? 0 : 1;
    ++checked;
  };
  const std::regex pattern("level_(\\d{4})\\.json");
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(assets / "levels", ec)) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (e.is_regular_file() && std::regex_match(file, m, pattern)) names.push_back(file.substr(0, 10));
  }
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    const int index = std::stoi(n.substr(6)) - 1;
    check("levels/" + n, index, index);
  }
  for (auto [file, index] : {std::pair{"levels/old/level_0005", 4}, std::pair{"levels/old/level_0015", 14}})
    if (std::filesystem::exists(assets / (std::string(file) + ".json"))) check(file, index, index);
  // The progression's list: every entry exists and is the file of its position.
  if (LevelDataFragment* store = Store()) {
    const int count = static_cast<int>(store->busLevelSoList.size());
    for (int i = 0; i < count; ++i) {
      const std::string name = store->busLevelSoList[static_cast<size_t>(i)].name();
      if (name != fmt::format("levels/level_{:04d}", i + 1)) {
        std::printf("board/LevelDataFragment: error list entry %d is %s\n", i, name.c_str());
        ++refused;
      }
    }
    for (const LevelDataFragment::OverrideLevelData& o : store->overrideLevelDatas)
      check(o.overrideLevel.name(), LevelDataFragment::LevelIndexFor(o.levelIndex, count), o.levelIndex);
  } else {
    std::printf("board/LevelDataFragment: error does not load\n");
    ++refused;
  }
  std::printf("%d files, %d refused\n", checked, refused);
  return refused;
}

bool FixDerived(const std::string& name) {
  auto* level = engine::Resources::Load<BusLevelSO>(name);
  if (!level) return false;
  const std::regex pattern(".*level_(\\d{4})");
  std::smatch m;
  const int index = std::regex_match(name, m, pattern) ? std::stoi(m[1].str()) - 1 : 0;
  LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), index);
  std::ofstream out(engine::Resources::Root() / (name + ".json"));
  out << engine::JsonConvert::SerializeObject(*level, true) << "\n";
  return static_cast<bool>(out);
}

}  // namespace velorim::levelcheck
