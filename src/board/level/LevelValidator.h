#pragma once
// LevelValidator: the checks a level file must pass before it is built, one code for the loader,
// CI (every shipped file) and the level tools. Errors refuse the file; warnings are reported.
//   Format: mapType other than SingleLine; a loopType the map dictionary lacks; a fit scale that
//     is non-finite or outside [0.5, 1.22], or scaleFactor unlike it; highWeightConfig anchorPoint
//     or busCount below 1, minWeight below 0. Warning: busMapHardness unlike its asset class.
//   Vehicles: none; a body outside 0..2 or a colour outside 0..16; y not 0, a non-finite or non-yaw
//     rotation; a footprint outside the lot inset by 0.45 s, under 0.08 s from another, or meeting
//     a reserved region of the level (ground the game itself takes while it plays, see
//     ReservedRegions); an exit refused or within 0.3 s of a corner.
//   Blocking: a bad, self or repeated index; lists or weights unlike the derivation (order
//     included); a cycle; an elimination that fails (taking out, one at a time, a vehicle whose
//     nodeIndexList has all left, by the file's own lists, does not empty the board).
//   Counts: totalMinionNum unlike the rows of the vehicles (a double-decker 12).
//   Items: gray and anchor indexes valid and unique, anchor points at least 1. Moulds, keys and
//     ropes: ValidateMoldsKeysRopes.
//   Links, tunnels, slide (ValidateLinksTunnelsSlide) below.
//   Special kinds (ValidateSpecialKinds): a special colour on a body other than its own (Ambulance,
//     VipProMax, Military a Van; PoliceCar a Car; FireTruck, School a Bus); police, military and
//     school schedules not one entry per row of their vehicles, not strictly ascending or outside
//     0 ... totalMinionNum - 2; not one ambulanceIndex entry per ambulance, or one above
//     totalMinionNum - 7; an ambulance count for a vehicle that is no ambulance; an ambulance whose
//     blockers (its weight: the fewest move-outs before it can leave) reach max(count, 10); a
//     multi-direction, double-decker or auto-move index that is bad, on a special vehicle or shared
//     by two of these kinds or by a leader vehicle; a double-decker whose entry is not a Bus of its
//     first deck's colour or whose deck colours are not normal; a leader vehicle that is gray or not
//     of a normal colour; leaderMinionIndex not one entry per leader vehicle, not strictly ascending
//     or outside 0 ... totalMinionNum - 2. Warnings: a schedule without its vehicles, two kinds on
//     one position, an ambulance count below 10.
//   Map: no lineup or slot; a belt open or under 3 points; trayCount under 4; trayCount x spacing
//     outside [0.98, 1.0] of the baked length; no zone; a lineup path closed or shorter than its
//     slots; fewer than 8 slots in all; in a built game scene, fewer than 8 park slots or fewer
//     passenger stand points than trayCount x 4.
//   Play (with ValidationContext::playRules): the rules of the tutorial played at the level.
#include <string>
#include <vector>

#include "board/level/BusLevelSO.h"
#include "board/level/LotGeometry.h"

namespace Game::Scripts::Bus {

class MapConfig;
class MapDictionary;

struct LevelIssue {
  bool error = true;
  std::string what;
};

struct LevelReport {
  std::vector<LevelIssue> issues;
  bool ok() const;
  /// "a; b; c" of the errors (empty when none).
  std::string Errors() const;
  void Error(std::string what) { issues.push_back({true, std::move(what)}); }
  void Warn(std::string what) { issues.push_back({false, std::move(what)}); }
};

struct ValidationContext {
  LotGeometry lot;
  const MapDictionary* dictionary = nullptr;  // loopType and map checks skipped without one
  int assetIndex = -1;                        // the hardness warning skipped below 0
  /// The player level the file is played at; below 0 the asset index stands for it (the two are
  /// equal below the wrap). The reserved regions depend on it.
  int playerLevel = -1;
  /// The play rules: the tutorial levels' rules (TutorialRules) at the player level. The level
  /// tools and CI switch them on; the loader leaves them off, since each tutorial itself skips
  /// with a warning on a level that lacks what it needs.
  bool playRules = false;
};

/// A box on the ground, in world coordinates (fitted positions), that the game fills during the
/// level; no vehicle footprint may meet it.
struct ReservedRegion {
  const char* what;
  float minX, maxX, minZ, maxZ;
};

class LevelValidator {
 public:
  /// The reserved regions of the level played at `playerLevel`: on the clear tutorial level
  /// (Config::VipBusTutLevel) the ground of the tutorial's Car, set down across the lot at
  /// (0.22, 0, -17.33), with room around it: x -0.68 ... 1.12, z -17.85 ... -16.81.
  static std::vector<ReservedRegion> ReservedRegions(int playerLevel);
  static LevelReport Validate(const BusLevelSO& level, const ValidationContext& context);
  static void ValidateMap(const MapConfig& map, LevelReport& report);
  /// The special-kind checks above (LevelValidator_Special.cpp); indexes and counts only.
  static void ValidateSpecialKinds(const BusLevelSO& level, LevelReport& report);
  /// Moulds, vehicle keys and locks, tow ropes (LevelValidator_ItemsA.cpp): indexes, kinds,
  /// pairs, geometry of ropes, and an elimination that opens moulds and locks.
  static void ValidateMoldsKeysRopes(const BusLevelSO& level, LevelReport& report);
  /// Colour links, tunnels and the slide (LevelValidator_LinksTunnelsSlide.cpp): a link joins two
  /// vehicles of one body in two different normal colours, each vehicle in one link at most and of
  /// no other kind; a tunnel holds plain bodies in normal colours, sits on the ground, has its front
  /// vehicle (of no other kind, before one tunnel only) on the park point of its mouth with its yaw,
  /// blockBusIndexList the derived set, and no vehicle on its body or driving through it; slide
  /// vehicles have plain bodies and normal colours, as many as the scene's slide has segments and at
  /// most its carriers; slide anchors name slide vehicles once, at points of at least 1.
  static void ValidateLinksTunnelsSlide(const BusLevelSO& level, const ValidationContext& context, LevelReport& report);
};

}  // namespace Game::Scripts::Bus
