#pragma once
// The template main record's reader and writer: GameData as the engine's field-by-field JSON
// under the key "NozxFelabzmxNakyjiy". Load() gives nullopt for a missing or empty key and for
// text that does not parse (logged; the text stays in the store until the next Save). `path`
// (data folder + file name) is kept and not read.
#include <optional>
#include <string>

#include "player/template/GameData.h"

namespace Plugins::Marrowick::Scripts::Data {

class DataConvert {
 public:
  static constexpr const char* kKey = "NozxFelabzmxNakyjiy";
  DataConvert() = default;
  DataConvert(const std::string& dataFolder, const std::string& fileName);

  std::optional<GameData> Load() const;
  void Save(const GameData& gameData) const;
  void DeleteData() const;
  std::string path;
};

}  // namespace Plugins::Marrowick::Scripts::Data
