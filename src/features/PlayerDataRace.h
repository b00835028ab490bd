#pragma once
// PlayerDataRace: one racer of the car race (the player at id 0, rivals 1 to 4), saved inside the
// car race's record. The parameterless form (the JSON reader's) leaves every field at zero.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"

enum class RacePlayerLevel : int32_t { Beginner = 0, Intermediate = 1, Advanced = 2, Expert = 3, Master = 4 };
enum class RacePlayerType : int32_t { Player = 0, Bot = 1 };

class PlayerDataRace {
 public:
  int32_t id = 0;
  RacePlayerType racePlayerType = RacePlayerType::Player;
  std::string timeUpdateScore;
  int32_t score = 0;
  RacePlayerLevel playerLevel = RacePlayerLevel::Beginner;
  int32_t idAvatar = 0;
  int32_t idFrameAvatar = 0;
  std::string userName;

  PlayerDataRace() = default;
  PlayerDataRace(RacePlayerLevel level, std::string timeUpdate, RacePlayerType type, int32_t avatar, int32_t frame,
                 std::string name, int32_t racerId)
      : id(racerId),
        racePlayerType(type),
        timeUpdateScore(std::move(timeUpdate)),
        playerLevel(level),
        idAvatar(avatar),
        idFrameAvatar(frame),
        userName(std::move(name)) {}

  VELORIM_FIELDS(PlayerDataRace, id, racePlayerType, timeUpdateScore, score, playerLevel, idAvatar, idFrameAvatar,
                 userName)
};
