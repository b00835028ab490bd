// CanvasHome: the win-streak icon's button and its steps of the home opening.
#include "features/CanvasWinstreak.h"
#include "features/HomeWinstreakModule.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"

void CanvasHome::OnClickWinstreak() {
  // A locked or missing streak ignores the click completely, before the sound and the analytics
  // event.
  if (!WinstreakDataFragment::cur || !WinstreakDataFragment::cur->IsStreakUnlock()) return;
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_WIN_STREAK");
  UIManager::OpenUI<CanvasWinstreak>();
}

void CanvasHome::AppendWinstreakArrival(std::vector<ArrivalRoutine>& list) {
  if (!HomeWinstreakModule::cur) return;
  // Time is checked first, so the pop check that receives the arrival list works on the module's
  // updated state.
  HomeWinstreakModule::cur->CheckTime();
  HomeWinstreakModule::cur->CheckWinStreakPop(list);
}
