#pragma once
// The campaign-segmented trigger and colour table of the game manager, keyed by asset index. One
// table exists for purchase-campaign users and one for the others.
// - IapCampConfig: the text form, three parallel lists (levelIndex, triggerThreshold,
//   minusColorStringList, each entry of the last a comma-separated list of JunkColor numbers).
// - LevelIapConfigData: one row; ConfigListHolder: the rows the game manager's lookups read.
// Colour texts: "" is no colour; a part that is no integer or no defined JunkColor makes the whole
// list empty ("1,x" and "1,50" remove nothing).
#include <cstdint>
#include <string>
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/json/Fields.h"

namespace Game::Scripts::Bus {

struct LevelIapConfigData {
  int32_t levelIndex = 0;
  int32_t triggerThreshold = 0;
  std::vector<JunkColor> minusColors;
  bool operator==(const LevelIapConfigData&) const = default;
  VELORIM_FIELDS(LevelIapConfigData, levelIndex, triggerThreshold, minusColors)
};

struct ConfigListHolder {
  std::vector<LevelIapConfigData> levelIapConfigDatas;
  VELORIM_FIELDS(ConfigListHolder, levelIapConfigDatas)
};

class IapCampConfig {
 public:
  std::vector<int32_t> levelIndex;
  std::vector<int32_t> triggerThreshold;
  std::vector<std::string> minusColorStringList;

  /// One row per position of levelIndex, with the same position of the two other lists (a short
  /// list gives 0 and no colours there).
  std::vector<LevelIapConfigData> GetData() const;
  /// The three lists rebuilt from the rows, in order.
  void FetchData(const std::vector<LevelIapConfigData>& rows);
  /// The colour numbers joined by ","; "" for none.
  static std::string ConvertColorListToString(const std::vector<JunkColor>& colors);
  static std::vector<JunkColor> ConvertStringToColorList(const std::string& text);

  VELORIM_FIELDS(IapCampConfig, levelIndex, triggerThreshold, minusColorStringList)
};

}  // namespace Game::Scripts::Bus
