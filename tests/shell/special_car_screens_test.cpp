// The special-vehicle tutorials and the fire-truck countdown in the booted game: entering a level,
// the board's events, the virtual clock and real taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellGame.h"
#include "board/level/BusType.h"
#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "framework/EventChannels.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/TransportCenter.h"
#include "passengers/Tray.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasSpecialCarIngameNoff.h"
#include "shell/CanvasSpecialCarTut.h"
#include "shell/CanvasTransit.h"
#include "support/InputDriver.h"
#include "support/TempFolder.h"

using namespace shell_test;
using Game::Scripts::Bus::Bus;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::Config;
using Game::Scripts::Bus::JunkColor;
using Game::Scripts::Bus::ParkingLot;
using Game::Scripts::Bus::TransportCenter;

namespace {

class SpecialCarScreens : public ShellGame {
 protected:
  void EnterLevel(int level) {
    StartAt(level);
    gm().InitLevel();
    h->RunFor(1.0);
    TransportCenter::cur->IsGamePlaying = true;
    CanvasLose::LoseType.clear();
  }
  /// Taps free vehicles until one leaves the board (a tap lands on the vehicle drawn on top).
  void SendOneOff() {
    velorim::test::InputDriver in(*h);
    const int before = BusStation::cur->MovedBus;
    for (auto& b : BusStation::cur->activeBus)
      if (b && b->IsStayOnBusZone && b->IsClearAllNextNode() && b->IsTouchable) {
        ASSERT_TRUE(in.PressWorld(b->gameObject()));
        if (BusStation::cur->MovedBus > before) return;
      }
    FAIL() << "no vehicle left the board";
  }
  static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
};

TEST_F(SpecialCarScreens, FireTruckCountdown) {
  EnterLevel(7);
  ParkingLot* lot = ParkingLot::cur.get();
  lot->IsSpecialCarPresent = true;
  auto* noff = UIManager::OpenUI<CanvasSpecialCarIngameNoff>();
  ASSERT_NE(noff, nullptr);
  EXPECT_FALSE(Shown(noff->timerObject)) << "hidden until the fire truck starts";
  lot->CheckNewSpecialRowAdded(JunkColor::FireTruck);  // a fire-truck row joins: TriggerFiretruck
  EXPECT_TRUE(Shown(noff->timerObject));
  EXPECT_EQ(noff->currentTime, 15);
  EXPECT_EQ(noff->timerText->text, "15s");
  h->RunFor(3.05);
  EXPECT_EQ(noff->currentTime, 12);
  // Paused while the level is not playing (at most the second under way completes).
  TransportCenter::cur->IsGamePlaying = false;
  h->RunFor(5);
  EXPECT_GE(noff->currentTime, 11);
  TransportCenter::cur->IsGamePlaying = true;
  ASSERT_TRUE(h->RunUntil([noff] { return noff->currentTime == 0; }, 20));
  h->RunFrames(1);
  EXPECT_EQ(CanvasLose::LoseType, CanvasSpecialCarIngameNoff::kLoseText);
  EXPECT_FALSE(TransportCenter::cur->IsGamePlaying);
  h->RunFor(2);
  EXPECT_EQ(noff->timerText->text, "0s") << "never negative";
  // A revive restarts it from the revive length, also on level 13.
  LevelDataFragment::cur->gameData.level = 13;
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnRevive);
  EXPECT_EQ(noff->currentTime, Config::cur->fireTruckTimeCountOnRevive);
  noff->StartTimer();
  EXPECT_EQ(noff->currentTime, 30) << "level 13 starts at 30";
  // The fire-truck stop: the count ends and the timer shrinks away.
  VoidEventChannelSO::TriggerEvent(VoidEventType::ShutDownFiretruck);
  TransportCenter::cur->IsGamePlaying = true;
  h->RunFor(2);
  EXPECT_EQ(noff->currentTime, 30);
  EXPECT_FALSE(Shown(noff->timerObject));
}

TEST_F(SpecialCarScreens, TutorialsShowOncePerPlayer) {
  StartAt(7);
  LevelDataFragment::cur->tutDatas = {{7, 0}};
  gm().InitLevel();
  h->RunFor(1.0);
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen) << "an ordinary vehicle's entry shows nothing";
  ASSERT_TRUE(h->RunUntil([] { return !UIManager::IsUICanvasOpened<CanvasTransit>(); }, 10));

  // An ambulance at the entry: its panel and the hand, until the next vehicle leaves the board.
  Bus* bus = BusStation::cur->activeBus[0].get();
  bus->color = JunkColor::Ambulance;
  CanvasSpecialCarTut::TriggerTut();
  auto* tut = CanvasSpecialCarTut::cur.get();
  ASSERT_TRUE(tut && CanvasSpecialCarTut::IsOpen);
  EXPECT_TRUE(Shown(tut->tutObjects[0]) && Shown(tut->handObject));
  EXPECT_TRUE(DataManager::ins->gameData.isAmbulanceCarTutShowed);
  h->RunFor(1.0);
  EXPECT_FLOAT_EQ(tut->canvasGroup->alpha, 1) << "faded in after 0.32 s over 0.32 s";
  TransportCenter::cur->IsGamePlaying = true;
  SendOneOff();
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen);
  h->RunFor(0.5);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasSpecialCarTut>());
  CanvasSpecialCarTut::TriggerTut();
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen) << "once per player";

  // Several on one level: the flags are all spent, the last panel stays.
  bus = BusStation::cur->activeBus[0].get();  // the vehicle sent off may have been the first
  LevelDataFragment::cur->multiDirTutLevel = 7;
  bus->color = JunkColor::PoliceCar;
  bus->IsLeaderBus = true;
  CanvasSpecialCarTut::TriggerTut();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("MultiDirTut"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MultiDirTut"), 2710);
  EXPECT_TRUE(DataManager::ins->gameData.isPoliceCarTutShowed && DataManager::ins->gameData.isLeaderBusTutShowed);
  EXPECT_TRUE(Shown(tut->tutObjects[8]));
  EXPECT_FALSE(Shown(tut->tutObjects[1]) || Shown(tut->multiDirTutPanelObject));
  // A mechanic panel alone closes at a press after 2 s.
  tut->Close();
  h->RunFor(0.5);
  LevelDataFragment::cur->doubleDeckerTutLevel = 7;
  LevelDataFragment::cur->tutDatas = {{7, 999}};  // outside the board: the vehicle tutorials are skipped
  CanvasSpecialCarTut::TriggerTut();
  ASSERT_TRUE(CanvasSpecialCarTut::IsOpen);
  EXPECT_TRUE(Shown(tut->doubleDeckerTutObject));
  velorim::test::InputDriver in(*h);
  in.Tap({540, 300});
  EXPECT_TRUE(CanvasSpecialCarTut::IsOpen) << "too early";
  h->RunFor(2.1);
  in.Tap({540, 300});
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen) << "closed by a finger";
  h->RunFor(0.5);
  LevelDataFragment::cur->itemMoldTutLevel = 7;
  CanvasSpecialCarTut::TriggerTut();
  ASSERT_TRUE(CanvasSpecialCarTut::IsOpen);
  EXPECT_TRUE(Shown(tut->itemMoldTutObject));
  h->RunFor(2.1);
  EXPECT_TRUE(CanvasSpecialCarTut::IsOpen) << "open until a press";
  in.Tap({540, 300}, -1);
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen) << "closed by the mouse";

  // Flags and keys survive a restart.
  DataManager::ins->SaveData(true);
  engine::PlayerPrefs::Save();
  Start();
  EXPECT_TRUE(DataManager::ins->gameData.isAmbulanceCarTutShowed);
  EXPECT_TRUE(DataManager::ins->gameData.isLeaderBusTutShowed);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("DoubleDecker"));
}

// Level 7 (asset index 6) with its first free Bus-bodied vehicle of the upper rows (clear of the
// booster bar) turned into a fire truck, in a copy of the asset folder whose other files are linked.
class FireTruckLevel : public SpecialCarScreens {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path assets(VELORIM_ASSETS_DIR);
    const fs::path root(assetRoot.path());
    for (const auto& e : fs::directory_iterator(assets))
      if (e.path().filename() != "levels") fs::create_directory_symlink(e.path(), root / e.path().filename());
    fs::create_directory(root / "levels");
    for (const auto& e : fs::directory_iterator(assets / "levels")) {
      if (e.path().filename() == "level_0007.json") continue;
      if (e.is_directory())
        fs::create_directory_symlink(e.path(), root / "levels" / e.path().filename());
      else
        fs::create_symlink(e.path(), root / "levels" / e.path().filename());
    }
    std::ifstream in(assets / "levels" / "level_0007.json");
    nlohmann::json level = nlohmann::json::parse(in);
    auto& vehicles = level["busPosDatas"];
    for (size_t i = 0; i < vehicles.size(); ++i)
      if (vehicles[i]["type"] == static_cast<int>(Game::Scripts::Bus::BusType::Bus) &&
          vehicles[i]["nodeIndexList"].empty() && vehicles[i]["position"]["z"].get<float>() > -12.0f) {
        truckIndex = static_cast<int>(i);
        break;
      }
    ASSERT_GE(truckIndex, 0) << "level 7 has no free Bus-bodied vehicle in its upper rows";
    vehicles[static_cast<size_t>(truckIndex)]["color"] = static_cast<int>(JunkColor::FireTruck);
    std::ofstream(root / "levels" / "level_0007.json") << level.dump(1);
  }
  void EnterFixture() {
    Boot();
    engine::Resources::SetRoot(assetRoot.path());
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    h->RunFrames(2);
    LevelDataFragment::cur->gameData.level = 6;
    LevelDataFragment::cur->tutDatas = {{6, truckIndex}};
    gm().InitLevel();
    ASSERT_TRUE(h->RunUntil([] { return !UIManager::IsUICanvasOpened<CanvasTransit>(); }, 10));
    TransportCenter::cur->IsGamePlaying = true;
    CanvasLose::LoseType.clear();
  }
  velorim::test::TempFolder assetRoot;
  int truckIndex = -1;
};

TEST_F(FireTruckLevel, EntryOpensTheCountdownAndTheTutorialAndTheTruckRunsItsLight) {
  EnterFixture();
  ASSERT_TRUE(ParkingLot::cur->IsSpecialCarPresent);
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasSpecialCarIngameNoff>()) << "opened on level entry";
  auto* noff = CanvasSpecialCarIngameNoff::cur.get();
  auto* tut = CanvasSpecialCarTut::cur.get();
  ASSERT_TRUE(tut && CanvasSpecialCarTut::IsOpen);
  EXPECT_TRUE(Shown(tut->tutObjects[2])) << "the fire-truck panel";
  EXPECT_TRUE(DataManager::ins->gameData.isFireTruckCarTutShowed);
  // The truck leaves the board: the tutorial closes, its owed rows come and start the countdown.
  Bus* truck = BusStation::cur->activeBus[static_cast<size_t>(truckIndex)].get();
  velorim::test::InputDriver in(*h);
  for (int tries = 0; tries < 6 && truck->IsStayOnBusZone; ++tries) {
    ASSERT_TRUE(in.PressWorld(truck->gameObject()));
    h->RunFor(0.5);
  }
  ASSERT_FALSE(truck->IsStayOnBusZone);
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen);
  // The truck parks and boards its rows; other vehicles leaving meanwhile never end the level on
  // the fire-truck countdown, which its boarding has shut down.
  int triggers = 0;
  VoidEventChannelSO::dictionary()[VoidEventType::TriggerFiretruck]->onEventRaised.Add([&triggers] { ++triggers; });
  ASSERT_TRUE(h->RunUntil([truck] { return truck->CurrentMinionNum > 0; }, 30));
  EXPECT_TRUE(ParkingLot::cur->IsFireTruckHaveBeenShutDown);
  auto rowInSight = [] {
    for (auto& t : Game::Scripts::Bus::Conveyor::cur->trays)
      if (t && t->IsOccupied && t->currentRow && t->currentRow->rowColor == JunkColor::FireTruck) return true;
    return false;
  };
  if (rowInSight()) SendOneOff();
  EXPECT_EQ(triggers, 0) << "shut down for as long as it boards";
  h->RunFor(0.5);  // the timer shrinks away
  EXPECT_FALSE(Shown(noff->timerObject));
  int t0 = noff->currentTime;
  h->RunFor(2);
  EXPECT_EQ(noff->currentTime, t0) << "no count runs";
  h->RunFor(20);
  EXPECT_NE(CanvasLose::LoseType, CanvasSpecialCarIngameNoff::kLoseText);
}

}  // namespace
