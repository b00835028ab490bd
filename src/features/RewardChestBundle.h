#pragma once
// RewardChestBundle: one prize shown by the race chest frame: its kind and amount.
#include <cstdint>

#include "engine/json/Fields.h"
#include "features/RewardChestType.h"

struct RewardChestBundle {
  RewardChestType rewardChestType = RewardChestType::Ticket;
  int32_t quantity = 0;

  RewardChestBundle() = default;
  RewardChestBundle(RewardChestType type, int32_t amount) : rewardChestType(type), quantity(amount) {}
  bool operator==(const RewardChestBundle&) const = default;
  VELORIM_FIELDS(RewardChestBundle, rewardChestType, quantity)
};
