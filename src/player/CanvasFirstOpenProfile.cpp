/*
 * Carries the typed name from the prompt's field into the profile data. Typing is cut to the
 * rule's form as it happens, the end of an edit stores the result, and Save then only switches
 * screens and triggers the cloud save, without reading the field itself.
 */
#include "player/CanvasFirstOpenProfile.h"

#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "player/CanvasProfile.h"
#include "player/ProfileDataFragment.h"
#include "player/ProfileNameRule.h"
#include "server/PlayerMindControl.h"
#include "shell/GrandManager.h"

void CanvasFirstOpenProfile::Awake() {
  UICanvasPrime::Awake();
  engine::Ref<CanvasFirstOpenProfile> self(this);
  if (auto* b = saveButton ? saveButton->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->OnClickSave();
    };
  if (inputField) {
    inputField->onValueChanged += [self](const std::string& text) {
      if (self) self->OnValueChange(text);
    };
    inputField->onEndEdit += [self](const std::string& text) {
      if (self) self->OnEndEdit(text);
    };
  }
}

void CanvasFirstOpenProfile::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (inputField && ProfileDataFragment::cur)
    inputField->SetTextWithoutNotify(ProfileDataFragment::cur->gameData.userName);
}

void CanvasFirstOpenProfile::OnValueChange(const std::string& text) {
  const std::string cut = ProfileNameRule::OnTyping(text);
  // Written back without notifying, since onValueChanged would call this handler again.
  if (cut != text && inputField) inputField->SetTextWithoutNotify(cut);
}

void CanvasFirstOpenProfile::OnEndEdit(const std::string& text) {
  if (!ProfileDataFragment::cur) return;
  // A reference, so the assignment below changes the profile data itself; the old name also goes
  // into the rule as its current value.
  std::string& stored = ProfileDataFragment::cur->gameData.userName;
  const std::string none;
  stored = ProfileNameRule::OnEndEdit(text, stored, GrandManager::ins ? GrandManager::ins->secretKey : none);
  if (inputField && inputField->text() != stored) inputField->SetTextWithoutNotify(stored);
}

void CanvasFirstOpenProfile::OnClickSave() {
  AudioManager::Click();
  // CanvasProfile clears its first-load key before it opens this prompt, so opening it here does
  // not bring the prompt back.
  UIManager::OpenUI<CanvasProfile>();
  Close();
  PlayerMindControl::TrySaveData();
}
