/*
 * Turns a JSON text into a lookup from level number to label. FetchConfig stores the text and
 * SetConfig parses it into Config, whose map is then copied into updatedLevels, the table the
 * lookups read. GetConfig goes the other way and overwrites configString.
 */
#include "board/level/LevelUpdateRemoteDataHolder.h"

#include "board/level/LevelUpdateConfigJsonConverter.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"

void LevelUpdateRemoteDataHolder::FetchConfig(const std::string& text) {
  configString = text;
  SetConfig();
}

void LevelUpdateRemoteDataHolder::SetConfig() {
  // Cleared before parsing, because the NoRecord case leaves Config as it is and would otherwise
  // keep the previous text's entries.
  Config = LevelUpdateConfig{};
  nlohmann::json parsed;
  std::string error;
  switch (engine::json_detail::ParseText(configString, parsed, error)) {
    case engine::JsonStatus::NoRecord:
      break;
    case engine::JsonStatus::Ok:
      // A false result falls through to Failed, which drops anything read so far.
      if (LevelUpdateConfigJsonConverter::ReadJson(parsed, Config, error)) break;
      [[fallthrough]];
    case engine::JsonStatus::Failed:
      Config = LevelUpdateConfig{};
      engine::Debug::LogError("LevelUpdateRemoteDataHolder parse failed: " + error);
      break;
  }
  // Runs after every outcome, so a failed parse empties the lookup too.
  SyncDictionaryFromConfig();
}

void LevelUpdateRemoteDataHolder::SyncDictionaryFromConfig() { updatedLevels = Config.updatedLevels; }

bool LevelUpdateRemoteDataHolder::GetUpdateTime(int32_t level, std::string& label) const {
  if (!TryGetUpdateTime(level, label)) return false;
  engine::Debug::Log("Detach level update time " + std::to_string(level));
  return true;
}

bool LevelUpdateRemoteDataHolder::TryGetUpdateTime(int32_t level, std::string& label) const {
  auto it = updatedLevels.find(level);
  if (it == updatedLevels.end()) return false;
  label = it->second;
  return true;
}

void LevelUpdateRemoteDataHolder::GetConfig() {
  configString = engine::json_detail::Dump(LevelUpdateConfigJsonConverter::WriteJson(&Config), false);
}
