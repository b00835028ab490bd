#pragma once
// CanvasSetting: the settings screen. This unit holds ToHomeHandle, the abandon of a level for
// home, which the settings' more-lives dialog calls from its close button: the interstitial
// pacing is asked for a lose-side interstitial ("SETTING_HOME"); when it is done the loss is
// logged as "back to home" and the player goes home (GrandManager::IntoHome). The screen itself
// joins with the settings issue.
class CanvasSetting {
 public:
  static void ToHomeHandle();
};
