#pragma once
// CanvasOceanOdyssey: the Doduz Orezuva screen: a start page, the table page (milestone grant and
// the two bars' replay, then the 50 rows with the player's row pinned in view; after the day's end
// the final rank with the claim or continue panel), the rank prize page, and a how-to-play
// overlay. Opened from the home button (ButtonOceanOdyssey::ShowUI), which picks the page.
// Opening makes the screen's animation settings current (when it has some), then sets IsOpen and
// runs Init on every page; Close runs Exit on every page and clears IsOpen; CloseImmediately
// (Continue, or the day clock) destroys the screen, so the next opening starts fresh.
// The overlay cannot be dismissed during its first 2 s of real time.
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/oceanodyssey/EventConfig.h"

class CanvasOceanOdyssey : public LiveOpsUICanvas {
 public:
  enum class SectionState { Start = 0, FindPlayer = 1, InProgress = 2, Victory = 3, Tutorial = 4 };
  static constexpr float kTutorialLockSeconds = 2.0f;

  /// True while the screen is open (the home screen waits on it).
  static inline bool IsOpen = false;

  /// The screen's animation settings, an asset that outlives every screen (none: the current ones).
  LiveOps::OceanOdyssey::EventConfig* _eventConfig = nullptr;
  engine::Ref<engine::GameObject> tutorialPanel;
  bool isCanCloseTutPanel = false;

  void OnOpenCanvas() override;
  void Close() override;
  void CloseImmediately() override;
  void Btn_Exit() { Close(); }
  void ShowTutPanel();
  void HideTutPanel();
};
