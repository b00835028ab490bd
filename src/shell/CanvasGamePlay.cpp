/*
 * Runs the in-level screen: on opening it fills the booster counts, announces hard levels, starts
 * the first-level hand tutorial and decides which booster buttons show. Arrays and calls share one
 * booster index, 0 to 2, which has to mean the same booster throughout. A booster tap passes
 * BoosterTapGate, then a check with the station, and the station acts last. Delayed steps go
 * through the blocker screen or timers and test their reference to this screen again when they
 * run. Toasts share one tween handle, so a new message replaces the current one.
 */
#include "shell/CanvasGamePlay.h"

#include "board/LevelDataFragment.h"
#include "board/level/ResolutionFitter.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "player/PlayerGameLinks.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasBabyTut.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasEmergencyBooster.h"
#include "shell/CanvasSetting.h"
#include "shell/GrandManager.h"

namespace {

using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::TransportCenter;

// Returns 0 both for the first level and when there is no level store, so callers treat a missing
// store like level 0.
int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }

// If the blocker screen cannot be opened, the task runs at once inside this call. A task must
// therefore work both later and immediately, and may not rely on code that follows the Block call
// having run.
void Block(float seconds, std::function<void()> task) {
  if (CanvasBlockage* blocker = UIManager::OpenUI<CanvasBlockage>())
    blocker->FuckingBlockTilTime(seconds, std::move(task));
  else if (task)
    task();
}

}  // namespace

void CanvasGamePlay::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasGamePlay> self(this);
  // Takes a member function pointer so that one lambda can connect each button. A missing object
  // or Button component is skipped, and the handler tests self at click time because the button's
  // callback may outlive the screen.
  auto wire = [self](engine::GameObject* button, void (CanvasGamePlay::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  // The position in unlockBoosterButtons matches the index each handler passes to BoosterTapGate
  // and the order of the arrays in UpdateBoosterNum and CheckBoosterButton. Reordering one of them
  // means reordering all.
  wire(unlockBoosterButtons[0].get(), &CanvasGamePlay::OnClickSwapCar);
  wire(unlockBoosterButtons[1].get(), &CanvasGamePlay::OnClickVipBus);
  wire(unlockBoosterButtons[2].get(), &CanvasGamePlay::OnClickSwapMinion);
  wire(settingButton.get(), &CanvasGamePlay::OnClickSetting);
  // Remembered while the canvas still has its starting order, because the tutorial layers are
  // later put back to this value.
  if (canvas) rootCanvasSortingOrder = canvas->sortingOrder;
}

bool CanvasGamePlay::ShouldShowBanner() {
  if (!AdsManager::Ins || AdsManager::Ins->IsBannerCannotShow()) return false;
  return Game::Scripts::Bus::ResolutionFitter::cur &&
         Game::Scripts::Bus::ResolutionFitter::cur->IsCanShowBannerOnThisResolution();
}

void CanvasGamePlay::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  UpdateBoosterNum();
  CheckHardLevelNoff();
  CheckBabyTut();
  CheckBoosterButton(false);
  RefreshLevelIndexFromProfile();
  // CheckBoosterButton leaves the usage hint alone, so it is hidden here; otherwise a hint from an
  // earlier showing could reappear on opening.
  if (vipBusUsageObject) vipBusUsageObject->SetActive(false);
  if (outOfSlotNoffObject) outOfSlotNoffObject->SetActive(false);
  ResetTutorialLayer();
  RefreshLevelIndexFromProfile();
  CheckBoosterPosStatic();
}

void CanvasGamePlay::UpdateBoosterNum() {
  CanvasGamePlay* screen = cur.get();
  const ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!screen || !wallet) return;
  const int counts[3] = {wallet->SwapCarNum(), wallet->VipBusNum(), wallet->SwapMinionNum()};
  for (size_t i = 0; i < 3; ++i) {
    if (screen->boosterNumTexts[i]) screen->boosterNumTexts[i]->text = std::to_string(counts[i]);
    // The number badge and the plus are exact opposites: a count of 1 or more shows the badge, 0
    // or less shows the plus, so the two never appear together.
    if (screen->boosterNumObjects[i]) screen->boosterNumObjects[i]->SetActive(counts[i] > 0);
    if (screen->boosterPlusObjects[i]) screen->boosterPlusObjects[i]->SetActive(counts[i] <= 0);
  }
}

void CanvasGamePlay::CheckBoosterButtonStatic(bool isHide) {
  if (CanvasGamePlay* screen = cur.get()) {
    screen->CheckBoosterButton(isHide);
    // The hint is the inverse of the buttons: it appears while they are hidden and goes away when
    // they return.
    if (screen->vipBusUsageObject) screen->vipBusUsageObject->SetActive(isHide);
  }
}

// Works in two passes. The first gives each booster its locked, unlocked or hidden state; the
// second overrides the one whose tutorial is due on this level, if there is one, and queues its
// pop-up.
void CanvasGamePlay::CheckBoosterButton(bool isHide) {
  LevelDataFragment* store = LevelDataFragment::cur.get();
  const int level = Level();
  const AdsManager* ads = AdsManager::Ins.get();
  // Without the AdsManager the built-in levels 4, 9 and 14 apply.
  const int tutLevels[3] = {ads ? ads->SwapCarTutLevel : 4, ads ? ads->VipBUsTutLevel : 9,
                            ads ? ads->SwapMinionTutLEvel : 14};
  const bool flags[3] = {store && store->gameData.isSwapCarTutShowed, store && store->gameData.isVipBusTutShowed,
                         store && store->gameData.isSwapMinionTutShowed};
  if (store) store->Save();
  for (size_t i = 0; i < 3; ++i) {
    // The comparison is strict: with a tutorial level of 4 and the tutorial not yet shown, level 4
    // is still locked and level 5 is unlocked. A shown tutorial unlocks the booster at any level.
    const bool unlocked = level > tutLevels[i] || flags[i];
    const bool hidden = level == 0 || isHide;
    if (lockBoosterButtons[i]) lockBoosterButtons[i]->SetActive(!hidden && !unlocked);
    if (unlockBoosterButtons[i]) unlockBoosterButtons[i]->SetActive(!hidden && unlocked);
  }
  if (settingButton) settingButton->SetActive(!isHide);
  int tutIndex = -1;
  if (!store || !store->CheckTutLevel(tutIndex)) return;
  // The index is used directly on three-element arrays, so a true result from CheckTutLevel relies
  // on it being 0 to 2.
  const auto at = static_cast<size_t>(tutIndex);
  if (lockBoosterButtons[at]) lockBoosterButtons[at]->SetActive(!isHide);
  // The unlocked button stays off on a tutorial level even if the first pass switched it on, so
  // the booster looks locked until its unlocking has been played.
  if (unlockBoosterButtons[at]) unlockBoosterButtons[at]->SetActive(false);
  Block(1.72f, [tutIndex] {
    if (CanvasEmergencyBooster* popup = UIManager::OpenUI<CanvasEmergencyBooster>()) popup->SetupPanel(tutIndex, true);
  });
}

void CanvasGamePlay::CheckBoosterPosStatic() {
  CanvasGamePlay* screen = cur.get();
  if (!screen || !screen->boosterParentRect) return;
  engine::Vector2 p = screen->boosterParentRect->anchoredPosition();
  // The height is assigned, not added, so repeated calls do not pile up. With the default offset
  // the bar sits at 160 with a banner and at 0 without; x is kept.
  p.y = ShouldShowBanner() ? screen->boosterOffset : 0.0f;
  screen->boosterParentRect->SetAnchoredPosition(p);
}

void CanvasGamePlay::RefreshLevelIndexFromProfile() {
  const auto* fitter = Game::Scripts::Bus::ResolutionFitter::cur.get();
  const auto* layout = fitter ? fitter->ActiveLayout() : nullptr;
  // Without a fitter or an active layout the label stays visible, so hiding it takes a layout that
  // says so.
  const bool shown = !layout || layout->showLevel;
  if (levelTextHolder) levelTextHolder->SetActive(shown);
  // The label's parent keeps its x and takes the height of the fitter's mid point (a point of the
  // rectangle the parent hangs from).
  auto* area = levelTextParentRect ? dynamic_cast<engine::RectTransform*>(levelTextParentRect->parent()) : nullptr;
  engine::Vector2 mid;
  if (shown && fitter && area && fitter->TryGetMidAnchoredPosBetweenUpperMapLimitAndSafeTop(area, mid)) {
    // The mid point is local to the area while the label's parent is placed in world space, so it
    // is converted first. Writing the world height alone leaves the parent's x and depth as they
    // were.
    const engine::Vector3 world = area->TransformPoint({mid.x, mid.y, 0});
    const engine::Vector3 at = levelTextParentRect->position();
    levelTextParentRect->SetPosition({at.x, world.y, at.z});
  }
  if (levelText && LevelDataFragment::cur)
    levelText->SetAllParam(std::to_string(LevelDataFragment::cur->GetFireBaseLevel()), "");
}

// Reduces two sources to one number: 0 for no notice, 1 for hard, anything else for super hard.
// Both notices are hidden first, so a level without a notice does not show the previous level's.
void CanvasGamePlay::CheckHardLevelNoff() {
  if (hardLevelNoffObject) hardLevelNoffObject->SetActive(false);
  if (superHardLevelNoffObject) superHardLevelNoffObject->SetActive(false);
  int hardness = 0;
  if (GrandManager::ins && GrandManager::ins->IsIapCamp() && LevelDataFragment::cur) {
    // The configured lists count levels from 1 while the index counts from 0, so index 9 is looked
    // up as 10. The hard list is searched first, which means a number in both lists gives the hard
    // notice.
    const int n = LevelDataFragment::cur->GetLevelIndex() + 1;
    const auto& config = LevelDataFragment::cur->PlayButtonIconConfig();
    auto has = [n](const std::vector<int32_t>& list) { return std::find(list.begin(), list.end(), n) != list.end(); };
    hardness = has(config.hardLevels) ? 1 : has(config.superHardLevels) ? 2 : 0;
  } else if (Game::Scripts::Bus::ParkingLot::cur) {
    hardness = static_cast<int>(Game::Scripts::Bus::ParkingLot::cur->MapHardness);
  }
  if (hardness == 0) return;
  engine::Ref<CanvasGamePlay> self(this);
  Block(0.32f, [self, hardness] {
    if (!self) return;
    if (AudioManager::ins) {
      AudioManager::ins->PlaySound(hardness == 1 ? SoundType::HardLevel : SoundType::SuperHardLevel);
      AudioManager::ins->MakeVibrate(HapticTypes::LightImpact);
    }
    engine::GameObject* notice = hardness == 1 ? self->hardLevelNoffObject.get() : self->superHardLevelNoffObject.get();
    if (notice) notice->SetActive(true);
    // Both notices are switched off after 2.42 s, whichever was shown, so the timer does not need
    // to carry the hardness along. The screen can be gone by then, hence the second test of self.
    Timer::Schedule(self.get(), 2.42f, [self] {
      if (!self) return;
      if (self->hardLevelNoffObject) self->hardLevelNoffObject->SetActive(false);
      if (self->superHardLevelNoffObject) self->superHardLevelNoffObject->SetActive(false);
    });
  });
}

// ---- toasts --------------------------------------------------------------------------------------

int CanvasGamePlay::ToastIndex(const std::string& text) {
  // The order is the order of the rows in outOfSlotNoffTextObjects: "VIP SLOT TAKEN" gives 5 and
  // turns on the sixth object. A new text needs its row at the same place, and the loop bound and
  // the fallback value of 8 have to grow with the table.
  const char* table[] = {OUT_OF_SLOT,
                         ONE_SPACE_LEFT,
                         NO_CAR_TO_SORT,
                         CANT_MOVE_THIS_CAR,
                         CANT_REFRESH_NOW,
                         VIP_SLOT_TAKEN,
                         AMBULANCE_NOT_ARRIVE_IN_TIME,
                         FIRE_TRUCK_NOT_ARRIVE_IN_TIME};
  for (int i = 0; i < 8; ++i)
    if (text == table[i]) return i;
  return 8;
}

void CanvasGamePlay::PopStatic(const char* text) {
  if (cur) cur->PopOutOfSlotNoff(text);
}

void CanvasGamePlay::PopOutOfSlotNoffStatic(const std::string& /*text*/) {}

void CanvasGamePlay::PopOutOfSlotNoff(const std::string& text) {
  const int index = ToastIndex(text);
  // Exactly the matching row is turned on and the others off, so two messages never overlap. Text
  // outside the table turns off the first eight rows.
  for (size_t i = 0; i < outOfSlotNoffTextObjects.size(); ++i)
    if (outOfSlotNoffTextObjects[i]) outOfSlotNoffTextObjects[i]->SetActive(static_cast<int>(i) == index);
  // Stopping the old toast comes before resetting position and alpha; a fade still running would
  // otherwise write its alpha over the new message.
  outOfSlotTween.Kill();
  if (!outOfSlotNoffObject || !outOfSlotNoffRect) return;
  outOfSlotNoffObject->SetActive(true);
  outOfSlotNoffRect->SetAnchoredPosition(outOfSlotRootPos);
  if (outOfSlotCg) outOfSlotCg->alpha = 0;
  engine::Ref<CanvasGamePlay> self(this);
  outOfSlotTween = engine::Tweens::Float(0.0f, 1.0f, 0.38f, [self](float t) {
                     if (!self) return;
                     engine::Vector2 p = self->outOfSlotRootPos;
                     p.y += t * self->outOfSlotMoveOffset;
                     if (self->outOfSlotNoffRect) self->outOfSlotNoffRect->SetAnchoredPosition(p);
                     if (self->outOfSlotCg) self->outOfSlotCg->alpha = t;
                   }).SetEase(engine::Ease::OutSine);
  outOfSlotTween.OnComplete([self] {
    if (!self) return;
    // Each stage stores its tween in the same handle, so Kill reaches the rise, the wait or the
    // fade, whichever is current. Together they last 0.38 + 1.24 + 0.32 = 1.94 s. The object stays
    // active at alpha 0 afterwards.
    self->outOfSlotTween = engine::Tweens::DelayedCall(1.24f, [self] {
      if (!self) return;
      self->outOfSlotTween = engine::Tweens::Float(1.0f, 0.0f, 0.32f, [self](float a) {
        if (self && self->outOfSlotCg) self->outOfSlotCg->alpha = a;
      });
    });
  });
}

// ---- boosters ------------------------------------------------------------------------------------

bool CanvasGamePlay::BoosterTapGate(int index, bool& tappedFlag) {
  AudioManager::Click();
  // Set before any check, so a refused tap counts as a tap too for whoever waits on the flag.
  tappedFlag = true;
  if (!TransportCenter::cur || !TransportCenter::cur->IsTimeForBooster()) {
    engine::Debug::Log("Its not time for booster");
    return false;
  }
  const ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return false;
  const int count = index == 0 ? wallet->SwapCarNum() : index == 1 ? wallet->VipBusNum() : wallet->SwapMinionNum();
  if (count <= 0) {
    if (CanvasEmergencyBooster* popup = UIManager::OpenUI<CanvasEmergencyBooster>()) popup->SetupPanel(index, false);
    return false;
  }
  // Reaching this point proves that both the transport centre and the wallet exist, which is why
  // the click handlers use them without testing again.
  return true;
}

void CanvasGamePlay::OnClickSetting() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_SETTING");
  UIManager::OpenUI<CanvasSetting>();
}

void CanvasGamePlay::OnClickSwapCar() {
  if (!BoosterTapGate(0, isClickRefresh)) return;
  BusStation* station = BusStation::cur.get();
  if (!station || station->groundBus.empty()) return PopCantRefreshNow();
  // The station is checked before the wallet is charged, so this line is reached just when the
  // station can act. The count on the button follows through the link set at the end of the code.
  ResourcesDataFragment::cur->AddRefresh(-1, "GAME_PLAY", false);
  station->BoosterUltraRandomColor();
}

void CanvasGamePlay::OnClickVipBus() {
  if (!BoosterTapGate(1, isClickClear)) return;
  BusStation* station = BusStation::cur.get();
  if (!station || !station->IsVipBusAble()) return PopVipSlotTaken();
  station->BoosterVipBus();
}

void CanvasGamePlay::OnClickSwapMinion() {
  if (!BoosterTapGate(2, isClickSort)) return;
  BusStation* station = BusStation::cur.get();
  if (!station || TransportCenter::cur->IsNoCarOnDuty()) return PopNoCarToSort();
  ResourcesDataFragment::cur->AddSort(-1, "GAME_PLAY", false);
  station->BoosterMinionsMix();
}

// ---- first-level hand tutorial -------------------------------------------------------------------

void CanvasGamePlay::CheckBabyTut() {
  if (Level() != 0 || !BusStation::cur) return;
  // Vehicles are locked at once, before the 1.32 s wait, so none can be tapped ahead of the hand.
  // BabyTutRoutine releases them one per step and the rest at its end.
  for (auto& bus : BusStation::cur->activeBus)
    if (bus) bus->IsTouchable = false;
  engine::Ref<CanvasGamePlay> self(this);
  Block(1.32f, [self] {
    if (self) self->StartCoroutine(self->BabyTutRoutine());
  });
}

engine::Routine CanvasGamePlay::BabyTutRoutine() {
  engine::Ref<CanvasGamePlay> self(this);
  engine::Ref<CanvasBabyTut> tut = UIManager::OpenUI<CanvasBabyTut>();
  for (int step = 0; step < 4; ++step) {
    // The station and its list are read anew in each step, because tapping a vehicle can change
    // them while the routine is suspended. No raw station pointer is kept across the wait.
    BusStation* station = BusStation::cur.get();
    engine::Ref<Game::Scripts::Bus::Bus> bus;
    if (station)
      for (auto& b : station->activeBus)
        if (b && b->IsStayOnBusZone) {
          bus = b;
          break;
        }
    if (!bus || !tut) {
      engine::Debug::LogWarning("Hand tutorial: no vehicle left for step " + std::to_string(step + 1) + "; it ends");
      break;
    }
    if (step > 0) tut->ShowTut(step);
    bus->IsTouchable = true;
    tut->Wait(bus.get());
    // A closed tutorial screen also ends the wait, so the routine cannot hang on it; the next step
    // then finds no tut, logs and leaves the loop.
    engine::WaitUntil done([tut] { return !tut || tut->DoneWaiting; });
    co_await done;
    // The screen may have been destroyed during the wait, so the routine ends here before going on
    // to another step.
    if (!self) co_return;
  }
  // Runs after four steps as well as after an early break, so vehicles that never got their turn
  // become touchable again.
  if (BusStation* station = BusStation::cur.get())
    for (auto& b : station->activeBus)
      if (b) b->IsTouchable = true;
  if (tut) tut->FadeOut();
}

namespace {
// The wallet's booster changes redraw the in-level booster counts.
[[maybe_unused]] const bool kPlayerLinks = [] {
  // A plain assignment during static initialisation, so the link holds one callback and a later
  // assignment would replace it. It does not capture a screen: UpdateBoosterNum looks up cur and
  // returns when no level screen exists.
  PlayerGameLinks::Get().refreshBoosterButtons = [] { CanvasGamePlay::UpdateBoosterNum(); };
  return true;
}();
}  // namespace
