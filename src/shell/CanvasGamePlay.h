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
// placement "GAME_PLAY" and the station acts. The clear button stays hidden until its helicopter
// is part of the board.
//
// Lock state: a booster is unlocked past its tutorial level or once its tutorial was shown; on
// level 0, or while the clear waits for its pick, every booster button is hidden. On the first
// level the hand tutorial guides four taps, on the first vehicle of the station's list each time
// (fewer vehicles end it early, logged).
//
// ShouldShowBanner(): false when the advertising facade says no banner can show (or there is no
// facade); otherwise whether the screen-layout profile leaves room for a banner.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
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
  engine::Ref<LocalizeStringFormatter> levelText;
  engine::Ref<engine::RectTransform> boosterParentRect;
  float boosterOffset = 160.0f;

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
  void OnClickSwapMinion();

 private:
  static void PopStatic(const char* text);
  void CheckHardLevelNoff();
  void CheckBabyTut();
  engine::Routine BabyTutRoutine();
  /// Sound, gate and count; true when the booster may act now.
  bool BoosterTapGate(int index, bool& tappedFlag);
};
