#pragma once
// MKTCheatCanvas: the hidden panel of test tools, carried only by development builds (the build
// option VELORIM_CHEATS; a release build compiles none of it). A scene component that survives
// scene loads; invisible and inert for ordinary players until a tap gesture unlocks it once per
// installation (the store key "cheatable canvas" = 2710). Unlocked, its toggle button opens and
// closes the panel (time scale 0 while open), its buttons run the cheats, keys move between
// levels, and a shake of the device logs the configuration.
//
// Unlock gesture (restarted by every press of the toggle while locked): while the pointer is held
// and fewer than 5 targets are passed, wait until the pointer comes within 280 canvas units of the
// target named by the next entry of the unlock code; the fifth unlocks. The code (five indexes
// into cheatPoints) and the target positions are build settings (VELORIM_CHEAT_CODE,
// VELORIM_CHEAT_POINTS).
//
// Keys, each frame while unlocked: right arrow the next level, left arrow the previous one (never
// below 0), right control logs the streak the win-streak board showed last, L steps through the 14 languages. Shake:
// the change of Input::acceleration since the last frame longer than shakeThreshold, more than shakeCoolDown s of game
// time after the last shake.
//
// A cheat whose target is not loaded (its store or screen absent from the scene) only logs that
// its target is missing.
#if VELORIM_CHEATS
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

class MKTCheatCanvas : public engine::MonoBehaviour {
 public:
  static constexpr const char* CHEAT_KEY = "cheatable canvas";
  static constexpr const char* CHEAT_MINIGAME_KEY = "CHEAT_MINIGAME";
  static constexpr float TARGET_RADIUS = 280.0f;
  static inline bool isCheatCanvasAvailable = false;
  static inline engine::Ref<MKTCheatCanvas> cur;

  bool isCheat = false;
  engine::Ref<engine::GameObject> cheatPanel;
  engine::Ref<engine::RectTransform> canvasRect;
  std::vector<engine::Ref<engine::RectTransform>> cheatPoints;
  std::array<int, 5> unlockCode{0, 1, 2, 3, 4};
  float ts = 1.0f;
  engine::Ref<engine::CanvasGroup> uimanagerCG;
  engine::Ref<engine::GameObject> canvasGamePlay;
  bool isRenameJunkPile = false;
  bool isHideAds = false;
  bool isHideGamePlayCanvas = false;
  bool isAutoDeleteAds = false;
  engine::Ref<engine::InputField> inputField, kingcupField, appsflyerInputField;
  std::vector<engine::Vector3> savedPosList;
  std::vector<engine::Vector3> additionalPosList;
  bool isSLine = false;
  engine::Ref<engine::GameObject> minigameHintButtonObject;
  engine::Ref<engine::RectTransform> hintRect, subHintRect;
  int langIndex = 0;
  float shakeThreshold = 2.0f;
  float shakeCoolDown = 0.1f;
  engine::Vector3 lastAcceleration;
  float lastShakeTime = -1e9f;
  engine::Ref<engine::GameObject> toggleButton;

  /// The build's unlock code and target positions (overlay canvas positions) applied to this panel.
  void ApplyBuildSettings();

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnCLickToogle();
  void OnClickDeleteAds();
  void OnClickCheatGold();
  void OnClickRemoveRemoveAds();
  void OnClickToogleUI();
  void OnCLickReload();
  void OnCLickCheatAll();
  void OnClickBgMusicOn();
  void OnClickBgMusicOff();
  void OnClickJumpToLevel();
  void OnClickNextLevel();
  void OnClickBackLevel();
  void OnClickPassLevelFree();
  void OnClickLose();
  void OnClickGainObjective();
  void OnClickGainOceanOdyssey();
  void OnCheatWinStreak();
  void OnClickCheatCapping();
  void OnClickSetHeight();
  void OnClickSLine();
  void OnClickAppsFlyer();
  void OnChooseLanguage(int index);
  void OnClickMinigame();
  void OnClickNextMinigame();
  void OnClickEnableMinigame();
  void OnClickWinMiniGame();
  void OnClickShowMinigameButtonHint();
  void OnClickMinigameButtonHint();
  void OnClickResetLavaQuest();
  void OnClickCheatLavaQuest();
  void OnClickCheatKingCup();
  void OnClickCheatKingCupOvercome();
  void OnClickCheatOceanOdyssey();
  void OnClickCheatTravelOffer();
  void OnClickAddPuzzlePiece();
  void OnClickDeleteData();

  /// The unlock effects: a fade group on the screen manager, the in-level screen taken out of it
  /// (unless isHideGamePlayCanvas), the ads switch (isAutoDeleteAds), the SDK's creative debugger.
  void Cheat();
  void Wait();
  void UpdateAcceleration();
  /// The typed number of inputField (0 when it is not a number).
  int TypedNumber() const;
  /// The panel shown or hidden (time scale 0 while shown, restored when hidden).
  void TogglePanel();
  bool IsGestureRunning() const { return gestureRunning_; }
  int GesturePosition() const { return gesturePosition_; }

 private:
  static engine::Routine StartRoutine(engine::Ref<MKTCheatCanvas> self);
  static engine::Routine RenameRoutine(engine::Ref<MKTCheatCanvas> self);
  static engine::Routine GestureRoutine(engine::Ref<MKTCheatCanvas> self);
  static engine::Routine AppsFlyerRoutine(engine::Ref<MKTCheatCanvas> self, std::string name);
  void EnterLevel(int level);
  void ShakeAction();
  bool PointerNear(int target) const;
  engine::Coroutine gesture_;
  bool gestureRunning_ = false;
  int gesturePosition_ = 0;
  bool hintWatcher_ = false;
};

#endif  // VELORIM_CHEATS
