#pragma once
// The item elimination of the level validator: can every vehicle of a board with moulds, keys,
// locks, ropes, colour links and tunnels get out, and can the player stall the board on the way?
//
// The board is played as a list of units: the board's vehicles (unit i is vehicle i), then each
// tunnel's vehicles in the order they come out. A unit leaves when the player taps it, free:
// its blockers gone (a vehicle blocked by a tunnel's front waits for the whole tunnel, a tunnel
// vehicle for the one before it), not under a closed mould, not a lock whose key vehicle stands.
// Some units leave by themselves: a towed vehicle right after its tower, an auto-move vehicle at
// the first move-out that finds it free. Each leaving is a move-out: a count mould counts it, a
// colour mould counts it when the unit has the target colour at that moment, a key mould when the
// unit carries one of its keys. A colour link swaps its pair's colours at every move-out of
// another unit while both stand, and ends, each keeping the colour it has, when one of the pair
// leaves: so the pair always brings one move-out of each of its two colours, but which of the two
// vehicles brings the target colour of a colour mould depends on the order of play.
//
// Without a link that matters (one whose colours hold the target of a closed colour mould) every
// move-out only helps, so one greedy run decides. With one such link the only choice that counts
// is the colour its first leaver takes, and the colours it can take follow from the move-outs
// that can happen before it: that is decided exactly. More such links (or units that leave by
// themselves before the link ends) are searched state by state up to a budget.
#include <string>
#include <vector>

#include "board/level/BusLevelSO.h"
#include "board/level/LevelValidator.h"

namespace Game::Scripts::Bus::itemplay {

struct Unit {
  JunkColor color = JunkColor::Blue;  // at load
  std::vector<int> blockers;          // units that must have left first
  int key = -1;                       // a lock: the unit carrying its key
  int tower = -1;                     // a towed vehicle: its tower (it leaves right after it)
  bool autoMove = false;              // leaves by itself when free at a move-out
  int partner = -1;                   // colour link partner
  int board = -1;                     // board index; -1 for a tunnel vehicle
};

struct Mould {
  ItemMoldType type = ItemMoldType::RequireNumberOfCar;
  JunkColor target = JunkColor::Blue;
  int need = 0;  // move-outs, move-outs of the target, or keys
  std::vector<int> covered;
  std::vector<int> keys;
};

struct Board {
  std::vector<Unit> units;
  std::vector<Mould> moulds;
  /// The level has slide vehicles: they leave too (each a move-out), at moments the board does not
  /// decide, so they are not played here.
  bool slide = false;
};

/// The board of a level whose item indexes were checked; links and tunnels that the link and
/// tunnel checks will refuse are left out.
Board BoardOf(const BusLevelSO& level);

enum class Verdict { Yes, No, Unknown };

struct Outcome {
  Verdict finishes = Verdict::Unknown;  // some order of play gets every unit out
  bool canStall = false;                // some order of play leaves units that can never leave
  std::string stallWhy;                 // how the board stalls (a stalling order, when one is known)
  std::vector<char> stallGone;          // the units gone in that stall
  std::vector<int> stallRemain;         // the moulds' requirements left in it
  int states = 0;                       // states searched
  /// The order of play mattered (a link) while move-outs the units do not model could come: slide
  /// vehicles, or auto-move vehicles, which leave at a move-out or a vehicle leaving the city with a
  /// slot free. A "No" is then not certain.
  bool approximate = false;
};

/// Plays `board` from its load. `budget` caps the states searched with more than one link that
/// matters; beyond it the verdict is Unknown.
Outcome Play(const Board& board, int budget = 2000);

}  // namespace Game::Scripts::Bus::itemplay
