#pragma once
// QuestDataFragment: the weekly quests' store (static cur, set when its asset loads): the week's
// start (beside its 64-bit form, from which Load rebuilds it), the weekly energy and three reward
// flags, saved as JSON under the store's key; each quest of questList saves its own progress.
// No scene registers it with the save system yet.
//
// - CheckNewQuestWeek: while a whole week (604800 s) has passed since the week's start, the start
//   moves 7 days on; timeLeft = 604800 s - what has passed since the (moved) start. Any move resets
//   the week (energy 0, reward flags off, every quest reset); true when it moved.
// - CheckNewQuestDay: the same by days (one step of the whole days passed), timeLeft = 86399 s -
//   what has passed.
// - AddWeeklyEnergy never goes below 0, saves the record (not the quests) and raises
//   onGainWeeklyExp when a channel is set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "features/Quest.h"
#include "framework/EventChannels.h"
#include "player/DataFragment.h"

class QuestDataFragment : public DataFragment {
 public:
  static constexpr int REWARD_COUNT = 3;

  struct Data {
    engine::DateTime baseOpenTime{2022, 1, 1};
    int64_t baseOpenTimeLong = engine::DateTime(2022, 1, 1).ToBinary();
    int32_t weeklyEnergy = 0;
    engine::ArrayField<bool> rewardState = engine::ArrayField<bool>(REWARD_COUNT, false);
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, weeklyEnergy, rewardState)
  };

  static inline engine::Ref<QuestDataFragment> cur;
  engine::Ref<VoidEventChannelSO> onGainWeeklyExp;
  Data gameData;
  std::vector<engine::Ref<Quest>> questList;

  /// The key, then "questList": the quests' asset names.
  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override;
  void ResetQuestData();
  bool CheckNewQuestWeek(engine::TimeSpan& timeLeft);
  bool CheckNewQuestDay(engine::TimeSpan& timeLeft);
  void AddWeeklyEnergy(int amount);
};
