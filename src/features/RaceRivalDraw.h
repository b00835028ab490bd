#pragma once
// RaceRivalDraw: how the two daily races dress a new rival. The name is, 9 times in 10, one of the
// profile's opponent names (drawn with repetition), else "User" and a number from 99999 up to
// (not including) 99999999 written with at least eight digits; avatar and frame indexes are drawn
// over the profile's sprite arrays (0 when an array is empty or there is no profile). A stored
// racer's indexes are kept inside those arrays the same way (RepairSpriteIndexes).
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "player/ProfileDataFragment.h"

namespace race_rival_draw {

inline std::string Name(const ProfileDataFragment* profile) {
  if (profile && !profile->names.empty() && engine::Random::Range(0, 10) < 9)
    return profile->names[engine::Random::Range(0, static_cast<int>(profile->names.size()))];
  const std::string digits = std::to_string(engine::Random::Range(99999, 99999999));
  return "User" + std::string(digits.size() < 8 ? 8 - digits.size() : 0, '0') + digits;
}

inline int Index(size_t count) { return count == 0 ? 0 : engine::Random::Range(0, static_cast<int>(count)); }

inline int Avatar(const ProfileDataFragment* profile) { return Index(profile ? profile->spr_avatars.size() : 0); }
inline int Frame(const ProfileDataFragment* profile) { return Index(profile ? profile->spr_frames.size() : 0); }

/// An index outside `count` sprites (or negative) becomes 0; true when repaired. With no sprites
/// (or no profile) any index from 0 up stands.
inline bool RepairSpriteIndex(int32_t& index, size_t count) {
  if (index >= 0 && (count == 0 || static_cast<size_t>(index) < count)) return false;
  index = 0;
  return true;
}

/// A stored racer's avatar and frame indexes, each repaired against the profile's arrays; true
/// when either was out of range.
inline bool RepairSpriteIndexes(const ProfileDataFragment* profile, int32_t& idAvatar, int32_t& idFrameAvatar) {
  const bool avatar = RepairSpriteIndex(idAvatar, profile ? profile->spr_avatars.size() : 0);
  const bool frame = RepairSpriteIndex(idFrameAvatar, profile ? profile->spr_frames.size() : 0);
  return avatar || frame;
}

}  // namespace race_rival_draw
