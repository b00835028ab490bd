// GrandManager: the places (home, a level, the mini-game), the connectivity pause, the per-level
// counters and the store review.
#include <limits>
#include <string>

#include "board/EmojiPopping.h"
#include "board/LevelDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "board/level/JunkPile.h"
#include "board/level/ResolutionFitter.h"
#include "board/lot/ParkingLot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "features/CanvasWinstreak.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "framework/UIManager.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/AdsManager.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "passengers/TransportCenter.h"
#include "platform/store/StoreReview.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CameraCon.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasInet.h"
#include "shell/CanvasSpecialCarIngameNoff.h"
#include "shell/CanvasSpecialCarTut.h"
#include "shell/CanvasTransit.h"
#include "shell/GrandManager.h"

using namespace Game::Scripts::Bus;
using engine::Ref;

namespace {

// Moves the player between home, a level and the mini-game, and stops time while the network is
// away. A place is entered through the transition screen, which runs a handle; the handle switches
// the place flags, saves, prepares the board and camera, closes the old screens and opens its own.
// Entering a level arms the kill-application flags and going home clears them, so the two handles
// depend on each other. Update polls the network and acts only on a change of isNet. The store
// review runs as a coroutine that holds isReviewing until it ends.
bool DeviceReachable() { return engine::Network::internetReachability() != engine::NetworkReachability::NotReachable; }

void SaveAll() {
  if (DataManager::ins) DataManager::ins->SaveData(true);
}

/// The kill-application flags this game keeps: the wallet's.
void SetKillAppFlags(bool value) {
  // Besides the wallet, the treasure, lava quest, win streak and ocean odyssey stores take the
  // same value, so they are armed and cleared as one group. A store without an instance is
  // skipped.
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->gameData.shouldTakeLiveOnKillApp = value;
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->gameData.shouldClearTreasureOnKillApp = value;
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->gameData.shouldDefeatOnKillApp = value;
  if (WinstreakDataFragment::cur) WinstreakDataFragment::cur->SetLoseStreakFlag(value);
  if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->data().shouldTakeLiveOnKillApp = value;
}

void SetLotLight(bool on) {
  if (ParkingLot::cur && ParkingLot::cur->lightObject) ParkingLot::cur->lightObject->SetActive(on);
}

// The transition screen is spared because the handles that call this are run through it.
void CloseAllButTransit() { UIManager::CloseAllUIExcept({&typeid(CanvasTransit)}); }

/// Opens the transition screen and runs `handle` through its immediate transit, then `onDone`.
void ImmediateTransit(std::function<void()> handle, std::function<void()> onDone) {
  // Both callables go into one closure, so onDone follows handle directly, whether the transit
  // runs it or, when no transition screen could be opened, it is run here at once.
  auto run = [handle = std::move(handle), onDone = std::move(onDone)] {
    handle();
    if (onDone) onDone();
  };
  if (CanvasTransit* transit = UIManager::OpenUI<CanvasTransit>()) {
    transit->MakeTransit(std::move(run));
    return;
  }
  run();
}

/// A level that cannot be opened: the reason is logged and the player stays on, or comes back to,
/// the home screen, where the top bar's toast says so. Nothing of the level entry has happened
/// unless the board itself failed to build after the check; going home then ends that entry
/// (board cleared, kill-application flags cleared and saved).
void StayHomeWithRefusedLevel(GrandManager& gm, const std::string& reason) {
  engine::Debug::LogErrorFormat("[GrandManager] the level is not opened: {}", reason);
  // After a failed CheckLevel on the home screen IsHome is still true and nothing is rebuilt.
  // After a failed LoadLevel it is already false, so the whole home path runs before the notice
  // pops.
  if (!gm.IsHome || !UIManager::IsUICanvasOpened<CanvasHome>()) gm.IntoHomeHandle();
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopNotice("TOAST_LEVEL_REFUSED");
}

// Result slot shared by a store callback and the coroutine waiting for it. The other fields mean
// something only once done is true, and the launch step never fills info.
struct ReviewStep {
  bool done = false;
  platform::ReviewErrorCode code = platform::ReviewErrorCode::NoError;
  platform::ReviewInfo info;
};

}  // namespace

void GrandManager::Awake() { SingleTons<GrandManager>::Awake(); }

void GrandManager::Start() {
  engine::Application::SetVSyncCount(0);
  ApplyFrameRate();
  engine::Application::SetMultiTouchEnabled(false);
  // This test does not ask IsCheckInternet. If checking is off, the first CheckInternet call
  // counts as connected, finds isNet false and lifts the pause again.
  if (!DeviceReachable()) {
    IsInternetConnected = false;
    isNet = false;
    engine::Time::timeScale = 0.0f;
    IsPause = true;
    UIManager::OpenUI<CanvasInet>();
  } else {
    IsInternetConnected = true;
    isNet = true;
  }
  engine::Application::lowMemory().Add(this, [] { OnLowMemory(); });
  isReviewing = false;
  // lowest() is the most negative float; min() would be the smallest positive normal one.
  if (LevelDataFragment::cur && LevelDataFragment::cur->IsBabySitLevel())
    interTimePoint = std::numeric_limits<float>::lowest();
}

void GrandManager::OnLowMemory() { engine::Resources::UnloadUnusedAssets(); }

void GrandManager::ApplyFrameRate() {
  // The cast drops any fraction, so a display reporting 59.94 gives a target of 59.
  engine::Application::SetTargetFrameRate(static_cast<int>(engine::Application::refreshRate().value()));
}

void GrandManager::OnApplicationPause(bool paused) {
  // The refresh rate is read again on resume, so a change made while the game was in the
  // background is picked up.
  if (!paused) ApplyFrameRate();
}

void GrandManager::Update() {
  CheckInternet();
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->TickLifeRegen();
}

void GrandManager::CheckInternet() {
  bool check = AdsManager::Ins && AdsManager::Ins->IsCheckInternet;
  // Without AdsManager, or with checking switched off, the game counts as connected and the device
  // is not queried.
  bool connected = !check || DeviceReachable();
  if (connected) {
    // Acting only on the change matters: setting the time scale to 1 on each connected frame would
    // undo a pause made elsewhere, such as by PauseGame.
    if (isNet) return;
    IsInternetConnected = true;
    isNet = true;
    // With the settings open the pause stays, but the flags are already updated, so UnpauseGame
    // can release it later.
    if (!IsSettingOpen) {
      engine::Time::timeScale = 1.0f;
      IsPause = false;
    }
    UIManager::CloseUI<CanvasInet>();
    return;
  }
  if (!isNet) return;
  IsInternetConnected = false;
  isNet = false;
  engine::Time::timeScale = 0.0f;
  IsPause = true;
  UIManager::OpenUI<CanvasInet>();
}

void GrandManager::PauseGame() {
  engine::Time::timeScale = 0.0f;
  IsPause = true;
}

void GrandManager::UnpauseGame() {
  // Open settings or a lost connection each keep the game paused. Pauses are not counted, so one
  // call that passes this test undoes any number of PauseGame calls.
  if (IsSettingOpen || !IsInternetConnected) return;
  engine::Time::timeScale = 1.0f;
  IsPause = false;
}

// ---- moving between places ----

void GrandManager::IntoHome() {
  // Only this overload sets the mark, and it does so before the transit starts; the one taking a
  // callback leaves it alone.
  IsBackFromGame = true;
  IntoHome(nullptr);
}

void GrandManager::IntoHome(std::function<void()> onDoneTransit) {
  // The transit may run the closure later, when this object could be gone. The handle is then
  // skipped, while onDoneTransit still runs.
  Ref<GrandManager> self(this);
  ImmediateTransit(
      [self] {
        if (self) self->IntoHomeHandle();
      },
      std::move(onDoneTransit));
}

void GrandManager::InToGame() { InToGame(nullptr); }

void GrandManager::InToGame(std::function<void()> onDoneTransit) {
  Ref<GrandManager> self(this);
  ImmediateTransit(
      [self] {
        if (self) self->IntoLevelHandle();
      },
      std::move(onDoneTransit));
}

void GrandManager::IntoGameWithLoading() {
  Ref<GrandManager> self(this);
  auto handle = [self] {
    if (self) self->IntoLevelHandle();
  };
  if (CanvasTransit* transit = UIManager::OpenUI<CanvasTransit>()) {
    // The delay belongs to the transition screen; if that cannot be opened, the level is entered
    // at once.
    transit->MakeDelayTransit(handle, 1.42f);
    return;
  }
  handle();
}

void GrandManager::IntoMinigame() { IntoMinigame(nullptr); }

void GrandManager::IntoMinigame(std::function<void()> onDoneTransit) {
  Ref<GrandManager> self(this);
  ImmediateTransit(
      [self] {
        if (self) self->IntoMinigameHandle();
      },
      std::move(onDoneTransit));
}

void GrandManager::IntoHomeHandle() {
  IsMiniGame = false;
  IsHome = true;
  IsGame = false;
  // The level was left properly: the cleared flags go into this save, so a kill before the next
  // save costs nothing.
  SetKillAppFlags(false);
  SaveAll();
  if (AdsManager::Ins) AdsManager::Ins->CheckBanner();
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->ProcessPending();
  // End play on the board: the station's routines and the transport centre, then every board object.
  if (BusStation::cur) BusStation::cur->StopAllCoroutines();
  if (TransportCenter::cur) TransportCenter::cur->NukeMap();
  if (JunkPile::ins) JunkPile::ins->RecallAll();
  if (LineupArea::cur) LineupArea::cur->RecallAll(false);
  if (Conveyor::cur) Conveyor::cur->RecallAll(false);
  if (CameraCon::ins) CameraCon::ins->SwitchPerspective();
  // Home can be reached from a level or from the mini-game, so the pieces of both are cleared
  // without asking which one was left.
  if (MiniBusPool::cur) MiniBusPool::cur->RecallAll();
  if (HighwayPort::cur) HighwayPort::cur->HideMaps();
  EmojiPopping::Activate(false);
  if (MiniBusStation::cur) MiniBusStation::cur->NukeVipCor();
  SetLotLight(false);
  // Closing comes before the top bar and the home screen are opened, since it would otherwise
  // close them as well.
  CloseAllButTransit();
  if (CanvasFloatingStuff* bar = UIManager::OpenUI<CanvasFloatingStuff>()) bar->ShowLiveRect(true);
  UIManager::OpenUI<CanvasHome>();
  engine::Application::SetFog(true);
}

void GrandManager::IntoLevelHandle() {
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  // The check stands before any flag, counter or save is touched, so a refused level leaves the
  // current place as it was. Without a level store the check is skipped and the entry goes on with
  // no board loaded.
  if (std::string reason; levels && !levels->CheckLevel(reason)) {
    StayHomeWithRefusedLevel(*this, reason);
    return;
  }
  IsMiniGame = false;
  IsHome = false;
  IsGame = true;
  // Every level entry passes here, a retry included, so these counters start from 0 each time.
  // GetMinionAndBusOutNum subtracts two of them from the level's totals.
  LoseNumInOneGo = RefreshUsedNum = ClearUsedNum = SortUsedNum = MoreSlotUsedNum = 0;
  MinionOutNum = BusOutNum = AdsRewardWatchedIngameNum = BoosterUsedIngameNum = ReviveWithTicketNum = 0;
  if (IAPPackShowEventHandler::cur) IAPPackShowEventHandler::cur->ClearEvent();
  if (levels) levels->IncreasePermutationIndex();
  SaveAll();
  if (levels) levels->IsUsedAnyBooster = false;
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->NukeRecord();
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->ProcessPending();
  // A drop the player did not watch on the win-streak board is shown without animation.
  CanvasWinstreak::HandleJustLose();
  // Armed only once CheckLevel has passed, so a level refused there puts nothing at stake.
  // IntoHomeHandle clears the same flags.
  SetKillAppFlags(true);
  if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->CheckJoinOceanOdessey();
  if (CameraCon::ins) CameraCon::ins->SwitchOrthographic();
  if (ResolutionFitter::cur) {
    // Apply runs before GetCameraTF, so the camera's rest point is taken from the fitted state.
    ResolutionFitter::cur->Apply();
    auto [position, rotation] = ResolutionFitter::cur->GetCameraTF();
    if (CameraCon::ins) CameraCon::ins->SetRestPoint(position, rotation);
  }
  if (CanvasGamePlay::ShouldShowBanner()) {
    if (AdsManager::Ins) AdsManager::Ins->CheckBanner();
    engine::Debug::Log("show banner");
  } else {
    AdsManager::HideBanner();
    engine::Debug::Log("hide banner");
  }
  if (levels) {
    levels->CalculateLoseThreshold();
    // Building can still fail after CheckLevel has passed. The refusal then goes through
    // IntoHomeHandle, and the return keeps the game screen, the start log and the tutorials from
    // running on a missing board.
    if (!levels->LoadLevel()) {
      StayHomeWithRefusedLevel(*this, "the board of the level could not be built");
      return;
    }
  }
  EmojiPopping::Activate(true);
  SetLotLight(true);
  CloseAllButTransit();
  UIManager::OpenUI<CanvasGamePlay>();
  // Opened after CloseAllButTransit, which would close this screen too.
  if (ParkingLot::cur && ParkingLot::cur->IsSpecialCarPresent) {
    engine::Debug::Log("Open UI fire truck");
    UIManager::OpenUI<CanvasSpecialCarIngameNoff>();
  }
  if (DataManager::ins) {
    DataManager::ins->LogStart();
    DataManager::ins->MarkLastActivityTime();
  }
  CanvasSpecialCarTut::TriggerTut();
  CanvasSpecialCarTut::TriggerMultiLineTut();
  if (FirebaseManager::Ins) {
    FirebaseManager::Ins->CheckLevelGroup();
    FirebaseManager::Ins->CheckWinStreak();
    FirebaseManager::Ins->CheckCurrentLevel();
  }
  engine::Application::SetFog(false);
}

void GrandManager::IntoMinigameHandle() {
  IsHome = false;
  IsGame = false;
  IsMiniGame = true;
  // Unlike a level entry, this path neither arms the kill-application flags nor resets the
  // per-level counters.
  SaveAll();
  if (CameraCon::ins) {
    CameraCon::ins->SwitchOrthographic();
    if (engine::Transform* rest = HighwayPort::cur ? HighwayPort::cur->GetCamRestPoint().get() : nullptr)
      CameraCon::ins->SetRestPoint(rest);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Width and height are floats by now, so 1080 by 1920 gives 0.5625 where integer division
    // would give 0. A zero height is passed on as an aspect of 0, and a size that is not positive
    // leaves the camera unchanged.
    const float size = HighwayPort::cur ? HighwayPort::cur->GetCamOrthoSize(height > 0 ? width / height : 0) : 0;
    if (size > 0 && CameraCon::ins->cam) CameraCon::ins->cam->orthographicSize = size;
  }
  EmojiPopping::Activate(false);
  SetLotLight(true);
  if (MiniBusStation::cur) MiniBusStation::cur->NukeVipCor();
  CloseAllButTransit();
  UIManager::OpenUI<CanvasGameplayMinigame>();
  if (MiniGameLevelDataFragment::cur) MiniGameLevelDataFragment::cur->LoadLevel();
  engine::Application::SetFog(false);
}

// ---- counters ----

std::tuple<int, int, int, int> GrandManager::GetMinionAndBusOutNum() const {
  int totalMinions = 0;
  int totalBuses = 0;
  // Vehicles are summed over three sources. With 3 placed, 2 on slides and tunnels holding 4 and
  // 1, the total is 10; if BusOutNum is 6, the last element returned is 4. The order is minions
  // out, buses out, minions left, buses left. With no active level the totals stay 0.
  if (BusLevelSO* level = BusLevelSO::active.get()) {
    totalMinions = level->totalMinionNum;
    totalBuses = static_cast<int>(level->busPosDatas.size() + level->busSlideDataList.size());
    for (const auto& pack : level->tunnelDataPacks) totalBuses += static_cast<int>(pack.datas.size());
  }
  return {MinionOutNum, BusOutNum, totalMinions - MinionOutNum, totalBuses - BusOutNum};
}

// ---- store review ----

namespace {

engine::Routine ReviewRoutine(Ref<GrandManager> self) {
  // The callback shares ownership of the step, so it has valid memory to write to even if this
  // coroutine has ended before the store answers.
  auto request = std::make_shared<ReviewStep>();
  platform::StoreReview::Sdk().RequestReviewFlow([request](platform::ReviewErrorCode code, platform::ReviewInfo info) {
    request->done = true;
    request->code = code;
    request->info = info;
  });
  engine::WaitUntil requested([request] { return request->done; });
  co_await requested;
  // The manager may be destroyed during a wait, so self is tested after it and before any member
  // is touched.
  if (!self) co_return;
  if (request->code != platform::ReviewErrorCode::NoError) {
    self->isReviewing = false;
    co_return;
  }
  // A second step is needed because done in the first is already true, and waiting on that one
  // would end at once.
  auto launch = std::make_shared<ReviewStep>();
  platform::StoreReview::Sdk().LaunchReviewFlow(request->info, [launch](platform::ReviewErrorCode code) {
    launch->done = true;
    launch->code = code;
  });
  engine::WaitUntil launched([launch] { return launch->done; });
  co_await launched;
  if (!self) co_return;
  // Cleared before the result is looked at, so a failed launch releases the flag as well.
  self->isReviewing = false;
  if (launch->code != platform::ReviewErrorCode::NoError) co_return;
  engine::NextFrame frame;
  co_await frame;
}

}  // namespace

void GrandManager::CallReview() {
  // Set before the routine starts, because the routine clears it; in the other order a routine
  // that ended at once would leave it true.
  isReviewing = true;
  StartCoroutine(ReviewRoutine(Ref<GrandManager>(this)));
}
