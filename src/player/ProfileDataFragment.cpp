/*
 * Loads the saved identity, the picture tables and the opponent names, and turns stored indices
 * into pictures. FromJson fills the tables from the asset, while Load reads only the saved record,
 * so GetAvatarAndFrame gives pictures only after FromJson has run.
 */
#include "player/ProfileDataFragment.h"

#include "engine/core/Debug.h"

namespace {

constexpr const char* kNamesAsset = "player/OpponentNames";

std::vector<engine::Ref<engine::Sprite>> Pictures(const nlohmann::json& j, const char* field) {
  std::vector<engine::Ref<engine::Sprite>> out;
  for (const auto& n : j.value(field, std::vector<std::string>{})) out.emplace_back(engine::Sprite::Named(n));
  return out;
}

engine::Sprite* PictureAt(const std::vector<engine::Ref<engine::Sprite>>& table, int index, const char* what) {
  // Must come first: with no entries, size() - 1 below would wrap round and picture 0 would not
  // exist.
  if (table.empty()) return nullptr;
  if (index < 0 || static_cast<size_t>(index) >= table.size()) {
    engine::Debug::LogWarningFormat("Profile: {} {} outside 0..{}, picture 0 shown", what, index, table.size() - 1);
    index = 0;
  }
  return table[static_cast<size_t>(index)].get();
}

}  // namespace

bool ProfileDataFragment::FromJson(const nlohmann::json& j) {
  DataFragment::FromJson(j);
  spr_avatars = Pictures(j, "spr_avatars");
  spr_frames = Pictures(j, "spr_frames");
  // Emptied before the read, so a second call does not append the names twice and a failed read
  // leaves none.
  names.clear();
  if (auto table = engine::Resources::ReadJson(kNamesAsset); table && table->is_array()) {
    for (const auto& n : *table)
      if (n.is_string()) names.push_back(n.get<std::string>());
  } else {
    engine::Debug::LogErrorFormat("Profile: the opponent-name table \"{}\" is missing or not a list", kNamesAsset);
  }
  return true;
}

void ProfileDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
}

std::pair<engine::Sprite*, engine::Sprite*> ProfileDataFragment::GetAvatarAndFrame(int avatarIndex,
                                                                                   int frameIndex) const {
  return {PictureAt(spr_avatars, avatarIndex, "avatar"), PictureAt(spr_frames, frameIndex, "frame")};
}
