#pragma once
// CanvasWarning: the warning screen before a level is abandoned. This unit holds its static
// OnRetry, the restart of the level without taking a life, which the more-lives dialogs call
// once lives were bought or given; the screen itself joins with the level screens.
//
// OnRetry(): the interstitial pacing is asked for a lose-side interstitial ("SETTING_REPLAY");
// when it is done: the side lineups and the conveyor recall their passengers, the loss is logged
// as "restart" (DataManager::LogFail) and the level is entered again (GrandManager::InToGame).
class CanvasWarning {
 public:
  static void OnRetry();
};
