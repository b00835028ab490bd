/*
 * Keeps the treasure hunt's record loadable and in range, and counts objectives into it during a
 * level. FromJson admits the asset only with usable ladders, which the ladder code then relies on.
 * Load restores the record, or builds a fresh one, and repairs it last, because the valid range of
 * currentLevel depends on the half stored in the record. RecordObject adds to recordedNum in
 * memory; nothing here but Save writes the record.
 */
#include "features/TreasureDataFragment.h"

#include <algorithm>
#include <limits>

#include "board/LevelDataFragment.h"
#include "board/lot/ParkingLot.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"
#include "framework/ExtensionHelpers.h"
#include "framework/UnbiasedTime.h"
#include "services/ConfigHolder.h"
#include "shell/GrandManager.h"

using Game::Scripts::Bus::BusMapHardness;
using Game::Scripts::Bus::ParkingLot;

namespace {
// With no lot loaded the factor is 1, so recording still works.
int HardnessFactor() {
  if (!ParkingLot::cur) return 1;
  switch (ParkingLot::cur->MapHardness) {
    case BusMapHardness::Hard:
      return 2;
    case BusMapHardness::SuperHard:
      return 3;
    default:
      return 1;
  }
}
}  // namespace

// Stops at the first problem, passenger ladder first. Prize lists longer than the costs are
// accepted. Positive costs matter to IncreaseLevel: each climb then lowers currentProgress, so
// calling it until it returns false comes to an end.
std::string TreasureDataFragment::TreasureSetting::Check() const {
  struct Half {
    const char* name;
    const std::vector<int32_t>* req;
    const RewardList* prizes;
    const RewardList* vipPrizes;
  };
  const Half halves[] = {{"minion", &minionReqPerLevel, &minionRewardBundles, &vipMinionRewardBundles},
                         {"bus", &busReqPerLevel, &busRewardBundles, &vipBusRewardBundles}};
  for (const Half& h : halves) {
    const std::string name(h.name);
    if (h.req->empty()) return "the " + name + " ladder has no level";
    for (size_t i = 0; i < h.req->size(); ++i)
      if ((*h.req)[i] <= 0)
        return "the " + name + " ladder's cost " + std::to_string(i) + " is " + std::to_string((*h.req)[i]);
    if (h.prizes->size() < h.req->size() || h.vipPrizes->size() < h.req->size())
      return "the " + name + " ladder has " + std::to_string(h.req->size()) + " costs but fewer prizes";
  }
  return {};
}

bool TreasureDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  if (!engine::FillAssetFields(j, *this)) return false;
  if (std::string problem = treasureSetting.Check(); !problem.empty()) {
    engine::Debug::LogErrorFormat("TreasureDataFragment: settings refused: {}", problem);
    return false;
  }
  return true;
}

void TreasureDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Treasure", "baseOpenTime");
  // Both changes stay in memory until the next Save; loading the same record again before that
  // simply repeats them.
  if (gameData.shouldClearTreasureOnKillApp) {
    gameData.recordedNum = 0;
    gameData.shouldClearTreasureOnKillApp = false;
  }
  ClampLadderState();
}

bool TreasureDataFragment::ClampLadderState() {
  bool repaired = false;
  // The length is that of the half in currentTreasureType, so the type has to be set before this
  // runs. A level equal to the length is valid and means finished: with 15 costs, 15 stays, 16
  // becomes 15 and -1 becomes 0.
  const int length = GetTotalMilestone();
  if (gameData.currentLevel < 0 || gameData.currentLevel > length) {
    const int32_t level = std::clamp(gameData.currentLevel, 0, length);
    engine::Debug::LogWarningFormat("[Treasure] currentLevel {} is outside the ladder (0..{}); {} is kept",
                                    gameData.currentLevel, length, level);
    gameData.currentLevel = level;
    repaired = true;
  }
  if (gameData.currentProgress < 0) {
    engine::Debug::LogWarningFormat("[Treasure] currentProgress {} is negative; 0 is kept", gameData.currentProgress);
    gameData.currentProgress = 0;
    repaired = true;
  }
  const std::pair<engine::ArrayField<bool>*, int> flags[] = {{&gameData.minionClaimFlag, MINION_PRIZE_NUM},
                                                             {&gameData.minionVipClaimFlag, MINION_PRIZE_NUM},
                                                             {&gameData.busClaimFlag, BUS_PRIZE_NUM},
                                                             {&gameData.busVipClaimFlag, BUS_PRIZE_NUM}};
  for (const auto& [array, size] : flags) {
    if (array->size() == static_cast<size_t>(size)) continue;
    engine::Debug::LogWarningFormat("[Treasure] a claim-flag array holds {} entries; resized to {}", array->size(),
                                    size);
    // Resizing keeps the claims already made and adds unclaimed entries: a vehicle array of 12
    // grows to 15 with three false ones at the end.
    array->resize(static_cast<size_t>(size), false);
    repaired = true;
  }
  return repaired;
}

void TreasureDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void TreasureDataFragment::ResetData() {
  gameData = Data();
  // Has to come before the next line, which copies the type. The old period start set below makes
  // the next CheckNewEventTime see an elapsed period and open a current one.
  CheckTreasureType();
  gameData.lastTreasureType = gameData.currentTreasureType;
  gameData.baseOpenTime = engine::DateTime(2020, 1, 1);
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
}

void TreasureDataFragment::CheckTreasureType() {
  const engine::DateTime weekStart = ExtensionHelpers::GetLastBeginOfWeekDate();
  const engine::DateTime vehicleHalf = weekStart.AddDays(splitWeekOffset);
  // The comparison is strict: at exactly Friday 00:00 the difference is 0 and the half is still
  // Minion, and just after it is Bus.
  gameData.currentTreasureType =
      (UnbiasedTime::TrueDateTime() - vehicleHalf).TotalSeconds() > 0 ? TreasureType::Bus : TreasureType::Minion;
}

// More than a query: it can set isTreasureOpened, which later keeps the event open even if the
// config would not. Without a GrandManager a default config decides.
bool TreasureDataFragment::IsTreasureAvailable() {
  const ConfigHolder::EventUnlockLevelConfigData defaults;
  const auto& config = GrandManager::ins ? GrandManager::ins->EventConfigData() : defaults;
  if (config.IsTreasureUnlock()) gameData.isTreasureOpened = true;
  return gameData.isTreasureOpened;
}

void TreasureDataFragment::RecordObject(int amount, TreasureType treasureType) {
  if (!IsTreasureAvailable() || treasureType != gameData.currentTreasureType) return;
  // Computed in 64 bits so that neither the product nor the sum can overflow before the clamp.
  // With 40 recorded, an amount of 2 on a SuperHard level gives 40 + 2 x 3 = 46.
  const int64_t sum = static_cast<int64_t>(gameData.recordedNum) + static_cast<int64_t>(amount) * HardnessFactor();
  gameData.recordedNum = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
