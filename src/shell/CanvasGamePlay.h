#pragma once
// CanvasGamePlay: the in-level screen over the board, opened by the game manager on every level
// entry (static cur). It shows the level label, the hard-level notices, the three booster buttons
// with the wallet's counts ("+" at 0 or less) and short toasts. The board, the station, the
// transport centre and the wallet call its static entries; each does nothing without the screen.
//
// Booster taps (index 0 refresh, 1 clear, 2 sort): the tapped flag is set; outside the transport
// centre's booster window the tap only logs "Its not time for booster"; with none in the wallet
// the booster pop-up opens for it; a refresh with no ground vehicle shows "CAN'T REFRESH NOW" and
// a sort with no vehicle on duty "NO CAR TO SORT" (nothing spent); otherwise one is spent with the
// placement "GAME_PLAY" and the station acts. The clear is spent by the station once the player
// has picked a vehicle; with the VIP slot taken the tap shows "VIP SLOT TAKEN".
//
// Lock state: a booster is unlocked past its tutorial level or once its tutorial was shown; on
// level 0, or while the clear waits for its pick, every booster button is hidden. On the first
// level the hand tutorial guides four taps, on the first vehicle of the station's list each time
// (fewer vehicles end it early, logged).
//
// Booster unlock (UnlockBooster, from the booster pop-up's claim on a tutorial level): every other
// screen closes, the booster's picture pops in at the centre (0.32 s), waits 0.32 s and flies to its
// button shrinking to 0.48 (0.72 s, in-sine); there it bursts, the button shows unlocked and the
// booster's tutorial starts. The tutorials (refresh, sort, clear) move the screen to a camera-space
// layer 25 units in front of the game camera, pull the camera 20 units back and the vehicles they
// show 20 units towards it (so those stay in front of the dimming panel), dim the board, point the
// hand at the button and wait for its tap; the clear tutorial then waits for a tap on its car
// (tempClearBus), found by a ray from the camera (50 units, vehicle layer). Afterwards everything
// moves back, the screen returns to an overlay layer and is destroyed when it next closes, so the
// next opening starts fresh.
//
// ShouldShowBanner(): false when the advertising facade says no banner can show (or there is no
// facade); otherwise whether the screen-layout profile leaves room for a banner.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class LocalizeStringFormatter;

class CanvasGamePlay : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasGamePlay> cur;

  static constexpr const char* OUT_OF_SLOT = "OUT OF SLOT";
  static constexpr const char* ONE_SPACE_LEFT = "ONE SPACE LEFT!";
  static constexpr const char* NO_CAR_TO_SORT = "NO CAR TO SORT";
  static constexpr const char* CANT_MOVE_THIS_CAR = "CAN'T MOVE THIS CAR";
  static constexpr const char* CANT_REFRESH_NOW = "CAN'T REFRESH NOW";
  static constexpr const char* VIP_SLOT_TAKEN = "VIP SLOT TAKEN";
  static constexpr const char* AMBULANCE_NOT_ARRIVE_IN_TIME = "AMBULANCE NOT ARRIVE IN TIME";
  static constexpr const char* FIRE_TRUCK_NOT_ARRIVE_IN_TIME = "FIRE TRUCK NOT ARRIVE IN TIME";

  std::array<engine::Ref<engine::GameObject>, 3> lockBoosterButtons;
  std::array<engine::Ref<engine::GameObject>, 3> unlockBoosterButtons;
  std::array<engine::Ref<engine::Text>, 3> boosterNumTexts;
  std::array<engine::Ref<engine::GameObject>, 3> boosterNumObjects;
  std::array<engine::Ref<engine::GameObject>, 3> boosterPlusObjects;
  engine::Ref<engine::GameObject> settingButton;
  engine::Ref<engine::GameObject> hardLevelNoffObject;
  engine::Ref<engine::GameObject> superHardLevelNoffObject;
  engine::Ref<engine::GameObject> vipBusUsageObject;
  engine::Ref<engine::GameObject> outOfSlotNoffObject;
  engine::Ref<engine::RectTransform> outOfSlotNoffRect;
  engine::Ref<engine::CanvasGroup> outOfSlotCg;
  std::vector<engine::Ref<engine::GameObject>> outOfSlotNoffTextObjects;
  engine::Tween outOfSlotTween;
  engine::Vector2 outOfSlotRootPos{0, 0};
  float outOfSlotMoveOffset = 120.0f;
  engine::Ref<engine::GameObject> levelTextHolder;
  /// The label's parent: moved to the height midway between the map's top and the safe top.
  engine::Ref<engine::RectTransform> levelTextParentRect;
  engine::Ref<LocalizeStringFormatter> levelText;
  engine::Ref<engine::RectTransform> boosterParentRect;
  float boosterOffset = 160.0f;

  // Tutorial layer.
  int rootCanvasSortingOrder = 0;
  /// Nested layers of the refresh, clear and sort buttons, the clear's usage hint and the hand.
  std::array<engine::Ref<engine::Canvas>, 3> boosterLayers;
  engine::Ref<engine::Canvas> clearUsageLayer;
  engine::Ref<engine::Canvas> handLayer;
  engine::Ref<engine::GameObject> dimPanel;
  engine::Ref<engine::Image> dimImage;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::GameObject> tutBlocker;
  engine::Ref<engine::GameObject> boosterPicture;
  engine::Ref<engine::Image> boosterPictureImage;
  std::array<std::string, 3> boosterSprites;
  engine::Ref<engine::ParticleSystem> unlockBurst;
  engine::Tween tutTween;
  /// The opacity the tutorials dim the board to (232 of 255).
  static constexpr float kDimAlpha = 232.0f / 255.0f;

  bool isClickRefresh = false;
  bool isClickClear = false;
  bool isClickSort = false;

  void Awake() override;
  void OnOpenCanvas() override;

  static bool ShouldShowBanner();
  static void UpdateBoosterNum();
  static void CheckBoosterButtonStatic(bool isHide);
  static void CheckBoosterPosStatic();
  static void PopCantMoveThisCar() { PopStatic(CANT_MOVE_THIS_CAR); }
  static void PopCantRefreshNow() { PopStatic(CANT_REFRESH_NOW); }
  static void PopVipSlotTaken() { PopStatic(VIP_SLOT_TAKEN); }
  static void PopNoCarToSort() { PopStatic(NO_CAR_TO_SORT); }
  /// The board's "OUT OF SLOT" and the loss texts: the lose screen tells the player, so no toast.
  static void PopOutOfSlotNoffStatic(const std::string& text);

  void PopOutOfSlotNoff(const std::string& text);
  /// The toast row of a text; 8 (no row) for any other text.
  static int ToastIndex(const std::string& text);
  void RefreshLevelIndexFromProfile();
  void CheckBoosterButton(bool isHide);

  void OnClickSwapCar();
  void OnClickVipBus();
  void OnClickSwapMinion();
  /// Click sound, "BUTTON_SETTING", CanvasSetting opens.
  void OnClickSetting();

  /// The unlock animation of a booster, then its tutorial.
  void UnlockBooster(int index);
  /// Camera-space layer in front of the game camera (25 units, drawing order 52), destroyed on close.
  void ToCameraSpaceCanvas();
  /// Back to an overlay layer (drawing order 2).
  void ToOverlayCanvas();
  /// The tutorial layer back at rest: sub-layers at rootCanvasSortingOrder, dimming, hand, blocker
  /// and booster picture hidden.
  void ResetTutorialLayer();
  /// No caller: the transport centre's sort scene and the sort's unlock.
  void TestUnlock();
  /// No caller: places the booster bar for the banner state.
  void CheckBoosterPos() { CheckBoosterPosStatic(); }
  /// No caller: pos minus 20 times the plane's normal.
  static engine::Vector3 GetPosNearCanvas(const engine::Vector3& pos, const engine::Vector3& planeNormal);
  /// No caller: the offset divided by this layer's scale factor.
  engine::Vector2 GetWorldToCanvasOffset(const engine::Vector2& offset) const;

 private:
  static void PopStatic(const char* text);
  void CheckHardLevelNoff();
  void CheckBabyTut();
  engine::Routine BabyTutRoutine();
  void StartBoosterTutorial(int index);
  engine::Routine TutRefresh();
  engine::Routine TutSort();
  engine::Routine TutClear();
  /// The refresh and sort tutorials: steps 1-2, the shown vehicles pulled toward the camera and
  /// the board dimmed, then, once the button was tapped (`clicked`), the dimming cleared, the
  /// vehicles put back and the tutorial ended.
  engine::Routine DimmedBoosterTut(int index, std::vector<engine::Ref<engine::Transform>> shown,
                                   bool CanvasGamePlay::*clicked);
  /// Tutorial steps 1-2 for one booster's button: camera-space layer, camera back, dimming at 0,
  /// layers raised, hand at the button, blocker shown.
  void BeginTutorial(int index);
  /// Fades the dimming panel to `alpha` over 0.32 s.
  void FadeDim(float alpha);
  /// The tutorial's end: layer reset, overlay, camera forward again.
  void EndTutorial();
  /// The game camera's normalised view direction (zero without a camera).
  static engine::Vector3 CameraForward();
  static void MoveCamera(float distance);
  /// Sound, gate and count; true when the booster may act now.
  bool BoosterTapGate(int index, bool& tappedFlag);
};
