/*
 * Converts between LevelUpdateConfig and a JSON object keyed by level number as text. Reading
 * fills a local config and moves it to the caller only after every member has passed, so a failure
 * halfway changes nothing there.
 */
#include "board/level/LevelUpdateConfigJsonConverter.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

bool LevelUpdateConfigJsonConverter::ReadJson(const nlohmann::json& reader, LevelUpdateConfig& out,
                                              std::string& error) {
  if (reader.is_null()) {
    out = LevelUpdateConfig{};
    return true;
  }
  if (!reader.is_object()) {
    error = "expected an object of level number -> label";
    return false;
  }
  LevelUpdateConfig read;
  for (auto it = reader.begin(); it != reader.end(); ++it) {
    int64_t level = 0;
    // Parsing into 64 bits lets the range test see the real number: 2147483648 is refused instead
    // of wrapping in the cast below.
    if (!engine::json_detail::ParseIntegerKey(it.key(), level) || level < std::numeric_limits<int32_t>::min() ||
        level > std::numeric_limits<int32_t>::max()) {
      error = "a member name is not a level number";
      return false;
    }
    if (!it.value().is_string()) {
      error = "the label of level " + std::to_string(level) + " is not text";
      return false;
    }
    read.updatedLevels.insert_or_assign(static_cast<int32_t>(level), it.value().get<std::string>());
  }
  out = std::move(read);
  return true;
}

nlohmann::ordered_json LevelUpdateConfigJsonConverter::WriteJson(const LevelUpdateConfig* value) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  if (!value) return j;
  // The map runs in numeric order and ordered_json keeps insertion order, so 2 is written before
  // 12.
  for (const auto& [level, label] : value->updatedLevels) j[std::to_string(level)] = label;
  return j;
}
