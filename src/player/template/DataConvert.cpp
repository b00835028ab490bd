/*
 * Keeps the main record as one JSON string in PlayerPrefs; Load, Save and DeleteData share one
 * key, so each save replaces the whole previous record.
 */
#include "player/template/DataConvert.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"

namespace Plugins::Marrowick::Scripts::Data {

// The path's / operator adds the separator; an absolute fileName would replace dataFolder.
DataConvert::DataConvert(const std::string& dataFolder, const std::string& fileName)
    : path((std::filesystem::path(dataFolder) / fileName).string()) {}

std::optional<GameData> DataConvert::Load() const {
  std::string text = engine::PlayerPrefs::GetString(kKey);
  if (text.empty()) return std::nullopt;
  auto record = engine::JsonUtility::FromJson<GameData>(text);
  // The caller gets the same nullopt as for a missing record; only this warning tells the two
  // apart.
  if (!record) engine::Debug::LogWarning("Template main record: the stored text does not parse; a new game starts");
  return record;
}

void DataConvert::Save(const GameData& gameData) const {
  engine::PlayerPrefs::SetString(kKey, engine::JsonUtility::ToJson(gameData));
}

void DataConvert::DeleteData() const { engine::PlayerPrefs::SetString(kKey, ""); }

}  // namespace Plugins::Marrowick::Scripts::Data
