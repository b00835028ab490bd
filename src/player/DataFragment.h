#pragma once
// DataFragment: base of every feature's saved state. One asset per derived store, loaded from
// assets/ (its designer values, among them the store key "key"); the derived store sets its
// static `cur` when the asset loads. Its nested record is stored as the JSON text of the
// object-graph serialiser under `key` in the key-value store.
//
// Contract of the generic operations:
// - LoadData(data, key): true when a record came out of the stored text. A missing key, an empty
//   text or JSON null give false (the store then resets). Text that does not parse, or does not
//   fit the record, never stops the caller: "KO load dc {type} r, vo van that" is logged, `data`
//   becomes a default record, the text is copied to "<key>_corrupt" (or "<key>_corrupt_<n>" when
//   that side key already holds other text) so no player data is destroyed, and false is
//   returned. The side copy is written with the next save, which is the one that overwrites key.
//   A key that holds a value of another type (a number, or a row whose value does not fit its
//   type) is recovered the same way: its stored text is kept aside, logged, and the record starts
//   from its defaults. A key whose row is of a type the store does not know reads as missing and
//   is left as it is by the store.
// - SaveData(obj, key): writes the JSON of obj under key. Inside a save point (SavePoint, held by
//   DataManager::SaveData) the store is committed once, at the end of the point, so a kill
//   mid-save leaves the old set of records or the new one; outside a save point the write is
//   committed at once.
// - Update() is the one-time migration step, run by the save system only (never per frame).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"

namespace player_detail {

/// Per-engine depth of the save point in progress.
struct SavePointState final : engine::EngineService {
  int depth = 0;
};

/// Copies unparsable text aside before it can be overwritten; logs the recovery line.
void KeepCorruptText(const std::string& key, const std::string& text, const std::string& typeName);
/// Copies `text` to the first free side key of `key` ("<key>_corrupt", then "<key>_corrupt_<n>");
/// returns the side key. The same text already kept there is not copied twice.
std::string KeepTextAside(const std::string& key, const std::string& text);
/// The record text stored under `key` ("" when none). False when the key holds a value of
/// another type: that value's text has then been kept aside (KeepCorruptText).
bool ReadRecordText(const std::string& key, const std::string& typeName, std::string& text);

}  // namespace player_detail

/// Groups every write made while it lives into one store commit (nested points join the outer).
class SavePoint {
 public:
  SavePoint() { ++engine::Engine::Get().Service<player_detail::SavePointState>().depth; }
  ~SavePoint();
  SavePoint(const SavePoint&) = delete;
  SavePoint& operator=(const SavePoint&) = delete;
  static bool Active();
  /// Commits the store unless a save point is open (then the point commits at its end).
  static void CommitUnlessInside();
};

class DataFragment : public engine::ScriptableObject {
 public:
  /// The store key (designer value).
  std::string key;

  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void ResetData() = 0;
  /// One-time migration step; empty in the base.
  virtual void Update() {}

  /// Rebuilds a saved date from its 64-bit twin (DateTime::ToBinary), which is the form trusted on
  /// load. A twin that is not a date leaves `date` as its text was read and logs one warning
  /// naming the store (`owner`) and the field.
  static void RestoreDateFromTwin(int64_t twin, engine::DateTime& date, std::string_view owner, std::string_view field);

  /// Reads "key" from the asset; derived stores read their own designer values after calling it.
  bool FromJson(const nlohmann::json& j) override;

  template <class T>
  bool LoadData(T& data, const std::string& uniqueKey) {
    return LoadStored(uniqueKey, data);
  }

  /// The shared load: the record stored under `uniqueKey` (see the contract).
  template <class T>
  static bool LoadStored(const std::string& uniqueKey, T& data) {
    std::string text;
    if (!player_detail::ReadRecordText(uniqueKey, engine::ShortTypeName<T>(), text)) {
      data = T{};
      return false;
    }
    return ParseStored(text, uniqueKey, data);
  }

  template <class T>
  void SaveData(const T& obj, const std::string& uniqueKey) {
    engine::PlayerPrefs::SetString(uniqueKey, engine::JsonConvert::SerializeObject(obj));
    SavePoint::CommitUnlessInside();
  }

  /// The parsed record without storing it (`data` unchanged when nothing parses).
  template <class T>
  T LoadDataTest(T data, const std::string& uniqueKey) {
    engine::JsonConvert::PopulateObject(engine::PlayerPrefs::GetString(uniqueKey), data);
    return data;
  }

  /// The shared reader: `data` = the record in `text`, else a default record (see the contract).
  template <class T>
  static bool ParseStored(const std::string& text, const std::string& uniqueKey, T& data) {
    T parsed{};
    switch (engine::JsonConvert::PopulateObject(text, parsed)) {
      case engine::JsonStatus::Ok:
        data = std::move(parsed);
        return true;
      case engine::JsonStatus::NoRecord:
        return false;
      case engine::JsonStatus::Failed:
        break;
    }
    data = T{};
    player_detail::KeepCorruptText(uniqueKey, text, engine::ShortTypeName<T>());
    return false;
  }
};
