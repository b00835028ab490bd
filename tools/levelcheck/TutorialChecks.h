#pragma once
// Checks of the booster tutorials' levels that need the game running (the file rules are the
// validator's, src/board/level/TutorialRules.h).
//
// The sort tutorial: at its level four Cars (Blue, Red, Green, Yellow) park in slots 1-4, every
// normal slot, with their rows set aside, and the tutorial asks for the sort booster, which gives
// the rows on the map the colours the vehicles on duty miss. Nothing else can park before those
// cars leave, so the level only works when the first calls have put at least the cars' rows on the
// map by then: CheckSortTutorial loads the level with its scenario, runs the level start to the
// moment the tutorial's hand points at the booster, counts the rows on the map, uses the booster as
// the tutorial forces, and checks that every car gets its rows.
//
// Each booster tutorial (refresh, clear, sort) is verified with and without its scenario
// (VerifyBoosterTutorials): without it is the player who has seen it; with it the scenario plays.
// The refresh and clear scenarios need nothing of the player beyond taps (the clear tutorial's car
// is tapped like a vehicle, -1 in a plan), so the verifier plays them. The sort scenario forces its
// booster: PlaySortScenario taps nothing until the tutorial asks for it (its hand and the dimmed
// board leave nothing else to tap), uses it, waits for the sort to end, and the patient player then
// plays the level out. That play runs outside the headless player's own loop, because that loop
// reads the booster's pause of the game as the end of the level.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "levelcheck/LevelCheck.h"

namespace velorim::levelcheck {

struct SortTutorialReport {
  int level = 0;        // shown number
  bool loaded = false;  // false: `why` says what stopped the check
  std::string why;
  int capacity = 0;    // rows that fit on the map (trays and lineup stand points)
  int cars = 0;        // the scenario's cars on duty
  int carRows = 0;     // the rows they wait for
  int rowsOnMap = 0;   // rows on the map when the tutorial asks for the booster
  int carsServed = 0;  // cars with all their rows, or gone, after the booster
  bool ok() const { return loaded && cars == 4 && capacity >= carRows && rowsOnMap >= carRows && carsServed == cars; }
};

/// The check at the sort tutorial's level (its player level from Config::SwapMinionTutLevel),
/// one play at `seed` on an engine of its own.
SortTutorialReport CheckSortTutorial(const std::filesystem::path& assets, uint32_t seed);
/// "level 15 (sort tutorial): ok: 4 cars wait for 16 rows, 20 on the map (room for 44) when the
/// booster is asked for, 4 cars served after it" (or "FAILED: ...").
std::string FormatSortTutorial(const SortTutorialReport& r);

/// The sort tutorial's level played with its scenario at `seed`: won, or lost with the reason
/// ("stalled", "time limit", the game's loss text, "the booster's sort did not end").
struct ScenarioPlay {
  bool won = false;
  std::string reason;
  double seconds = 0;  // of virtual time since the load
};
ScenarioPlay PlaySortScenario(const std::filesystem::path& assets, uint32_t seed);

struct TutorialVerdict {
  const char* tutorial = "";  // "refresh", "clear", "sort"
  bool withScenario = false;
  bool ok = false;  // valid and won (every seed for a scenario the verifier cannot search)
  std::string line;
};

/// Each booster tutorial's level verified with and without its scenario, on top of `base` (the
/// sort scenario over the options' seeds by PlaySortScenario, without a search).
std::vector<TutorialVerdict> VerifyBoosterTutorials(const std::filesystem::path& assets, const PlayVariant& base,
                                                    const VerifyOptions& options);

}  // namespace velorim::levelcheck
