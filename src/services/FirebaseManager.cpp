#include "services/FirebaseManager.h"

#include "board/LevelDataFragment.h"
#include "platform/analytics/Analytics.h"
#include "player/DataManager.h"

using platform::Parameter;

namespace {

int FireBaseLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1; }

std::string AcquiredByLink() {
  return DataManager::ins && DataManager::ins->gameData.is_accquired_by_ace ? "True" : "False";
}

}  // namespace

void FirebaseManager::Awake() {
  if (Ins) {
    DestroyImmediate(gameObject());
    return;
  }
  Ins = this;
  firebaseIniting = true;
}

void FirebaseManager::earn_virtual_currency(const std::string& virtual_currency_name, int value,
                                            const std::string& source) {
  platform::Analytics::Sdk().LogEvent(
      "earn_virtual_currency", {Parameter("virtual_currency_name", virtual_currency_name), Parameter("value", value),
                                Parameter("source", source), Parameter("level", std::to_string(FireBaseLevel())),
                                Parameter("is_aquired_by_ace", AcquiredByLink())});
}

void FirebaseManager::spend_virtual_currency(const std::string& virtual_currency_name, int value,
                                             const std::string& spend_source) {
  platform::Analytics::Sdk().LogEvent(
      "spend_virtual_currency",
      {Parameter("virtual_currency_name", virtual_currency_name), Parameter("value", value),
       Parameter("spend_source", spend_source), Parameter("level", std::to_string(FireBaseLevel()))});
}

void FirebaseManager::g_gameplay_earn_booster(const std::string& booster, const std::string& source, int count) {
  platform::Analytics::Sdk().LogEvent(
      "g_gameplay_earn_booster",
      {Parameter("booster", booster), Parameter("source", source), Parameter("count", static_cast<double>(count)),
       Parameter("level", FireBaseLevel()), Parameter("is_aquired_by_ace", AcquiredByLink())});
}

void FirebaseManager::g_gameplay_booster(int level, const std::string& booster) {
  platform::Analytics::Sdk().LogEvent("g_gameplay_booster",
                                      {Parameter("level", std::to_string(level)), Parameter("booster", booster)});
}

void FirebaseManager::g_levelplay_1stday(const std::string& level_max) {
  platform::Analytics::Sdk().LogEvent("g_levelplay_1stday", {Parameter("level_max", level_max)});
}

void FirebaseManager::OnSetUserProperty() {
  if (!isActiveAndEnabled()) return;
  StartCoroutine(UserPropertyRoutine(engine::Ref<FirebaseManager>(this)));
}

engine::Routine FirebaseManager::UserPropertyRoutine(engine::Ref<FirebaseManager> self) {
  engine::WaitUntil ready(
      [self] { return !self || (self->fireBaseReady && DataManager::ins && DataManager::ins->IsDoneLoadData()); });
  co_await ready;
  if (self) self->CheckDayPlayed();
}

void FirebaseManager::CheckDayPlayed() {
  if (!DataManager::ins) return;
  DataManager& dm = *DataManager::ins;
  engine::TimeSpan timeLeft;
  if (dm.CheckNewDay(timeLeft)) {
    dm.gameData.dayPlayed += 1;
    dm.SaveData(false);
    if (dm.gameData.dayPlayed == 2) {
      int level = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
      g_levelplay_1stday(std::to_string(level + 1));
    }
  }
  OnSetProperty("day_played", std::to_string(dm.gameData.dayPlayed));
}

void FirebaseManager::OnSetProperty(const std::string& key, const std::string& value) {
  platform::Analytics::Sdk().SetUserProperty(key, value);
}
