/*
 * Brings gold amounts from remote records into range and answers whether a level has been reached.
 * The clamp methods change the record in place and report whether anything moved, which the holder
 * uses to log a warning. The unlock tests compare against LevelDataFragment and answer false while
 * it does not exist.
 */
#include "services/ConfigHolder.h"

#include <algorithm>

#include "board/LevelDataFragment.h"

namespace {

bool ClampInto(int32_t& value, int32_t low, int32_t high) {
  int32_t clamped = std::clamp(value, low, high);
  bool changed = clamped != value;
  value = clamped;
  return changed;
}

}  // namespace

bool ConfigHolder::WinTicketPrizeForIapCampConfigData::ClampToSafeRange() {
  bool changed = ClampInto(normalTicket, 0, kMaxGold);
  // The non-short-circuit |= keeps every clamp running even after an earlier one reported a
  // change; || would skip the remaining fields.
  changed |= ClampInto(hardTicket, 0, kMaxGold);
  changed |= ClampInto(superHardTicket, 0, kMaxGold);
  return changed;
}

bool ConfigHolder::LevelWatchAdsForIapCampConfigData::IsWatchAdsLevel(int levelIndex) const {
  return std::find(levelIndexList.begin(), levelIndexList.end(), levelIndex) != levelIndexList.end();
}

bool ConfigHolder::ReviveTicketTax::ClampToSafeRange() {
  bool changed = ClampInto(increaseNum, 0, kMaxGold);
  changed |= ClampInto(maxNum, 0, kMaxGold);
  return changed;
}

bool ConfigHolder::DailyRewardForCampIapConfigData::ClampToSafeRange() {
  bool changed = ClampInto(freeReward, 0, kMaxGold);
  for (int32_t& reward : adsRewardList) changed |= ClampInto(reward, 0, kMaxGold);
  return changed;
}

bool ConfigHolder::DailyRewardForCampIapConfigData::IsUnlock() const {
  // Compares GetLevelIndex(), whereas Reached below compares the saved gameData.level.
  return LevelDataFragment::cur && LevelDataFragment::cur->GetLevelIndex() >= unlockLevelIndex;
}

bool ConfigHolder::EventUnlockLevelConfigData::Reached(int32_t levelIndex) {
  return LevelDataFragment::cur && LevelDataFragment::cur->gameData.level >= levelIndex;
}

void ConfigHolder::Awake() {
  cur = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}
