/*
 * Loads, migrates and saves the main record together with the registered feature stores. The start
 * routine runs LoadData once and raises the done flag only on success, and SaveData does nothing
 * until that flag is up. Pause, focus loss and quit lead into SaveData, which writes all records
 * inside one save point. Registry entries are checked for key clashes both when added and before
 * loading, because each store writes its own key. The audio switches are pointers into the same
 * main record.
 */
#include "player/DataManager.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerGameLinks.h"

using engine::DateTime;
using engine::Ref;
using engine::TimeSpan;

void DataManager::Start() { StartCoroutine(StartRoutine(Ref<DataManager>(this))); }

engine::Routine DataManager::StartRoutine(Ref<DataManager> self) {
  engine::NextFrame frame;
  co_await frame;
  // The manager can be destroyed during the one-frame wait, so the reference is tested before any
  // member is used.
  if (!self) co_return;
  self->dataConvert = DataConvert(engine::PlayerPrefs::DataFolder(), self->fileName);
  // A saved game that cannot be read leaves the flag down: nothing that waits for the load goes on.
  if (!self->LoadData()) co_return;
  self->isDoneLoadData_ = true;
}

// Only entries ahead of `before` are compared, so of two stores with the same key the earlier one
// stays and the later one is refused.
std::string DataManager::BadStoreKey(const DataFragment& fragment, size_t before) const {
  if (fragment.key.empty()) return "an empty key";
  if (fragment.key == DataConvert::kKey) return "the main record's key";
  for (size_t i = 0; i < before && i < dataFragmentList.size(); ++i) {
    const DataFragment* other = dataFragmentList[i].get();
    if (other && other != &fragment && other->key == fragment.key) return "the key of another store";
  }
  return {};
}

void DataManager::LeaveOutBadStores() {
  for (size_t i = 0; i < dataFragmentList.size();) {
    const DataFragment* fragment = dataFragmentList[i].get();
    // A null entry gives no reason and stays in the list, which is why the load, migration and
    // save loops test each entry.
    std::string why = fragment ? BadStoreKey(*fragment, i) : std::string();
    if (why.empty()) {
      ++i;
      continue;
    }
    engine::Debug::LogErrorFormat("DataManager: a store has {} (\"{}\"); it is left out of the registry", why,
                                  fragment->key);
    // The index is not advanced here, because the next entry has just moved into this slot.
    dataFragmentList.erase(dataFragmentList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool DataManager::LoadData() {
  std::string reason;
  const engine::PlayerPrefs::StoreState store = engine::PlayerPrefs::Open(reason);
  if (store == engine::PlayerPrefs::StoreState::Held || store == engine::PlayerPrefs::StoreState::Unreadable) {
    engine::Debug::LogErrorFormat(
        "DataManager: the saved game at {} cannot be read ({}); nothing is loaded, no new game starts and nothing "
        "is saved",
        engine::PlayerPrefs::StorePath(), reason);
    return false;
  }
  LeaveOutBadStores();
  std::optional<GameData> stored = dataConvert.Load();
  // Must be worked out before the record is moved into gameData on the next step. The optional
  // itself stays engaged after the move, so the later test of `stored` still tells a rejected
  // record from an absent one.
  const bool valid = stored && stored->dataKey == dataKey;
  // The stores below see the stored main record while they load (constructor values when none).
  gameData = stored ? std::move(*stored) : GameData();
  for (const auto& fragment : dataFragmentList)
    if (fragment) fragment->Load();
  if (valid) {
    LoadTime();
  } else {
    if (stored) {
      // A new game replaces the record, but its text stays readable under the side key.
      const std::string side =
          player_detail::KeepTextAside(DataConvert::kKey, engine::PlayerPrefs::GetString(DataConvert::kKey));
      // gameData still holds the rejected record at this point, so its marker can be logged;
      // NewGame then replaces it.
      engine::Debug::LogWarningFormat(
          "Main record: validity marker {} is not {}; its text is kept under \"{}\" and a new game starts",
          gameData.dataKey, dataKey, side);
    }
    NewGame();
  }
  // Has to follow NewGame, which replaces the whole record and would drop the version mark set
  // here.
  UpdateItemDict();
  return true;
}

void DataManager::NewGame() {
  gameData = GameData();
  gameData.INit();
}

void DataManager::UpdateItemDict() {
  if (gameData.itemDictVer == itemDictVer) return;
  gameData.itemDictVer = itemDictVer;
  for (const auto& fragment : dataFragmentList)
    if (fragment) fragment->Update();
}

void DataManager::LoadTime() {
  DataFragment::RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "Main record", "baseOpenTime");
}

void DataManager::SaveTime() { gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary(); }

void DataManager::SaveData(bool isFragmentSave) {
  // Before the load has finished gameData holds constructor values, and saving them would
  // overwrite the player's stored record.
  if (!isDoneLoadData_) return;
  {
    // The inner block ends the point before the analytics call below, so the records are committed
    // first unless an outer point is open.
    SavePoint point;
    // The twin is refreshed before serialising because the load trusts it over the date text; a
    // stale twin would bring back the old day mark.
    SaveTime();
    dataConvert.Save(gameData);
    if (isFragmentSave)
      for (const auto& fragment : dataFragmentList)
        if (fragment) fragment->Save();
  }
  AfterMainRecordSaved();
}

void DataManager::MarkLastActivityTime() { gameData.lastActivityTime = UnbiasedTime::TrueDateTime(); }

// Moves the day mark forward by whole days, keeping its time of day, and saves nothing itself.
// With the mark at day 1 08:00 and the clock at day 3 09:00, 49 hours have passed: the mark
// becomes day 3 08:00, timeLeft is 23 hours and the result is true. If the clock is behind the
// mark, elapsed is negative, so the result is false and timeLeft exceeds a day.
bool DataManager::CheckNewDay(TimeSpan& timeLeft) {
  const TimeSpan day = TimeSpan::FromDays(1);
  TimeSpan elapsed = UnbiasedTime::TrueDateTime() - gameData.baseOpenTime;
  timeLeft = day - elapsed;
  bool isNewDay = false;
  while (elapsed >= day) {
    int64_t days = elapsed.Ticks() / TimeSpan::TicksPerDay;
    DateTime moved = gameData.baseOpenTime.AddTicks(days * TimeSpan::TicksPerDay);
    if (moved == gameData.baseOpenTime) break;  // saturated at the end of the range
    gameData.baseOpenTime = moved;
    elapsed = UnbiasedTime::TrueDateTime() - gameData.baseOpenTime;
    timeLeft = day - elapsed;
    isNewDay = true;
  }
  return isNewDay;
}

bool DataManager::TryAddDataFragment(DataFragment* fragment) {
  if (fragment == nullptr) return false;
  for (const auto& f : dataFragmentList)
    if (f.get() == fragment) return false;
  if (std::string why = BadStoreKey(*fragment, dataFragmentList.size()); !why.empty()) {
    engine::Debug::LogErrorFormat("DataManager: a store has {} (\"{}\"); it is left out of the registry", why,
                                  fragment->key);
    return false;
  }
  dataFragmentList.emplace_back(fragment);
  return true;
}

// Keeps the first occurrence of each store in order and drops nulls, which count as removed: [A,
// null, A, B] becomes [A, B] and returns 2. It compares objects, not keys.
int DataManager::DeduplicateDataFragments() {
  std::vector<Ref<DataFragment>> kept;
  for (const auto& f : dataFragmentList) {
    if (!f) continue;
    if (std::none_of(kept.begin(), kept.end(), [&](const Ref<DataFragment>& k) { return k.get() == f.get(); }))
      kept.push_back(f);
  }
  int removed = static_cast<int>(dataFragmentList.size() - kept.size());
  dataFragmentList = std::move(kept);
  return removed;
}

void DataManager::OnPauseOrFocusLoss() {
  PlayerGameLinks::Call(PlayerGameLinks::Get().markWelcomeBackOpenTime);
  // Stamped before the save so the written record carries this time. It is refreshed on each call,
  // even when isNeedToSave is down and no write follows.
  gameData.lastActivityTime = UnbiasedTime::TrueDateTime();
  if (isNeedToSave) SaveData(true);
  isNeedToSave = false;
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused)
    OnPauseOrFocusLoss();
  else
    isNeedToSave = true;
}

void DataManager::OnApplicationFocus(bool focused) {
  if (!focused)
    OnPauseOrFocusLoss();
  else
    isNeedToSave = true;
}

void DataManager::OnApplicationQuit() { SaveData(true); }

void DataManager::AfterMainRecordSaved() {
  if (PlayerAnalytics* analytics = PlayerGameLinks::Analytics()) analytics->OnSetUserProperty();
}

namespace {
// The audio manager's sound, music and vibration switches are the main record's.
[[maybe_unused]] const bool kAudioSwitches = [] {
  // The manager is looked up on each call, so this can be registered before one exists. The
  // pointers stay valid across loads and new games because those assign into the same gameData
  // member instead of replacing it.
  AudioManager::SwitchSource() = []() -> std::optional<AudioSwitches> {
    DataManager* data = SingleTons<DataManager>::ins.get();
    if (!data) return std::nullopt;
    return AudioSwitches{&data->gameData.isSoundOn, &data->gameData.isMusicOn, &data->gameData.isVibrateOn};
  };
  return true;
}();
}  // namespace
