// The home screen's leaderboard button (its join badge and weekly countdown are components of the
// button, built by the home template).
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "server/CanvasLeaderBoard.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"

void CanvasHome::OnClickLeaderboard() {
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_LEADERBOARD");
  UIManager::OpenUI<CanvasLeaderBoard>();
}
