#pragma once
// QuestIdentify and QuestCallType: what a quest sub-goal counts, and whether a report adds to the
// count (Push, capped at the goal) or replaces it (Update).
#include <cstdint>

enum class QuestIdentify : int32_t {
  CollectHexa = 0,
  UseRefresh = 1,
  UseHammer = 2,
  CollectCoin = 3,
  UseSwap = 4,
  UseSpinWheel = 5
};

enum class QuestCallType : int32_t { Push = 0, Update = 1 };
