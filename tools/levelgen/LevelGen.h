#pragma once
// The level generator: a single-line level from an asset index, a band and a seed, correct by
// construction. Geometry is laid out on the fitted lot (world units), stored unfitted (position / s,
// offset 0), and every derived field (nodeIndexList, backTrackList, weight, totalMinionNum,
// busMapHardness) is written by the board's own derivation; the board's validator then decides.
//
// Layout: up-facing columns 0.9 s apart, stacked from the upper edge down (a column is at most
// weight cap + 1 deep); down-facing vehicles at the foot of the columns; side-facing vehicles in
// rows 0.85 s apart along the lower edge, the left half leaving left and the right half right, so
// the blocking graph has no cycle. Vehicles stand 0.08 s apart or more, 0.45 s inside the lot.
// Vehicles are listed in a plausible dig order (a random elimination) and coloured along it: each
// window of 6 uses at most min(k, 3 + class) colours and each vehicle takes the window colour with
// the fewest rows so far. A colouring is retried when a colour has under 2 vehicles, rows outside
// 0.6 ... 1.5 x the mean, or the vehicles free at the start carry under min(k, 3) colours. A
// layout whose weights exceed the cap loses its heaviest vehicles; a refused level is reseeded.
// On the refresh tutorial's level a blocked Car or Van is moved to the entry the tutorial paints.
// From asset index 10 a few blocked vehicles are gray; from index 5, 0-3 anchors call a vehicle's
// colour about when the dig order reaches it.
// Special kinds (KindsFor, the mechanics plan): an introduction level of the timeline
// (TutorialRules::Introductions) carries its kind alone, on a free vehicle its tutorial entry
// names; the next Hard position that is no tutorial's reuses it; every later level, the loop of
// 150-299 included, takes each kind introduced before it at a rate of 15 % on average over a
// block (more towards the hard positions, fewer on the breather: the mechanics lever), at most
// kMostKinds a level. The plan is drawn from the asset index alone, so a reseed of the layout keeps
// it. Gray vehicles and anchors keep off the
// vehicles of a kind. The board items of the timeline are kinds too: a key and its lock (later in
// the dig order, not blocking the key), a tower and the vehicle right behind it on a rope (its
// other blockers all the tower's), a mould of each kind over one vehicle (a key mould's key a
// free vehicle), a colour link joining two vehicles of one body in two colours, a tunnel behind
// an up-facing vehicle (its front, free at the introduction; the vehicles on its ground or driving
// through it leave the board; 2 vehicles inside at the introduction, 2-4 later), the slide (one
// vehicle per segment of the scene's slide; the lot's lowest band, where the slide runs, and a
// lane up the middle of the lot kept clear of the board for them). The vehicles inside the tunnel and on the slide take
// the level's colour with the fewest rows.
#include <cstdint>
#include <string>
#include <vector>

#include "board/level/BusLevelSO.h"
#include "board/level/LotGeometry.h"
#include "board/level/TutorialRules.h"

namespace velorim::levelgen {

/// Parameters of a band (asset index ranges): vehicle count, body mix (Car/Van/Bus), direction
/// mix (up/side/down), colour count, weight cap and fit scale ranges.
struct Band {
  int minVehicles = 8, maxVehicles = 8;
  float car = 1, van = 0, bus = 0;
  float up = 1, side = 0, down = 0;
  int minColours = 2, maxColours = 2;
  int weightCap = 1;
  float minScale = 1.22f, maxScale = 1.22f;
};

/// The band number of an asset index: 0 (index 0), 1 (1-3), 2 (4), 3 (5-29), 4 (30-149), 5 (150+).
int BandNumberOf(int assetIndex);
/// The band's parameters, with the class of the asset index added (Hard: a colour and 1 to the cap;
/// SuperHard: 2 and 2), except on the refresh tutorial's level (band 2), which plays as a tutorial.
Band BandFor(int bandNumber, int assetIndex);

/// The difficulty levers besides the colour and vehicle counts (the tilt), each 0 ... 1 and 0.5
/// the neutral setting; below 0 a lever is set from the level's difficulty (LeversFor).
struct Levers {
  /// Blocking depth: 0 spreads the vehicles over the lot's columns, 1 stacks each column full
  /// (within the weight cap) before the next; 0.5 a column at random.
  float depth = -1;
  /// The order of the colours in the passenger sequence: the colours each window of 6 along the
  /// dig order may take, from every colour of the level (0: the colours interleaved) to 2 (1: long
  /// runs of one or two colours, which the patient player, measured, loses more often on).
  float order = -1;
  /// Slot pressure: the body mix moves from the band's towards Cars (0) or Buses (1), so a parked
  /// vehicle waits for fewer or more rows and holds its slot for a shorter or longer time.
  float slotPressure = -1;
  /// The rate of returning mechanics: twice this times 15 % per introduced kind and level.
  float mechanics = -1;
};

/// The agent rate the level at `assetIndex` aims at: the rhythm of a block of ten inside the
/// class's band (Easy positions 1-4 and 7-9 ramps, 6 a breather, Hard at 5, SuperHard at 10),
/// Easy growing a little harder over the list; the tutorial levels 0.97.
double TargetAgentRate(int assetIndex);
/// 0 ... 1: the difficulty (LeversFor, TiltFor) at which generated levels of the asset index's
/// class and part of the list (before the loop or in it) reached the target agent rate, by a
/// calibration measured with the patient player; 0 where even the easy end plays harder.
float DifficultyFor(int assetIndex);
/// The mechanics lever of the level's position in its block (0.5 on average over a block: 15 % a
/// kind): highest at the ramps' ends, lowest on the breather.
float MechanicsFor(int assetIndex);
/// The levers for a difficulty: depth, order and slot pressure follow it, the mechanics rate is
/// 0.2 + 0.6 x difficulty (15 % a kind at the middle). Set members of `given` stay. The tilt,
/// unless given, is TiltFor's.
Levers LeversFor(float difficulty, Levers given = {});

/// The tilt (GenerateOptions::tilt) of a difficulty: from the sparse end of the band (-1) at 0
/// to the whole band (0) at 1; the colour and vehicle counts are the strongest lever.
float TiltFor(int assetIndex, float difficulty);
constexpr float kTiltFromDifficulty = -2;

struct GenerateOptions {
  int assetIndex = 0;
  int band = -1;  // below 0: the band of the asset index
  uint32_t seed = 1;
  int attempts = 40;  // reseeds before giving up
  /// -1 ... 1: how far towards the crowded end of the band (above 0) or its sparse end (below 0)
  /// the vehicle and colour counts are drawn (and the fit towards its small or large end); 0
  /// draws over the whole band; below -1 the tilt of the difficulty (TiltFor).
  float tilt = kTiltFromDifficulty;
  /// Below 0: the difficulty of the level's position and class (DifficultyFor).
  float difficulty = -1;
  /// The levers; those below 0 follow the difficulty (the mechanics lever, when the difficulty is
  /// the position's, MechanicsFor).
  Levers levers{};
};

struct GenerateResult {
  bool ok = false;
  std::string why;    // the last refusal when !ok
  uint32_t seed = 0;  // the seed that produced the level
  int attempts = 0;
  /// On an introduction level, the vehicle its tutorial names (the progression's tutDatas entry
  /// for the level, set in memory); -1 elsewhere.
  int tutorialVehicle = -1;
};

/// The special kinds the level at `assetIndex` carries: the mechanics plan, at the mechanics
/// lever of the level's position (MechanicsFor), or `mechanics` (0 ... 1) when it is 0 or more.
std::vector<Game::Scripts::Bus::TutorialRules::Kind> KindsFor(int assetIndex, float mechanics = -1);

/// Fills `level` (all fields) with a validated level; the lot is the game scene's.
GenerateResult Generate(const GenerateOptions& options, const Game::Scripts::Bus::LotGeometry& lot,
                        Game::Scripts::Bus::BusLevelSO& level);

/// One attempt at a seed, without reseeding; false with the reason when the level is refused.
bool GenerateOnce(int assetIndex, const Band& band, uint32_t seed, const Game::Scripts::Bus::LotGeometry& lot,
                  Game::Scripts::Bus::BusLevelSO& level, std::string& why, float tilt = 0,
                  int* tutorialVehicle = nullptr, const Levers& levers = LeversFor(0.5f));

}  // namespace velorim::levelgen
