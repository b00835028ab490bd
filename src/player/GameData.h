#pragma once
// GameData: the main saved record (settings, tutorial flags, analytics counters, campaign data,
// day marks). Stored by DataManager as the JSON of its 45 public fields, in the order below.
//
// - The constructor leaves numbers 0, flags false, dates at 0001-01-01 and the strings empty: a
//   stored text that lacks a member keeps that constructor value (an older save reads
//   levelCheckpointStart 0, not 1).
// - INit() sets the new-game values (marker 10320232, switches on, volumes 1, day mark
//   2022-01-01 00:00 of unspecified kind with its twin, checkpoints 1, firstTryLevelMark -1,
//   remoteConfigTime and campNameTime the 64-bit form of 2022-01-01 00:00).
// - baseOpenTime is exact across saves through its twin baseOpenTimeLong (DateTime::ToBinary):
//   DataManager sets the twin before a write and rebuilds the date from it after a read.
//   lastActivityTime has no twin and relies on its ISO 8601 text.
// - fpanmf* are reserved: nothing reads or writes them; they are stored as 0.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"

class GameData {
 public:
  int32_t dataKey = 0;
  bool isFirstOpen = false;
  int32_t itemDictVer = 0;
  bool isMusicOn = false;
  bool isSoundOn = false;
  float musicVolume = 0.0f;
  float soundVolume = 0.0f;
  bool isVibrateOn = false;
  engine::DateTime baseOpenTime;
  int64_t baseOpenTimeLong = 0;
  int32_t levelCheckpointStart = 0;
  int32_t levelCheckPointEnd = 0;
  int32_t dayPlayed = 0;
  int32_t rewardWatched = 0;
  int32_t interWatched = 0;
  float purchasedValue = 0.0f;
  int32_t iapPackCount = 0;
  int32_t starterPackCount = 0;
  int32_t removeAdsPackCount = 0;
  int32_t seasonPackCount = 0;
  int32_t firstTryLevelMark = 0;
  bool isAmbulanceCarTutShowed = false;
  bool isPoliceCarTutShowed = false;
  bool isFireTruckCarTutShowed = false;
  bool isVipCarTutShowed = false;
  bool isMilitaryTutShowed = false;
  bool isSchoolTutShowed = false;
  bool isKeyTutShowed = false;
  bool isRopeTutShowed = false;
  bool isLeaderBusTutShowed = false;
  std::string campName;
  std::string campName_3;
  std::string appsflyerId;
  int64_t remoteConfigTime = 0;
  int64_t campNameTime = 0;
  bool isSetCampNameTime = false;
  int32_t interAdsNum = 0;
  int32_t rewardAdsNum = 0;
  engine::DateTime lastActivityTime;
  bool is_accquired_by_ace = false;
  int32_t fpanmf125 = 0;
  int32_t fpanmf1253135 = 0;
  int32_t fpanmf5123 = 0;
  int32_t fpanmf51235 = 0;
  int32_t fpanmf3421 = 0;

  /// The day mark of a new record: 2022-01-01 00:00, unspecified kind.
  static engine::DateTime NewGameDate() { return engine::DateTime(2022, 1, 1); }

  /// Sets the new-game values.
  void INit() {
    dataKey = 10320232;
    isFirstOpen = true;
    itemDictVer = 0;
    isMusicOn = true;
    isSoundOn = true;
    musicVolume = 1.0f;
    soundVolume = 1.0f;
    isVibrateOn = true;
    baseOpenTime = NewGameDate();
    baseOpenTimeLong = baseOpenTime.ToBinary();
    levelCheckpointStart = 1;
    levelCheckPointEnd = 1;
    dayPlayed = 0;
    rewardWatched = 0;
    interWatched = 0;
    purchasedValue = 0.0f;
    iapPackCount = 0;
    starterPackCount = 0;
    removeAdsPackCount = 0;
    seasonPackCount = 0;
    firstTryLevelMark = -1;
    isAmbulanceCarTutShowed = isPoliceCarTutShowed = isFireTruckCarTutShowed = false;
    isVipCarTutShowed = isMilitaryTutShowed = isSchoolTutShowed = false;
    isKeyTutShowed = isRopeTutShowed = isLeaderBusTutShowed = false;
    campName.clear();
    campName_3.clear();
    appsflyerId.clear();
    remoteConfigTime = NewGameDate().ToBinary();
    campNameTime = NewGameDate().ToBinary();
    isSetCampNameTime = false;
    interAdsNum = 0;
    rewardAdsNum = 0;
    lastActivityTime = engine::DateTime();
    is_accquired_by_ace = false;
    fpanmf125 = fpanmf1253135 = fpanmf5123 = fpanmf51235 = fpanmf3421 = 0;
  }

  /// Empty: kept for the callers of the older item dictionary.
  void InitItemDict() {}

  VELORIM_FIELDS(GameData, dataKey, isFirstOpen, itemDictVer, isMusicOn, isSoundOn, musicVolume, soundVolume,
                 isVibrateOn, baseOpenTime, baseOpenTimeLong, levelCheckpointStart, levelCheckPointEnd, dayPlayed,
                 rewardWatched, interWatched, purchasedValue, iapPackCount, starterPackCount, removeAdsPackCount,
                 seasonPackCount, firstTryLevelMark, isAmbulanceCarTutShowed, isPoliceCarTutShowed,
                 isFireTruckCarTutShowed, isVipCarTutShowed, isMilitaryTutShowed, isSchoolTutShowed, isKeyTutShowed,
                 isRopeTutShowed, isLeaderBusTutShowed, campName, campName_3, appsflyerId, remoteConfigTime,
                 campNameTime, isSetCampNameTime, interAdsNum, rewardAdsNum, lastActivityTime, is_accquired_by_ace,
                 fpanmf125, fpanmf1253135, fpanmf5123, fpanmf51235, fpanmf3421)
};
