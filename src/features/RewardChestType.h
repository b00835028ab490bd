#pragma once
// RewardChestType: the daily races' prize kinds, as the chest frame shows them (Ticket is gold).
#include <cstdint>

enum class RewardChestType : int32_t { Ticket = 0, Refresh = 1, Clear = 2, Sort = 3 };
