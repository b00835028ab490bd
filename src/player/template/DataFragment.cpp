/*
 * Takes the store key from the asset's JSON and reads or writes raw text files named by a key,
 * checking the name before the file is touched.
 */
#include "player/template/DataFragment.h"

#include <nlohmann/json.hpp>

namespace Plugins::Marrowick::Scripts::Data {

bool DataFragment::FromJson(const nlohmann::json& j) {
  // A missing "key" leaves the member empty, which LoadData and SaveData refuse; a value that is
  // not a string makes value() throw.
  key = j.value("key", std::string());
  return true;
}

bool DataFragment::SaveToFile(const std::string& uniqueKey, const std::string& json) {
  if (!BaseSystem::PrefsBridge::IsSafeFileName(uniqueKey, "SaveToFile")) return false;
  return BaseSystem::PrefsBridge::WriteFileWhole(uniqueKey, json);
}

std::optional<std::string> DataFragment::LoadFromFile(const std::string& uniqueKey) {
  if (!BaseSystem::PrefsBridge::IsSafeFileName(uniqueKey, "LoadFromFile")) return std::nullopt;
  auto text = BaseSystem::PrefsBridge::ReadFile(uniqueKey);
  if (!text)
    engine::Debug::LogWarning("LoadFromFile failed: File not found at " + BaseSystem::PrefsBridge::FilePath(uniqueKey));
  return text;
}

}  // namespace Plugins::Marrowick::Scripts::Data
