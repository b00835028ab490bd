/*
 * Builds the sound and music tables from JSON, where an entry's position is its index; a missing
 * list is left empty.
 */
#include "framework/AudioClipSO.h"

#include <nlohmann/json.hpp>

namespace {

std::vector<AudioClipSO::AudioData> ReadList(const nlohmann::json& j, const char* key) {
  std::vector<AudioClipSO::AudioData> out;
  if (!j.contains(key)) return out;
  for (const nlohmann::json& e : j.at(key)) {
    AudioClipSO::AudioData d;
    d.volume = e.value("volume", 1.0f);
    if (e.contains("clip") && !e.at("clip").is_null())
      d.clip = engine::AudioClip::Create(e.at("clip").get<std::string>(), e.value("length", 1.0f));
    // Entries without a clip are added too, since skipping one would shift every later sound to
    // the wrong type.
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace

bool AudioClipSO::FromJson(const nlohmann::json& j) {
  soundDatas = ReadList(j, "soundDatas");
  musicDatas = ReadList(j, "musicDatas");
  return true;
}
