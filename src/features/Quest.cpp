/*
 * Progress lives in two places: reports and CheckFinish work on the sub-goals' own counts, while
 * the claim flag and the stored entries sit in questData. The two meet only in New, Save and Load,
 * so a report or a claim stays in memory until Save runs. Load or ResetData has to come before the
 * first Save, because an unfilled questData has no entries and would replace the stored record
 * with an empty one.
 */
#include "features/Quest.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"

bool Quest::FromJson(const nlohmann::json& j) { return engine::JsonConvert::FillFromValue(j, *this); }

bool Quest::CheckFinish() const {
  return std::all_of(questSubProgressList.begin(), questSubProgressList.end(),
                     [](const QuestSubProgress& s) { return s.CheckComplete(); });
}

bool Quest::MakeReward() {
  if (questData.isClaimed) return false;
  questData.isClaimed = true;
  return true;
}

void Quest::PushProgress(QuestIdentify id, int value) {
  for (QuestSubProgress& s : questSubProgressList)
    if (s.questIdentify == id) s.current = std::min(s.current + value, s.goal);
}

void Quest::UpdateProgress(QuestIdentify id, int value) {
  for (QuestSubProgress& s : questSubProgressList)
    if (s.questIdentify == id) s.current = value;
}

Quest::QuestData Quest::New() {
  QuestData data;
  for (QuestSubProgress& s : questSubProgressList) {
    s.current = 0;
    data.questProgressDatas.push_back({s.questIdentify, 0});
  }
  return data;
}

void Quest::ResetData() {
  questData = New();
  Save();
}

void Quest::Save() {
  const size_t n = std::min(questSubProgressList.size(), questData.questProgressDatas.size());
  for (size_t i = 0; i < n; ++i) questData.questProgressDatas[i].current = questSubProgressList[i].current;
  engine::PlayerPrefs::SetString(uniqueKey, engine::JsonUtility::ToJson(questData));
}

void Quest::Load() {
  std::optional<QuestData> saved;
  const std::string text = engine::PlayerPrefs::GetString(uniqueKey, "");
  if (!text.empty()) saved = engine::JsonUtility::FromJson<QuestData>(text);
  questData = saved ? std::move(*saved) : New();
  const size_t n = std::min(questSubProgressList.size(), questData.questProgressDatas.size());
  if (questData.questProgressDatas.size() != questSubProgressList.size())
    engine::Debug::LogWarningFormat("[Quest] {}: {} saved progress entries for {} sub-goals; the first {} are paired",
                                    uniqueKey, questData.questProgressDatas.size(), questSubProgressList.size(), n);
  // Sub-goals past n keep the count they already had.
  for (size_t i = 0; i < n; ++i) questSubProgressList[i].current = questData.questProgressDatas[i].current;
}
