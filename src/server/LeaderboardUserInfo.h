#pragma once
// LeaderboardUserInfo: the avatar (iI) and frame (fI) a board row shows, carried as JSON text in
// the profile push and in the board rows.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

class LeaderboardUserInfo {
 public:
  int32_t iI = 0;
  int32_t fI = 0;
  VELORIM_FIELDS(LeaderboardUserInfo, iI, fI)

  /// Copies the profile's idAvatar and idFrame (no profile: unchanged).
  void Fetch();
  /// The object-graph serialiser's text.
  std::string ToJson() const;
};
