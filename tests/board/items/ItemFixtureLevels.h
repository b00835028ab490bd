#pragma once
// What the item fixture levels are built from, for the item tests, the headless player's fixture
// tests, the shell's item tutorial test and the item benchmarks (header only: the benchmarks link
// no test library):
// - WriteAssetsWithLevel: an asset folder like the shipped one in which one level file is a fixture;
// - FiveColumns: the small board of five columns facing the slots, two vehicles each;
// - Mould: a mould record with its cover at a point.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LotGeometry.h"

namespace itemstest {

/// Fills `root` (created when missing) with every entry of the asset folder `assets` linked, but
/// levels/, which holds every level entry linked but `levelFile`, written with `json`.
inline void WriteAssetsWithLevel(const std::filesystem::path& root, const std::string& levelFile,
                                 const std::string& json, const std::filesystem::path& assets = VELORIM_ASSETS_DIR) {
  namespace fs = std::filesystem;
  fs::create_directories(root / "levels");
  for (const auto& e : fs::directory_iterator(assets))
    if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), root / e.path().filename());
  for (const auto& e : fs::directory_iterator(assets / "levels"))
    if (e.path().filename() != levelFile) {
      if (e.is_directory())
        fs::create_directory_symlink(e.path(), root / "levels" / e.path().filename());
      else
        fs::create_symlink(e.path(), root / "levels" / e.path().filename());
    }
  std::ofstream(root / "levels" / levelFile) << json;
}

/// Five columns facing the slots, two vehicles each (front at z -8, back at z -10), derived for
/// asset index 5 on the default lot:
///   x -3: 0 Car Blue, 1 Van Blue;   x -1.5: 2 Car Red, 3 Car Green;   x 0: 4 Van Red, 5 Car Green;
///   x 1.5: 6 Car Blue, 7 Car Red;   x 3: 8 Van Green, 9 Car Red.
inline Game::Scripts::Bus::BusLevelSO FiveColumns() {
  using namespace Game::Scripts::Bus;
  struct V {
    float x, z;
    BusType t;
    JunkColor c;
  };
  const V vs[] = {{-3, -8, BusType::Car, JunkColor::Blue},   {-3, -10, BusType::Van, JunkColor::Blue},
                  {-1.5f, -8, BusType::Car, JunkColor::Red}, {-1.5f, -10, BusType::Car, JunkColor::Green},
                  {0, -8, BusType::Van, JunkColor::Red},     {0, -10, BusType::Car, JunkColor::Green},
                  {1.5f, -8, BusType::Car, JunkColor::Blue}, {1.5f, -10, BusType::Car, JunkColor::Red},
                  {3, -8, BusType::Van, JunkColor::Green},   {3, -10, BusType::Car, JunkColor::Red}};
  BusLevelSO l;
  l.loopType = MapLoopType::Ellipse;
  l.scaleSetting.scale = 1;
  l.scaleFactor = 1;
  for (const V& v : vs) {
    BusPosData d;
    d.position = {v.x, 0, v.z};
    d.type = v.t;
    d.color = v.c;
    l.busPosDatas.push_back(d);
  }
  LevelDerivation::WriteDerived(l, LotGeometry(), 5);
  return l;
}

/// A mould of `kind` over `covered` asking for `number`, its cover at (x, 0, z) at scale 1.
inline Game::Scripts::Bus::ItemMoldData Mould(Game::Scripts::Bus::ItemMoldType kind, std::vector<int32_t> covered,
                                              int number, float x, float z) {
  Game::Scripts::Bus::ItemMoldData d;
  d.itemMoldType = kind;
  d.indexList = std::move(covered);
  d.numberOfBus = number;
  d.coverPosition = {x, 0, z};
  d.coverScale = {1, 1, 1};
  return d;
}

}  // namespace itemstest
