/*
 * Holds the period's start, energy and reward flags, and drives the quests through load, save and
 * reset. Load restores the store's own record first, then the quests, and ends with the week
 * check, so an expired week is cleared before anyone reads it. The week and day checks move the
 * same baseOpenTime, so a day step also shifts the start from which the week is counted.
 */
#include "features/QuestDataFragment.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "framework/ExtensionHelpers.h"
#include "framework/UnbiasedTime.h"

namespace {
constexpr double kWeekSeconds = 604800;
constexpr double kDaySeconds = 86400;
}  // namespace

bool QuestDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  questList.clear();
  if (!j.contains("questList")) return true;
  for (const auto& name : j.at("questList")) {
    if (!name.is_string()) continue;
    if (Quest* quest = engine::Resources::Load<Quest>(name.get<std::string>()))
      questList.emplace_back(quest);
    else
      engine::Debug::LogWarningFormat("[Quest] no quest asset {}; left out", name.get<std::string>());
  }
  return true;
}

void QuestDataFragment::Load() {
  // ResetData also resets and saves the quests, so the quest loads below then read zeroed records.
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Quest", "baseOpenTime");
  for (const auto& quest : questList)
    if (quest) quest->Load();
  engine::TimeSpan left;
  CheckNewQuestWeek(left);
}

void QuestDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
  for (const auto& quest : questList)
    if (quest) quest->Save();
}

void QuestDataFragment::ResetData() {
  gameData = Data();
  gameData.baseOpenTime = ExtensionHelpers::GetLastBeginOfWeekDate();
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  ResetQuestData();
}

void QuestDataFragment::ResetQuestData() {
  gameData.weeklyEnergy = 0;
  gameData.rewardState = engine::ArrayField<bool>(REWARD_COUNT, false);
  // Each quest writes its cleared record at once, while the store's own fields wait for the next
  // SaveData.
  for (const auto& quest : questList)
    if (quest) quest->ResetData();
}

bool QuestDataFragment::CheckNewQuestWeek(engine::TimeSpan& timeLeft) {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  double elapsed = (now - gameData.baseOpenTime).TotalSeconds();
  bool moved = false;
  // After 15 days the loop steps twice: one day of the new week has passed and timeLeft is six
  // days.
  while (elapsed >= kWeekSeconds) {
    gameData.baseOpenTime = gameData.baseOpenTime.AddDays(7);
    elapsed = (now - gameData.baseOpenTime).TotalSeconds();
    moved = true;
  }
  timeLeft = engine::TimeSpan::FromSeconds(kWeekSeconds - elapsed);
  if (moved) ResetQuestData();
  return moved;
}

bool QuestDataFragment::CheckNewQuestDay(engine::TimeSpan& timeLeft) {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  double elapsed = (now - gameData.baseOpenTime).TotalSeconds();
  bool moved = false;
  while (elapsed >= kDaySeconds) {
    // After 2.5 days the start moves 2 days on, 43200 s remain elapsed and timeLeft is 86399 -
    // 43200 = 43199 s.
    gameData.baseOpenTime = gameData.baseOpenTime.AddDays(std::floor(elapsed / kDaySeconds));
    elapsed = (now - gameData.baseOpenTime).TotalSeconds();
    moved = true;
  }
  timeLeft = engine::TimeSpan::FromSeconds(kDaySeconds - 1 - elapsed);
  if (moved) ResetQuestData();
  return moved;
}

void QuestDataFragment::AddWeeklyEnergy(int amount) {
  // Spending more than there is ends at 0: 10 with an amount of -15 gives 0, not -5.
  gameData.weeklyEnergy = std::max(0, gameData.weeklyEnergy + amount);
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
  if (onGainWeeklyExp) onGainWeeklyExp->RaiseEvent();
}
