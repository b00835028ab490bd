#pragma once
// Quest: one weekly quest (an asset: its sub-goals and the key of its saved progress). Nothing in
// the game reports to quests yet; QuestCaller forwards reports to the quests of QuestDataFragment.
//
// - PushProgress adds to every sub-goal of an identity, capped at its goal; UpdateProgress sets it
//   (not capped). CheckFinish: every sub-goal has reached its goal (true without sub-goals).
// - MakeReward marks the quest claimed once (true), false afterwards; it grants nothing.
// - The saved record (questData, written with the engine's field utility under uniqueKey) holds one
//   progress entry per sub-goal, paired by index: Save copies the sub-goals' counts into it, Load
//   copies them back. A missing or unreadable record gives New() (every count 0). A saved record
//   with another number of entries pairs what it can and is logged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "features/QuestIdentify.h"

class Quest : public engine::ScriptableObject {
 public:
  struct QuestSubProgress {
    QuestIdentify questIdentify = QuestIdentify::CollectHexa;
    int32_t current = 0;
    int32_t goal = 0;
    std::string targetDescription;
    VELORIM_FIELDS(QuestSubProgress, questIdentify, current, goal, targetDescription)
    bool CheckComplete() const { return current >= goal; }
  };

  struct QuestProgressData {
    QuestIdentify questIdentify = QuestIdentify::CollectHexa;
    int32_t current = 0;
    VELORIM_FIELDS(QuestProgressData, questIdentify, current)
  };

  struct QuestData {
    bool isClaimed = false;
    std::vector<QuestProgressData> questProgressDatas;
    VELORIM_FIELDS(QuestData, isClaimed, questProgressDatas)
  };

  engine::ArrayField<QuestSubProgress> questSubProgressList;
  std::string uniqueKey;
  QuestData questData;
  VELORIM_FIELDS(Quest, questSubProgressList, uniqueKey)

  /// The sub-goals and the key (the saved progress is read by Load).
  bool FromJson(const nlohmann::json& j) override;

  bool CheckFinish() const;
  bool IsClaimed() const { return questData.isClaimed; }
  bool MakeReward();
  void PushProgress(QuestIdentify id, int value);
  void UpdateProgress(QuestIdentify id, int value);
  /// Zeroes every sub-goal; a record with one entry per sub-goal at 0.
  QuestData New();
  void ResetData();
  void Save();
  void Load();
  void LogCurrent() {}
};
