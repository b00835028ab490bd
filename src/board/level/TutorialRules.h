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
//     anchors (the lift counts as a move-out); its ground is a reserved region (LevelValidator).
//   Sort tutorial (Config::SwapMinionTutLevel): no fire truck, and the map holds the 16 rows the
//     tutorial sets aside (trays plus lineup slots).
#include "board/level/BusLevelSO.h"

namespace Game::Scripts::Bus {

class MapConfig;
struct LevelReport;

namespace TutorialRules {

/// Adds the errors of the tutorial played at `playerLevel` (none at other levels). `map` may be
/// null: the sort tutorial's map check is skipped.
void Check(const BusLevelSO& level, int playerLevel, const MapConfig* map, LevelReport& report);

}  // namespace TutorialRules
}  // namespace Game::Scripts::Bus
