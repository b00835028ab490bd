/*
 * Converts the campaign colour table between its parallel lists and rows. GetData builds the rows
 * and parses each colour text, while FetchData empties the lists and refills them, writing colours
 * back as numbers. Rows written by FetchData and read by GetData keep their order, because the
 * lists grow in step.
 */
#include "board/level/IapCampConfig.h"

#include <charconv>

namespace Game::Scripts::Bus {

std::vector<LevelIapConfigData> IapCampConfig::GetData() const {
  std::vector<LevelIapConfigData> rows;
  rows.reserve(levelIndex.size());
  // levelIndex alone sets the row count, so surplus entries in the other two lists are ignored.
  for (size_t i = 0; i < levelIndex.size(); ++i) {
    LevelIapConfigData row;
    row.levelIndex = levelIndex[i];
    if (i < triggerThreshold.size()) row.triggerThreshold = triggerThreshold[i];
    if (i < minusColorStringList.size()) row.minusColors = ConvertStringToColorList(minusColorStringList[i]);
    rows.push_back(std::move(row));
  }
  return rows;
}

void IapCampConfig::FetchData(const std::vector<LevelIapConfigData>& rows) {
  levelIndex.clear();
  triggerThreshold.clear();
  minusColorStringList.clear();
  for (const LevelIapConfigData& row : rows) {
    levelIndex.push_back(row.levelIndex);
    triggerThreshold.push_back(row.triggerThreshold);
    minusColorStringList.push_back(ConvertColorListToString(row.minusColors));
  }
}

std::string IapCampConfig::ConvertColorListToString(const std::vector<JunkColor>& colors) {
  std::string text;
  for (size_t i = 0; i < colors.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(static_cast<int32_t>(colors[i]));
  }
  return text;
}

std::vector<JunkColor> IapCampConfig::ConvertStringToColorList(const std::string& text) {
  std::vector<JunkColor> colors;
  if (text.empty()) return colors;
  size_t start = 0;
  while (true) {
    size_t end = text.find(',', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Blanks around a number are allowed, as the integer reader of the configuration texts does.
    size_t b = part.find_first_not_of(" \t");
    size_t e = part.find_last_not_of(" \t");
    // An empty part rejects the whole text: in "1," the second search starts at the text's end and
    // yields "".
    if (b == std::string::npos) return {};
    part = part.substr(b, e - b + 1);
    // std::from_chars accepts a minus sign but no plus, so "+5" is read as "5".
    if (part.front() == '+') part.erase(0, 1);
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The pointer test rejects trailing characters, as in "5x", where parsing stops after the 5.
    if (ec != std::errc() || ptr != part.data() + part.size()) return {};
    auto color = static_cast<JunkColor>(value);
    if (EnumName(color).empty()) return {};
    colors.push_back(color);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return colors;
}

}  // namespace Game::Scripts::Bus
