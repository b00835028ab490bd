#pragma once
// The template framework's main saved record (Plugins::Marrowick::Scripts::Data::GameData),
// written with the engine's field-by-field JSON utility: baseOpenTime itself is not written, its
// twin baseOpenTimeLong (the 64-bit date form) is, and DataManager rebuilds the date from it.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"

namespace Plugins::Marrowick::Scripts::Data {

class GameData {
 public:
  int32_t dataKey = 0;
  bool isFirstOpen = false;
  int32_t itemDictVer = 0;
  float musicVolume = 0.0f;
  float soundVolume = 0.0f;
  bool isVibrateOn = false;
  engine::DateTime baseOpenTime;
  int64_t baseOpenTimeLong = 0;
  int32_t dayPlayed = 0;
  bool isHoldingGift = false;
  bool isEverLose = false;
  std::string campName;
  std::string campName_3;
  std::string appsflyerId;
  int64_t remoteConfigTime = 0;
  int64_t campNameTime = 0;
  bool isSetCampNameTime = false;

  /// A new record: key 10320232, first open, full volumes, vibration on, the day mark at the
  /// template clock's start point (2020-01-01) with its twin.
  void Init();

  VELORIM_FIELDS(GameData, dataKey, isFirstOpen, itemDictVer, musicVolume, soundVolume, isVibrateOn, baseOpenTime,
                 baseOpenTimeLong, dayPlayed, isHoldingGift, isEverLose, campName, campName_3, appsflyerId,
                 remoteConfigTime, campNameTime, isSetCampNameTime)
};

}  // namespace Plugins::Marrowick::Scripts::Data
