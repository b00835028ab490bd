/*
 * Passes a report to each unfinished quest in memory; finished ones are skipped, so an Update
 * cannot pull them back below their goals.
 */
#include "features/QuestCaller.h"

#include "features/Quest.h"
#include "features/QuestDataFragment.h"

void QuestCaller::CallQuest(QuestIdentify id, int value, QuestCallType type) {
  if (!QuestDataFragment::cur) return;
  for (const auto& quest : QuestDataFragment::cur->questList) {
    if (!quest || quest->CheckFinish()) continue;
    if (type == QuestCallType::Update)
      quest->UpdateProgress(id, value);
    else
      quest->PushProgress(id, value);
  }
}
