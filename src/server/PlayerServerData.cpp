/*
 * Moves the player's state between the loaded stores and one flat copy that travels as JSON text.
 * On the way out, GetCurrentData gathers the stores and ConvertToString turns the copy into the
 * request's text. On the way in, GetData parses the text, IsInRange judges the values and
 * FetchCurrentData writes them to the stores. FetchCurrentData does not call IsInRange itself, so
 * a caller has to check a downloaded copy before applying it.
 */
#include "server/PlayerServerData.h"

#include <cmath>
#include <optional>
#include <utility>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "features/DailyLoginDataFragment.h"
#include "features/DailyRewardDataFragment.h"
#include "features/TreasureDataFragment.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "server/PlayerSavedData.h"
#include "server/ServerRequestSavePlayerData.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"

using engine::DateTime;

void PlayerServerData::GetCurrentData() {
  // Each record is taken by value, with defaults standing in for a store that is not loaded, so
  // the assignments below need no null checks.
  const LevelDataFragment::Data level =
      LevelDataFragment::cur ? LevelDataFragment::cur->gameData : LevelDataFragment::Data();
  const ResourcesDataFragment::Data wallet =
      ResourcesDataFragment::cur ? ResourcesDataFragment::cur->gameData : ResourcesDataFragment::Data();
  const PlayerRecordDataFragment::Data stats =
      PlayerRecordDataFragment::cur ? PlayerRecordDataFragment::cur->gameData : PlayerRecordDataFragment::Data();
  const ProfileDataFragment::Data profile =
      ProfileDataFragment::cur ? ProfileDataFragment::cur->gameData : ProfileDataFragment::Data();
  const DailyLoginDataFragment::Data login =
      DailyLoginDataFragment::cur ? DailyLoginDataFragment::cur->gameData : DailyLoginDataFragment::Data();
  const DailyRewardDataFragment::Data reward =
      DailyRewardDataFragment::cur ? DailyRewardDataFragment::cur->gameData : DailyRewardDataFragment::Data();
  const TreasureDataFragment::Data treasure =
      TreasureDataFragment::cur ? TreasureDataFragment::cur->gameData : TreasureDataFragment::Data();
  l = level.level;
  t = wallet.gold;
  bR = wallet.swapCarNum;
  bC = wallet.vipBusNum;
  bS = wallet.swapMinionNum;
  jDL = stats.firstOpenGameDate.ToBinary();
  fTW = stats.firstTryWin;
  wS = stats.maxWinStreak;
  cWS = stats.currentWinStreak;
  pN = profile.userName;
  iC = profile.idChoose;
  iA = profile.idAvatar;
  iF = profile.idFrame;
  dLT = login.baseOpenTime.ToBinary();
  tDI = login.trackingDayIndex;
  iCT = login.isClaimedToday;
  dRT = reward.baseOpenTime.ToBinary();
  lFT = reward.lastFreeTime;
  // Replaces whatever flags the copy held, so the list takes the length of the store's list.
  fL.assign(reward.itemFlags.begin(), reward.itemFlags.end());
  tTL = treasure.baseOpenTime.ToBinary();
  cP = treasure.currentProgress;
  cL = treasure.currentLevel;
}

// Checks counts, then dates, then the free-gift time, and stops at the first failure: with t = -5
// and a bad dLT, why reads "t is negative". On success why is left untouched. The name pN and the
// flags iCT and fL are not checked.
bool PlayerServerData::IsInRange(std::string& why) const {
  const std::pair<const char*, int32_t> counts[] = {{"l", l},     {"t", t},     {"bR", bR},   {"bC", bC}, {"bS", bS},
                                                    {"fTW", fTW}, {"wS", wS},   {"cWS", cWS}, {"iC", iC}, {"iA", iA},
                                                    {"iF", iF},   {"tDI", tDI}, {"cP", cP},   {"cL", cL}};
  for (const auto& [name, value] : counts)
    if (value < 0) {
      why = std::string(name) + " is negative";
      return false;
    }
  const std::pair<const char*, int64_t> dates[] = {{"jDL", jDL}, {"dLT", dLT}, {"dRT", dRT}, {"tTL", tTL}};
  for (const auto& [name, value] : dates)
    if (!DateTime::TryFromBinary(value)) {
      why = std::string(name) + " is not a date";
      return false;
    }
  // The finite test is needed beside the sign test because NaN < 0.0 is false, so NaN would
  // otherwise pass.
  if (!std::isfinite(lFT) || lFT < 0.0) {
    why = "lFT is not a non-negative number of seconds";
    return false;
  }
  return true;
}

// Each store is guarded separately, so one that is not loaded is skipped and the others still take
// their part of the copy.
void PlayerServerData::FetchCurrentData() const {
  if (auto* level = LevelDataFragment::cur.get()) level->gameData.level = l;
  if (auto* wallet = ResourcesDataFragment::cur.get()) {
    wallet->gameData.gold = t;
    wallet->gameData.swapCarNum = bR;
    wallet->gameData.vipBusNum = bC;
    wallet->gameData.swapMinionNum = bS;
  }
  if (auto* stats = PlayerRecordDataFragment::cur.get()) {
    // A value that does not convert leaves the store's own date in place, while the fields after
    // it are still overwritten.
    if (auto date = DateTime::TryFromBinary(jDL)) stats->gameData.firstOpenGameDate = *date;
    stats->gameData.firstTryWin = fTW;
    stats->gameData.maxWinStreak = wS;
    stats->gameData.currentWinStreak = cWS;
  }
  if (auto* profile = ProfileDataFragment::cur.get()) {
    profile->gameData.userName = pN;
    profile->gameData.idChoose = iC;
    profile->gameData.idAvatar = iA;
    profile->gameData.idFrame = iF;
  }
  // The date goes over in its 64-bit form here, unlike jDL and tTL, which are converted before
  // they are stored.
  if (auto* login = DailyLoginDataFragment::cur.get()) login->OverrideDate(dLT, tDI, iCT);
  if (auto* reward = DailyRewardDataFragment::cur.get()) reward->OverrideDate(dRT, lFT, &fL);
  if (auto* treasure = TreasureDataFragment::cur.get()) {
    if (auto date = DateTime::TryFromBinary(tTL)) treasure->gameData.baseOpenTime = *date;
    treasure->gameData.currentProgress = cP;
    treasure->gameData.currentLevel = cL;
  }
  // The displays are refreshed last, once the wallet holds the new counts and gold.
  CanvasGamePlay::UpdateBoosterNum();
  CanvasFloatingStuff::UpdateGold();
}

std::optional<PlayerServerData> PlayerSavedData::GetData() const {
  // Empty text gives none without a warning; only text that fails to parse is logged.
  if (d.empty()) return std::nullopt;
  auto copy = engine::JsonUtility::FromJson<PlayerServerData>(d);
  if (!copy) engine::Debug::LogWarning("PlayerSavedData: the cloud copy's text does not read; no copy");
  return copy;
}

void ServerRequestSavePlayerData::ConvertToString(const PlayerServerData& data) {
  d = engine::JsonUtility::ToJson(data);
}
