// Templates of the settings screen, the rating prompt, the profile screens and the home's profile
// and settings buttons; in development builds also the hidden test panel, which the first scene
// places and the screen manager keeps as its fukCanvas template.
#include <array>
#include <string>

#include "engine/core/Core.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/HoldButtonSupreme.h"
#include "framework/UIManager.h"
#include "player/CanvasFirstOpenProfile.h"
#include "player/CanvasProfile.h"
#include "player/ProfileHome.h"
#include "player/UIChooseAvatar.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasRating.h"
#include "shell/CanvasSetting.h"
#if VELORIM_CHEATS
#include "shell/MKTCheatCanvas.h"
#endif

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Templates;
using engine::Vector2;

const engine::Color kDark{0.1f, 0.12f, 0.2f, 0.85f};

/// A toggle button with its on and off pictures ([0] on, [1] off).
GameObject* ToggleRow(const char* name, const char* term, GameObject* parent, float y,
                      std::vector<engine::Ref<GameObject>>& pictures) {
  Label((std::string(name) + "Label").c_str(), parent, {0.5f, 1}, {-150, y}, {420, 100}, term, 48);
  GameObject* button = ButtonNode(name, parent, {0.5f, 1}, {230, y}, {220, 100}, nullptr, kDark);
  // The vector is appended to, so it has to arrive empty for these indexes to hold. Both pictures
  // are left active on one spot; whoever shows the state has to hide one.
  pictures.push_back(Picture("On", button, {0, 0}, {200, 90}, "ui_toggle_on"));
  pictures.push_back(Picture("Off", button, {0, 0}, {200, 90}, "ui_toggle_off"));
  return button;
}

/// A node over the whole of its parent, which follows the parent's size.
GameObject* Filling(const char* name, GameObject* parent) {
  // The zero size works together with the next line: once the anchors are on the parent's corners,
  // a rect's size is the parent's plus its size delta, so zero means an exact fit.
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  g->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  return g;
}

// Returns the field for the caller to store. The text label gets no term, because its content is
// what the player types. A caller may replace the content type set here.
engine::InputField* NameField(const char* name, GameObject* parent, Vector2 pos) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, pos, {600, 110});
  g->AddComponent<engine::Image>()->color = kDark;
  auto* field = g->AddComponent<engine::InputField>();
  field->contentType = engine::InputField::ContentType::Standard;
  field->textComponent = Label("Text", g, {0.5f, 0.5f}, {0, 0}, {580, 100}, nullptr, 48);
  return field;
}

// ScreenRoot has to come first: it fills in full and returns the component that later lines read
// from, as for the panel's size, and store nodes in. The main page and the language page lie in
// one panel, with the language page hidden at the start.
void BuildSetting(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasSetting>(root, 50, full);
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, screen->normalPanelSize);
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->bgRect = panel->GetComponent<RectTransform>();
  // Both fields point at the same rect, so a size or position set through one shows through the
  // other.
  screen->mainPanelRect = screen->bgRect;

  // The panel's height changes as it opens (shorter at home): its two pages fill it, so their rows
  // hang from its top edge and the retry and quit row from its bottom edge.
  GameObject* main = Filling("Main", panel);
  screen->mainPanelObject = main;
  Label("Title", main, {0.5f, 1}, {0, -80}, {800, 100}, "SETTINGS_TITLE", 64);
  screen->soundButton = ToggleRow("SettingSound", "SETTINGS_SOUND", main, -210, screen->soundObjects);
  screen->musicButton = ToggleRow("SettingMusic", "SETTINGS_MUSIC", main, -330, screen->musicObjects);
  screen->vibrateButton = ToggleRow("SettingVibrate", "SETTINGS_VIBRATION", main, -450, screen->vibrateObjects);
  GameObject* language = ButtonNode("SettingLanguage", main, {0.5f, 1}, {0, -580}, {700, 110}, nullptr, kBlue);
  screen->openLanguageButton = language;
  screen->languageText = Label("LanguageName", language, {0.5f, 0.5f}, {0, 0}, {660, 100}, nullptr, 48);
  screen->consentButton =
      ButtonNode("SettingConsent", main, {0.5f, 1}, {-180, -710}, {340, 110}, "SETTINGS_PRIVACY", kBlue);
  screen->fanpageButton =
      ButtonNode("SettingFanpage", main, {0.5f, 1}, {180, -710}, {340, 110}, "SETTINGS_COMMUNITY", kBlue);
  // Home and retry share this parent, so hiding the one node takes both away. The row stays 150
  // units above the panel's bottom edge when the height changes.
  GameObject* notHome = Node("NotHome", main, {0.5f, 0}, {0, 150}, {880, 200});
  screen->notHomePanel = notHome;
  screen->homeButton = ButtonNode("SettingHome", notHome, {0.5f, 0.5f}, {-200, 0}, {360, 140}, "SETTINGS_HOME", kRed);
  screen->homeButtonObject = screen->homeButton;
  GameObject* replay =
      ButtonNode("SettingReplay", notHome, {0.5f, 0.5f}, {200, 0}, {360, 140}, "SETTINGS_RETRY", kGreen);
  screen->replayButton = replay;
  screen->retryButtonRect = replay->GetComponent<RectTransform>();
  // The root position repeats the place the retry button was built at, and the target is the
  // middle of the NotHome row. Moving the button above means changing the root position too.
  screen->retryRootPos = {200, 0};
  screen->retryTargetPos = {0, 0};
  screen->exitButton = ButtonNode("SettingExit", main, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed);

  GameObject* languages = Filling("Languages", panel);
  screen->chooseLanguagePanelObject = languages;
  // The order has to match CanvasSetting::LanguageCodes, because the loop below looks up the code
  // at the same index: the sixth name is checked against code 5. A name added or moved here needs
  // the same change there.
  screen->languageNameTexts = {"English", "中文",     "한국어",           "Português", "Español",
                               "العربية", "Deutsch",  "Italiano",         "日本語",    "Русский",
                               "ไทย",     "Français", "Bahasa Indonesia", "Tiếng Việt"};
  // Each name in its own language; a right-to-left one in display order, as its texts are.
  for (size_t i = 0; i < screen->languageNameTexts.size(); ++i)
    if (engine::LocalizationManager::IsRight2Left(CanvasSetting::LanguageCodes[i]))
      screen->languageNameTexts[i] = engine::LocalizationManager::ApplyRTLfix(screen->languageNameTexts[i]);
  // Integer division gives both cells of a pair the same row: i = 4 and i = 5 both give i / 2 = 2
  // and y = -430, at x = -200 and x = 200. The last of the 14 names, i = 13, lands at x = 200, y =
  // -950.
  for (size_t i = 0; i < screen->languageNameTexts.size(); ++i) {
    const float x = i % 2 == 0 ? -200.0f : 200.0f;
    const float y = -170.0f - 130.0f * static_cast<float>(i / 2);  // below the close control
    const std::string name = "Language" + std::to_string(i);
    GameObject* b = ButtonNode(name.c_str(), languages, {0.5f, 1}, {x, y}, {380, 120}, nullptr, kDark);
    Label("Name", b, {0.5f, 0.5f}, {30, 0}, {300, 100}, nullptr, 40)->text = screen->languageNameTexts[i];
    GameObject* dot = Picture("Dot", b, {-160, 0}, {40, 40}, "ui_dot_gray");
    // Dots and buttons are appended together, so index i in either list belongs to language i.
    screen->dotImages.emplace_back(dot->GetComponent<engine::Image>());
    screen->languageButtons.emplace_back(b);
  }
  screen->closeLanguageButton = ButtonNode("LanguageClose", languages, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed);
  languages->SetActive(false);
}

// The rating content, the thanks text and the no-thanks button have a CanvasGroup each, so any of
// them can fade without the others, while the group on the root fades the whole screen.
void BuildRating(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasRating>(root, 55, full);
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {880, 760});
  panel->AddComponent<engine::Image>()->color = kPanel;
  GameObject* rating = Node("Rating", panel, {0.5f, 0.5f}, {0, 0}, {880, 760});
  screen->ratingCg = rating->AddComponent<engine::CanvasGroup>();
  Label("Title", rating, {0.5f, 1}, {0, -90}, {800, 100}, "RATING_TITLE", 60);
  for (size_t i = 0; i < 5; ++i) {
    const std::string name = "Star" + std::to_string(i);
    // The button's own colour has zero alpha, so what the player sees is the smaller picture
    // inside it, while the tap area is the full 140 by 140.
    GameObject* star = ButtonNode(name.c_str(), rating, {0.5f, 0.5f}, {-320.0f + 160.0f * static_cast<float>(i), 40},
                                  {140, 140}, nullptr, {1, 1, 1, 0});
    auto* image = PictureImage("Picture", star, {0, 0}, {130, 130}, "ui_star_on");
    screen->starImages[i] = image;
    screen->starButtons[i] = star;
  }
  screen->submitButton = ButtonNode("RatingSubmit", rating, {0.5f, 0}, {0, 160}, {420, 140}, "RATING_SUBMIT", kGreen);
  GameObject* thanks = Label("Thanks", panel, {0.5f, 0.5f}, {0, 0}, {800, 300}, "RATING_THANKS", 60)->gameObject();
  screen->thanksCg = thanks->AddComponent<engine::CanvasGroup>();
  // Placed under full, not under the panel: 480 below the centre is outside the panel, whose lower
  // edge is at 380.
  GameObject* noThanks =
      ButtonNode("RatingNoThanks", full, {0.5f, 0.5f}, {0, -480}, {360, 110}, "RATING_NO_THANKS", kDark);
  screen->noThanksCg = noThanks->AddComponent<engine::CanvasGroup>();
  screen->noThanksButton = noThanks;
}

void BuildProfile(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasProfile>(root, 50, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {900, 1400});
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->mainPanelRect = panel->GetComponent<RectTransform>();
  // The close button belongs to the panel, so it stays when Main is swapped for Edit.
  screen->closeButton = ButtonNode("ProfileClose", panel, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed);

  GameObject* main = Node("Main", panel, {0.5f, 0.5f}, {0, 0}, {900, 1400});
  screen->mainPanelObject = main;
  Label("Title", main, {0.5f, 1}, {0, -80}, {800, 100}, "PROFILE_TITLE", 64);
  screen->avatarImage = PictureImage("Avatar", main, {0, 380}, {240, 240}, "");
  screen->frameImage = PictureImage("Frame", main, {0, 380}, {260, 260}, "");
  screen->userNameText = Label("UserName", main, {0.5f, 0.5f}, {0, 200}, {700, 90}, nullptr, 56);
  // Pairs a caption's term with the address of the field that gets the value's text. The array's
  // length has to equal the number of rows: a missing row would be a pair of null pointers, and
  // the loop would write through one of them.
  const std::array<std::pair<const char*, engine::Ref<engine::Text>*>, 5> stats = {{
      {"PROFILE_JOIN_DATE", &screen->joinDateText},
      {"PROFILE_LEVEL", &screen->levelText},
      {"PROFILE_FIRST_TRY", &screen->firstTryText},
      {"PROFILE_WIN_STREAK", &screen->winStreakText},
      {"PROFILE_EXPLORED", &screen->exploredItemText},
  }};
  for (size_t i = 0; i < stats.size(); ++i) {
    const float y = 60.0f - 110.0f * static_cast<float>(i);
    Label(stats[i].first, main, {0.5f, 0.5f}, {-180, y}, {440, 90}, stats[i].first, 40);
    *stats[i].second = Label("Value", main, {0.5f, 0.5f}, {250, y}, {320, 90}, nullptr, 44);
  }
  screen->editButton = ButtonNode("ProfileEdit", main, {0.5f, 0}, {0, 130}, {420, 130}, "PROFILE_EDIT", kBlue);

  GameObject* edit = Node("Edit", panel, {0.5f, 0.5f}, {0, 0}, {900, 1400});
  screen->editPanelObject = edit;
  screen->img_avatar = PictureImage("EditAvatar", edit, {0, 470}, {200, 200}, "");
  screen->img_frame = PictureImage("EditFrame", edit, {0, 470}, {220, 220}, "");
  screen->inputField_name = NameField("NameField", edit, {0, 300});
  // Four columns and three rows, 200 apart for cells of 180. The remainder picks the column and
  // the integer quotient the row: i = 7 gives 7 % 4 = 3 and 7 / 4 = 1, so x = 300 and y = -80.
  for (int i = 0; i < 12; ++i) {
    const float x = -300.0f + 200.0f * static_cast<float>(i % 4);
    const float y = 120.0f - 200.0f * static_cast<float>(i / 4);
    const std::string name = "AvatarCell" + std::to_string(i);
    GameObject* cellObject = ButtonNode(name.c_str(), edit, {0.5f, 0.5f}, {x, y}, {180, 180}, nullptr, kDark);
    auto* cell = cellObject->AddComponent<UIChooseAvatar>();
    cell->img_avatar = PictureImage("Avatar", cellObject, {0, 0}, {150, 150}, "");
    cell->img_frame = PictureImage("Frame", cellObject, {0, 0}, {170, 170}, "");
    cell->img_selecting = Picture("Selecting", cellObject, {0, 0}, {180, 180}, "ui_avatar_selecting");
    cell->img_selecting->SetActive(false);
    screen->uIChooseAvatars.emplace_back(cell);
  }
  screen->closeEditButton = ButtonNode("ProfileSave", edit, {0.5f, 0}, {0, 110}, {420, 130}, "PROFILE_SAVE", kGreen);
  edit->SetActive(false);
}

// No close button is built here, so the name field and the save button are the only controls the
// player gets.
void BuildFirstOpenProfile(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasFirstOpenProfile>(root, 52, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {860, 620});
  panel->AddComponent<engine::Image>()->color = kPanel;
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "PROFILE_NAME_PROMPT", 56);
  screen->inputField = NameField("NameField", panel, {0, 20});
  screen->saveButton = ButtonNode("FirstProfileSave", panel, {0.5f, 0}, {0, 110}, {420, 130}, "PROFILE_SAVE", kGreen);
}

#if VELORIM_CHEATS
// Registering, looking up and instantiating the template have to use the same string, so they
// share this constant.
constexpr const char* kCheatPanelTemplate = "MKTCheatCanvas";

/// The test panel: an invisible toggle in the top corner, the tap targets of the unlock gesture
/// and a hidden panel of cheat buttons above everything.
void BuildCheatCanvas(GameObject& root) {
  // This root doesn't go through ScreenRoot, so its canvas is set up by hand. BuildCheatPanel puts
  // it under another canvas, and a nested canvas follows its parent's sorting unless
  // overrideSorting is set.
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->overrideSorting = true;
  canvas->sortingOrder = 200;
  GameObject* full = GameObject::CreateWith<RectTransform>("Full", root.transform());
  auto* fullRect = full->GetComponent<RectTransform>();
  fullRect->SetAnchors({0, 0}, {1, 1});
  fullRect->SetSizeDelta({0, 0});
  // Once ScreenFill finds a root canvas above, it sees that the two anchors differ, moves both to
  // the centre and sets the canvas's size, so the stretch set above holds just until then.
  full->AddComponent<ScreenFill>();
  auto* cheat = root.AddComponent<MKTCheatCanvas>();
  cheat->canvasRect = fullRect;
  // The image added to this node has zero alpha: it draws nothing, but gives the node a graphic
  // that a tap can hit.
  GameObject* toggle = Node("CheatToggle", full, {0, 1}, {30, -30}, {60, 60});
  toggle->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  toggle->AddComponent<HoldButtonSupreme>();
  cheat->toggleButton = toggle;
  for (int i = 0; i < 5; ++i) {
    GameObject* point = Node(("CheatPoint" + std::to_string(i)).c_str(), full, {0.5f, 0.5f}, {0, 0}, {10, 10});
    cheat->cheatPoints.emplace_back(point->GetComponent<RectTransform>());
  }
  // Called when the canvas rect, the toggle and the points are stored, but cheatPanel, the input
  // fields and the hint are not, so it can't count on those later fields.
  cheat->ApplyBuildSettings();
  GameObject* panel = Node("CheatPanel", full, {0.5f, 0.5f}, {0, 0}, {1000, 1700});
  panel->AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.92f};
  cheat->cheatPanel = panel;
  cheat->inputField = NameField("CheatNumber", panel, {0, 760});
  // Replaces the Standard type that NameField set; the two fields below keep Standard and so
  // accept letters too.
  cheat->inputField->contentType = engine::InputField::ContentType::IntegerNumber;
  cheat->kingcupField = NameField("CheatKingCupRank", panel, {0, 640});
  cheat->appsflyerInputField = NameField("CheatCampaign", panel, {0, 520});
  struct Entry {
    const char* name;
    void (MKTCheatCanvas::*handler)();
  };
  // The table's order is the order on screen, left to right and then down. The 24 entries fill
  // eight rows; a 25th would start a ninth at y = -660, still inside the panel, which ends at
  // -850.
  const Entry entries[] = {
      {"Gold", &MKTCheatCanvas::OnClickCheatGold},
      {"All", &MKTCheatCanvas::OnCLickCheatAll},
      {"Jump", &MKTCheatCanvas::OnClickJumpToLevel},
      {"Next", &MKTCheatCanvas::OnClickNextLevel},
      {"Back", &MKTCheatCanvas::OnClickBackLevel},
      {"Pass", &MKTCheatCanvas::OnClickPassLevelFree},
      {"Lose", &MKTCheatCanvas::OnClickLose},
      {"Reload", &MKTCheatCanvas::OnCLickReload},
      {"NoAds", &MKTCheatCanvas::OnClickDeleteAds},
      {"Ads", &MKTCheatCanvas::OnClickRemoveRemoveAds},
      {"UI", &MKTCheatCanvas::OnClickToogleUI},
      {"Objective", &MKTCheatCanvas::OnClickGainObjective},
      {"Minigame", &MKTCheatCanvas::OnClickMinigame},
      {"NextWeek", &MKTCheatCanvas::OnClickNextMinigame},
      {"EnableMini", &MKTCheatCanvas::OnClickEnableMinigame},
      {"WinMini", &MKTCheatCanvas::OnClickWinMiniGame},
      {"MiniHint", &MKTCheatCanvas::OnClickShowMinigameButtonHint},
      {"Camp", &MKTCheatCanvas::OnClickAppsFlyer},
      {"MusicOn", &MKTCheatCanvas::OnClickBgMusicOn},
      {"MusicOff", &MKTCheatCanvas::OnClickBgMusicOff},
      {"SLine", &MKTCheatCanvas::OnClickSLine},
      {"Height", &MKTCheatCanvas::OnClickSetHeight},
      {"Wipe", &MKTCheatCanvas::OnClickDeleteData},
      {"Close", &MKTCheatCanvas::OnCLickToogle},
  };
  // The click handlers outlive this function, so they hold this Ref by value and test it before
  // use, instead of keeping the raw pointer.
  engine::Ref<MKTCheatCanvas> self(cheat);
  int k = 0;
  for (const Entry& e : entries) {
    const float x = -330.0f + 330.0f * static_cast<float>(k % 3);
    const float y = 380.0f - 130.0f * static_cast<float>(k / 3);
    GameObject* b =
        ButtonNode((std::string("Cheat") + e.name).c_str(), panel, {0.5f, 0.5f}, {x, y}, {300, 110}, nullptr, kBlue);
    Label("Label", b, {0.5f, 0.5f}, {0, 0}, {280, 100}, nullptr, 36)->text = e.name;
    // Copied into a local so that the lambda holds the function pointer itself and nothing that
    // refers to the entries table, which is gone when this function returns.
    auto handler = e.handler;
    b->GetComponent<engine::Button>()->onClick += [self, handler] {
      if (self) (self.get()->*handler)();
    };
    ++k;
  }
  // Hides the fields and cheat buttons together; the toggle is under full, outside the panel, and
  // stays active.
  panel->SetActive(false);
  // The mini-game hint: a button that marks the first vehicle of each line.
  GameObject* hint = ButtonNode("CheatMinigameHint", full, {1, 0}, {-100, 400}, {120, 120}, nullptr, kBlue);
  hint->GetComponent<engine::Button>()->onClick += [self] {
    if (self) self->OnClickMinigameButtonHint();
  };
  hint->SetActive(false);
  cheat->minigameHintButtonObject = hint;
  // Taking the addresses of the two fields lets one body build both markers. They stay active but
  // out of view: on a canvas 1920 units high the lower edge is at -960, and a marker of 60 at
  // -1000 reaches up to -970.
  for (auto* marker : {&cheat->hintRect, &cheat->subHintRect}) {
    GameObject* m = Node("CheatMinigameHintMarker", full, {0.5f, 0.5f}, {0, -1000}, {60, 60});
    m->AddComponent<engine::Image>()->color = {1, 0.2f, 0.2f, 0.8f};
    *marker = m->GetComponent<RectTransform>();
  }
}
#endif

}  // namespace

// Called by the home screen's builder. The profile button's node also carries ProfileHome, which
// gets the two pictures, while home gets the rects of both buttons.
void BuildHomeProfileAndSettingButtons(CanvasHome* home, GameObject* full) {
  GameObject* profile = ButtonNode("HomeProfile", full, {0, 1}, {100, -300}, {150, 150}, nullptr, kDark);
  auto* avatar = profile->AddComponent<ProfileHome>();
  avatar->img_avatar = PictureImage("Avatar", profile, {0, 0}, {130, 130}, "");
  avatar->img_frame = PictureImage("Frame", profile, {0, 0}, {150, 150}, "");
  home->profileButtonRect = profile->GetComponent<RectTransform>();
  GameObject* setting = ButtonNode("HomeSetting", full, {1, 1}, {-100, -300}, {130, 130}, nullptr, kBlue);
  home->settingButtonRect = setting->GetComponent<RectTransform>();
}

// The parameter may be null or lack a UIManager: then just the manager's field stays unset and the
// panel is still made. Without VELORIM_CHEATS the body is empty, hence the maybe_unused.
// RegisterSettingsTemplates has to run first, because the template is found by name.
void BuildCheatPanel([[maybe_unused]] GameObject* uiManager) {
#if VELORIM_CHEATS
  if (auto* manager = uiManager ? uiManager->GetComponent<UIManager>() : nullptr)
    manager->fukCanvas = Templates::Prefab(kCheatPanelTemplate);
  // Its own screen-sized canvas, apart from the screen manager's (whose fade it must escape).
  GameObject* holder = GameObject::CreateWith<RectTransform>("CheatCanvasRoot");
  auto* canvas = holder->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {1080, 1920};
  // A match of 1 scales by height alone, so the canvas is 1920 units high on any screen: at 1080
  // by 2400 pixels the scale is 1.25 and the width 864 units.
  canvas->matchWidthOrHeight = 1.0f;
  canvas->sortingOrder = 200;
  // Comes after the canvas is set up, since ScreenFill inside the copy takes its size from it.
  engine::Instantiate(kCheatPanelTemplate, holder->transform());
#endif
}

// A key is spelled like the component class its builder adds to the root, so a renamed class needs
// its key looked at too.
void RegisterSettingsTemplates() {
  Templates::Register("CanvasSetting", BuildSetting);
  Templates::Register("CanvasRating", BuildRating);
  Templates::Register("CanvasProfile", BuildProfile);
  Templates::Register("CanvasFirstOpenProfile", BuildFirstOpenProfile);
#if VELORIM_CHEATS
  Templates::Register(kCheatPanelTemplate, BuildCheatCanvas);
#endif
}

}  // namespace velorim::scenes
