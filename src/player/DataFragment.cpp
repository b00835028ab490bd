/*
 * Keeps unreadable record text from being overwritten and decides when the store is committed. A
 * load starts in ReadRecordText; text that cannot be used goes through KeepCorruptText, which logs
 * it, to KeepTextAside, which picks the side key. Save points share one depth counter per engine,
 * and writers ask CommitUnlessInside instead of committing themselves.
 */
#include "player/DataFragment.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace player_detail {

std::string KeepTextAside(const std::string& key, const std::string& text) {
  std::string side = key + "_corrupt";
  // Stops at the first side key that is free or already holds this text. With "k_corrupt" holding
  // A and "k_corrupt_2" free, text B goes to "k_corrupt_2", while A again stays at "k_corrupt".
  for (int n = 2; engine::PlayerPrefs::HasKey(side) && engine::PlayerPrefs::GetString(side) != text; ++n)
    side = key + "_corrupt_" + std::to_string(n);
  engine::PlayerPrefs::SetString(side, text);
  return side;
}

void KeepCorruptText(const std::string& key, const std::string& text, const std::string& typeName) {
  engine::Debug::LogErrorFormat("KO load dc {} r, vo van that", typeName);
  const std::string side = KeepTextAside(key, text);
  engine::Debug::LogWarningFormat("Unreadable record of \"{}\" kept under \"{}\"; it starts from its defaults", key,
                                  side);
}

bool ReadRecordText(const std::string& key, const std::string& typeName, std::string& text) {
  if (engine::PlayerPrefs::HasString(key)) {
    text = engine::PlayerPrefs::GetString(key);
    return true;
  }
  text.clear();
  std::string other = engine::PlayerPrefs::GetValueText(key);
  if (!engine::PlayerPrefs::HasKey(key) && other.empty()) return true;  // no record
  engine::Debug::LogErrorFormat("Record \"{}\" holds a value of another type, not a record", key);
  KeepCorruptText(key, other, typeName);
  return false;
}

}  // namespace player_detail

SavePoint::~SavePoint() {
  auto& s = engine::Engine::Get().Service<player_detail::SavePointState>();
  // With two nested points the inner destructor takes the depth from 2 to 1 and commits nothing;
  // the outer one reaches 0 and commits.
  if (--s.depth == 0) engine::PlayerPrefs::Save();
}

bool SavePoint::Active() {
  auto* e = engine::Engine::Current();
  if (!e) return false;
  // Without this state no point was ever opened on the engine, so the answer is false.
  auto* s = e->FindService<player_detail::SavePointState>();
  return s && s->depth > 0;
}

void SavePoint::CommitUnlessInside() {
  if (!Active()) engine::PlayerPrefs::Save();
}

bool DataFragment::FromJson(const nlohmann::json& j) {
  key = j.value("key", std::string());
  return true;
}

void DataFragment::RestoreDateFromTwin(int64_t twin, engine::DateTime& date, std::string_view owner,
                                       std::string_view field) {
  if (auto d = engine::DateTime::TryFromBinary(twin)) {
    date = *d;
    return;
  }
  engine::Debug::LogWarningFormat("{}: the twin of {} ({}) is not a date; the date text {} is kept", owner, field, twin,
                                  date.ToString("o"));
}
