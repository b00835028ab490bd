/*
 * Moves the main record between memory and the key-value store as JSON text under one fixed key,
 * using the feature stores' shared reader and the save point's commit rule.
 */
#include "player/DataConvert.h"

#include <filesystem>

#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "player/DataFragment.h"

DataConvert::DataConvert(const std::string& dataFolder, const std::string& fileName)
    : path((std::filesystem::path(dataFolder) / fileName).string()) {}

std::optional<GameData> DataConvert::Load() const {
  GameData data;
  if (!DataFragment::LoadStored(kKey, data)) return std::nullopt;
  return data;
}

void DataConvert::Save(const GameData& gameData) const {
  engine::PlayerPrefs::SetString(kKey, engine::JsonConvert::SerializeObject(gameData));
  // Inside an open save point this writes nothing yet; the outermost point's destructor commits.
  SavePoint::CommitUnlessInside();
}

void DataConvert::DeleteData() const {
  engine::PlayerPrefs::SetString(kKey, static_cast<const char*>(nullptr));
  SavePoint::CommitUnlessInside();
}
