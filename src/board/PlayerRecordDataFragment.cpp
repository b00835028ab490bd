/*
 * Keeps the win, loss and first-open statistics in gameData and derives the streak, the hardness
 * boost and the profile texts from them. Load fills the record, restores its date and starts a
 * routine that waits for the other stores. The event methods then change the record in memory
 * only, and Save writes it out. The level is read afresh through PlayerLevel on each call, so
 * results depend on whether the level store has already advanced.
 */
#include "board/PlayerRecordDataFragment.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/lot/ParkingLot.h"
#include "engine/assets/AssetFields.h"
#include "engine/routine/Routine.h"
#include "framework/ExtensionTexts.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "player/DataManager.h"

using engine::DateTime;

namespace {
int PlayerLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }
}  // namespace

bool PlayerRecordDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  return engine::FillAssetFields(j, *this);
}

namespace {
// Waits for the save system's "every store loaded", then gives a player past level 0 who has
// no booster mark yet the current level as the mark.
engine::Routine MarkBoosterLevelOnceLoaded(engine::Ref<PlayerRecordDataFragment> self) {
  engine::WaitUntil loaded([] { return DataManager::ins && DataManager::ins->IsDoneLoadData(); });
  co_await loaded;
  // The wait can outlast this store, so the handle is tested again before gameData is touched.
  if (!self) co_return;
  const int level = PlayerLevel();
  if (level > 0 && self->gameData.lastUsedBoosterLevelIndexMark == -1)
    self->gameData.lastUsedBoosterLevelIndexMark = level;
}
}  // namespace

void PlayerRecordDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.firstOpenGameDateLong, gameData.firstOpenGameDate, "Play records", "firstOpenGameDate");
  // Runs after the restore, because on a record whose isSaveFirstOpen is still false it replaces
  // the restored date with the clock's.
  CheckFirstOpenDate();
  if (DataManager::ins) DataManager::ins->StartCoroutine(MarkBoosterLevelOnceLoaded(this));
}

void PlayerRecordDataFragment::OnPlayerWin() {
  ++gameData.currentWinStreak;
  gameData.maxWinStreak = std::max(gameData.maxWinStreak, gameData.currentWinStreak);
}

void PlayerRecordDataFragment::OnPlayerLose(const std::string& loseType) {
  gameData.currentWinStreak = 0;
  if (loseType == "OUT OF SLOT") ++gameData.loseDueToOutOfSlotNum;
}

void PlayerRecordDataFragment::CheckIsFirstWinOnGameEnd(bool isWin) {
  const int level = PlayerLevel();
  if (!isWin) {
    gameData.lastLoseLevelIndex = level;
  } else if (level != gameData.lastLoseLevelIndex) {
    ++gameData.firstTryWin;
  }
}

std::string PlayerRecordDataFragment::GetExploredItemString() const {
  const int level = PlayerLevel();
  const size_t n = itemUnlockLevelIndex.size();
  // Stops at the first entry above the level, which relies on ascending entries: {3, 8, 15} at
  // level 8 gives "2/3".
  size_t i = 0;
  while (i < n && itemUnlockLevelIndex[i] <= level) ++i;
  return std::to_string(i) + "/" + std::to_string(n);
}

std::string PlayerRecordDataFragment::GetDateString() const {
  return ExtensionTexts::ToYearAndMonth(gameData.firstOpenGameDate);
}

void PlayerRecordDataFragment::Save() {
  // Refreshed on each save because Load takes the date from this form; a stale value would bring
  // back an older date.
  gameData.firstOpenGameDateLong = gameData.firstOpenGameDate.ToBinary();
  SaveData(gameData, key);
}

void PlayerRecordDataFragment::CheckFirstOpenDate() {
  if (gameData.isSaveFirstOpen) return;
  gameData.isSaveFirstOpen = true;
  gameData.firstOpenGameDate = UnbiasedTime::TrueDateTime();
}

int PlayerRecordDataFragment::GetFirstWinWinStreak(bool atStart) const {
  const int level = PlayerLevel();
  if (atStart) return std::max(0, level - gameData.lastLoseLevelIndex - 1);
  return level - gameData.lastLoseLevelIndex;
}

void PlayerRecordDataFragment::MarkLastUsedBoosterLevelIndex() {
  if (LevelDataFragment::cur && LevelDataFragment::cur->IsUsedAnyBooster)
    gameData.lastUsedBoosterLevelIndexMark = PlayerLevel();
}

int PlayerRecordDataFragment::GetMixHardnessDueToWinStreak() {
  const int level = PlayerLevel();
  const int from = AdsManager::Ins ? AdsManager::Ins->IncreaseHardnessLevel : 20;
  if (level < from) {
    // This getter also writes: below the threshold the mark moves up with the level, booster or
    // not.
    gameData.lastUsedBoosterLevelIndexMark = level;
    return 0;
  }
  using Game::Scripts::Bus::ParkingLot;
  const bool singleLine = ParkingLot::cur && ParkingLot::cur->isSingleLine;
  // With the last loss at level 22, level 25 gives 25 - 22 - 1 = 2, so 5 on a single-line lot;
  // level 24 gives 1, so 0.
  return GetFirstWinWinStreak(true) > 1 && singleLine ? 5 : 0;
}
