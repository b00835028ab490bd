#include "player/DataFragment.h"

#include "engine/core/Debug.h"

namespace player_detail {

void KeepCorruptText(const std::string& key, const std::string& text, const std::string& typeName) {
  engine::Debug::LogErrorFormat("KO load dc {} r, vo van that", typeName);
  std::string side = key + "_corrupt";
  for (int n = 2; engine::PlayerPrefs::HasKey(side) && engine::PlayerPrefs::GetString(side) != text; ++n)
    side = key + "_corrupt_" + std::to_string(n);
  engine::PlayerPrefs::SetString(side, text);
  engine::Debug::LogWarningFormat("Unreadable record of \"{}\" kept under \"{}\"; it starts from its defaults", key,
                                  side);
}

}  // namespace player_detail

SavePoint::~SavePoint() {
  auto& s = engine::Engine::Get().Service<player_detail::SavePointState>();
  if (--s.depth == 0) engine::PlayerPrefs::Save();
}

bool SavePoint::Active() {
  auto* e = engine::Engine::Current();
  if (!e) return false;
  auto* s = e->FindService<player_detail::SavePointState>();
  return s && s->depth > 0;
}

void SavePoint::CommitUnlessInside() {
  if (!Active()) engine::PlayerPrefs::Save();
}
