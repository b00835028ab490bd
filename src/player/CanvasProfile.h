#pragma once
// CanvasProfile: the profile screen (static cur), opened from the home's avatar button. Its main
// panel shows the player's avatar, frame, name, join date, level, first-try wins, best win streak
// and explored items; its edit panel holds the name field and the avatar grid (uIChooseAvatars).
// Edits change the profile record in memory (saved with the next full save).
//
// - First run: cell i offers avatar i mod (avatar pictures) and frame i mod (frame pictures); the
//   edit panel shows the profile's pictures and name.
// - Opening: when the store's "PMC_Is_First_Load_Ever" is not 0 (the game server found no cloud
//   data), it becomes 0, the name prompt CanvasFirstOpenProfile opens and this screen closes; in
//   every case the main panel pops in (scale 0.05 -> 1 in 0.24 s, unscaled, the shared pop curve)
//   and the main panel shows.
// - The selected cell is the record's idChoose; an idChoose outside the grid selects no cell
//   (logged).
// - Name field: ProfileNameRule while typing and when the edit ends (OnValueChange, OnChangeName).
// - OpenCheatOnProduction (bound before OnChangeName to the end of the name edit): in a
//   development build, when the typed text equals the access code (GrandManager::secretKey, never
//   logged or shown), the remote flag AdsManager::cheatEnabled is on and no debug canvas exists,
//   the debug canvas is made from UIManager::fukCanvas, stored (UIManager::SetFukCanvas) and shown,
//   and the trusted clock switches to its debug mode. A release build opens nothing here.
#include <vector>

#include "engine/curve/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class UIChooseAvatar;

class CanvasProfile : public UICanvasPrime {
 public:
  static constexpr const char* FIRST_LOAD_KEY = "PMC_Is_First_Load_Ever";
  static inline engine::Ref<CanvasProfile> cur;

  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<engine::GameObject> editPanelObject, mainPanelObject;
  std::vector<engine::Ref<UIChooseAvatar>> uIChooseAvatars;
  engine::Ref<engine::Image> img_avatar, img_frame;
  engine::Ref<UIChooseAvatar> choosing;
  engine::Ref<engine::InputField> inputField_name;
  std::string valueString;
  engine::Ref<engine::Image> avatarImage, frameImage;
  engine::Ref<engine::Text> userNameText, joinDateText, levelText, firstTryText, winStreakText, exploredItemText;
  // Buttons (wired on Awake).
  engine::Ref<engine::GameObject> closeButton, editButton, closeEditButton;

  /// The screen manager's shared pop curve.
  static engine::AnimationCurve PopCurve();

  void Awake() override;
  void Start() override;
  void OnOpenCanvas() override;
  void SetShowEdit(bool isEditOn);
  void UpdateMainPanel();
  void UpdateAvatar();

  void OnClose();
  void OnOpenEditProfile();
  void OnCloseProfile();
  void OnChangeName(const std::string& text);
  void OnValueChange(const std::string& text);
  void OpenCheatOnProduction();

 private:
  /// The cell of the record's idChoose, or nullptr (logged) when it lies outside the grid.
  UIChooseAvatar* ChosenCell() const;
};
