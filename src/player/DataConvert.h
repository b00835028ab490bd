#pragma once
// DataConvert: reads and writes the main record GameData under the key "NozxFelabzmxNakyjiy".
// - Load(): the stored record; nullopt when the key is missing or empty. Unparsable text gives
//   nullopt as well, after the recovery of DataFragment::ParseStored (logged, text kept under
//   "NozxFelabzmxNakyjiy_corrupt"), so the caller starts a new game without losing the text; so
//   does a value of another type under the key.
// - Save(gameData): writes its JSON (committed at once outside a save point).
// - DeleteData(): stores a null string under the key (reads back as no record).
// - path: the persistent data folder joined with the file name; nothing reads it.
#include <optional>
#include <string>

#include "player/GameData.h"

class DataConvert {
 public:
  static constexpr const char* kKey = "NozxFelabzmxNakyjiy";

  DataConvert() = default;
  DataConvert(const std::string& dataFolder, const std::string& fileName);

  std::optional<GameData> Load() const;
  void Save(const GameData& gameData) const;
  void DeleteData() const;
  const std::string& GetPath() const { return path; }

  std::string path;
};
