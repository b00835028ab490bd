#pragma once
// TutorialRules: what a level played at a tutorial's player level must hold for the tutorial to
// run as designed; the validator adds these errors for a file played at one of those levels.
//   Hand tutorial (player level 0): at most 8 vehicles, all facing up with weights of at most 1;
//     vehicles 0-3 of normal colours, two colours alternating over them, and each of them blocked
//     only by vehicles listed before it (the hand frees them in the list's order).
//   Refresh tutorial (Config::SwapCarTutLevel): at least 32 vehicles, all of normal colours, none
//     Brown (the tutorial paints vehicle 29 Brown and puts its rows on the belt), none gray (a gray
//     vehicle keeps off the station's ground list, whose entry 29 is painted); vehicle 29 a Car or
//     Van with weight 2 or more, and a vehicle of its body free at the start.
//   Clear tutorial (Config::VipBusTutLevel): no Pink vehicle (the tutorial's car is Pink), no
//     anchors and no ambulance (the lift counts as a move-out); its ground is a reserved region
//     (LevelValidator).
//   Sort tutorial (Config::SwapMinionTutLevel): no fire truck, and the map holds the 16 rows the
//     tutorial sets aside (trays plus lineup slots).
// Introductions (every player level; the progression asset's tutDatas and mechanic levels): each
//   special kind of Introductions() first appears at its level, so no level brings two new kinds;
//   on its level a vehicle kind is named by a tutDatas entry of that level (the ambulance's counts
//   from 12 or more), and every tutDatas
//   entry names a vehicle with a tutorial (a special colour, a key, a rope, a leader, or an
//   auto-move vehicle on the auto-move tutorial's level); the multi-direction, double-decker,
//   auto-move, mould and colour-link tutorial levels hold their mechanic (a count mould, a link).
//   Tunnels and the slide have no panel: they come at their levels like the other kinds.
#include <vector>

#include "board/level/BusLevelSO.h"

class LevelDataFragment;

namespace Game::Scripts::Bus {

class MapConfig;
struct LevelReport;

namespace TutorialRules {

/// The special kinds a level may carry that the player is introduced to.
enum class Kind {
  FireTruck,
  Key,
  Rope,
  Ambulance,
  Tunnel,
  CountMould,
  KeyMould,
  Police,
  ColourMould,
  ColorLink,
  MultiDirection,
  DoubleDecker,
  AutoMove,
  Slide,
  Military,
  School,
  Vip,
  Leader
};

struct Introduction {
  Kind kind;
  int level;             // the player level that shows the kind first
  bool vehicleTutorial;  // its tutorial points at a vehicle named by tutDatas
  const char* name;
};

/// The introduction timeline, in level order: fire truck 13, key 16, rope 21, ambulance 26,
/// tunnel 31, count mould 36, key mould 38, police 41, colour mould 42, colour link 46,
/// multi-direction 51, double-decker 56, auto-move 61, slide 66, military 71, school 76, VIP 81,
/// leader 86.
const std::vector<Introduction>& Introductions();
/// The vehicles (indexes into busPosDatas) of the kind in the level, ascending: for a key the
/// vehicles carrying a key (not the locks), for a rope the towers, for a mould the vehicles under
/// one of its kind, for a colour link both of its vehicles, for a tunnel the vehicles standing in
/// front of one; none for the slide, whose vehicles stand off the board.
std::vector<int> VehiclesOf(const BusLevelSO& level, Kind kind);
/// Whether the level carries the kind: a vehicle of it, a tunnel, or vehicles on the slide.
bool Carries(const BusLevelSO& level, Kind kind);

/// Adds the introduction errors of the level played at `playerLevel` against the progression's
/// tutDatas and mechanic tutorial levels (the tutDatas checks skipped without a progression).
void CheckIntroductions(const BusLevelSO& level, int playerLevel, const LevelDataFragment* progression,
                        LevelReport& report);

/// Adds the errors of the tutorial played at `playerLevel` (none at other levels) and the
/// introduction errors against the progression asset (board/LevelDataFragment). `map` may be
/// null: the sort tutorial's map check is skipped.
void Check(const BusLevelSO& level, int playerLevel, const MapConfig* map, LevelReport& report);

}  // namespace TutorialRules
}  // namespace Game::Scripts::Bus
