#pragma once
// QuestCaller: the one entry point for quest reports. CallQuest forwards a report to every quest
// of QuestDataFragment::cur that is not finished: Update sets the count, Push adds to it (capped).
// Nothing happens without the store or without quests. Nothing in the game reports yet.
#include "features/QuestIdentify.h"

class QuestCaller {
 public:
  static void CallQuest(QuestIdentify id, int value, QuestCallType type);
};
