/*
 * Runs the settings pop-up: most handlers flip a value in the saved record or switch a panel, then
 * redraw just what they changed. Awake wires the buttons and the language event once, while
 * OnOpenCanvas works out toggles, layout and language afresh, so a new opening does not rely on
 * how the last one ended. Leaving or restarting a level first closes this screen and then goes to
 * the warning dialog. The static steps at the end use no instance, so they can run after the
 * screen is closed, and they do their main work only in the interstitial's callback.
 */
#include "shell/CanvasSetting.h"

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/media/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "features/TreasureDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "platform/device/Device.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasWarning.h"
#include "shell/GrandManager.h"

namespace {

// Points into the live game data, so a handler's write changes the record itself. It is null while
// there is no DataManager, and callers then change nothing.
GameData* Record() { return DataManager::ins ? &DataManager::ins->gameData : nullptr; }

// The two pictures are opposites: on = false hides [0] and shows [1]. A short list or an empty
// reference is skipped, so a toggle may have just one picture.
void ShowToggle(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
  if (objects.size() > 0 && objects[0]) objects[0]->SetActive(on);
  if (objects.size() > 1 && objects[1]) objects[1]->SetActive(!on);
}

void UpdateAudio() {
  if (AudioManager::ins) AudioManager::ins->UpdateAudio();
}

bool InTutorialLevel() { return LevelDataFragment::cur && LevelDataFragment::cur->IsBabySitLevel(); }

void NukeTreasure() {
  if (TreasureDataFragment::cur) TreasureDataFragment::cur->NukeRecord();
}

// The consecutive loss is counted even without a DataManager; only the log entry depends on it.
void CountLoss(const char* loseType) {
  BuyingPackDataFragment::AddConsecutiveLose();
  if (DataManager::ins) DataManager::ins->LogFail(loseType);
}

}  // namespace

void CanvasSetting::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasSetting> self(this);
  // The handler holds a reference and tests it at click time, so a click after the screen is gone
  // does nothing. A missing object, or one without a Button, is left unwired.
  auto wire = [self](const engine::Ref<engine::GameObject>& button, auto handler) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) handler(self.get());
      };
  };
  wire(soundButton, [](CanvasSetting* s) { s->OnClickSoundButton(); });
  wire(musicButton, [](CanvasSetting* s) { s->OnClickMusicButton(); });
  wire(vibrateButton, [](CanvasSetting* s) { s->OnClickVibrateButton(); });
  wire(exitButton, [](CanvasSetting* s) { s->OnClickExitButton(); });
  wire(consentButton, [](CanvasSetting* s) { s->OnClickConsent(); });
  wire(fanpageButton, [](CanvasSetting* s) { s->OnClickFanpage(); });
  wire(homeButton, [](CanvasSetting* s) { s->OnClickHome(); });
  wire(replayButton, [](CanvasSetting* s) { s->OnClickReplay(); });
  wire(openLanguageButton, [](CanvasSetting* s) { s->OnClickOpenLanguagePanel(); });
  wire(closeLanguageButton, [](CanvasSetting* s) { s->OnClickCloseLanguagePanel(); });
  for (size_t i = 0; i < languageButtons.size(); ++i) {
    // Each handler keeps its own copy of the index: button 3 passes 3 to OnChooseLanguage, which
    // sets "pt".
    const int index = static_cast<int>(i);
    wire(languageButtons[i], [index](CanvasSetting* s) { s->OnChooseLanguage(index); });
  }
  // Whoever changes the language (this page, another screen, a script), the dots and the name
  // follow it, so the page always shows the current language.
  engine::LocalizationManager::OnLocalizeEvent().Add(this, [self] {
    if (self) self->RefreshLanguage();
  });
}

void CanvasSetting::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (canvasGroup) canvasGroup->interactable = true;
  RefreshToggles();
  // A pop left over from an earlier opening is stopped before the scale is reset, or it could keep
  // writing the scale alongside the new one.
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0, 0, 0});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  // Without a GrandManager this is false, so the screen is laid out as inside a level.
  const bool home = GrandManager::ins && GrandManager::ins->IsHome;
  const bool tutorial = InTutorialLevel();
  if (bgRect) {
    engine::Vector2 size = normalPanelSize;
    // Taken off once even if both conditions hold: with the default values 1300 - 260 = 1040. The
    // subtraction is made on a copy, so normalPanelSize stays whole and repeated openings do not
    // shrink the panel further.
    if (home || tutorial) size.y -= notHomeButtonHeight;
    bgRect->SetSizeDelta(size);
  }
  if (notHomePanel) notHomePanel->SetActive(!home);
  CheckHomeButton(tutorial);
  // The matching resume is in OnClickExitButton.
  if (GrandManager::ins && GrandManager::ins->IsMiniGame) CanvasGameplayMinigame::PauseTimeStatic();
  RefreshLanguage();
  if (mainPanelObject) mainPanelObject->SetActive(true);
  if (chooseLanguagePanelObject) chooseLanguagePanelObject->SetActive(false);
}

void CanvasSetting::Close() {
  // Switched off before the base close so that the buttons take no more input while the screen
  // goes away; OnOpenCanvas switches it on again.
  if (canvasGroup) canvasGroup->interactable = false;
  UICanvasPrime::Close();
}

void CanvasSetting::CheckHomeButton(bool tutorial) {
  if (homeButtonObject) homeButtonObject->SetActive(!tutorial);
  // With the home button hidden, the retry button takes the other position: by default x goes from
  // 200 to 0. Both cases are set each time, so a normal level undoes what a tutorial level did.
  if (retryButtonRect) retryButtonRect->SetAnchoredPosition(tutorial ? retryTargetPos : retryRootPos);
}

void CanvasSetting::RefreshToggles() {
  const GameData* data = Record();
  if (!data) return;
  ShowToggle(soundObjects, data->isSoundOn);
  ShowToggle(musicObjects, data->isMusicOn);
  ShowToggle(vibrateObjects, data->isVibrateOn);
}

std::string_view CanvasSetting::CodeOfIndex(int index) {
  // Index -1 or 20 falls back to entry 13, so the table is never read out of range.
  return index >= 0 && index <= 12 ? LanguageCodes[static_cast<size_t>(index)] : LanguageCodes[13];
}

int CanvasSetting::IndexOfCode(std::string_view code) {
  // Entry 13 is not searched because it is also the fallback: "vi" and an unknown code both end at
  // 13, while "ko" stops at 2.
  for (int i = 0; i < 13; ++i)
    if (LanguageCodes[static_cast<size_t>(i)] == code) return i;
  return 13;
}

void CanvasSetting::RefreshLanguage() {
  const int index = IndexOfCode(engine::LocalizationManager::CurrentLanguageCode());
  // The index is between 0 and 13. A list with fewer dots is fine; if the index lies past its end,
  // all the dots turn gray.
  for (size_t i = 0; i < dotImages.size(); ++i)
    if (dotImages[i]) dotImages[i]->sprite = static_cast<int>(i) == index ? greenDotSprite : grayDotSprite;
  // The name list may be shorter than the code table; the text then keeps its previous name.
  if (languageText && static_cast<size_t>(index) < languageNameTexts.size())
    languageText->text = languageNameTexts[static_cast<size_t>(index)];
}

void CanvasSetting::OnClickSoundButton() {
  AudioManager::Click();
  GameData* data = Record();
  if (!data) return;
  // Flipped before UpdateAudio and the picture, so both run with the new value.
  data->isSoundOn = !data->isSoundOn;
  UpdateAudio();
  ShowToggle(soundObjects, data->isSoundOn);
}

void CanvasSetting::OnClickMusicButton() {
  AudioManager::Click();
  GameData* data = Record();
  if (!data) return;
  data->isMusicOn = !data->isMusicOn;
  UpdateAudio();
  // Music needs an explicit Play when switched on; switching it off relies on UpdateAudio alone.
  if (data->isMusicOn && AudioManager::ins && AudioManager::ins->MusicAudioSource)
    AudioManager::ins->MusicAudioSource->Play();
  ShowToggle(musicObjects, data->isMusicOn);
}

void CanvasSetting::OnClickVibrateButton() {
  AudioManager::Click();
  GameData* data = Record();
  if (!data) return;
  data->isVibrateOn = !data->isVibrateOn;
  UpdateAudio();
  ShowToggle(vibrateObjects, data->isVibrateOn);
}

void CanvasSetting::OnClickExitButton() {
  AudioManager::Click();
  Close();
  if (GrandManager::ins && GrandManager::ins->IsMiniGame) CanvasGameplayMinigame::ResumeTimeStatic();
}

void CanvasSetting::OnClickConsent() {
  if (AdsManager::Ins) AdsManager::Ins->LoadAndShowCmpFlow();
  AudioManager::Click();
}

void CanvasSetting::OnClickFanpage() {
  if (FanpageUrl.empty()) {
    engine::Debug::Log("CanvasSetting: no social page address is set");
    return;
  }
  platform::Device::OpenURL(FanpageUrl);  // a page that does not open is ignored
}

void CanvasSetting::OnClickHome() {
  Close();
  // The dialog must be told its type after opening, since the same screen serves both quitting and
  // retrying. If it does not open, the settings screen is still closed.
  if (CanvasWarning* warning = UIManager::OpenUI<CanvasWarning>()) warning->InitType(WarningType::QuitLevel);
}

void CanvasSetting::OnClickReplay() {
  Close();
  // Without a resources fragment lives count as limited, so the player gets the dialog unless this
  // is a tutorial level.
  const bool unlimited = ResourcesDataFragment::cur && ResourcesDataFragment::cur->IsUnlimitedLivesActive();
  if (unlimited || InTutorialLevel()) {
    CanvasWarning::OnRetry();
    return;
  }
  if (CanvasWarning* warning = UIManager::OpenUI<CanvasWarning>()) warning->InitType(WarningType::Retry);
}

void CanvasSetting::OnClickOpenLanguagePanel() {
  AudioManager::Click();
  if (mainPanelObject) mainPanelObject->SetActive(false);
  if (chooseLanguagePanelObject) chooseLanguagePanelObject->SetActive(true);
  // Both panels share the same language state, so the dots are brought up to date when the panel
  // appears.
  RefreshLanguage();
}

void CanvasSetting::OnChooseLanguage(int index) {
  engine::LocalizationManager::SetCurrentLanguageCode(CodeOfIndex(index));
  // The listener from Awake may already have done this; a repeat only sets the same sprites and
  // name from the current code.
  RefreshLanguage();
  // The language panel closes as its close button closes it: back to the main panel.
  if (mainPanelObject) mainPanelObject->SetActive(true);
  if (chooseLanguagePanelObject) chooseLanguagePanelObject->SetActive(false);
}

void CanvasSetting::OnClickCloseLanguagePanel() {
  AudioManager::Click();
  if (mainPanelObject) mainPanelObject->SetActive(true);
  if (chooseLanguagePanelObject) chooseLanguagePanelObject->SetActive(false);
}

void CanvasSetting::ToHomeHandle() {
  // Cleared before the interstitial is requested, so the treasure count goes even when there is no
  // GrandManager and the rest is skipped.
  NukeTreasure();
  if (!GrandManager::ins) return;
  GrandManager::ins->RequireInter(true, "SETTING_HOME", [] {
    CountLoss("back to home");
    CanvasLose::StreakBackToCheckPoint();
    CanvasLose::LavaQuestDefeat();
    CanvasLose::OceanOdysseyDefeat();
    // The callback may run later than the request, so the manager is tested again. Going home
    // comes last, after the loss and the streak are settled.
    if (GrandManager::ins) GrandManager::ins->IntoHome();
  });
}

void CanvasSetting::OnReplayHandle() {
  NukeTreasure();
  if (!GrandManager::ins) return;
  GrandManager::ins->RequireInter(true, "SETTING_REPLAY", [] {
    // Passengers are recalled from the lineup and the conveyor while the old level still stands;
    // InToGame at the end enters the level anew.
    if (Game::Scripts::Bus::LineupArea::cur) Game::Scripts::Bus::LineupArea::cur->RecallAll(false);
    if (Game::Scripts::Bus::Conveyor::cur) Game::Scripts::Bus::Conveyor::cur->RecallAll(false);
    CountLoss("restart");
    CanvasLose::StreakBackToCheckPoint();
    CanvasLose::LavaQuestDefeat();
    if (GrandManager::ins) GrandManager::ins->InToGame();
  });
}
