#pragma once
// PlayerDataSpace: one racer of the space mission (the player at index 0, rivals 1 to 4), saved
// inside the mission's record. deathScore 2710 means the racer never drops out; the parameterless
// form (the JSON reader's) sets it.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

enum class SpacePlayerLevel : int32_t { Beginner = 0, Intermediate = 1, Advanced = 2, Expert = 3, Master = 4 };
enum class SpacePlayerType : int32_t { Player = 0, Bot = 1 };

class PlayerDataSpace {
 public:
  SpacePlayerType spacePlayerType = SpacePlayerType::Player;
  std::string timeUpdateScore;
  int32_t score = 0;
  SpacePlayerLevel playerLevel = SpacePlayerLevel::Beginner;
  int32_t idAvatar = 0;
  int32_t idFrameAvatar = 0;
  std::string userName;
  int32_t deathScore = 2710;
  bool isDead = false;

  PlayerDataSpace() = default;
  PlayerDataSpace(SpacePlayerLevel level, std::string timeUpdate, SpacePlayerType type, int32_t avatar, int32_t frame,
                  std::string name, int32_t death)
      : spacePlayerType(type),
        timeUpdateScore(std::move(timeUpdate)),
        playerLevel(level),
        idAvatar(avatar),
        idFrameAvatar(frame),
        userName(std::move(name)),
        deathScore(death) {}

  /// Out for good once the score reaches the drop-out score.
  bool IsDead() {
    if (!isDead) isDead = score >= deathScore;
    return isDead;
  }

  VELORIM_FIELDS(PlayerDataSpace, spacePlayerType, timeUpdateScore, score, playerLevel, idAvatar, idFrameAvatar,
                 userName, deathScore, isDead)
};
