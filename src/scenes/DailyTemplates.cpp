// The lucky spin, daily login and daily reward screens, and their home buttons with badges.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/CanvasDailyLogin.h"
#include "features/CanvasDailyReward.h"
#include "features/CanvasSpin.h"
#include "features/NoffDailyLogin.h"
#include "features/NoffDailyReward.h"
#include "features/NoffSpin.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kMid{0.5f, 0.5f};

RectTransform* Rect(GameObject* g) { return g->GetComponent<RectTransform>(); }

/// A modal panel over a shade, popped in by its screen.
GameObject* Panel(GameObject* full, Vector2 size, const char* title) {
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("MainPanel", full, kMid, {0, 0}, size);
  panel->AddComponent<engine::Image>()->color = kPanel;
  Label("Title", panel, {0.5f, 1}, {0, -70}, {size.x - 200, 90}, title, 56);
  return panel;
}

// Works for a screen class that has an OnCLickExit method, spelled with that capital L; the match
// is made at compile time. The Ref lets a late tap on a destroyed screen pass without effect.
template <class Screen>
void ExitButton(GameObject* panel, Screen* s) {
  GameObject* exit = ButtonNode("Exit", panel, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed);
  engine::Ref<Screen> ref(s);
  OnClick(exit, [ref] {
    if (ref) ref->OnCLickExit();
  });
}

void BuildSpin(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasSpin>(root, 45, full);
  s->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  GameObject* panel = Panel(full, {900, 1400}, "LUCKY_SPIN_TITLE");
  s->mainPanelRect = Rect(panel);
  GameObject* wheel = Picture("Wheel", panel, {0, 200}, {700, 700}, "spin_wheel");
  s->wheelTrans = wheel->transform();
  // Twelve lights at 30 degrees each make one full turn: light 3 is turned to 90 and light 11 to
  // 330. As children of the wheel they turn with it. Each pair is stored as on, then off.
  for (int i = 0; i < 12; ++i) {
    GameObject* light = Node(("Light" + std::to_string(i)).c_str(), wheel, kMid, {0, 0}, {40, 40});
    GameObject* on = Picture("On", light, {0, 0}, {40, 40}, "spin_light_on");
    GameObject* off = Picture("Off", light, {0, 0}, {40, 40}, "spin_light_off");
    light->transform()->SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
    s->spinWheelLights.push_back({on, off});
  }
  // A child of the panel, not of the wheel, so it stays still while the wheel turns. It spans 520
  // to 640 and overlaps the wheel's top edge at 550.
  s->pointerRect = Picture("Pointer", panel, {0, 580}, {80, 120}, "spin_pointer")->transform();
  GameObject* bar = Picture("Meter", panel, {0, -250}, {600, 50}, "spin_meter");
  s->progressBarImage = bar->GetComponent<engine::Image>();
  s->progressBarImage->type = engine::Image::Type::Filled;
  s->passedLevelText = Label("Passed", bar, kMid, {0, 0}, {300, 50}, nullptr, 36);
  engine::Text* hint = Label("Hint", panel, kMid, {0, -330}, {800, 60}, "LUCKY_SPIN_PASS_LEVELS", 36);
  s->textLocalizeAutoSwitchContent = hint->gameObject()->AddComponent<TextLocalizeAutoSwitchContent>();
  engine::Ref<CanvasSpin> ref(s);
  // The three spin buttons share one position and size, so the screen can swap them without moving
  // the layout. The lock button gets no click handler.
  s->spinButtonObject = ButtonNode("Spin", panel, kMid, {0, -480}, {420, 140}, "LUCKY_SPIN_BUTTON", kGreen);
  OnClick(s->spinButtonObject.get(), [ref] {
    if (ref) ref->OnClickSpin();
  });
  s->adsSpinButtonObject = ButtonNode("AdsSpin", panel, kMid, {0, -480}, {420, 140}, "LUCKY_SPIN_BUTTON", kBlue);
  OnClick(s->adsSpinButtonObject.get(), [ref] {
    if (ref) ref->OnClickAdsSpin();
  });
  s->lockSpinButtonObject = ButtonNode("LockSpin", panel, kMid, {0, -480}, {420, 140}, "LUCKY_SPIN_BUTTON", kShade);
  s->timeObject = Node("Time", panel, kMid, {0, -590}, {400, 60});
  s->timeLeftText = Label("TimeLeft", s->timeObject.get(), kMid, {0, 0}, {400, 60}, nullptr, 36);
  ExitButton(panel, s);
}

void BuildDailyLogin(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasDailyLogin>(root, 45, full);
  GameObject* panel = Panel(full, {900, 1300}, "DAILY_LOGIN_TITLE");
  s->mainPanelRect = Rect(panel);
  engine::Ref<CanvasDailyLogin> ref(s);
  for (int i = 0; i < CanvasDailyLogin::kDays; ++i) {
    const bool wide = i == CanvasDailyLogin::kDays - 1;
    // Days before the last fill rows of three, 260 apart across and 300 down: i = 4 is column 1 of
    // row 1, so (0, 0). The last day is one wide tile whose 760 equals a full row, 2 * 260 + 240.
    // A third row of small tiles would centre at -300 and run into it, so the layout holds for at
    // most seven days.
    const Vector2 pos =
        wide ? Vector2{0, -330}
             : Vector2{-260.0f + 260.0f * static_cast<float>(i % 3), 300.0f - 300.0f * static_cast<float>(i / 3)};
    GameObject* tile = ButtonNode(("Day" + std::to_string(i + 1)).c_str(), panel, kMid, pos,
                                  wide ? Vector2{760, 260} : Vector2{240, 280}, nullptr, kBlue);
    // Every tile and the Claim button call the same handler without passing a day, so the screen
    // itself has to know which day is claimed.
    OnClick(tile, [ref] {
      if (ref) ref->OnClickClaim();
    });
    // Each pass appends once to each of these lists, so index i means day i + 1 in all four.
    s->bgImages.emplace_back(tile->GetComponent<engine::Image>());
    s->rewardButtons.emplace_back(tile->GetComponent<engine::Button>());
    s->prizeObject.emplace_back(Picture("Gift", tile, {0, 0}, {140, 140}, "login_gift"));
    s->tickObjects.emplace_back(Picture("Done", tile, {0, 0}, {120, 120}, "tick"));
  }
  s->claimButtonObject = ButtonNode("Claim", panel, kMid, {0, -540}, {400, 130}, "CLAIM", kGreen);
  OnClick(s->claimButtonObject.get(), [ref] {
    if (ref) ref->OnClickClaim();
  });
  ExitButton(panel, s);
}

void BuildDailyReward(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasDailyReward>(root, 45, full);
  GameObject* panel = Panel(full, {900, 1400}, "DAILY_REWARD_TITLE");
  s->mainPanelRect = Rect(panel);
  engine::Ref<CanvasDailyReward> ref(s);
  s->oneButton = ButtonNode("Free", panel, kMid, {0, 420}, {400, 130}, "CLAIM", kGreen);
  OnClick(s->oneButton.get(), [ref] {
    if (ref) ref->OnClickFirstButton();
  });
  s->oneCountDownText = Label("FreeCountdown", panel, kMid, {0, 420}, {400, 60}, nullptr, 40);
  s->freeText = Label("FreeAmount", panel, kMid, {0, 520}, {300, 60}, nullptr, 44);
  GameObject* bar = Picture("Progress", panel, {-300, -50}, {30, 700}, "daily_progress");
  s->progressBarImage = bar->GetComponent<engine::Image>();
  s->progressBarImage->type = engine::Image::Type::Filled;
  s->lineObjects.emplace_back(Picture("Line", panel, {-300, -50}, {10, 700}, "daily_line"));
  for (int i = 0; i < 4; ++i) {
    // Rows centre at 250, 50, -150 and -350. The 700-high bar centred at -50 runs from 300 down to
    // -400, so it reaches 50 past the first and last dots.
    const float y = 250.0f - 200.0f * static_cast<float>(i);
    GameObject* row = Node(("Prize" + std::to_string(i + 1)).c_str(), panel, kMid, {60, y}, {600, 170});
    s->rewardObjects.emplace_back(Picture("Picture", row, {-180, 0}, {130, 130}, "daily_prize"));
    GameObject* claim = ButtonNode("Watch", row, kMid, {150, 0}, {260, 110}, "CLAIM", kBlue);
    // i is captured by value because the loop has moved on before a tap comes. The handler gets a
    // zero-based index: Prize1 sends 0.
    OnClick(claim, [ref, i] {
      if (ref) ref->OnClickReward(i);
    });
    s->buttonObjectList.emplace_back(claim);
    s->tickObjects.emplace_back(Picture("Done", row, {150, 0}, {100, 100}, "tick"));
    // This list holds the lock pictures. Button, tick and lock share one spot in the row, so the
    // screen has to choose which of them to show.
    s->freeTextObjects.emplace_back(Picture("Locked", row, {150, 0}, {100, 100}, "lock"));
    // The dots hang from the panel beside the bar, not from the row, so hiding a row would leave
    // them in view. DotOn is added second, at the same place and size as the base dot.
    s->baseDotObjects.emplace_back(Picture("Dot", panel, {-300, y}, {50, 50}, "dot_base"));
    s->emptyDotObjects.emplace_back(Picture("DotOn", panel, {-300, y}, {50, 50}, "dot_on"));
  }
  engine::Text* left = Label("WindowLeft", panel, kMid, {0, -560}, {700, 60}, "DAILY_REWARD_RESET_IN", 36);
  s->timeLeftObject = left->gameObject();
  s->textLocalizeAutoSwitchContent = left->gameObject()->AddComponent<TextLocalizeAutoSwitchContent>();
  ExitButton(panel, s);
}

// A button in one of the home's side columns (`pos` is kept for where no column exists).
GameObject* HomeButton(GameObject* full, bool right, const char* name, Vector2 pos, std::function<void()> click) {
  GameObject* g = ButtonNode(name, HomeColumn(full, right), {0, 0.5f}, pos, {160, 160}, nullptr, kOrange);
  OnClick(g, std::move(click));
  return g;
}

GameObject* Badge(GameObject* button) {
  // The edge of a 160-wide button is 80 from its centre; a 50-wide badge centred at 55 spans 30 to
  // 80 and so sits exactly in the upper right corner.
  GameObject* badge = Picture("Noff", button, {55, 55}, {50, 50}, "noff_badge");
  badge->GetComponent<engine::Image>()->color = kRed;
  badge->SetActive(false);
  return badge;
}

}  // namespace

// Builds the three buttons to one pattern: the button, its hidden badge, then a notifier component
// that is given the badge's object and rect. The notifier sits on the button, not on the badge, so
// hiding the badge does not switch the notifier off. Clicks go to the home screen through a tested
// Ref.
void AddHomeDailyButtons(CanvasHome* home, GameObject* full) {
  engine::Ref<CanvasHome> ref(home);
  GameObject* spin = HomeButton(full, false, "SpinButton", {110, 200}, [ref] {
    if (ref) ref->OnClickSpin();
  });
  home->spinNumText = Label("SpinNum", spin, kMid, {0, -100}, {200, 50}, nullptr, 32);
  GameObject* spinBadge = Badge(spin);
  auto* noffSpin = spin->AddComponent<NoffSpin>();
  noffSpin->noffObject = spinBadge;
  noffSpin->noffRect = Rect(spinBadge);
  noffSpin->noffIconImage = spinBadge->GetComponent<engine::Image>();

  GameObject* login = HomeButton(full, false, "DailyLoginButton", {110, 20}, [ref] {
    if (ref) ref->OnClickDailyLogin();
  });
  GameObject* loginBadge = Badge(login);
  auto* noffLogin = login->AddComponent<NoffDailyLogin>();
  noffLogin->noffObject = loginBadge;
  noffLogin->noffRect = Rect(loginBadge);

  GameObject* reward = HomeButton(full, true, "DailyRewardButton", {110, -160}, [ref] {
    if (ref) ref->OnClickDailyReward();
  });
  GameObject* rewardBadge = Badge(reward);
  auto* noffReward = reward->AddComponent<NoffDailyReward>();
  noffReward->noffObject = rewardBadge;
  noffReward->noffRect = Rect(rewardBadge);
  // A child of the badge, so the count hides and shows with it.
  noffReward->noffText = Label("Count", rewardBadge, kMid, {0, 0}, {50, 50}, nullptr, 28);
  home->dailyRewardButtonObject = reward;
}

void RegisterDailyTemplates() {
  // These names are the keys the builders are registered under, so a rename here must be matched
  // wherever a template is asked for by name.
  engine::Templates::Register("CanvasSpin", BuildSpin);
  engine::Templates::Register("CanvasDailyLogin", BuildDailyLogin);
  engine::Templates::Register("CanvasDailyReward", BuildDailyReward);
}

}  // namespace velorim::scenes
