// levelgen: writes generated levels into an asset folder.
//
//   levelgen --assets DIR --index FIRST[-LAST] [--band B] [--seed N] [--tilt T] [--name NAME]
//   levelgen --assets DIR --index FIRST[-LAST] --tutorial-entry-only
//   levelgen --plan FIRST[-LAST]
//
// For each asset index (from 0) it generates a level (the band of the index unless --band is
// given; seed N + index), writes levels/level_NNNN.json (NNNN = index + 1, all 30 fields in order)
// (or NAME.json under DIR, for one index: "levels/old/level_0005"); --tilt T (-1 ... 1) draws the
// vehicle and colour counts from the crowded end of the band (below 0 from its sparse end; by
// default the tilt of the level's difficulty). --difficulty D (0 ... 1) replaces the difficulty of the level's position
// and class (LevelGen.h); --depth, --order, --slot-pressure and --mechanics set one lever each (0 ... 1), the others
// following the difficulty. It prints "level_NNNN: V vehicles, R rows, C colours, scale S (seed X, A attempts), target
// agent T%" (the rate the level aims at). The game scene is built headless first and the lot is read from it. A level
// of the progression's list also gets its tutorial entry rewritten in board/LevelDataFragment.json (the vehicle an
// introduction's tutorial names, or none).
// --plan prints, generating nothing, the mechanics plan of the asset indexes (one line each: index, target agent rate,
// difficulty, kinds), then each kind's levels after its introduction that carry it. Exit code 1 when a level could not
// be generated, 2 for a bad command line.
#include "levelgen/LevelGen.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "board/level/BusLevelSO.h"
#include "board/level/LotGeometry.h"
#include "board/level/TutorialRules.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "scenes/Scenes.h"

using namespace Game::Scripts::Bus;

namespace {

/// Rewrites the tutDatas entry of `assetIndex` in board/LevelDataFragment.json: none when
/// `vehicle` is -1, else {"level": assetIndex, "index": vehicle}; the rest of the file as it was.
bool WriteTutorialEntry(int assetIndex, int vehicle) {
  const auto path = engine::Resources::Root() / "board" / "LevelDataFragment.json";
  // Several generators may run at once: one writer at a time, and readers see the old file or the
  // new one (written beside it, then renamed over it).
  const std::string lockName = (std::filesystem::temp_directory_path() / "velorim_levelgen.lock").string();
  const int lock = ::open(lockName.c_str(), O_CREAT | O_RDWR, 0644);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) return false;
  struct Unlock {
    int fd;
    ~Unlock() {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
  } unlock{lock};
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  nlohmann::json j = nlohmann::json::parse(s, nullptr, false);
  if (j.is_discarded() || !j.contains("tutDatas") || !j["tutDatas"].is_array()) return false;
  std::vector<std::pair<int, int>> entries;
  for (const auto& e : j["tutDatas"])
    if (e.value("level", -1) != assetIndex) entries.emplace_back(e.value("level", 0), e.value("index", 0));
  if (vehicle >= 0) entries.emplace_back(assetIndex, vehicle);
  std::sort(entries.begin(), entries.end());
  std::string list = "[";
  for (size_t k = 0; k < entries.size(); ++k)
    list += fmt::format("{}{{\"level\": {}, \"index\": {}}}", k ? ", " : "", entries[k].first, entries[k].second);
  list += "]";
  const size_t key = s.find("\"tutDatas\":");
  const size_t from = key == std::string::npos ? key : s.find('[', key);
  const size_t to = from == std::string::npos ? from : s.find(']', from);
  if (to == std::string::npos) return false;
  s.replace(from, to - from + 1, list);
  const auto temp = path.string() + ".new";
  {
    std::ofstream out(temp);
    out << s;
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  return !error;
}

/// The vehicle the tutorial of an introduction level names: the first of its kind; -1 elsewhere.
int TutorialVehicleOf(const BusLevelSO& level, int assetIndex) {
  for (const TutorialRules::Introduction& intro : TutorialRules::Introductions())
    if (intro.level == assetIndex && intro.vehicleTutorial) {
      const std::vector<int> v = TutorialRules::VehiclesOf(level, intro.kind);
      return v.empty() ? -1 : v.front();
    }
  return -1;
}

/// The mechanics plan of asset indexes first ... last, and each kind's appearances after its
/// introduction level.
void PrintPlan(int first, int last, float mechanics) {
  std::map<TutorialRules::Kind, int> after;
  for (int i = first; i <= last; ++i) {
    std::string names;
    for (TutorialRules::Kind k : velorim::levelgen::KindsFor(i, mechanics)) {
      for (const TutorialRules::Introduction& intro : TutorialRules::Introductions())
        if (intro.kind == k) {
          names += (names.empty() ? "" : ", ") + std::string(intro.name);
          if (i > intro.level) ++after[k];
        }
    }
    std::printf("%d: target %.0f%%, difficulty %.2f: %s\n", i, 100 * velorim::levelgen::TargetAgentRate(i),
                velorim::levelgen::DifficultyFor(i), names.empty() ? "-" : names.c_str());
  }
  for (const TutorialRules::Introduction& intro : TutorialRules::Introductions()) {
    const int later = std::max(0, last - std::max(first - 1, intro.level));
    std::printf("%s (introduced at %d): %d of %d later levels (%.0f%%)\n", intro.name, intro.level, after[intro.kind],
                later, later ? 100.0 * after[intro.kind] / later : 0.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"levelgen"};
  std::string assets = "assets", range;
  int band = -1;
  uint32_t seed = 1;
  float tilt = velorim::levelgen::kTiltFromDifficulty, difficulty = -1;
  velorim::levelgen::Levers levers;
  std::string fileName;
  app.add_option("--tilt", tilt,
                 "-1-1: draw counts from the crowded (sparse) end of the band (default: the difficulty's)")
      ->check(CLI::Range(-1.0f, 1.0f));
  app.add_option("--difficulty", difficulty, "0-1 (default: the level's position and class)")
      ->check(CLI::Range(0.0f, 1.0f));
  app.add_option("--depth", levers.depth, "0-1: blocking depth")->check(CLI::Range(0.0f, 1.0f));
  app.add_option("--order", levers.order, "0-1: colours interleaved along the dig order")
      ->check(CLI::Range(0.0f, 1.0f));
  app.add_option("--slot-pressure", levers.slotPressure, "0-1: the body mix towards Buses")
      ->check(CLI::Range(0.0f, 1.0f));
  app.add_option("--mechanics", levers.mechanics, "0-1: the rate of returning mechanics")
      ->check(CLI::Range(0.0f, 1.0f));
  std::string plan;
  app.add_option("--plan", plan, "Print the mechanics plan of FIRST-LAST (asset indexes) and stop");
  app.add_option("--name", fileName, "The level's name under DIR, for one index (levels/old/level_0005)");
  app.add_option("--assets", assets, "The asset folder (levels/ is written in it)");
  app.add_option("--index", range, "Asset index or FIRST-LAST (from 0)");
  app.add_option("--band", band, "Band number 0-5 (default: the band of the index)");
  app.add_option("--seed", seed, "Base seed (the index is added)");
  bool entryOnly = false;
  app.add_flag("--tutorial-entry-only", entryOnly,
               "Generate nothing: rewrite the tutorial entries of the levels as their files stand");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  int first = 0, last = 0;
  if (!plan.empty()) {
    if (std::sscanf(plan.c_str(), "%d-%d", &first, &last) == 1) last = first;
    if (first < 0 || last < first) return 2;
    PrintPlan(first, last, levers.mechanics);
    return 0;
  }
  if (range.empty()) return 2;  // --index or --plan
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
  if (entryOnly) {
    for (int i = first; i <= last; ++i) {
      const BusLevelSO* level = engine::Resources::Load<BusLevelSO>(fmt::format("levels/level_{:04d}", i + 1));
      if (!level || !WriteTutorialEntry(i, TutorialVehicleOf(*level, i))) ++failed;
    }
    return failed ? 1 : 0;
  }
  for (int i = first; i <= last; ++i) {
    BusLevelSO level;
    velorim::levelgen::GenerateOptions o;
    o.assetIndex = i;
    o.band = band;
    o.seed = seed + static_cast<uint32_t>(i);
    o.tilt = tilt;
    o.difficulty = difficulty;
    o.levers = levers;
    auto r = velorim::levelgen::Generate(o, lot, level);
    const std::string name = fileName.empty() ? fmt::format("levels/level_{:04d}", i + 1) : fileName;
    if (!r.ok) {
      std::printf("%s: not generated (%s)\n", name.c_str(), r.why.c_str());
      ++failed;
      continue;
    }
    std::ofstream out(engine::Resources::Root() / (name + ".json"));
    out << engine::JsonConvert::SerializeObject(level, true) << "\n";
    if (fileName.empty() && !WriteTutorialEntry(i, r.tutorialVehicle)) {
      std::printf("%s: the tutorial entry could not be written to board/LevelDataFragment.json\n", name.c_str());
      ++failed;
    }
    std::set<int> colours;
    for (const auto& d : level.busPosDatas) colours.insert(static_cast<int>(d.color));
    std::printf("%s: %zu vehicles, %d rows, %zu colours, scale %.2f (seed %u, %d attempts), target agent %.0f%%\n",
                name.c_str(), level.busPosDatas.size(), level.totalMinionNum, colours.size(), level.scaleSetting.scale,
                r.seed, r.attempts, 100 * velorim::levelgen::TargetAgentRate(i));
  }
  return failed ? 1 : 0;
}
