#pragma once
// The template save manager (Plugins::Marrowick::Scripts::Data::DataManager, an AutoSingleton):
// the main record `gameData` and the registry `dataFragmentList` of template stores (load and
// save order). Its start routine waits one frame, makes `dataConvert`, runs LoadData() and raises
// IsDoneLoadData. LoadData(): the stored main record (constructor values when there is none);
// every registered store Load()s; a missing record or one whose dataKey is not 10320232 becomes a
// new game; the migration step runs when itemDictVer is not 2122025 (then set, and every store's
// Update() runs). SaveData(isFragmentSave): nothing before the load; the twin, the main record,
// then with true every store. Pause and quit run SaveData(true); focus changes do nothing.
#include <string>
#include <vector>

#include "framework/AutoSingleton.h"
#include "player/template/DataConvert.h"
#include "player/template/DataFragment.h"
#include "player/template/GameData.h"

namespace Plugins::Marrowick::Scripts::Data {

class DataManager : public AutoSingleton<DataManager> {
 public:
  static constexpr int32_t dataKey = 10320232;
  static constexpr int32_t itemDictVer = 2122025;

  std::string fileName = "GameData";
  DataConvert dataConvert;
  GameData gameData;
  std::vector<engine::Ref<DataFragment>> dataFragmentList;
  bool IsDoneLoadData = false;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void LoadData();
  void NewGame();
  void UpdateItemDict();
  void LoadTime();
  void SaveTime();
  void SaveData(bool isFragmentSave);

 private:
  static engine::Routine StartRoutine(engine::Ref<DataManager> self);
};

}  // namespace Plugins::Marrowick::Scripts::Data
