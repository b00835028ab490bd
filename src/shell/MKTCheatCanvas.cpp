// Development builds only: a release build compiles none of the panel.
#if VELORIM_CHEATS

#include "shell/MKTCheatCanvas.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "board/LevelDataFragment.h"
#include "board/level/JunkPile.h"
#include "board/lot/BusTunnel.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/media/Audio.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "features/CanvasPuzzleBreak.h"
#include "features/CanvasWinstreak.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/HoldButtonSupreme.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "liveops/kingcup/CanvasKingCup.h"
#include "liveops/kingcup/InprogressSection.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/InprogressSection.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "minigame/CountryPatrol.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusStation.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/CanvasBannerOff.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "server/PlayerMindControl.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasSetting.h"
#include "shell/CanvasVictory.h"
#include "shell/GrandManager.h"

#ifndef VELORIM_CHEAT_CODE
// Drives a testing panel that changes the running game: level, wallet, events, adverts, language
// and mini-game. The panel is locked until a held pointer visits five points in the order given by
// unlockCode; success is stored under CHEAT_KEY, so later runs start unlocked. Once unlocked,
// Update also listens to keys and to shaking the device. A typical button handler changes a data
// store through its singleton, closes the panel with TogglePanel and lets GrandManager enter home
// or a level, so that the place is rebuilt from the changed data. Stores without an instance are
// skipped.
#define VELORIM_CHEAT_CODE "0 1 2 3 4"
#endif
#ifndef VELORIM_CHEAT_POINTS
// Read as x y pairs, so ten numbers place five points. With this default they all sit at anchored
// position 0, 0.
#define VELORIM_CHEAT_POINTS "0 0 0 0 0 0 0 0 0 0"
#endif

using engine::Debug;

namespace {

void Missing(const char* target) { Debug::LogFormat("MKTCheatCanvas: {} is not part of the game", target); }

int ParseNumber(const engine::InputField* field) {
  if (!field) return 0;
  const std::string& t = field->text();
  int value = 0;
  auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text has to be one number that fits an int. "12" gives 12 and "-3" gives -3, while
  // "12a", " 12", "+5", an empty text or an overflow gives 0. Callers that cannot use a negative
  // number clamp it themselves.
  return err == std::errc() && end == t.data() + t.size() ? value : 0;
}

ResourcesDataFragment* Wallet() { return ResourcesDataFragment::cur.get(); }

}  // namespace

void MKTCheatCanvas::ApplyBuildSettings() {
  std::istringstream code(VELORIM_CHEAT_CODE);
  for (int& entry : unlockCode) code >> entry;
  std::istringstream points(VELORIM_CHEAT_POINTS);
  for (auto& point : cheatPoints) {
    // Both start at 0 on each pass, so points beyond the end of the text land on 0, 0. The pair is
    // read even for a null point, which keeps later pairs matched to their points.
    float x = 0, y = 0;
    points >> x >> y;
    if (point) point->SetAnchoredPosition({x, y});
  }
}

void MKTCheatCanvas::Awake() {
  cur = this;
  // The root is marked rather than this object, so the whole tree around the canvas outlives a
  // scene change.
  engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
  // Only the presence of the key counts; its value is not read here.
  isCheat = engine::PlayerPrefs::HasKey(CHEAT_KEY);
  Debug::LogFormat("Is cheat {}", isCheat);
  isCheatCanvasAvailable = true;
  engine::Ref<MKTCheatCanvas> self(this);
  // The toggle acts on the press, so that the gesture starts with the pointer held.
  if (auto* b = toggleButton ? toggleButton->GetComponent<HoldButtonSupreme>() : nullptr)
    b->onPointerDown += [self] {
      if (self) self->OnCLickToogle();
    };
}

void MKTCheatCanvas::Start() { StartCoroutine(StartRoutine(engine::Ref<MKTCheatCanvas>(this))); }

engine::Routine MKTCheatCanvas::StartRoutine(engine::Ref<MKTCheatCanvas> self) {
  // Gives the shake test a first reading, so the first difference is not taken against an unset
  // one.
  self->lastAcceleration = engine::Input::acceleration();
  Debug::Log("CHEAT 1");
  // Runs as a routine of its own because it waits for JunkPile, which may appear sooner or later
  // than the managers awaited below.
  self->StartCoroutine(RenameRoutine(self));
  Debug::Log("CHEAT 3");
  if (engine::PlayerPrefs::HasKey(CHEAT_MINIGAME_KEY) && AdsManager::Ins) AdsManager::Ins->IsMinigame = true;
  // Cheat() works on screens and on AdsManager, so it is held back until GrandManager has reached
  // home or a level. Being in the mini-game does not end this wait.
  engine::WaitUntil ready(
      [] { return AdsManager::Ins && GrandManager::ins && (GrandManager::ins->IsHome || GrandManager::ins->IsGame); });
  co_await ready;
  if (!self) co_return;
  Debug::Log("CHEAT 2");
  if (self->isCheat) self->Cheat();
}

engine::Routine MKTCheatCanvas::RenameRoutine(engine::Ref<MKTCheatCanvas> self) {
  // The flag is written to the JunkPile instance itself, so there has to be one first.
  engine::WaitUntil factory([] { return static_cast<bool>(Game::Scripts::Bus::JunkPile::ins); });
  co_await factory;
  if (!self) co_return;
  Game::Scripts::Bus::JunkPile::ins->IsRenameStuff = self->isRenameJunkPile;
}

void MKTCheatCanvas::Wait() { StartCoroutine(RenameRoutine(engine::Ref<MKTCheatCanvas>(this))); }

void MKTCheatCanvas::UpdateAcceleration() { lastAcceleration = engine::Input::acceleration(); }

void MKTCheatCanvas::Cheat() {
  Debug::Log("CHeating UI");
  // The group is looked up or added only once and then kept. Its alpha covers the screens under
  // UIManager, which is what OnClickToogleUI later switches.
  if (UIManager::ins && !uimanagerCG) {
    engine::GameObject* screens = UIManager::ins->gameObject();
    uimanagerCG = screens->GetComponent<engine::CanvasGroup>();
    if (!uimanagerCG) uimanagerCG = screens->AddComponent<engine::CanvasGroup>();
  }
  if (uimanagerCG) uimanagerCG->alpha = 1.0f;
  if (!isHideGamePlayCanvas && CanvasGamePlay::cur) {
    // The in-level screen stays out of the fade: its own group ignores the screen manager's.
    canvasGamePlay = CanvasGamePlay::cur->gameObject();
    auto* group = canvasGamePlay->GetComponent<engine::CanvasGroup>();
    if (!group) group = canvasGamePlay->AddComponent<engine::CanvasGroup>();
    group->ignoreParentGroups = true;
  }
  if (isAutoDeleteAds) OnClickDeleteAds();
  if (AdsManager::Ins) AdsManager::Ins->isForceMaxCreativeDebug = true;
}

void MKTCheatCanvas::TogglePanel() {
  if (!cheatPanel) return;
  const bool show = !cheatPanel->activeSelf();
  if (show) {
    // The time scale is saved on opening and put back on closing, so a game that was already
    // stopped at 0 is still stopped afterwards. Since this method toggles, a handler that calls it
    // to close the panel relies on the panel being open.
    ts = engine::Time::timeScale;
    engine::Time::timeScale = 0.0f;
  } else {
    engine::Time::timeScale = ts;
  }
  cheatPanel->SetActive(show);
}

void MKTCheatCanvas::OnCLickToogle() {
  if (isCheat) {
    TogglePanel();
    return;
  }
  // A new press starts the gesture over. Two routines running together would both advance
  // gesturePosition_.
  if (gestureRunning_) StopCoroutine(gesture_);
  gesture_ = StartCoroutine(GestureRoutine(engine::Ref<MKTCheatCanvas>(this)));
}

bool MKTCheatCanvas::PointerNear(int target) const {
  // An index outside cheatPoints or an empty entry counts as never reached, so a code that names
  // one cannot be completed.
  if (target < 0 || static_cast<size_t>(target) >= cheatPoints.size() || !cheatPoints[static_cast<size_t>(target)])
    return false;
  const engine::Vector2 goal = ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(
      cheatPoints[static_cast<size_t>(target)]->position(), canvasRect.get());
  engine::Canvas* canvas = canvasRect ? engine::FindCanvas(canvasRect.get()) : nullptr;
  if (canvas) canvas = canvas->rootCanvas();
  // Falls back to 1 when there is no canvas or its factor is not positive, which keeps the
  // division below defined.
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  engine::Vector2 screen;
  engine::Input::GetPrimaryPointer(screen);
  // Moves the origin to the screen centre and converts pixels to canvas units, to match the goal.
  // On a 1080 by 1920 screen with scale 2, a pointer at 740, 960 becomes 100, 0.
  const engine::Vector2 pointer{(screen.x - static_cast<float>(engine::Screen::width()) / 2) / scale,
                                (screen.y - static_cast<float>(engine::Screen::height()) / 2) / scale};
  return engine::Vector2::Distance(pointer, goal) <= TARGET_RADIUS;
}

engine::Routine MKTCheatCanvas::GestureRoutine(engine::Ref<MKTCheatCanvas> self) {
  self->gestureRunning_ = true;
  Debug::Log("PASS PRE");
  self->gesturePosition_ = 0;
  // Only the return value matters here, as it tells whether a pointer is held; the position is
  // dropped.
  auto held = [] {
    engine::Vector2 at;
    return engine::Input::GetPrimaryPointer(at);
  };
  // The hold is tested before each new target. A release noticed there ends the loop with a
  // position below 5, which fails the test after it, whereas letting go on the fifth point still
  // counts.
  while (held() && self->gesturePosition_ < 5) {
    const int target = self->unlockCode[static_cast<size_t>(self->gesturePosition_)];
    // The condition also ends when the canvas is gone, because PointerNear could not be called any
    // more; the test after the wait then leaves the routine.
    engine::WaitUntil reached([self, target] { return !self || self->PointerNear(target); });
    co_await reached;
    if (!self) co_return;
    Debug::LogFormat("PASS {}", self->gesturePosition_);
    self->gesturePosition_ += 1;
  }
  self->gestureRunning_ = false;
  if (self->gesturePosition_ < 5 || self->isCheat) co_return;
  self->isCheat = true;
  // Awake only asks whether this key exists, so storing it is what unlocks the next run.
  engine::PlayerPrefs::SetInt(CHEAT_KEY, 2710);
  self->Cheat();
  // Toggled only if hidden, since a toggle on a visible panel would close it.
  if (self->cheatPanel && !self->cheatPanel->activeSelf()) self->TogglePanel();
}

void MKTCheatCanvas::Update() {
  if (!isCheat) return;
  // Once OnClickShowMinigameButtonHint has been used, the hint button is hidden on any frame spent
  // outside the mini-game.
  if (hintWatcher_ && minigameHintButtonObject && !(GrandManager::ins && GrandManager::ins->IsMiniGame))
    minigameHintButtonObject->SetActive(false);
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow) && levels) {
    levels->AscendLevel();
    if (GrandManager::ins) GrandManager::ins->InToGame();
  }
  // EnterLevel clamps the number, so on level 0 this key enters level 0 again.
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow) && levels) EnterLevel(levels->gameData.level - 1);
  if (engine::Input::GetKeyDown(engine::KeyCode::RightControl))
    engine::Debug::Log("WIN STREAK " + std::to_string(CanvasWinstreak::RecordedStreak));
  if (engine::Input::GetKeyDown(engine::KeyCode::L)) {
    // langIndex keeps growing and the remainder keeps the index within 0 to 13. The fifteenth
    // press gives 14 % 14 = 0, the first language again. LanguageCodes needs at least 14 entries
    // for this.
    const int index = langIndex % 14;
    langIndex += 1;
    engine::LocalizationManager::SetCurrentLanguageCode(CanvasSetting::LanguageCodes[static_cast<size_t>(index)]);
  }
  const engine::Vector3 now = engine::Input::acceleration();
  // Comparing two successive readings cancels the steady pull of gravity, so a device at rest
  // gives a change near 0 however it is held.
  const engine::Vector3 change{now.x - lastAcceleration.x, now.y - lastAcceleration.y, now.z - lastAcceleration.z};
  const auto t = static_cast<float>(engine::Time::time);
  // Both tests must pass, so one long shake fires at most once per shakeCoolDown.
  if (change.magnitude() > shakeThreshold && t - lastShakeTime > shakeCoolDown) {
    lastShakeTime = t;
    ShakeAction();
  }
  // Updated on every unlocked frame, shake or not, so the next difference spans a single frame.
  lastAcceleration = now;
}

void MKTCheatCanvas::ShakeAction() {
  Debug::Log("📳 Shake detected!");
  // A piece is placed only while the puzzle screen is open; the report below is logged either way.
  if (UIManager::IsUICanvasOpened<CanvasPuzzleBreak>())
    if (CanvasPuzzleBreak* board = UIManager::GetUICanvas<CanvasPuzzleBreak>()) board->PlacePiece();
  // Without a GrandManager the report shows a default AdsConfig, so its numbers alone do not prove
  // that a configuration was fetched.
  AdsConfig config = GrandManager::ins ? GrandManager::ins->adsConfig : AdsConfig{};
  const GameData* data = DataManager::ins ? &DataManager::ins->gameData : nullptr;
  const std::string campName = data ? data->campName : std::string();
  std::string text = "Config:";
  text += fmt::format("\ninterIndex: {0}", config.interLevelIndex);
  text += fmt::format("\nbannerIndex: {0}", config.bannerLevelIndex);
  text += fmt::format("\nnumRefresh: {0}", config.numRefreshRw);
  text += fmt::format("\nnumClear: {0}", config.numClearRw);
  text += fmt::format("\nnumSort: {0}", config.numSortRw);
  text += fmt::format("\nnumSlot:  {0}", config.numSlotRw);
  text += fmt::format("\nnumRevive: {0}", config.numReviveRw);
  text += fmt::format("\ninterCapping: {0}", config.interCapping);
  text += fmt::format("\nadsPenalty: {0}", config.adsPenalty);
  text += "\ncampName: " + campName;
  text += fmt::format("\niapPackCount: {0}", data ? data->iapPackCount : 0);
  Debug::Log(text);
  if (TreasureDataFragment::cur)
    Debug::Log("CHEAT TIME " + TreasureDataFragment::cur->gameData.baseOpenTime.ToString());
  Debug::Log("Current Camp Name " + campName);
}

int MKTCheatCanvas::TypedNumber() const { return ParseNumber(inputField.get()); }

void MKTCheatCanvas::EnterLevel(int level) {
  // The level is written before InToGame, because the level handle checks and loads from this same
  // store. Anything below 0 becomes 0.
  if (LevelDataFragment::cur) LevelDataFragment::cur->gameData.level = std::max(0, level);
  if (GrandManager::ins) GrandManager::ins->InToGame();
}

void MKTCheatCanvas::OnClickDeleteAds() {
  // isHideAds guards both ways in: the button, and the automatic call that Cheat() makes when
  // isAutoDeleteAds is set.
  if (!isHideAds || !AdsManager::Ins) return;
  AdsManager::Ins->isMkt = true;
  AdsManager::HideBanner();
}

void MKTCheatCanvas::OnClickCheatGold() {
  if (Wallet()) Wallet()->AddGold(10000000, "", false);
}

void MKTCheatCanvas::OnClickRemoveRemoveAds() {
  // The running flag and the stored one are both cleared before the banner is looked at again.
  AdsManager::isNoAds = false;
  engine::PlayerPrefs::SetInt(AdsManager::NO_ADS_KEY, 0);
  if (AdsManager::Ins) AdsManager::Ins->CheckBanner();
  CanvasBannerOff::CheckActive();
}

void MKTCheatCanvas::OnClickToogleUI() {
  // Flips between 1 and 0, because Cheat() and OnCLickReload leave alpha at exactly 1.
  if (uimanagerCG) uimanagerCG->alpha = 1.0f - uimanagerCG->alpha;
  TogglePanel();
  if (Game::Scripts::Bus::ParkingLot::cur) Game::Scripts::Bus::ParkingLot::cur->HideUI();
  if (CanvasBannerOff::cur) CanvasBannerOff::cur->gameObject()->SetActive(false);
}

void MKTCheatCanvas::OnCLickReload() {
  if (GrandManager::ins) GrandManager::ins->IntoHome();
  TogglePanel();
  // Brings the screens back if OnClickToogleUI had hidden them.
  if (uimanagerCG) uimanagerCG->alpha = 1.0f;
}

void MKTCheatCanvas::OnCLickCheatAll() {
  if (LevelDataFragment* levels = LevelDataFragment::cur.get()) {
    levels->gameData.isSwapCarTutShowed = true;
    levels->gameData.isVipBusTutShowed = true;
    levels->gameData.isSwapMinionTutShowed = true;
  }
  if (ResourcesDataFragment* w = Wallet()) {
    // The Add methods take a difference, so this returns the target minus the current amount. From
    // 500 it gives -500 and ends at 0, from 0 it gives 2710, and from -10 it gives 2720 and ends
    // at 2710. Each amount flips by its own value, so a mixed wallet stays mixed.
    auto flip = [](int current) { return (current <= 0 ? 2710 : 0) - current; };
    w->AddGold(flip(w->gameData.gold), "", false);
    w->AddRefresh(flip(w->gameData.swapCarNum), "", false);
    w->AddClear(flip(w->gameData.vipBusNum), "", false);
    w->AddSort(flip(w->gameData.swapMinionNum), "", false);
  }
  // Goes home and closes the panel in one step, so the callers of this handler need no TogglePanel
  // of their own.
  OnCLickReload();
}

void MKTCheatCanvas::OnClickBgMusicOn() {
  if (AudioManager::ins && AudioManager::ins->MusicAudioSource) AudioManager::ins->MusicAudioSource->volume = 1.0f;
}

void MKTCheatCanvas::OnClickBgMusicOff() {
  if (AudioManager::ins && AudioManager::ins->MusicAudioSource) AudioManager::ins->MusicAudioSource->volume = 0.0f;
}

void MKTCheatCanvas::OnClickJumpToLevel() {
  // The typed number counts from 1 and the stored level from 0, so 12 enters level 11. An empty or
  // unreadable field gives 0 - 1 = -1, which EnterLevel raises to 0.
  EnterLevel(TypedNumber() - 1);
  TogglePanel();
}

void MKTCheatCanvas::OnClickNextLevel() {
  // AscendLevel has to come first, as InToGame loads whichever level the store then holds.
  if (LevelDataFragment::cur) LevelDataFragment::cur->AscendLevel();
  if (GrandManager::ins) GrandManager::ins->InToGame();
  TogglePanel();
}

void MKTCheatCanvas::OnClickBackLevel() {
  EnterLevel(LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level - 1 : 0);
  TogglePanel();
}

void MKTCheatCanvas::OnClickPassLevelFree() {
  using Game::Scripts::Bus::TransportCenter;
  // Works only during play in a level. Otherwise nothing is recorded and the panel stays open.
  if (!TransportCenter::cur || !TransportCenter::cur->IsGamePlaying || !GrandManager::ins || !GrandManager::ins->IsGame)
    return;
  using Game::Scripts::Bus::BusStation;
  using Game::Scripts::Bus::BusTunnel;
  TreasureDataFragment* treasure = TreasureDataFragment::cur.get();
  if (treasure && BusStation::cur) {
    // The passenger half counts every seat of every vehicle left, the vehicle half each vehicle:
    // those on the board and those still waiting inside a tunnel.
    auto record = [treasure](int seats) {
      // A vehicle with 10 seats adds 10 minions when IsRed() holds and 1 bus when it does not.
      if (treasure->IsRed())
        treasure->RecordObject(seats, TreasureDataFragment::TreasureType::Minion);
      else
        treasure->RecordObject(1, TreasureDataFragment::TreasureType::Bus);
    };
    for (const auto& bus : BusStation::cur->activeBus)
      if (bus) record(bus->Seats());
    // A waiting entry is read by its type alone, so its seats are worked out from GetSeatNum and
    // seatMultiply instead of Seats().
    for (const auto& tunnel : BusStation::cur->activeTunnels)
      if (tunnel)
        for (const auto& waiting : tunnel->awaitBuses)
          record(BusTunnel::GetSeatNum(waiting.busType) * Game::Scripts::Bus::Bus::seatMultiply);
  }
  // Play is stopped after the counting and before the victory screen opens, so the screen finds
  // the record complete.
  TransportCenter::cur->IsGamePlaying = false;
  UIManager::OpenUI<CanvasVictory>();
  TogglePanel();
}

void MKTCheatCanvas::OnClickLose() {
  // Play is ended first, so the board no longer counts as playing when the screen opens.
  if (Game::Scripts::Bus::TransportCenter::cur) Game::Scripts::Bus::TransportCenter::cur->IsGamePlaying = false;
  UIManager::OpenUI<CanvasLose>();
  TogglePanel();
}

void MKTCheatCanvas::OnClickGainObjective() {
  // The clamp keeps a negative number from taking progress away, and a field that does not parse
  // counts as 0. The type is the store's current one, so the typed amount always goes to the
  // running objective.
  if (TreasureDataFragment* treasure = TreasureDataFragment::cur.get())
    treasure->RecordObject(std::max(0, TypedNumber()), treasure->CurrentTreasureType());
  TogglePanel();
  if (GrandManager::ins) GrandManager::ins->IntoHome();
}

void MKTCheatCanvas::OnClickGainOceanOdyssey() {
  if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->OnUserWin(std::max(0, TypedNumber()));
  TogglePanel();
  if (GrandManager::ins) GrandManager::ins->IntoHome();
}

void MKTCheatCanvas::OnCheatWinStreak() {
  TogglePanel();
  // The panel has closed and the game goes home in either case; only the log tells that there was
  // no streak store.
  if (WinstreakDataFragment* streak = WinstreakDataFragment::cur.get()) {
    streak->InCreaseStreak();
    streak->IsJustIncreaseStreak = true;
  } else {
    Missing("the win streak");
  }
  if (GrandManager::ins) GrandManager::ins->IntoHome();
}

void MKTCheatCanvas::OnClickCheatCapping() {
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->CheatCapping();
}

void MKTCheatCanvas::OnClickSetHeight() {
  if (CanvasBannerOff::cur) CanvasBannerOff::cur->SetPos(static_cast<float>(TypedNumber()));
}

void MKTCheatCanvas::OnClickSLine() {
  using Game::Scripts::Bus::ParkingLot;
  ParkingLot* lot = ParkingLot::cur.get();
  if (lot) {
    // The lot's own positions are copied once, before the first swap. On later presses the lot may
    // already hold the additional list, and copying again would lose the originals.
    if (savedPosList.empty()) savedPosList = lot->minionsStandPos;
    isSLine = !isSLine;
    lot->minionsStandPos = isSLine ? additionalPosList : savedPosList;
    // Called after the list has been replaced, so the index is worked out from the new positions.
    // The level is then entered again to use them.
    lot->UpdateSingleLineMaxIndex();
  }
  if (GrandManager::ins) GrandManager::ins->InToGame();
  TogglePanel();
}

void MKTCheatCanvas::OnClickAppsFlyer() {
  // The name is taken as a copy at the press, so editing the field during the waits below changes
  // nothing.
  StartCoroutine(
      AppsFlyerRoutine(engine::Ref<MKTCheatCanvas>(this), appsflyerInputField ? appsflyerInputField->text() : ""));
}

engine::Routine MKTCheatCanvas::AppsFlyerRoutine(engine::Ref<MKTCheatCanvas> self, std::string name) {
  engine::WaitUntil boot([] { return AdsManager::Ins && AdsManager::Ins->IsAdsSetupDone(); });
  co_await boot;
  // Both managers are used without a test further down, which relies on this wait ending only when
  // both exist.
  engine::WaitUntil managers([] { return GrandManager::ins && FirebaseManager::Ins; });
  co_await managers;
  if (!self) co_return;
  Debug::Log("Appsflyer CAMP FIRED");
  // The recorded name is emptied first, so that the name set next does not meet an earlier one.
  if (DataManager::ins) DataManager::ins->gameData.campName.clear();
  GrandManager::ins->SetAndCheckCampName(name);
  FirebaseManager::Ins->CheckCampaign(name);
}

void MKTCheatCanvas::OnChooseLanguage(int index) {
  engine::LocalizationManager::SetCurrentLanguageCode(CanvasSetting::CodeOfIndex(index));
}

void MKTCheatCanvas::OnClickMinigame() {
  if (GrandManager::ins) GrandManager::ins->IntoMinigame();
}

void MKTCheatCanvas::OnClickNextMinigame() {
  // The clock is moved before the mini-game is entered, so whatever the entry reads from
  // UnbiasedTime already includes the change.
  if (UnbiasedTime::cur) UnbiasedTime::cur->AddTime4();
  TogglePanel();
  if (GrandManager::ins) GrandManager::ins->IntoMinigame();
}

void MKTCheatCanvas::OnClickEnableMinigame() {
  if (AdsManager::Ins) AdsManager::Ins->IsMinigame = true;
  // The flag above lasts for this run only. StartRoutine looks for this key and sets IsMinigame
  // again on later starts.
  engine::PlayerPrefs::SetInt(CHEAT_MINIGAME_KEY, 1);
  TogglePanel();
}

void MKTCheatCanvas::OnClickWinMiniGame() {
  if (CountryPatrol::cur) CountryPatrol::cur->WinHandle();
  TogglePanel();
}

void MKTCheatCanvas::OnClickShowMinigameButtonHint() {
  const bool inMinigame = GrandManager::ins && GrandManager::ins->IsMiniGame;
  // Switches the button only inside the mini-game; elsewhere it is forced off.
  if (minigameHintButtonObject)
    minigameHintButtonObject->SetActive(inMinigame ? !minigameHintButtonObject->activeSelf() : false);
  // Both markers are parked at y -1000 until OnClickMinigameButtonHint places them on vehicles.
  for (auto* rect : {hintRect.get(), subHintRect.get()})
    if (rect) rect->SetAnchoredPosition({0, -1000});
  TogglePanel();
  hintWatcher_ = true;
}

void MKTCheatCanvas::OnClickMinigameButtonHint() {
  MiniBusStation* station = MiniBusStation::cur.get();
  // front() on an empty list is undefined, so an empty station ends the call here.
  if (!station || station->activeBus.empty()) return;
  auto place = [this](engine::RectTransform* marker, const engine::Ref<MiniBus>& bus) {
    if (marker && bus)
      marker->SetAnchoredPosition(
          ExtensionMethodUltimate::ToCanvasPosFromWorldPos(bus->transform()->position(), canvasRect.get(), true));
  };
  place(hintRect.get(), station->activeBus.front());
  // With no secondary vehicle the second marker keeps its last position.
  if (!station->subActiveBus.empty()) place(subHintRect.get(), station->subActiveBus.front());
}

void MKTCheatCanvas::OnClickResetLavaQuest() {
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->gameData.ResetEvent();
}
void MKTCheatCanvas::OnClickCheatLavaQuest() {
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->OnUserWin();
}
void MKTCheatCanvas::OnClickCheatKingCup() {
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  if (!store) return;
  const int rank = ParseNumber(kingcupField.get());
  // The player record is optional and has to hold a value before its rank can be written.
  if (!store->gameData.currentPlayerData) store->gameData.currentPlayerData.emplace();
  store->gameData.currentPlayerData->rank = rank;
  // The screen is fetched only if it is open. If it is closed, the rank still stays in the store
  // and just the reward panel is left out.
  CanvasKingCup* screen =
      UIManager::IsUICanvasOpened<CanvasKingCup>() ? UIManager::GetUICanvas<CanvasKingCup>() : nullptr;
  if (auto* table = screen ? screen->GetSection<LiveOps::KingCup::InprogressSection>() : nullptr)
    table->ShowRewardPanel(rank);
}
void MKTCheatCanvas::OnClickCheatKingCupOvercome() {
  if (KingCupDataFragment::cur)
    KingCupDataFragment::cur->IsFakePlayerCanOvercomeUser = !KingCupDataFragment::cur->IsFakePlayerCanOvercomeUser;
}
void MKTCheatCanvas::OnClickCheatOceanOdyssey() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  store->CheatSetPlayerLeaderboardRank(TypedNumber());
  CanvasOceanOdyssey* screen =
      UIManager::IsUICanvasOpened<CanvasOceanOdyssey>() ? UIManager::GetUICanvas<CanvasOceanOdyssey>() : nullptr;
  // The rank is read back from the store rather than from the field, so the panel shows what the
  // store settled on.
  if (auto* table = screen ? screen->GetSection<LiveOps::OceanOdyssey::InprogressSection>() : nullptr)
    table->ShowRewardPanel(store->data().CurrentPlayerData().rank);
}
void MKTCheatCanvas::OnClickCheatTravelOffer() {
  if (TravelOfferDataFragment::cur) TravelOfferDataFragment::cur->MarkLevelPassed();
}

void MKTCheatCanvas::OnClickAddPuzzlePiece() {
  if (CanvasPuzzleBreak* board = UIManager::GetUICanvas<CanvasPuzzleBreak>())
    for (int i = 0; i < 2710; ++i) board->AddPieceEditor();
  TogglePanel();
}

void MKTCheatCanvas::OnClickDeleteData() {
  // This also removes CHEAT_KEY and CHEAT_MINIGAME_KEY. isCheat stays true in memory, so the panel
  // works until the game is closed, and the next start needs the gesture again.
  engine::PlayerPrefs::DeleteAll();
  // Reloading comes before InToGame, so the level is entered with data read after the wipe and not
  // with what was still in memory.
  if (DataManager::ins) DataManager::ins->ForceLoad();
  TogglePanel();
  if (GrandManager::ins) GrandManager::ins->InToGame();
  PlayerMindControl::TrySaveData();
}

#endif  // VELORIM_CHEATS
