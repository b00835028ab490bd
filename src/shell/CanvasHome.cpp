/*
 * Wires the home screen's buttons when it wakes, refreshes its content on opening and then plays
 * the arrival pop-ups one at a time. Opening settles the offer buttons and the treasure layout
 * first, then lets the features add routines to a list that moves into a coroutine on this screen.
 * That coroutine waits for each routine before starting the next, so the order of the append calls
 * is the order the player sees.
 */
#include "shell/CanvasHome.h"

#include "board/LevelDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "player/CanvasGetMoreLives.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasSetting.h"
#include "shell/GrandManager.h"

void CanvasHome::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasHome> self(this);
  if (playButton)
    playButton->onClick += [self] {
      if (self) self->OnClickPlay();
    };
  if (auto* b = settingButtonRect ? settingButtonRect->gameObject()->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->OnClickSetting();
    };
  const engine::Canvas* c = canvas.get();
  // Without an ads manager the device counts as a phone. Tablets skip the safe-area shift for the
  // profile and settings buttons only; the two rects below get it on both.
  bool tablet = AdsManager::Ins && AdsManager::Ins->IsTabletOrSame();
  if (!tablet) {
    if (profileButtonRect) ExtensionMethodUltimate::SafeAreaAdaption(profileButtonRect.get(), c);
    if (settingButtonRect) ExtensionMethodUltimate::SafeAreaAdaption(settingButtonRect.get(), c);
  }
  if (homeTreasureRect) ExtensionMethodUltimate::SafeAreaAdaption(homeTreasureRect.get(), c);
  if (homeButtonsRect) ExtensionMethodUltimate::SafeAreaAdaption(homeButtonsRect.get(), c);
  WireOfferButtons();
  WireMinigameButton();
}

void CanvasHome::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (playLevelText && LevelDataFragment::cur)
    playLevelText->SetAllParam(std::to_string(LevelDataFragment::cur->GetFireBaseLevel()), "");
  RefreshOfferButtons();
  TreasureOnOpen();
  CheckPuzzleBreakStatic();
  RunArrivalQueue(BuildArrivalQueue());
  RefreshOfferPresentations();
  MinigameOnOpen();
}

void CanvasHome::OnClickPlay() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_PLAY");
  // When the resources are not loaded, this falls through to the get-more-lives dialog instead of
  // starting a level.
  if (ResourcesDataFragment::cur && ResourcesDataFragment::cur->IsLivesExits()) {
    if (GrandManager::ins) GrandManager::ins->IntoGameWithLoading();
    return;
  }
  UIManager::OpenUI<CanvasGetMoreLives>();
}

void CanvasHome::OnClickSetting() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_SETTING");
  UIManager::OpenUI<CanvasSetting>();
}

std::vector<CanvasHome::ArrivalRoutine> CanvasHome::BuildArrivalQueue() {
  std::vector<ArrivalRoutine> list;
  AppendLavaQuestArrival(list);
  if (BuyingPackDataFragment::cur) BuyingPackDataFragment::cur->CheckShowOnHome(list);
  // Takes no list, so it adds nothing to the queue.
  CheckEvent();
  AppendTreasureArrival(list);
  AppendWinstreakArrival(list);
  AppendOceanOdysseyArrival(list);
  // Last: the races' progress check waits for a trusted clock and may open a race screen.
  AppendRaceArrival(list);
  return list;
}

void CanvasHome::RunArrivalQueue(std::vector<ArrivalRoutine> list) {
  if (list.empty()) return;
  StartCoroutine(QueueRunner(engine::Ref<CanvasHome>(this), std::move(list)));
}

engine::Routine CanvasHome::QueueRunner(engine::Ref<CanvasHome> self, std::vector<ArrivalRoutine> list) {
  for (ArrivalRoutine& make : list) {
    if (!self) co_return;
    // Calling an empty std::function throws, so such an entry is skipped.
    if (!make) continue;
    // The routine is created only when its turn comes, so it starts from the state left by the
    // ones before it.
    engine::Coroutine step = self->StartCoroutine(make());
    co_await step;
  }
}
