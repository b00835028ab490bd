// CanvasHome: the lucky spin, daily login and daily reward buttons.
#include <algorithm>
#include <string>

#include "features/CanvasDailyLogin.h"
#include "features/CanvasDailyReward.h"
#include "features/CanvasSpin.h"
#include "features/SpinDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"

namespace {

// Screen has to be named at the call, as nothing in the arguments lets the compiler deduce it. The
// analytics step is skipped when the service does not exist, and the screen opens either way.
template <typename Screen>
void OpenFromButton(const char* button) {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click(button);
  UIManager::OpenUI<Screen>();
}

}  // namespace

void CanvasHome::OnClickSpin() { OpenFromButton<CanvasSpin>("BUTTON_SPIN"); }
void CanvasHome::OnClickDailyLogin() { OpenFromButton<CanvasDailyLogin>("BUTTON_DAILY_LOGIN"); }
void CanvasHome::OnClickDailyReward() { OpenFromButton<CanvasDailyReward>("BUTTON_DAILY_REWARD"); }

// Reaches the home screen through cur instead of this. With no home screen, label or spin data,
// the old text stays as it was.
void CanvasHome::CheckSpinNumStatic() {
  if (!cur || !cur->spinNumText || !SpinDataFragment::cur) return;
  const int required = SpinDataFragment::cur->GetRequiredPassedLevel();
  // Caps the count at the requirement: with 5 required, 3 passed levels show "3/5" and 8 show
  // "5/5".
  const int passed = std::min(SpinDataFragment::cur->gameData.levelPassedNum, required);
  cur->spinNumText->text = std::to_string(passed) + "/" + std::to_string(required);
}
