/*
 * Shows the player's profile in two panels, a main one with the picture, name and records, and an
 * edit one with the name field and a grid of avatar cells. Start numbers the cells and fills the
 * edit panel once, while SetShowEdit switches panels and refreshes the main one on the way back.
 * Edits go straight into ProfileDataFragment, the state both panels read, and closing the edit
 * panel triggers the cloud save. The member choosing remembers the marked cell, so the mark can be
 * moved.
 */
#include "player/CanvasProfile.h"

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "player/CanvasFirstOpenProfile.h"
#include "player/ProfileDataFragment.h"
#include "player/ProfileHome.h"
#include "player/ProfileNameRule.h"
#include "player/UIChooseAvatar.h"
#include "server/PlayerMindControl.h"
#include "shell/GrandManager.h"

namespace {

const std::string& AccessCode() {
  // Static because the function returns a reference, which has to stay valid when there is no
  // GrandManager.
  static const std::string none;
  return GrandManager::ins ? GrandManager::ins->secretKey : none;
}

}  // namespace

engine::AnimationCurve CanvasProfile::PopCurve() {
  // Without a UIManager the panel still grows to full size, only at an even pace.
  return UIManager::ins ? UIManager::ins->popCanvasCurve : engine::AnimationCurve::Linear(0, 0, 1, 1);
}

void CanvasProfile::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  engine::Ref<CanvasProfile> self(this);
  auto wire = [self](const engine::Ref<engine::GameObject>& button, void (CanvasProfile::*handler)()) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick += [self, handler] {
        if (self) (self.get()->*handler)();
      };
  };
  wire(closeButton, &CanvasProfile::OnClose);
  wire(editButton, &CanvasProfile::OnOpenEditProfile);
  wire(closeEditButton, &CanvasProfile::OnCloseProfile);
  if (inputField_name) {
    inputField_name->onValueChanged += [self](const std::string& text) {
      if (self) self->OnValueChange(text);
    };
    inputField_name->onEndEdit += [self](const std::string& text) {
      if (!self) return;
      // Runs before OnChangeName, which may replace the field's text with the stored name; this
      // check needs the text as it was typed.
      self->OpenCheatOnProduction();
      self->OnChangeName(text);
    };
  }
}

void CanvasProfile::Start() {
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  const size_t avatars = profile ? profile->spr_avatars.size() : 0;
  const size_t frames = profile ? profile->spr_frames.size() : 0;
  for (size_t i = 0; i < uIChooseAvatars.size(); ++i) {
    UIChooseAvatar* cell = uIChooseAvatars[i].get();
    if (!cell) continue;
    cell->id = static_cast<int32_t>(i);
    // Pictures repeat when the grid is larger than the sprite lists. With 12 avatars and 5 frames,
    // cell 13 gets avatar 1 and frame 3. An empty list gives index 0 and avoids a modulo by zero.
    cell->idAvatar = avatars ? static_cast<int32_t>(i % avatars) : 0;
    cell->idFrame = frames ? static_cast<int32_t>(i % frames) : 0;
    cell->SetUp();
  }
  if (!profile) return;
  auto [avatar, frame] = profile->GetAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
  ProfileHome::ShowPicture(img_avatar.get(), avatar);
  ProfileHome::ShowPicture(img_frame.get(), frame);
  if (inputField_name) inputField_name->SetTextWithoutNotify(profile->gameData.userName);
}

void CanvasProfile::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (engine::PlayerPrefs::GetInt(FIRST_LOAD_KEY, 0) != 0) {
    // Cleared before the prompt opens, because the prompt's Save opens this screen again and would
    // otherwise lead back to the prompt.
    engine::PlayerPrefs::SetInt(FIRST_LOAD_KEY, 0);
    UIManager::OpenUI<CanvasFirstOpenProfile>();
    Close();
  }
  // Stops a pop still running from the previous opening, so that two tweens do not scale the same
  // panel.
  popTween.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0.05f, 0.05f, 0.05f});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true).SetEase(PopCurve());
  }
  SetShowEdit(false);
}

UIChooseAvatar* CanvasProfile::ChosenCell() const {
  const int id = ProfileDataFragment::cur ? ProfileDataFragment::cur->gameData.idChoose : 0;
  // The saved id is a cell index, not an avatar index. In a grid of 12, ids 0 to 11 are accepted,
  // while -1 or 12 is logged and selects nothing. The sign is tested first, as a negative id cast
  // to size_t would become a huge number.
  if (id < 0 || static_cast<size_t>(id) >= uIChooseAvatars.size()) {
    engine::Debug::LogWarningFormat(
        "CanvasProfile: the saved avatar cell {} is outside the grid of {}; none is selected", id,
        uIChooseAvatars.size());
    return nullptr;
  }
  // The cell reference itself may be empty, so callers test the result for null in this case too.
  return uIChooseAvatars[static_cast<size_t>(id)].get();
}

void CanvasProfile::SetShowEdit(bool isEditOn) {
  if (editPanelObject) editPanelObject->SetActive(isEditOn);
  if (mainPanelObject) mainPanelObject->SetActive(!isEditOn);
  // Refreshing on return makes a name or picture changed in the edit panel appear on the main one.
  if (!isEditOn) {
    UpdateMainPanel();
    return;
  }
  choosing = ChosenCell();
  if (choosing && choosing->img_selecting) choosing->img_selecting->SetActive(true);
}

void CanvasProfile::UpdateMainPanel() {
  // Each data source is tested on its own, so a missing one leaves just its own fields as they
  // were.
  if (const ProfileDataFragment* profile = ProfileDataFragment::cur.get()) {
    auto [avatar, frame] = profile->GetAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
    ProfileHome::ShowPicture(avatarImage.get(), avatar);
    ProfileHome::ShowPicture(frameImage.get(), frame);
    if (userNameText) userNameText->text = profile->gameData.userName;
  }
  if (const PlayerRecordDataFragment* record = PlayerRecordDataFragment::cur.get()) {
    if (joinDateText) joinDateText->text = record->GetDateString();
    if (firstTryText) firstTryText->text = std::to_string(record->gameData.firstTryWin);
    if (winStreakText) winStreakText->text = std::to_string(record->gameData.maxWinStreak);
    if (exploredItemText) exploredItemText->text = record->GetExploredItemString();
  }
  if (levelText && LevelDataFragment::cur) levelText->text = std::to_string(LevelDataFragment::cur->GetFireBaseLevel());
}

void CanvasProfile::UpdateAvatar() {
  if (const ProfileDataFragment* profile = ProfileDataFragment::cur.get()) {
    auto [avatar, frame] = profile->GetAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
    ProfileHome::ShowPicture(img_avatar.get(), avatar);
    ProfileHome::ShowPicture(img_frame.get(), frame);
  }
  // The old mark goes off before the new cell is looked up. If both are the same cell it is
  // switched off and on again and stays marked; if the new id is outside the grid, no cell is
  // marked.
  if (choosing && choosing->img_selecting) choosing->img_selecting->SetActive(false);
  choosing = ChosenCell();
  if (choosing && choosing->img_selecting) choosing->img_selecting->SetActive(true);
}

void CanvasProfile::OnClose() {
  AudioManager::Click();
  Close();
}

void CanvasProfile::OnOpenEditProfile() {
  AudioManager::Click();
  SetShowEdit(true);
}

void CanvasProfile::OnCloseProfile() {
  AudioManager::Click();
  SetShowEdit(false);
  PlayerMindControl::TrySaveData();
}

void CanvasProfile::OnValueChange(const std::string& text) {
  const std::string cut = ProfileNameRule::OnTyping(text);
  // Only text that the rule changed is written back, and without notifying, so this handler is not
  // entered again.
  if (cut != text && inputField_name) inputField_name->SetTextWithoutNotify(cut);
}

void CanvasProfile::OnChangeName(const std::string& text) {
  if (!ProfileDataFragment::cur) return;
  std::string& stored = ProfileDataFragment::cur->gameData.userName;
  stored = ProfileNameRule::OnEndEdit(text, stored, AccessCode());
  // The rule may return something other than what was typed, so the field is brought in line with
  // the stored name.
  if (inputField_name && inputField_name->text() != stored) inputField_name->SetTextWithoutNotify(stored);
}

void CanvasProfile::OpenCheatOnProduction() {
#if VELORIM_CHEATS
  const std::string& code = AccessCode();
  // An empty code is refused first, since it would otherwise match an empty name field.
  if (code.empty() || !inputField_name || inputField_name->text() != code) return;
  if (!AdsManager::Ins || !AdsManager::Ins->cheatEnabled) return;
  UIManager* manager = UIManager::ins.get();
  // A panel already registered with the manager ends the call, so repeating the entry does not
  // create a second one.
  if (!manager || manager->FukCanvas() || !manager->fukCanvas) return;
  engine::GameObject* panel = engine::Instantiate(manager->fukCanvas.get(), manager->uiCanvasParentTrans.get());
  if (!panel) return;
  manager->SetFukCanvas(panel);
  panel->SetActive(true);
  UnbiasedTime::SetIsCheatableTime(true);
#endif
}
