#pragma once
// CanvasFirstOpenProfile: the name prompt shown once, on the first opening of the profile screen
// after the game server's cloud load found no saved data. The field follows ProfileNameRule; Save
// opens the profile screen, closes the prompt and runs the cloud-save trigger.
#include <string>

#include "engine/ui/InputField.h"
#include "framework/UICanvasPrime.h"

class CanvasFirstOpenProfile : public UICanvasPrime {
 public:
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::GameObject> saveButton;

  void Awake() override;
  void OnOpenCanvas() override;
  void OnEndEdit(const std::string& text);
  void OnValueChange(const std::string& text);
  void OnClickSave();
};
