/*
 * Turns remote configuration text into per-level tables and answers the game's questions about
 * them. The fetch methods first empty their table, then fill it from the strings held by the ads
 * manager, so a failed fetch does not leave old rows behind. The queries look rows up by level
 * index and choose the purchase-campaign or the normal table through IsIapCamp. The Get and Set
 * pairs at the end move the same tables to and from editable text.
 */
#include "shell/GrandManager.h"

#include <algorithm>
#include <cctype>

#include "board/LevelDataFragment.h"
#include "board/level/MapDictionary.h"
#include "board/level/MapLoader.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "monetisation/AdsManager.h"
#include "player/DataManager.h"

// ---- Level configuration queries ----

using Game::Scripts::Bus::ConfigListHolder;
using Game::Scripts::Bus::HardnessData;
using Game::Scripts::Bus::HighWeightConfig;
using Game::Scripts::Bus::LevelIapConfigData;
using Game::Scripts::Bus::MapConfigItem;

namespace {

// Returns the first match, so a later duplicate of a level index has no effect. The pointer goes
// into the holder's vector and must not be kept across a refill of the table.
const LevelIapConfigData* FindRow(const ConfigListHolder& holder, int assetIndex) {
  for (const auto& row : holder.levelIapConfigDatas)
    if (row.levelIndex == assetIndex) return &row;
  return nullptr;
}

const HardnessData* FindRow(const GrandManager::HardnessRemoteConfig& config, int assetIndex) {
  for (const auto& row : config.hardnessDatas)
    if (row.levelIndex == assetIndex) return &row;
  return nullptr;
}

// Keeps colours with a value up to 10: a row with 3, 10 and 11 gives 3 and 10. A missing row gives
// an empty list.
std::vector<GrandManager::JunkColor> OrdinaryColors(const LevelIapConfigData* row) {
  std::vector<GrandManager::JunkColor> colors;
  if (!row) return colors;
  for (auto c : row->minusColors)
    if (static_cast<int32_t>(c) <= 10) colors.push_back(c);
  return colors;
}

// The checks a remote row gets before it may reach the map loader and the heavy-vehicle rule. A
// map shape that is no MapLoopType stays in the row; TryGetMapConfig never answers it.
void SanitizeHardnessRow(HardnessData& row) {
  auto& hw = row.config.highWeight;
  const int level = row.levelIndex;
  // Corrects the row before it is stored, so the queries can hand it out without further checks.
  // An anchorPoint of 0 becomes 1 and a minWeight of -5 becomes 0, each with its own warning.
  if (hw.anchorPoint < 1) {
    engine::Debug::LogWarningFormat("Hardness config row {}: anchorPoint {} is below 1; 1 is used", level,
                                    hw.anchorPoint);
    hw.anchorPoint = 1;
  }
  if (hw.busCount < 1) {
    engine::Debug::LogWarningFormat("Hardness config row {}: busCount {} is below 1; 1 is used", level, hw.busCount);
    hw.busCount = 1;
  }
  if (hw.minWeight < 0) {
    engine::Debug::LogWarningFormat("Hardness config row {}: minWeight {} is below 0; 0 is used", level, hw.minWeight);
    hw.minWeight = 0;
  }
  if (EnumName(row.config.type).empty()) {
    engine::Debug::LogWarningFormat("Hardness config row {}: map shape {} is no map shape; the level keeps its layout",
                                    level, static_cast<int32_t>(row.config.type));
  }
}

}  // namespace

// The switch overrides everything else, even a missing data manager. Otherwise the saved campaign
// name must equal a list entry exactly, including case, and an empty name never matches.
bool GrandManager::IsIapCamp() const {
  if (IsTreatLikeIapCampSwitch()) return true;
  if (!DataManager::ins) return false;
  const std::string& camp = DataManager::ins->gameData.campName;
  if (camp.empty()) return false;
  return std::find(iapCampName.begin(), iapCampName.end(), camp) != iapCampName.end();
}

// Gives back the caller's value when the player is outside the campaign or the level has no row.
// Its normal-campaign twin tests the opposite condition, so passing a value through both lets at
// most one of them change it.
int GrandManager::GetTriggerNumForIapCamp(int assetIndex, int current) const {
  if (!IsIapCamp()) return current;
  const auto* row = FindRow(iapConfigListHolder, assetIndex);
  return row ? row->triggerThreshold : current;
}

int GrandManager::GetTriggerNumForNormalCamp(int assetIndex, int current) const {
  if (IsIapCamp()) return current;
  const auto* row = FindRow(normalConfigListHolder, assetIndex);
  return row ? row->triggerThreshold : current;
}

// An empty list can mean the wrong campaign, no row, or a row without ordinary colours; the caller
// cannot tell these apart.
std::vector<GrandManager::JunkColor> GrandManager::GetMinusColorListForIapCamp(int assetIndex) const {
  if (!IsIapCamp()) return {};
  return OrdinaryColors(FindRow(iapConfigListHolder, assetIndex));
}

std::vector<GrandManager::JunkColor> GrandManager::GetMinusColorListForNormalCamp(int assetIndex) const {
  if (IsIapCamp()) return {};
  return OrdinaryColors(FindRow(normalConfigListHolder, assetIndex));
}

// Accepts either a bare list of rows or an object holding them under hardnessDatas. Reading stops
// at the first bad row and keeps those before it: if row 2 of five fails, rows 0 and 1 remain in
// use.
void GrandManager::FetchHardnessConfig() {
  hardnessConfig = HardnessRemoteConfig{};
  const std::string text = AdsManager::Ins ? AdsManager::Ins->HardnessConfigString() : std::string();
  if (text.empty()) return;
  // Finds the first character that is not white space, which later tells a list from an object.
  // For text of white space alone the index reaches the end, but the parse then fails and the
  // function returns before using it.
  size_t first = 0;
  while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  // The final false turns exceptions off, so malformed text comes back as a discarded value.
  nlohmann::json j =
      nlohmann::json::parse(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), nullptr, false);
  if (j.is_discarded()) {
    engine::Debug::LogError("Fetch hardness config failed: the text is not JSON");
    return;
  }
  const nlohmann::json* rows = &j;
  if (text[first] != '[') {
    if (!j.is_object()) {
      engine::Debug::LogError("Fetch hardness config failed: neither a list of rows nor an object");
      return;
    }
    auto it = j.find("hardnessDatas");
    // An object without the key is accepted as a configuration with no rows, not treated as an
    // error.
    if (it == j.end()) {
      engine::Debug::Log("Fetch hardness config success");
      return;
    }
    // Points into the parsed document, which must stay alive until the loop is done.
    rows = &*it;
  }
  if (!rows->is_array()) {
    engine::Debug::LogError("Fetch hardness config failed: the rows are not a list");
    return;
  }
  for (size_t i = 0; i < rows->size(); ++i) {
    HardnessData row;
    std::string why;
    if (!row.SetData((*rows)[i], &why)) {
      engine::Debug::LogErrorFormat("Fetch hardness config failed at row {}: {}; {} rows kept", i, why,
                                    hardnessConfig.hardnessDatas.size());
      return;
    }
    SanitizeHardnessRow(row);
    hardnessConfig.hardnessDatas.push_back(row);
  }
  engine::Debug::Log("Fetch hardness config success");
}

// Always writes the output: a level without a row gets a default configuration together with
// false.
bool GrandManager::TryGetHighWeightConfig(int assetIndex, HighWeightConfig& out) const {
  const auto* row = FindRow(hardnessConfig, assetIndex);
  if (!row) {
    out = HighWeightConfig{};
    return false;
  }
  out = row->config.highWeight;
  return true;
}

// Leaves the output untouched when it returns false, so a caller can pass in its current choice.
bool GrandManager::TryGetMapConfig(int assetIndex, MapConfigItem& out) const {
  const auto* row = FindRow(hardnessConfig, assetIndex);
  if (!row || EnumName(row->config.type).empty()) return false;
  using Game::Scripts::Bus::MapLoader;
  // The layout check needs both the loader and its dictionary. While either is missing, a
  // recognised shape is accepted without it.
  if (MapLoader::cur && MapLoader::cur->mapDic && !MapLoader::cur->mapDic->GetConfig(row->config.type)) {
    engine::Debug::LogWarningFormat("Hardness config row {}: no map layout has shape {}; the level keeps its layout",
                                    assetIndex, EnumName(row->config.type));
    return false;
  }
  out = MapConfigItem{assetIndex, row->config.type};
  return true;
}

bool GrandManager::TryGetTriggerNerfUser(int assetIndex) const {
  const auto* row = FindRow(hardnessConfig, assetIndex);
  return row && row->config.isTriggerNerfUser;
}

// ---- table loaders and editor operations ----

namespace {

// Assigns the output only after a successful parse, so a caller's table survives unreadable text.
template <class T>
bool ReadTable(const std::string& text, T& out) {
  auto parsed = engine::JsonUtility::FromJson<T>(text);
  if (!parsed) return false;
  out = std::move(*parsed);
  return true;
}

// Three parallel lists of one length, else the table does not read.
bool ReadCampTable(const std::string& text, GrandManager::IapCampConfig& out) {
  // Parsing into a local keeps the output unchanged when the lengths differ too, for example three
  // level indexes with two thresholds. SetIapConfig and SetNormalConfig depend on this to keep
  // their current table.
  GrandManager::IapCampConfig parsed;
  if (!ReadTable(text, parsed)) return false;
  if (parsed.triggerThreshold.size() != parsed.levelIndex.size() ||
      parsed.minusColorStringList.size() != parsed.levelIndex.size())
    return false;
  out = std::move(parsed);
  return true;
}

// Keeps the parallel lists and the rows derived from them in step by clearing both before reading.
// Empty text is a quiet result with no rows; unreadable text also logs the given line.
void FetchTrigger(const std::string& text, GrandManager::IapCampConfig& config, ConfigListHolder& holder,
                  const char* errorLine) {
  config = {};
  holder.levelIapConfigDatas.clear();
  if (text.empty()) return;
  if (ReadCampTable(text, config)) {
    holder.levelIapConfigDatas = config.GetData();
    return;
  }
  config = {};
  holder.levelIapConfigDatas.clear();
  engine::Debug::LogError(errorLine);
}

// Tunnel tables have no separate row holder, so the parsed table is the one kept. Empty text
// leaves it at its defaults without an error.
void FetchTunnel(const std::string& text, GrandManager::IapTunnelConfig& config, const char* errorLine) {
  config = {};
  if (text.empty()) return;
  if (!ReadTable(text, config)) {
    config = {};
    engine::Debug::LogError(errorLine);
  }
}

}  // namespace

// A missing ads manager is passed on as empty text, which clears the table without logging.
void GrandManager::FetchIapTriggerLevel() {
  FetchTrigger(AdsManager::Ins ? AdsManager::Ins->IapTriggerConfig : std::string(), iapCampConfig, iapConfigListHolder,
               "KO fetch dc iap config r, vo van that");
}
void GrandManager::FetchNormalTriggerLevel() {
  FetchTrigger(AdsManager::Ins ? AdsManager::Ins->NormalTriggerConfig : std::string(), normalCampConfig,
               normalConfigListHolder, "KO fetch dc normal config r, vo van that");
}
void GrandManager::FetchIapTunnelLevel() {
  FetchTunnel(AdsManager::Ins ? AdsManager::Ins->IapTunnelConfig : std::string(), iapTunnelConfig,
              "KO fetch dc iap tunnel r, vo van that");
}
void GrandManager::FetchNormalTunnelLevel() {
  FetchTunnel(AdsManager::Ins ? AdsManager::Ins->NormalTunnelConfig : std::string(), normalTunnelConfig,
              "KO fetch dc normal tunnel r, vo van that");
}

// Works from rows to lists to text, so changes made directly to the rows, such as those of
// FilterTrigger, reach the editing string.
void GrandManager::GetIapConfig() {
  iapCampConfig.FetchData(iapConfigListHolder.levelIapConfigDatas);
  testIapString = engine::JsonUtility::ToJson(iapCampConfig);
}
// The reverse path, from text to lists to rows. On a failed read it returns before touching the
// rows, so lists and rows both keep their previous contents.
void GrandManager::SetIapConfig() {
  if (!ReadCampTable(testIapString, iapCampConfig)) {
    engine::Debug::LogError("Set Iap Config: the editing text does not read");
    return;
  }
  iapConfigListHolder.levelIapConfigDatas = iapCampConfig.GetData();
}
void GrandManager::GetNormalConfig() {
  normalCampConfig.FetchData(normalConfigListHolder.levelIapConfigDatas);
  testNormalString = engine::JsonUtility::ToJson(normalCampConfig);
}
void GrandManager::SetNormalConfig() {
  if (!ReadCampTable(testNormalString, normalCampConfig)) {
    engine::Debug::LogError("Set Normal Config: the editing text does not read");
    return;
  }
  normalConfigListHolder.levelIapConfigDatas = normalCampConfig.GetData();
}
void GrandManager::GetTunnelConfigForIap() { testIapTunnelString = engine::JsonUtility::ToJson(iapTunnelConfig); }
void GrandManager::SetTunnelConfigForIap() {
  if (!ReadTable(testIapTunnelString, iapTunnelConfig))
    engine::Debug::LogError("Set Iap Tunnel Config: the editing text does not read");
}
void GrandManager::GetTunnelConfigForNormal() {
  testNormalTunnelString = engine::JsonUtility::ToJson(normalTunnelConfig);
}
void GrandManager::SetTunnelConfigForNormal() {
  if (!ReadTable(testNormalTunnelString, normalTunnelConfig))
    engine::Debug::LogError("Set Normal Tunnel Config: the editing text does not read");
}

// Rebuilds the campaign rows from the levels that have anchor points, with threshold 0 and no
// colours. Row indexes are positions in the full level list: if only entries 0 and 2 of four
// qualify, the rows carry 0 and 2. The old rows are dropped even when there is no level store, and
// the parallel lists change only with the next GetIapConfig.
void GrandManager::FilterTrigger() {
  iapConfigListHolder.levelIapConfigDatas.clear();
  if (!LevelDataFragment::cur) return;
  const auto& list = LevelDataFragment::cur->busLevelSoList;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto* level = list[i].get();
    if (!level || level->anchorPoints.empty()) continue;
    iapConfigListHolder.levelIapConfigDatas.push_back({static_cast<int32_t>(i), 0, {}});
  }
}
