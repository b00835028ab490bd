#pragma once
// The template framework's feature-store base (Plugins::Marrowick::Scripts::Data::DataFragment),
// an asset on the framework's empty asset base. Records are the engine's field-by-field JSON
// (BaseSystem::JsonBridge) stored through BaseSystem::PrefsBridge, which mirrors them to files.
//
// - LoadData(data, key): an empty key logs "LoadData failed: Missing Data Key" and gives false.
//   When the wrapper's string "GetJsonData" is "true" the record is read from the wrapper's file
//   for the key first; otherwise, or when that gave nothing, from the wrapper's string under the
//   key, and when that is empty, from the file. True when a record came out; `data` is left as it
//   was otherwise.
// - SaveData(obj, key): an empty key logs "SaveData failed: Missing Data Key"; else the JSON goes
//   to PrefsBridge::SetString(key) and PrefsBridge::Save(key).
// - SaveToFile(key, json) / LoadFromFile(key): the file named by the key itself in the data
//   folder. A key that is not a plain file name (empty, a path separator, "..") is refused and
//   logged; a missing file logs "LoadFromFile failed: File not found at <path>".
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "framework/template/BaseSO.h"
#include "framework/template/JsonBridge.h"
#include "player/template/PrefsBridge.h"

namespace Plugins::Marrowick::Scripts::Data {

class DataFragment : public BaseSystem::BaseSO {
 public:
  std::string key;

  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void ResetData() = 0;
  virtual void Update() {}

  bool FromJson(const nlohmann::json& j) override;

  template <class T>
  bool LoadData(T& data, const std::string& uniqueKey) {
    if (uniqueKey.empty()) {
      engine::Debug::LogError("LoadData failed: Missing Data Key");
      return false;
    }
    if (BaseSystem::PrefsBridge::GetString("GetJsonData") == "true" &&
        FromText(BaseSystem::PrefsBridge::LoadFromFile(uniqueKey), data))
      return true;
    std::string stored = BaseSystem::PrefsBridge::GetString(uniqueKey);
    if (!stored.empty()) return FromText(stored, data);
    return FromText(BaseSystem::PrefsBridge::LoadFromFile(uniqueKey), data);
  }

  template <class T>
  T LoadDataTest(T data, const std::string& uniqueKey) {
    FromText(BaseSystem::PrefsBridge::GetString(uniqueKey), data);
    return data;
  }

  template <class T>
  void SaveData(const T& obj, const std::string& uniqueKey) {
    if (uniqueKey.empty()) {
      engine::Debug::LogError("SaveData failed: Missing Data Key");
      return;
    }
    std::string text = BaseSystem::JsonBridge::ToJson(obj);
    BaseSystem::PrefsBridge::SetString(uniqueKey, text);
    BaseSystem::PrefsBridge::Save(uniqueKey, text);
  }

  static bool SaveToFile(const std::string& uniqueKey, const std::string& json);
  static std::optional<std::string> LoadFromFile(const std::string& uniqueKey);

 private:
  template <class T>
  static bool FromText(const std::optional<std::string>& text, T& data) {
    if (!text || text->empty()) return false;
    auto parsed = BaseSystem::JsonBridge::FromJson<T>(*text);
    if (!parsed) return false;
    data = std::move(*parsed);
    return true;
  }
};

}  // namespace Plugins::Marrowick::Scripts::Data
