/*
 * Keeps the passed-level meter, the spin rank and the ad spin's availability in one record,
 * gameData, that every method here works on. ConsumePassedLevel and CheckNewTimeSegment write the
 * record themselves once they change it. PassedLevel and MarkTime change it in memory only, so a
 * Save has to follow for their change to last.
 */
#include "features/SpinDataFragment.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "features/NoffSpin.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "shell/GrandManager.h"

void SpinDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Spin", "baseOpenTime");
}

void SpinDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void SpinDataFragment::PassedLevel() {
  if (gameData.levelPassedNum < std::numeric_limits<int32_t>::max()) ++gameData.levelPassedNum;
}

void SpinDataFragment::ConsumePassedLevel() {
  gameData.levelPassedNum = 0;
  if (gameData.spinRank < std::numeric_limits<int32_t>::max()) ++gameData.spinRank;
  Save();
  NoffSpin::UpdateNoffStatic();
}

bool SpinDataFragment::IsAdsAble() const {
  const bool iapCamp = GrandManager::ins && GrandManager::ins->IsIapCamp();
  // Without an AdsManager the remote flag counts as off, so a campaign player gets false; without
  // a GrandManager nobody counts as one.
  if (iapCamp && !(AdsManager::Ins && AdsManager::Ins->IsShowAdsRwButtonOnVictoryForIapCamp)) return false;
  return gameData.isAdsAble;
}

void SpinDataFragment::MarkTime() { gameData.baseOpenTime = UnbiasedTime::TrueDateTime(); }

bool SpinDataFragment::CheckNewTimeSegment(engine::TimeSpan& timeLeft) {
  timeLeft = engine::TimeSpan();
  if (!UnbiasedTime::IsValidTime()) return false;
  const double elapsed = (UnbiasedTime::TrueDateTime() - gameData.baseOpenTime).TotalSeconds();
  // Goes negative after the wait: 43300 s elapsed gives -100 s, so this is a remaining wait only
  // when the result is false.
  timeLeft = engine::TimeSpan::FromSeconds(kAdsWaitSeconds - elapsed);
  if (elapsed < kAdsWaitSeconds) return false;
  gameData.isAdsAble = true;
  Save();
  return true;
}

int SpinDataFragment::GetPossiblityIndex(int r) const {
  if (gameData.spinRank == 0) return 4;
  if (r < 40) return 0;
  if (r < 60) return 4;
  if (r < 80) return 1;
  if (r < 90) return 3;
  return 5;
}

int SpinDataFragment::GetPossiblityIndex() const { return GetPossiblityIndex(engine::Random::Range(0, 100)); }
