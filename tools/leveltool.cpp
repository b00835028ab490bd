// leveltool: authoring and checking of level files with the game's own derivation and validator.
//
//   leveltool derive <assets> <level name> <asset index>
//       Reads the level, writes its blocking lists, weights, totalMinionNum and busMapHardness
//       from its geometry, and stores the whole file back (all 30 fields, in order).
//   leveltool check <assets>
//       Validates every level of the progression's list, the old-level slots and the override
//       files, each at the asset index and player level it plays at, against the game scene's lot
//       and the map dictionary. Exit code 1 when a file is refused.
//   leveltool splines <assets> <map name>
//       Writes (to standard output) the spline store asset of a map: its belt and lineup paths as
//       splines (their stored splines, else knots at the control points), captured through
//       SplineDataAsset from a container at the origin. Exit code 1 when the map does not load.
// All build the game scene headless first and read the lot from it.
#include <cstdio>
#include <fstream>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/level/AuthoringTools.h"
#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapConfig.h"
#include "board/level/MapDictionary.h"
#include "engine/core/Core.h"
#include "scenes/Scenes.h"

using namespace Game::Scripts::Bus;

namespace {

int Derive(const std::string& name, int assetIndex) {
  auto* level = engine::Resources::Load<BusLevelSO>(name);
  if (!level) return 1;
  LevelDerivation::WriteDerived(*level, LotGeometry::FromScene(), assetIndex);
  std::ofstream out(engine::Resources::Root() / (name + ".json"));
  out << engine::JsonConvert::SerializeObject(*level, true) << "\n";
  ValidationContext ctx;
  ctx.lot = LotGeometry::FromScene();
  ctx.assetIndex = assetIndex;
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  LevelReport r = LevelValidator::Validate(*level, ctx);
  std::printf("%s: %zu vehicles, %d rows%s%s\n", name.c_str(), level->busPosDatas.size(), level->totalMinionNum,
              r.ok() ? "" : ", refused: ", r.Errors().c_str());
  return r.ok() ? 0 : 1;
}

int Check() {
  auto* store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  if (!store) return 1;
  ValidationContext ctx;
  ctx.lot = LotGeometry::FromScene();
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  int refused = 0, checked = 0;
  // One file at the asset index and player level it plays at.
  auto check = [&](const LevelDataFragment::LevelRef& ref, int assetIndex, int playerLevel) {
    ctx.assetIndex = assetIndex;
    ctx.playerLevel = playerLevel;
    BusLevelSO* level = ref.get();
    LevelReport r = level ? LevelValidator::Validate(*level, ctx) : LevelReport{{{true, "does not load"}}};
    for (const LevelIssue& issue : r.issues)
      std::printf("%s: %s %s\n", ref.name().c_str(), issue.error ? "error" : "warning", issue.what.c_str());
    refused += r.ok() ? 0 : 1;
    ++checked;
  };
  const int count = static_cast<int>(store->busLevelSoList.size());
  for (int i = 0; i < count; ++i) check(store->busLevelSoList[static_cast<size_t>(i)], i, i);
  // The old-level slots replace asset indexes 4 and 14; an override plays at its player level.
  if (!store->oldLevel_5.name().empty()) check(store->oldLevel_5, 4, 4);
  if (!store->oldLevel_15.name().empty()) check(store->oldLevel_15, 14, 14);
  for (const LevelDataFragment::OverrideLevelData& o : store->overrideLevelDatas)
    check(o.overrideLevel, LevelDataFragment::LevelIndexFor(o.levelIndex, count), o.levelIndex);
  std::printf("%d levels, %d refused\n", checked, refused);
  return refused ? 1 : 0;
}

}  // namespace

namespace {
int Splines(const std::string& mapName) {
  using namespace Game::Scripts::Bus;
  auto* map = engine::Resources::Load<MapConfig>(mapName);
  if (!map) {
    std::fprintf(stderr, "no map %s\n", mapName.c_str());
    return 1;
  }
  auto* container = engine::GameObject::Create("Splines")->AddComponent<engine::SplineContainerComponent>();
  auto add = [container](const ConveyorPathData& path) {
    if (!path.splines.empty()) {
      for (const auto& d : path.splines) {
        engine::Spline s;
        d.ApplyTo(s, container->transform());
        container->splines.push_back(std::move(s));
      }
      return;
    }
    std::vector<engine::BezierKnot> knots;
    for (const auto& p : path.controlPoints) knots.emplace_back(p);
    container->splines.emplace_back(knots, path.isLoop);
  };
  add(map->conveyor.pathData);
  for (const auto& lineup : map->lineups) add(lineup.pathData);
  SplineDataAsset asset;
  asset.name = mapName + "_Splines";
  asset.targetContainer = container;
  engine::Debug::SetConsoleEnabled(false);  // standard output holds the asset only
  asset.Capture();
  engine::Debug::SetConsoleEnabled(true);
  std::fprintf(stderr, "%zu splines\n", asset.storedSplines.size());
  std::printf("%s\n", engine::JsonConvert::SerializeObject(asset, true).c_str());
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: leveltool derive <assets> <level> <asset index> | check <assets> | splines <assets> <map>\n");
    return 2;
  }
  engine::Engine engine;
  engine::Resources::SetRoot(argv[2]);
  engine::Debug::SetConsoleEnabled(false);
  velorim::scenes::RegisterGameScene();
  engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
  engine.Tick();
  engine.Tick();
  engine::Debug::SetConsoleEnabled(true);
  std::string cmd = argv[1];
  if (cmd == "derive" && argc == 5) return Derive(argv[3], std::atoi(argv[4]));
  if (cmd == "check") return Check();
  if (cmd == "splines" && argc == 4) return Splines(argv[3]);
  std::fprintf(stderr, "unknown command\n");
  return 2;
}
