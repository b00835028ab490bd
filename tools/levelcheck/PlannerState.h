#pragma once
// The planner's state: plain-data snapshots of the game's own objects after a level load (the
// vehicles, the station's call state and generator, the waiting colours, the rows in sight, the
// park slots), and the untimed model that plays a tap on them to quiescence.
//
// The model (each tap run until nothing more boards):
//   - a tap moves a free vehicle (its blockers off the board, not a lock whose key is still on
//     the board, a free normal slot; a rope tower with its towed vehicle takes two) out of the lot,
//     as the vehicle's move-out does: a vehicle whose colour data were called lowers the weights
//     of the vehicles it blocked, an uncalled one sets its data aside for the next call; the
//     station counts the move-out and its heavy rule may put a heavy vehicle's rows at the front
//     of the waiting colours;
//   - each move-out counts down the moulds it meets (any vehicle, the target colour, a key
//     vehicle of the mould); a mould that reaches 0 opens: its vehicles lose the mould's weight and
//     can be tapped;
//   - at every move-out and every full vehicle leaving its slot, each auto-move vehicle still on
//     the board, in the level's order, drives off as a tapped one when nothing blocks it and a
//     slot is free (its own move-out tries the others again);
//   - the vehicle parks and goes on duty (the drive takes no time);
//   - rows board while a row in sight has an on-duty vehicle of its colour with room for a whole
//     row (the first such vehicle in duty order, as the game's fitting vehicle); each hand-over
//     makes one passenger call; a full vehicle leaves and frees its slot; the rows that fit board
//     in one burst, and only after it does a freed tray take the head row of the first lineup it
//     passes that has one (the trays come round to the lineups slower than rows hand over), and
//     the lineups take waiting colours;
//   - the passenger call follows the station's call (anchor, free walk, set-aside data, last-
//     chance walks, colours merged by the game's MergeBusColorData, raw on the first level, else
//     chunks cut as NextChunkSize cuts them and shuffled and spaced as MixMinions does, drawing
//     from a copy of the station's generator);
//   - won when no row is in sight or waiting; lost when no tray is free and no slot is (the
//     game's "OUT OF SLOT"), or when nothing can be tapped (the player's stall).
// Not modelled (a wrong plan costs search time, never a verdict: the game's replay judges):
// belt timing and the order of the rows on the belt (every row on a tray passes the output zone
// within a lap; the burst of hand-overs before the trays refill is an approximation), special-row
// schedules, tunnels, the slide, colour links, multi-direction
// turns, the key's flight time, the clear tutorial's car, the difficulty trigger and the penalty
// of the sort booster.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "board/level/HighWeightConfig.h"
#include "board/level/JunkColor.h"
#include "engine/core/Random.h"
#include "passengers/BusStation.h"

namespace velorim::levelcheck {

using Game::Scripts::Bus::JunkColor;

/// What never changes during a level: a vehicle's colours, seats, blockers and kind.
struct PlanVehicle {
  int busIndex = -1;  // in the level's busPosDatas (the plan's tap index)
  JunkColor color = JunkColor::Blue;
  int rows = 0;      // what the station counts in a call (GetTrueMinionNum)
  int dataRows = 0;  // the rows of its colour data (GetColorData)
  int seats = 0;
  bool doubleDeck = false;
  JunkColor secondColor = JunkColor::Blue;  // the double-decker's second deck
  bool tappable = true;                     // a kind the player taps (not auto-move, not towed)
  int towed = -1;                           // the vehicle it tows (rope), a position in vehicles
  int lockOf = 0;                           // a lock's number (1-4), 0 for none
  int keyOf = 0;                            // a key's number (1-4), 0 for none
  std::vector<int> blockers;                // nextNodeList, positions in vehicles
  std::vector<int> backTrack;               // backTrackNodeList, positions in vehicles
  int mould = -1;                           // the mould covering it (PlannerLevel::moulds), -1 none
  bool autoMove = false;                    // drives off by itself (BusAutoMove)
};

/// A mould over vehicles: while it stands they cannot be tapped and weigh ItemMold::BOOST_WEIGHT
/// more. It opens after its count of move-outs (of any vehicle, of its target colour, or of its
/// key vehicles, whose keys fly to it).
struct PlanMould {
  enum class Kind : uint8_t { Count, Color, Key };
  Kind kind = Kind::Count;
  JunkColor target = JunkColor::Blue;
  std::vector<int> vehicles, keys;  // positions in vehicles
};

struct PlanFetch {
  int num = 0;
  JunkColor color = JunkColor::Blue;
  std::vector<int> backTrack;
  bool operator==(const PlanFetch&) const = default;
};

struct PlanSlot {
  int vehicle = -1;  // -1 free
  int filled = 0;    // passengers assigned (FakeCurrentNum)
};

struct PlannerLevel {
  std::vector<PlanVehicle> vehicles;
  int trayCount = 20;
  int lineupCapacity = 8;  // rows per lineup
  /// The lineups (positions in PlannerState::lineups, which are in the lineup area's order, the
  /// order they take waiting colours in) in the order a tray freed in the output zone passes
  /// their checkpoints: it takes the head row of the first that has one.
  std::vector<int> trayOrder;
  int minionsPerCall = 21;
  bool rawCalls = false;  // the first level: colours repeated in order, no draws
  /// The station's chunk cut of n remaining rows for n = 0..10 (NextChunkSize, which draws only
  /// from 11 rows on), read from the game's station at the snapshot.
  int chunkCut[11] = {0, 1, 2, 2, 3, 4, 5, 3, 6, 7, 8};
  Game::Scripts::Bus::HighWeightConfig highWeight;
  std::vector<PlanMould> moulds;
};

struct PlannerState {
  enum class Outcome : uint8_t { Playing, Won, Lost };
  // Per vehicle (positions in PlannerLevel::vehicles).
  std::vector<int16_t> weight;
  std::vector<uint8_t> onBoard, taken;
  std::vector<int16_t> mouldRemain;  // per mould: move-outs still needed, 0 open
  // The station.
  std::vector<int> activeBus;                // in the station's order
  std::vector<std::pair<int, int>> anchors;  // (vehicle, anchor point), in order
  std::vector<PlanFetch> fetch;              // AwaitForFetchDataBus
  int movedBus = 0;
  int highWeightCount = 0;
  engine::SystemRandom rng{0};
  int draws = 0;  // of rng since it was identified (for the state's identity)
  // The lot.
  std::deque<JunkColor> await;                 // AwaitMinions
  std::vector<JunkColor> belt;                 // rows on trays
  std::vector<std::deque<JunkColor>> lineups;  // rows waiting in each lineup, head first
  std::vector<PlanSlot> slots;                 // the normal slots, lowest index first
  std::vector<int> duty;                       // vehicles on duty, in registration order
  Outcome outcome = Outcome::Playing;

  int RowsInSight() const;
  /// 64-bit identity of everything the model's future depends on (two states that differ only in
  /// which slot holds which vehicle, or in the duty order of vehicles of different colours, are
  /// one state).
  uint64_t Hash(const PlannerLevel& level) const;
};

/// The untimed model over plain data.
class PlannerModel {
 public:
  explicit PlannerModel(const PlannerLevel& level) : level_(level) {}
  const PlannerLevel& Level() const { return level_; }
  /// Vehicles (positions) that can be tapped now, in the level's order.
  std::vector<int> Actions(const PlannerState& s) const;
  /// The tap of vehicle v (an entry of Actions), run to quiescence; then the outcome is decided.
  void Tap(PlannerState& s, int v) const;
  /// Runs the state to quiescence and decides the outcome (also the state right after a load).
  void Settle(PlannerState& s) const;
  /// Rows in sight of the vehicle's colour less the rows the parked vehicles of that colour still
  /// wait for (the patient player's measure, for move ordering).
  int RidingRows(const PlannerState& s, int v) const;
  /// The station's passenger call over plain data; false when nothing is left to call.
  bool Call(PlannerState& s, std::vector<JunkColor>& colors) const;
  /// MixMinions over plain data: the game's chunk cuts and the station's shuffle and spacing,
  /// drawing from s.rng.
  std::vector<JunkColor> Mix(PlannerState& s, const std::vector<Game::Scripts::Bus::BusColorData>& merged) const;

 private:
  void MoveOut(PlannerState& s, int v) const;
  void ColorData(PlannerState& s, int v, std::vector<Game::Scripts::Bus::BusColorData>& datas) const;
  void Callout(PlannerState& s) const;
  void AddColors(PlannerState& s, const std::vector<JunkColor>& colors) const;
  void FillLineups(PlannerState& s) const;
  void FeedFromAwait(PlannerState& s) const;
  void HighWeightPoint(PlannerState& s) const;
  void CountMoulds(PlannerState& s, int v) const;
  void AutoMoves(PlannerState& s) const;
  int FittingSlot(const PlannerState& s, JunkColor c) const;
  int SeatsLeft(const PlannerState& s, int slot, JunkColor c) const;
  const PlannerLevel& level_;
};

/// Plain-data snapshot of the game objects of the level being played (BusStation, ParkingLot,
/// Conveyor, LineupArea, the vehicles on the board and in the slots), right after its load or at
/// a tap of the player (quiescence); false with the reason when there is no level.
struct SnapshotResult {
  PlannerLevel level;
  PlannerState state;
  bool rngExact = false;  // the station's generator was identified
};
bool TakeSnapshot(SnapshotResult& out, const engine::Random::State& beforeLoad, std::string& why);

/// The station's generator after a load is a SystemRandom seeded with one of the engine's first
/// draws after `beforeLoad`, advanced by the draws of the level's first calls. It is identified by
/// probing the live station's MixMinions (which consumes the live generator: the snapshot session
/// is thrown away after it) against candidate copies; false when no candidate matches.
bool IdentifyStationGenerator(const engine::Random::State& beforeLoad, engine::SystemRandom& out);

}  // namespace velorim::levelcheck
