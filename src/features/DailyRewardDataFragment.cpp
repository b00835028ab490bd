/*
 * Runs two independent clocks: the free gift's wait, counted from lastFreeTime, and the prize
 * chain's window, counted from baseOpenTime. When the window is over, the prize flags are cleared
 * and saved. GetConfig separately chooses the reward amounts and checks a remote record before
 * using it.
 */
#include "features/DailyRewardDataFragment.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "framework/Variables.h"
#include "shell/GrandManager.h"

void DailyRewardDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyReward", "baseOpenTime");
  // Taken once before the repairs, because both tests and the warning need the original length.
  // Two stored flags keep their values and gain two false ones; five are replaced by four false.
  const size_t stored = gameData.itemFlags.size();
  if (stored > kItemCount) gameData.itemFlags.assign(kItemCount, false);
  if (stored < kItemCount) gameData.itemFlags.resize(kItemCount, false);
  if (stored != kItemCount) engine::Debug::LogWarningFormat("[DailyReward] {} prize flags stored, four kept", stored);
  // The window check reads the trusted clock, which may not be valid yet at load, so it is put off
  // until it is.
  Timer::ScheduleCondition([] { return UnbiasedTime::IsValidTime(); }, Timer::Task(this, [this] {
                             engine::TimeSpan left;
                             CheckNewDailyDay(left);
                           }));
}

void DailyRewardDataFragment::Save() {
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void DailyRewardDataFragment::ResetData() {
  gameData = Data();
  gameData.itemFlags.assign(kItemCount, false);
}

double DailyRewardDataFragment::NowSeconds() {
  return (UnbiasedTime::TrueDateTime() - Variables::rootDate).TotalSeconds();
}

bool DailyRewardDataFragment::CheckIfItsTimeToFree(engine::TimeSpan& timeLeft) const {
  // A gift taken at 1000 and checked at 5000 leaves 1000 + 10800 - 5000 = 6800 seconds; from 11800
  // on it is ready.
  const double wait = gameData.lastFreeTime + kFreeWaitSeconds - NowSeconds();
  timeLeft = engine::TimeSpan::FromSeconds(wait > 0 ? wait : 0);
  return wait <= 0;
}

bool DailyRewardDataFragment::CheckNewDailyDay(engine::TimeSpan& timeLeft) {
  const double elapsed = (UnbiasedTime::TrueDateTime() - gameData.baseOpenTime).TotalSeconds();
  // Not clamped: 13 hours after the start it is minus one hour. With the far-future default start,
  // elapsed is negative, so the window does not end and timeLeft exceeds 12 hours.
  timeLeft = engine::TimeSpan::FromSeconds(kWindowSeconds - elapsed);
  if (elapsed < kWindowSeconds) return false;
  OnNewDayRefresh();
  Save();
  return true;
}

void DailyRewardDataFragment::PrepareCountDown() { gameData.baseOpenTime = UnbiasedTime::TrueDateTime(); }

bool DailyRewardDataFragment::IsClaimed(int index) const {
  return index >= 0 && static_cast<size_t>(index) < gameData.itemFlags.size() && gameData.itemFlags[index];
}

// Tells only the order of the chain. Prize 0 passes even when it is already claimed, so IsClaimed
// has to be asked as well.
bool DailyRewardDataFragment::CheckValid(int index) const { return index == 0 || IsClaimed(index - 1); }

namespace {

// The remote record as sent: both amounts present, none negative, a chain of four.
bool CampRecordUsable(const std::string& text, std::string& why) {
  // Exceptions are off here: malformed text gives a discarded value, which the object test below
  // refuses.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return why = "not a record", false;
  const auto free = j.find("freeReward");
  if (free == j.end() || !free->is_number_integer() || free->get<int64_t>() < 0)
    return why = "freeReward missing or negative", false;
  const auto list = j.find("adsRewardList");
  if (list == j.end() || !list->is_array() || list->size() != DailyRewardDataFragment::kItemCount)
    return why = "adsRewardList not of four", false;
  for (const auto& v : *list)
    if (!v.is_number_integer() || v.get<int64_t>() < 0) return why = "adsRewardList amount missing or negative", false;
  return true;
}

}  // namespace

ConfigHolder::DailyRewardForCampIapConfigData DailyRewardDataFragment::GetConfig() {
  if (!GrandManager::ins || !GrandManager::ins->IsIapCamp() || !ConfigHolder::cur) return {};
  const auto& holder = ConfigHolder::cur->dailyRewardForCampIap;
  // This reason stands when config is empty, since the record check is then skipped and cannot set
  // another.
  std::string why = "no record";
  if (!holder.config || !CampRecordUsable(holder.configString, why)) {
    // Logged once per record text: the badge asks every few seconds.
    DailyRewardDataFragment* store = cur.get();
    // The refused text is remembered in the store, so a changed record that is also refused gets
    // its own warning. Without a store there is nowhere to remember it, and each refusal is
    // logged.
    if (!store || !store->refusedConfig_ || *store->refusedConfig_ != holder.configString) {
      if (store) store->refusedConfig_ = holder.configString;
      engine::Debug::LogWarningFormat("[DailyReward] campaign record refused ({}); the defaults are used", why);
    }
    return {};
  }
  return *holder.config;
}

void DailyRewardDataFragment::OverrideDate(int64_t timeLong, double lastFreeTime, const std::vector<bool>* flags) {
  gameData.baseOpenTimeLong = timeLong;
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "DailyReward", "baseOpenTime");
  gameData.lastFreeTime = lastFreeTime;
  // A null list or one of another length leaves the present flags as they are.
  if (flags && flags->size() == kItemCount) gameData.itemFlags.assign(flags->begin(), flags->end());
}
