#pragma once
// CanvasLoading: the screen shown from the first frame until the player reaches the home screen or
// the first tutorial level. Its start routine is the application's start-up:
//  1. "PRF_LoadTime_Start" is written once per installation (the trusted clock's seconds, 0..59);
//  2. the fill material's "_Float" = 0;  3. wait for the save system's main record;  4. 3 frames;
//  5. the lobby scene loads additively; the bar runs 0 -> 1 over 8.62 s (out-sine);
//  6. wait for the advertising facade's boot (IsAdsSetupDone);
//  7. the bar runs from where it stands to 1 over 0.62 s (in-sine); the game scene loads as the
//     only scene with its activation held;  8. wait until the bar is above 0.99;  9. activate;
// 10. wait for the game manager, the transport centre and the level progression;
// 11. 1 frame, the app-open drop step, 2 frames;
// 12. wait until the trusted clock is valid or 2 s of game time have passed;
// 13. a tutorial level is entered at once (GrandManager::InitLevel), else home (InitHome);
// 14. the analytics user properties;  15. 1 frame, IsDoneLoading, the screen destroys itself.
// The bar and the 2 s limit run on scaled game time (they stand still while the game is paused).
// Each frame the global shader float "_UnScaleTime" = unscaled time since start.
#include "engine/media/Rendering.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/UICanvasPrime.h"

class CanvasLoading : public UICanvasPrime {
 public:
  static inline bool IsDoneLoading = false;
  static constexpr const char* kLoadTimeKey = "PRF_LoadTime_Start";

  /// The progress bar's fill material (scene value); `mat` is taken from it when the routine starts.
  engine::Ref<engine::Material> fillMaterial;
  engine::Ref<engine::Material> mat;
  float i = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetProgress(float value);
  void Animate(float to, float duration, engine::Ease ease);
  static engine::Routine StartRoutine(engine::Ref<CanvasLoading> self);

  engine::Tween progressTween_;
};
