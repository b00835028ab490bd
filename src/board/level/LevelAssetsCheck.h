#pragma once
// LevelAssetsCheck: what the game needs of its level data before it starts. The executable runs it
// before the first scene and does not start on a problem, naming the file:
// - the level list (board/LevelDataFragment) reads and names at least one level, and every level
//   file it names (the list, the overrides, the two old-level slots) exists;
// - the map list (maps/LevelMapList) and the map dictionary (maps/MapDictionary) read, and every
//   map layout either names reads.
// A level file itself is read and checked when its level is entered: a refused level is not opened
// (LevelDataFragment::CheckLevel). The assets read here are the ones the game then uses (each is
// read once per engine), so the check needs a running engine and its asset folder.
#include <string>

namespace Game::Scripts::Bus {

class LevelAssetsCheck {
 public:
  /// Empty when the level data can be played; else one line naming the file and what is wrong
  /// (a file that does not read also has its asset error in the log).
  static std::string Problem();
};

}  // namespace Game::Scripts::Bus
