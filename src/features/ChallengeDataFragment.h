#pragma once
// ChallengeDataFragment: the daily challenge's monthly calendar store (static cur, set when its
// asset loads): the day's start (beside its 64-bit form, from which Load rebuilds it), the month,
// four reward flags, the ticked days (index 0 .. 31) and the tutorial marks, saved as JSON under
// the store's key. No scene registers it with the save system yet.
//
// - CheckNewDay: once a whole day has passed since the day's start, the start moves on by the
//   whole days passed; when the month of now + 60 s differs from the record's, the month is taken
//   and every ticked day and the unlock-all flag are cleared; the tutorial flag goes off, the
//   record is saved, and the answer is true. Otherwise false.
// - A fresh record starts on 2022-01-01 with the current month, rolls over at once, then turns
//   the tutorial flag back on.
// - IsLoadTutChallenge remembers the first day it is asked about while the tutorial is on and
//   answers whether the day asked is that one. Day indexes outside 0 .. 31 read as not ticked and
//   are not ticked.
#include <cstdint>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

class ChallengeDataFragment : public DataFragment {
 public:
  static constexpr int REWARD_COUNT = 4;
  static constexpr int DAY_COUNT = 32;

  struct Data {
    engine::DateTime baseOpenTime{2022, 1, 1};
    int64_t baseOpenTimeLong = engine::DateTime(2022, 1, 1).ToBinary();
    bool isUnlockAll = false;
    int32_t currentMonth = 1;
    engine::ArrayField<bool> rewardState = engine::ArrayField<bool>(REWARD_COUNT, false);
    engine::ArrayField<bool> tickedDay = engine::ArrayField<bool>(DAY_COUNT, false);
    bool isChallengeTut = true;
    bool isTutOpened = false;
    bool isTutCamOpened = false;
    bool isTutWoodOpened = false;
    int32_t markTutDay = -1;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, isUnlockAll, currentMonth, rewardState, tickedDay,
                   isChallengeTut, isTutOpened, isTutCamOpened, isTutWoodOpened, markTutDay)
  };

  static inline engine::Ref<ChallengeDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override;
  bool CheckNewDay();
  bool IsDayTicked(int day) const;
  void TickDay(int day);
  int GetTotalTickedDays() const;
  bool IsLoadTutChallenge(int day);
};
