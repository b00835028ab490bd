#pragma once
// The headless player: plays shipped levels on the game scene, on the engine's virtual clock,
// through the vehicles' own tap entry, and checks the dispatch's invariants every frame.
//
// The player is patient: it taps only at quiescence (no vehicle driving in or leaving, no row
// being handed over, every passenger who was sent to a vehicle inside it) once the belt has made
// a whole lap since the last hand-over, arrival or new row. It never uses boosters, revives or
// extra slots, so its win proves a player can win the level. Of the vehicles whose way out is
// free it taps the one whose colour has the most rows in sight (trays and lineups) that no parked
// vehicle of that colour will take, the first of equals in the level's order. It taps only what
// the vehicles' tap entry takes (Bus::TakesTap): a lock vehicle waits for its key. Auto-move
// vehicles, which ignore taps, are never tapped. The fire-truck countdown screen is built (without drawing),
// so a fire truck left waiting loses the level as in the game.
//
// Invariants (each breach is recorded once per kind, with the frame):
//   - no row is split: every row in sight holds whole rows of one colour and every vehicle has a
//     whole number of rows assigned;
//   - at most one boarding loop runs;
//   - no vehicle holds more than its seats (assigned or boarded);
//   - passengers are conserved: at a quiet frame every passenger not yet boarded stands in a row
//     in sight, and the passengers left equal those plus the rows still waiting, plus the rows the
//     station has still to call;
//   - a win leaves no rows waiting and nothing in sight.
//
// Outcomes: won; lost with the game's loss text; lost "stalled" (nothing to tap and nothing
// moves); lost "time limit"; refused (the level file did not load).
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace Game::Scripts::Bus {
class Bus;
}

namespace velorim::levelsim {

struct PlayOptions {
  double limitSeconds = 1200;  // of virtual game time
  bool checkInvariants = true;
  /// Taps the vehicle with the fewest rows in sight instead: a careless player, for jam fixtures.
  bool careless = false;
  /// Each tap and the loss are written here (seconds since the level's load, the tapped colour,
  /// rows in sight, the slots).
  std::ostream* trace = nullptr;
  /// Taps these vehicles first, in order (indexes into the level's busPosDatas, then the slide's
  /// vehicles numbered on after them in busSlideDataList order; -1 the clear tutorial's car), each at the moment the
  /// player would tap; then the player chooses. A planned vehicle that is not free at its turn ends the play, lost
  /// "plan broken".
  const std::vector<int>* plan = nullptr;
  /// The belt's speed multiplier from level start (the speed button's 2x is a player's choice).
  float beltMultiplier = 1;
};

/// The index a plan names a vehicle by on the active level: its entry in busPosDatas (the nearest
/// to where it stands, as a free vehicle still stands where the level put it), or for a slide
/// vehicle busPosDatas.size() + its entry in the slide's list; -1 without a level.
int PlanIndex(const Game::Scripts::Bus::Bus* bus);

struct PlayResult {
  enum class Outcome { Won, Lost, Refused };
  int level = 0;  // as shown to the player (1 = the first level)
  Outcome outcome = Outcome::Refused;
  std::string reason;  // the loss text, "stalled", "time limit", or why it was refused
  double simSeconds = 0;
  int frames = 0;
  double wallMs = 0;
  double busiestFrameMs = 0;  // the slowest 1 s window, per frame
  int taps = 0;
  std::vector<std::string> violations;
  /// The vehicles tapped, in order (as in PlayOptions::plan), and the free ones at each tap.
  std::vector<int> tapped;
  std::vector<std::vector<int>> freeAtTap;
  /// At each tap, before it: the normal park slots without a vehicle, and a fingerprint of the
  /// board as the player sees it then (the vehicles gone, the slots' vehicles and their seats
  /// taken, the rows in sight in order, the rows waiting). Two boards that differ only in the
  /// station's draws still to come share a fingerprint.
  std::vector<int> freeSlotsAtTap;
  std::vector<uint64_t> boardAtTap;
  bool won() const { return outcome == Outcome::Won; }
};

/// "level N: won|lost <reason> in S s, F frames, W ms" (refused: "level N: refused <reason>").
std::string FormatLine(const PlayResult& r);
/// "FIRST-LAST" or "N" (levels from 1); false for anything else.
bool ParseRange(const std::string& text, int& first, int& last);

class LevelPlayer {
 public:
  /// Loads the game scene on the engine (once), unless it is loaded.
  explicit LevelPlayer(engine::Engine& engine);
  /// Loads the level (shown number) and plays it to its end.
  PlayResult Play(int level, const PlayOptions& options = {});

  // ---- step by step, for tests ----
  /// Loads the level; false (with the reason) when it is refused.
  bool Load(int level, std::string& reason);
  /// Loads the level and applies the options that hold from level start (the belt multiplier).
  bool Load(int level, const PlayOptions& options, std::string& reason);
  /// One frame: the tick, then the invariants; taps when the player would.
  void Step(const PlayOptions& options);
  /// The level ended (won or lost) or stalled. A booster or a tutorial holding the board stops
  /// the game too, but is no end: the play goes on when the game resumes.
  bool Ended() const;
  /// No passenger is left to call: the game's own win test, on the current lot.
  bool NoPassengerLeft() const;
  const std::vector<std::string>& Violations() const { return violations_; }

 private:
  void CheckInvariants();
  bool IsQuiet() const;
  bool TapNext(const PlayOptions& options);
  void Trace(std::ostream& out, const char* what) const;
  void Violation(const std::string& what);
  long Signature() const;
  int IndexOf(const Game::Scripts::Bus::Bus* bus) const;

  engine::Engine& engine_;
  std::vector<std::string> violations_;
  long lastSignature_ = -1;
  float lastTrayDistance_ = 0;
  double lapTravel_ = 0;
  int quietIdleFrames_ = 0;
  bool stalled_ = false;
  int taps_ = 0;
  int frame_ = 0;
  std::vector<int> tapped_;
  std::vector<std::vector<int>> freeAtTap_;
  std::vector<int> freeSlotsAtTap_;
  std::vector<uint64_t> boardAtTap_;
  void RecordTap(int index, std::vector<int> freeIndexes);
  bool planBroken_ = false;
  double loadTime_ = 0;  // the virtual clock at Load: traces give times since then
};

/// Plays the levels first..last on `engine` and prints a line for each, then
/// "autoplay: A won, B lost". Returns 0 when every level was won, 1 otherwise.
int Autoplay(engine::Engine& engine, int first, int last, std::ostream& out, std::ostream* trace = nullptr);

}  // namespace velorim::levelsim
