#pragma once
// RaceRivalDraw: how the two daily races dress a new rival. The name is, 9 times in 10, one of the
// profile's opponent names (drawn with repetition), else "User" and a number from 99999 up to
// (not including) 99999999 written with at least eight digits; avatar and frame indexes are drawn
// over the profile's sprite arrays (0 when an array is empty or there is no profile).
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

}  // namespace race_rival_draw
