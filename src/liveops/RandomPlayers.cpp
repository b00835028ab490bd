/*
 * Builds a list of simulated opponents by drawing each one's avatar, frame and name from the
 * profile's tables.
 */
#include "liveops/RandomPlayers.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "player/ProfileDataFragment.h"

std::vector<PlayerInfo> RandomPlayers::GenerateRandomPlayers(int count) {
  std::vector<PlayerInfo> list;
  // Returning early also keeps a negative count from becoming a huge size in reserve.
  if (count <= 0) return list;
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  if (!profile) {
    engine::Debug::LogError("ProfileDataFragment is not assigned in RandomPlayers.");
    return list;
  }
  const int avatars = static_cast<int>(profile->spr_avatars.size());
  const int frames = static_cast<int>(profile->spr_frames.size());
  const int names = static_cast<int>(profile->names.size());
  list.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    PlayerInfo info;
    info.playerId = i;
    // The upper bound is exclusive, so a table of 8 gives 0 to 7. An empty table makes no draw,
    // which shifts the generator's later results.
    info.avatarId = avatars > 0 ? engine::Random::Range(0, avatars) : 0;
    info.frameId = frames > 0 ? engine::Random::Range(0, frames) : 0;
    info.playerName = names > 0 ? profile->names[static_cast<size_t>(engine::Random::Range(0, names))]
                                : "Player_" + std::to_string(i);
    list.push_back(std::move(info));
  }
  return list;
}
