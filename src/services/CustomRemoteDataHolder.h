#pragma once
// CustomRemoteDataHolder<T>: a tuning record kept as JSON text (`configString`, from the remote
// configuration or the scene) beside its parsed form (`config`).
//
// Parsing (FetchConfig, the ConfigString setter) reads the text with the object-graph reader into
// a record that starts from T's constructor defaults: a missing member keeps its default, a list
// keeps its default entries with the parsed ones appended, unknown members are ignored.
// - An empty text or the JSON null gives the defaults without a log line.
// - A text that does not parse, or a member of the wrong type, gives the defaults and the error
//   "KO fetch dc config r, vo van that" with the record type and the reason (never the text).
// - A record with `bool ClampToSafeRange()` is then brought into its safe range; when that
//   changes a value a warning names the record.
// After a parse `config` always holds a record.
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/json/Json.h"
#include "services/RemoteRecord.h"

template <class T>
class CustomRemoteDataHolder {
 public:
  std::string configString;
  std::optional<T> config;

  void FetchConfig(const std::string& externConfigString) {
    configString = externConfigString;
    SetConfig();
  }

  const std::string& ConfigString() const { return configString; }
  void ConfigString(const std::string& value) {
    configString = value;
    SetConfig();
  }

  /// Writes the current record as JSON text into configString ("null" while there is none).
  void GetConfig() { configString = config ? engine::JsonConvert::SerializeObject(*config) : "null"; }

  void SetConfig() {
    config = Parse(configString);
    if constexpr (requires(T & t) { t.ClampToSafeRange(); }) {
      if (config->ClampToSafeRange())
        engine::Debug::LogWarningFormat("{}: values out of range were clamped", engine::ShortTypeName<T>());
    }
  }

 private:
  static T Parse(const std::string& text) {
    T record{};
    std::string error;
    if (ReadRemoteRecord(text, record, error) != engine::JsonStatus::Failed) return record;
    engine::Debug::LogErrorFormat("KO fetch dc config r, vo van that ({}: {})", engine::ShortTypeName<T>(), error);
    return T{};
  }
};
