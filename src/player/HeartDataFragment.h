#pragma once
// HeartDataFragment: the older lives store, counting hearts (0..5, one back every 1200 s), with
// unlimited-heart time. A feature store (static cur) that the game does not register: the
// wallet (ResourcesDataFragment) holds the lives the game uses. Times are trusted local times
// (UnbiasedTime::TrueDateTime). Below player level 5 hearts are unlimited. A spend calls the
// game server's cloud-save trigger (PlayerMindControl::TrySaveData).
//
// Saved record: both dates with their 64-bit twins (set before every save; the dates are rebuilt
// from the twins on load; a twin that is not a date keeps the date read from the text, logged).
#include <array>
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

enum class UnlimitedHeartTime : int32_t {
  For_15_Min = 0,
  For_30_Min = 1,
  For_45_Min = 2,
  For_60_Min = 3,
  For_120_Min = 4
};

class HeartDataFragment : public DataFragment {
 public:
  static constexpr int MAX_HEART = 5;
  static constexpr int HEART_RESTORE_TIME = 1200;
  static constexpr int GOLD_PER_HEART_RESTORE = 1000;

  struct Data {
    engine::DateTime heartFillTime{2022, 1, 1};
    int64_t heartFillTimeLong = engine::DateTime(2022, 1, 1).ToBinary();
    engine::DateTime unlimitedTime{2022, 1, 1};
    int64_t unlimitedTimeLong = engine::DateTime(2022, 1, 1).ToBinary();
    int32_t heartNum = 5;
    bool isConsumeHeartOnLoad = false;
    VELORIM_FIELDS(Data, heartFillTime, heartFillTimeLong, unlimitedTime, unlimitedTimeLong, heartNum,
                   isConsumeHeartOnLoad)
  };

  static inline engine::Ref<HeartDataFragment> cur;
  Data gameData;
  bool isUnlimitedHeartNow = false;

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override { gameData = Data(); }

  int HeartNum() const { return gameData.heartNum; }

  /// Credits the hearts due since heartFillTime (at most five); the time until the next heart.
  engine::TimeSpan CheckHeartRestoreTime();
  void AddHeart(int num);
  bool IsMaxHeart() const { return gameData.heartNum == MAX_HEART; }
  void SetRestoreMark();
  bool IsHeartValid();
  bool CheckIsStillUnlimited();
  bool CheckIsStillUnlimited(engine::TimeSpan& timeLeft);
  bool IsHeartAvailable() const { return gameData.heartNum > 0; }
  bool ConsumeHeart(bool isCheckBeforeConsume);
  void RefilHeart();
  void AddHeartOnAdsOrGold();
  void SetUnlimitedTime(UnlimitedHeartTime t, const std::string& placement);
  void SetUnlimitedTime(float second, const std::string& placement);
  /// The duration of one of the five kinds (other values: 0).
  static engine::TimeSpan GetUnlimitedHeartTimeSpan(UnlimitedHeartTime t);
  void CheckUnlimitedHeartChange(bool updatedState) { isUnlimitedHeartNow = updatedState; }
  bool IsReplayableWithHeart();
  void SetAutoConsumeMark(bool isMark) { gameData.isConsumeHeartOnLoad = isMark; }
  void OverrideData(int64_t fillTime, int64_t unlimitedTime, int heartNum);

 private:
  void HandleConsumeMark();
  void RebuildDates();
  static bool BelowLevelFive();
};
