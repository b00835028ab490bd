/*
 * Loads the main record and the registered stores one frame after start, and writes them back on
 * pause or quit. Loading and saving share gameData, and IsDoneLoadData, raised last, gates saving.
 * The date reaches disk only as its 64-bit twin, so loading rebuilds the date and saving refreshes
 * the twin first.
 */
#include "player/template/DataManager.h"

#include "engine/storage/PlayerPrefs.h"

namespace Plugins::Marrowick::Scripts::Data {

void DataManager::Start() { StartCoroutine(StartRoutine(engine::Ref<DataManager>(this))); }

engine::Routine DataManager::StartRoutine(engine::Ref<DataManager> self) {
  engine::NextFrame next;
  co_await next;
  // The object may be destroyed during the one-frame wait, so the handle is tested before any
  // member is touched.
  if (!self) co_return;
  self->dataConvert = DataConvert(engine::PlayerPrefs::DataFolder(), self->fileName);
  self->LoadData();
  self->IsDoneLoadData = true;
}

void DataManager::LoadData() {
  std::optional<GameData> stored = dataConvert.Load();
  gameData = stored ? std::move(*stored) : GameData();
  for (const auto& fragment : dataFragmentList)
    if (fragment) fragment->Load();
  // Moving the value out leaves the optional engaged, so stored still tells whether a record was
  // found.
  if (stored && gameData.dataKey == dataKey)
    LoadTime();
  else
    NewGame();
  // NewGame() leaves itemDictVer at 0, so the stores' Update() runs for a new game too.
  UpdateItemDict();
}

void DataManager::NewGame() {
  gameData = GameData();
  gameData.Init();
}

void DataManager::UpdateItemDict() {
  if (gameData.itemDictVer == itemDictVer) return;
  gameData.itemDictVer = itemDictVer;
  for (const auto& fragment : dataFragmentList)
    if (fragment) fragment->Update();
}

void DataManager::LoadTime() {
  if (auto d = engine::DateTime::TryFromBinary(gameData.baseOpenTimeLong)) {
    gameData.baseOpenTime = *d;
    return;
  }
  engine::Debug::LogWarningFormat("Template main record: day-mark twin {} is not a date; the start point is used",
                                  gameData.baseOpenTimeLong);
  gameData.baseOpenTime = engine::DateTime(2020, 1, 1);
}

void DataManager::SaveTime() { gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary(); }

void DataManager::SaveData(bool isFragmentSave) {
  // An earlier save would write constructor values in place of the loaded ones.
  if (!IsDoneLoadData) return;
  SaveTime();
  dataConvert.Save(gameData);
  if (isFragmentSave)
    for (const auto& fragment : dataFragmentList)
      if (fragment) fragment->Save();
  engine::PlayerPrefs::Save();
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) SaveData(true);
}

void DataManager::OnApplicationQuit() { SaveData(true); }

}  // namespace Plugins::Marrowick::Scripts::Data
