#pragma once
// CanvasSetting: the settings pop-up (static cur), opened from the home screen's, the top bar's and
// the in-level screen's settings buttons. It switches sound, music and vibration (the main saved
// record's isSoundOn / isMusicOn / isVibrateOn, saved with the next save), picks one of the 14
// languages, opens the consent form and the game's social page, and inside a level offers retry
// and quit.
//
// Opening, in order: interactable; the three toggle pictures (index 0 on, 1 off); the main panel
// pops in (scale 0 -> 1 in 0.24 s, unscaled, the screen manager's pop curve); the background is
// normalPanelSize, lowered by notHomeButtonHeight at home or in a tutorial level; the retry and
// quit part shows only away from home; in a tutorial level the home button hides and the retry
// button moves to retryTargetPos (else retryRootPos); in the mini-game its timer pauses; the
// language dots and name (they also follow every language change, whoever makes it); main panel
// shown, language panel hidden. Closing: not interactable, then the ordinary close.
//
// Languages: LanguageCodes[index]; OnChooseLanguage takes "vi" for any index past 12, and the
// dots show a code that is not one of the first thirteen as index 13.
//
// The social page's address is the setting FanpageUrl (empty: nothing opens); it opens through
// the device (platform::Device::OpenURL), and a failure to open is ignored.
//
// Static steps, also used by the lives dialog's close button and the win-streak loss notice:
// - ToHomeHandle(): the level's treasure count cleared; the pacing's lose-side interstitial
//   ("SETTING_HOME"); when it is done: consecutive losses + 1, the loss logged as "back to home",
//   the win streak back to its checkpoint, Rovi Zodod and Doduz Orezuva defeats, home.
// - OnReplayHandle(): the treasure count cleared; "SETTING_REPLAY"; when it is done: lineups and
//   conveyor recalled, consecutive losses + 1, "restart" logged, win streak back, a Rovi Zodod
//   defeat (Doduz Orezuva none), the level entered again.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class CanvasSetting : public UICanvasPrime {
 public:
  static constexpr std::array<std::string_view, 14> LanguageCodes = {"en", "zh", "ko", "pt", "es", "ar", "de",
                                                                     "it", "ja", "ru", "th", "fr", "id", "vi"};
  static inline engine::Ref<CanvasSetting> cur;
  /// The game's social-network page (a setting; empty: the button opens nothing).
  static inline std::string FanpageUrl;

  // Toggle pictures: [0] shown when on, [1] when off.
  std::vector<engine::Ref<engine::GameObject>> soundObjects, musicObjects, vibrateObjects;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> bgRect;
  engine::Vector2 normalPanelSize{880, 1300};
  float notHomeButtonHeight = 260.0f;
  engine::Ref<engine::GameObject> notHomePanel;
  engine::Ref<engine::GameObject> homeButtonObject;
  engine::Ref<engine::RectTransform> retryButtonRect;
  engine::Vector2 retryRootPos{200, 0};
  engine::Vector2 retryTargetPos{0, 0};
  engine::Ref<engine::GameObject> mainPanelObject;
  engine::Ref<engine::GameObject> chooseLanguagePanelObject;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  std::vector<engine::Ref<engine::Image>> dotImages;
  std::string greenDotSprite = "ui_dot_green";
  std::string grayDotSprite = "ui_dot_gray";
  engine::Ref<engine::Text> languageText;
  std::vector<std::string> languageNameTexts;

  // Buttons (wired on Awake).
  engine::Ref<engine::GameObject> soundButton, musicButton, vibrateButton, exitButton, consentButton, fanpageButton,
      homeButton, replayButton, openLanguageButton, closeLanguageButton;
  std::vector<engine::Ref<engine::GameObject>> languageButtons;  // by index

  void Awake() override;
  void OnOpenCanvas() override;
  void Close() override;

  void OnClickSoundButton();
  void OnClickMusicButton();
  void OnClickVibrateButton();
  void OnClickExitButton();
  void OnClickConsent();
  void OnClickFanpage();
  void OnClickHome();
  void OnClickReplay();
  void OnClickOpenLanguagePanel();
  void OnChooseLanguage(int index);
  void OnClickCloseLanguagePanel();

  /// The code OnChooseLanguage sets for `index` ("vi" outside 0..12).
  static std::string_view CodeOfIndex(int index);
  /// The dot index of a language code (13 for "vi" and for any code outside the table).
  static int IndexOfCode(std::string_view code);

  static void ToHomeHandle();
  static void OnReplayHandle();

 private:
  void RefreshToggles();
  void RefreshLanguage();
  void CheckHomeButton(bool tutorial);
};
