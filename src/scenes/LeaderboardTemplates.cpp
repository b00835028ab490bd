// The leaderboard screen (the weekly-contest tab and the rankings tab with its global, country and
// top-month boards), the top-month item template, and the home screen's leaderboard button with
// its join badge and weekly countdown.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "server/CanvasLeaderBoard.h"
#include "server/NoffLeaderboard.h"
#include "server/UIWeeklyCountdown.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

// Rows are built up front, this many for the global board and again for the country board, so
// raising it adds twice as many nodes.
constexpr int kBoardRows = 100;
// Counts the three podium places too, which leaves 47 plain rows below them.
constexpr int kWeeklyRows = 50;
constexpr int kMonthPlaces = 3;
// The pitch from one row to the next. The rows themselves are drawn 10 units shorter, which makes
// the gap.
constexpr float kRowHeight = 150.0f;
// Room kept for the podium. Second and third place are centred 330 down and are 420 high, so they
// end at 540, and the first plain row starts 80 units lower.
constexpr float kPodiumHeight = 620.0f;
constexpr float kMonthHeight = 420.0f;
constexpr float kExtraHeight = 40.0f;
constexpr float kWidth = 860.0f;  // the narrowest phone canvas is about 880 units wide
const engine::Color kGold{0.98f, 0.78f, 0.2f, 1};
const engine::Color kWhite{1, 1, 1, 1};  // under pictures that carry their own colours

// Shorthand for a node's RectTransform. Callers use the result without a test, so it is meant for
// nodes that have one.
RectTransform* Rect(GameObject* g) { return g->GetComponent<RectTransform>(); }

/// A vertical scroll view filling `parent` below `top`: its frame and the content (top-anchored).
struct Scroll {
  // The frame is the fixed window and the content is the part that moves inside it; rows are
  // parented to the content.
  Ref<engine::ScrollRect> view;
  Ref<RectTransform> frame, content;
};
// Makes the frame stretch over its parent less `top` units, and clips the content with a mask on
// the frame itself. The content has zero height and no layout component: rows are placed by hand,
// and the panels receive the item and extra heights alongside the content rect.
Scroll ScrollView(const char* name, GameObject* parent, float top) {
  GameObject* frame = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(frame)->SetAnchors({0, 0}, {1, 1});
  Rect(frame)->SetOffsetMin({0, 0});
  Rect(frame)->SetOffsetMax({0, -top});
  frame->AddComponent<engine::RectMask2D>();
  GameObject* content = Node("Content", frame, {0.5f, 1}, {0, 0}, {kWidth, 0});
  Rect(content)->SetPivot({0.5f, 1});
  auto* view = frame->AddComponent<engine::ScrollRect>();
  view->content = Rect(content);
  view->horizontal = false;
  return {view, Rect(frame), Rect(content)};
}

/// A row's background: the screen's row pictures, sliced, untinted.
engine::Image* RowBackground(GameObject* row) {
  auto* bg = row->AddComponent<engine::Image>();
  bg->sprite = CanvasLeaderBoard::kNormalRowSprite;
  bg->type = engine::Image::Type::Sliced;
  // The picture takes no touches, so it cannot get in the way of dragging the list.
  bg->raycastTarget = false;
  return bg;
}

// Here y is the distance from the top of the content down to the row's top edge, given as a
// positive number. The node is placed by its centre: y = 300 and height 140 put it at -370, so the
// row covers 300 to 440.
GameObject* RowNode(const std::string& name, GameObject* content, float y, float height) {
  GameObject* row = Node(name.c_str(), content, {0.5f, 1}, {0, -y - height / 2}, {kWidth - 40, height});
  return row;
}

// Builds one row of the global or country board, with i counted from 0. The caller appends the
// rows in order, so the index in the list matches the position on screen.
UILeaderboardItem* BoardRow(GameObject* content, int i) {
  GameObject* row = RowNode("Row" + std::to_string(i), content, kRowHeight * static_cast<float>(i), kRowHeight - 10);
  auto* item = row->AddComponent<UILeaderboardItem>();
  item->bgImage = RowBackground(row);
  const char* const kMedalSprites[] = {"leaderboard_medal_1", "leaderboard_medal_2", "leaderboard_medal_3"};
  // The test keeps i inside the three medal names. The medal is fixed to the row and not stored in
  // the item, while the rank label on the same spot is handed to the item.
  if (i < 3) Picture("Medal", row, {-350, 0}, {100, 100}, kMedalSprites[i]);
  item->rankText = Label("Rank", row, {0.5f, 0.5f}, {-350, 0}, {100, 100}, nullptr, 44);
  item->avatarImage = PictureImage("Avatar", row, {-240, 0}, {110, 110}, "");
  item->frameImage = PictureImage("Frame", row, {-240, 0}, {124, 124}, "");
  item->userName = Label("Name", row, {0.5f, 0.5f}, {20, 0}, {360, 90}, nullptr, 42);
  item->scoreText = Label("Score", row, {0.5f, 0.5f}, {310, 0}, {160, 90}, nullptr, 44);
  return item;
}

// Builds place i, counted from 0, in one of two forms. Podium places are not given a bgImage;
// plain rows are not given a highLightFrame or a textLocalizeAutoSwitchContent. Code that walks
// weeklyItems has to allow for both forms.
UIWeeklyItem* WeeklyRow(GameObject* content, int i) {
  const bool podium = i < 3;
  UIWeeklyItem* item = nullptr;
  if (podium) {
    // The podium: first place in the middle and raised, second to the left, third to the right.
    const float x = i == 0 ? 0.0f : i == 1 ? -290.0f : 290.0f;
    // The columns are 280 wide and 290 apart, which leaves gaps of 10 and puts the outer edges at
    // 430 either side, exactly the content's width of 860.
    const float y = i == 0 ? -230.0f : -330.0f;
    GameObject* row = Node(("Podium" + std::to_string(i)).c_str(), content, {0.5f, 1}, {x, y}, {280, 420});
    item = row->AddComponent<UIWeeklyItem>();
    item->avatarImage = PictureImage("Avatar", row, {0, 80}, {160, 160}, "");
    item->frameImage = PictureImage("Frame", row, {0, 80}, {180, 180}, "");
    GameObject* light = Picture("HighLight", row, {0, 80}, {200, 200}, "leaderboard_podium_player");
    light->SetActive(false);
    item->highLightFrame = light;
    item->userName = Label("Name", row, {0.5f, 0.5f}, {0, -50}, {280, 70}, nullptr, 40);
    // The score label keeps its term's template and takes the score into it.
    engine::Text* score = Label("Score", row, {0.5f, 0.5f}, {0, -120}, {280, 70}, nullptr, 40);
    // The Localize component and its term are in place before the switch component is added to the
    // same object and its Reset is called by hand.
    score->gameObject()->AddComponent<engine::Localize>()->SetTerm("WEEKLY_SCORE");
    item->scoreText = score;
    auto* context = score->gameObject()->AddComponent<TextLocalizeAutoSwitchContent>();
    context->Reset();
    item->textLocalizeAutoSwitchContent = context;
    return item;
  }
  // Plain rows begin below the podium: i = 3 gives 620, i = 4 gives 770, and the last, i = 49,
  // gives 7520.
  const float y = kPodiumHeight + kRowHeight * static_cast<float>(i - 3);
  GameObject* row = RowNode("Row" + std::to_string(i), content, y, kRowHeight - 10);
  item = row->AddComponent<UIWeeklyItem>();
  item->bgImage = RowBackground(row);
  // The rank is written once and the label is not kept in the item, so a plain row always shows
  // its own position, such as 4 for i = 3.
  Label("Rank", row, {0.5f, 0.5f}, {-350, 0}, {100, 100}, nullptr, 44)->text = std::to_string(i + 1);
  item->avatarImage = PictureImage("Avatar", row, {-240, 0}, {110, 110}, "");
  item->frameImage = PictureImage("Frame", row, {-240, 0}, {124, 124}, "");
  item->userName = Label("Name", row, {0.5f, 0.5f}, {20, 0}, {360, 90}, nullptr, 42);
  item->scoreText = Label("Score", row, {0.5f, 0.5f}, {310, 0}, {160, 90}, nullptr, 44);
  return item;
}

/// A month of the top-month board on `holder`, drawn on `body` (a rect): the month label and
/// kMonthPlaces names and scores.
UITopMonthItem* MonthItem(GameObject& holder, GameObject* g) {
  // The component goes on the holder, while the rect and the labels come from g. In the template
  // these are two nodes, parent and child; for the current month they are the same one.
  auto* item = holder.AddComponent<UITopMonthItem>();
  item->rect = Rect(g);
  g->AddComponent<engine::Image>()->color = kPanel;
  item->dateText = Label("Date", g, {0.5f, 1}, {0, -50}, {800, 80}, nullptr, 48);
  for (int p = 0; p < kMonthPlaces; ++p) {
    // Places are 90 apart: -150, -240 and -330. The last label ends at 370, inside the 400 units
    // of the body. A fourth place would need a larger kMonthHeight.
    const float y = -150.0f - 90.0f * static_cast<float>(p);
    Label(("Place" + std::to_string(p)).c_str(), g, {0.5f, 1}, {-350, y}, {80, 80}, nullptr, 44)->text =
        std::to_string(p + 1);
    // Names and scores are appended together, so the same index in both lists means the same
    // place.
    item->playerNames.emplace_back(Label("Name", g, {0.5f, 1}, {-30, y}, {520, 80}, nullptr, 44));
    item->scoreTexts.emplace_back(Label("Score", g, {0.5f, 1}, {310, y}, {160, 80}, nullptr, 44));
  }
  return item;
}

// Template for a month in the top-month list. The body is 20 units smaller than kMonthHeight, the
// item height given to the ranking panel, which leaves a gap between months.
void BuildMonthItem(GameObject& root) {
  GameObject* body = GameObject::CreateWith<RectTransform>("Body", root.transform());
  Rect(body)->SetSizeDelta({kWidth - 40, kMonthHeight - 20});
  MonthItem(root, body);
}

// Builds the weekly tab and hands its parts to UILeaderboardWeeklyPanel. The rows, sub-panels,
// loading text and retry button lie under Show, while the info and prize panels are its siblings,
// so fading or hiding Show does not affect them. Apart from the podium highlights nothing is
// switched off here; the panel holds the references needed to choose what is seen.
void BuildWeeklyTab(CanvasLeaderBoard* screen, GameObject* main) {
  GameObject* tab = Node("WeeklyTab", main, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(tab)->SetAnchors({0, 0}, {1, 1});
  auto* panel = tab->AddComponent<UILeaderboardWeeklyPanel>();
  screen->weeklyPanel = panel;
  GameObject* show = Node("Show", tab, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(show)->SetAnchors({0, 0}, {1, 1});
  panel->showPanelObject = show;
  panel->panelCg = show->AddComponent<engine::CanvasGroup>();
  Scroll scroll = ScrollView("WeeklyScroll", show, 0);
  panel->weeklyScrollRect = scroll.view;
  panel->weeklyScrollRectRectTransform = scroll.frame;
  panel->weeklyContentRect = scroll.content;
  panel->weeklyItemHeight = kRowHeight;
  panel->weeklyBaseHeight = kPodiumHeight;
  // The sub-panels are centred 360 above the bottom and are 360 high, so they reach up to 540. The
  // added 560 lets the last row scroll clear of them. Change the two together.
  panel->extraHeight = kExtraHeight + 560;  // room above the sub-panels and the banner
  // Added in rising order, so weeklyItems[0] is the first place and indices 0 to 2 are the podium.
  for (int i = 0; i < kWeeklyRows; ++i) panel->weeklyItems.emplace_back(WeeklyRow(scroll.content->gameObject(), i));
  panel->weeklyObject = scroll.frame->gameObject();

  GameObject* info = ButtonNode("WeeklyInfo", show, {1, 1}, {-80, -60}, {90, 90}, nullptr, kBlue);
  Label("I", info, {0.5f, 0.5f}, {0, 0}, {90, 90}, nullptr, 56)->text = "i";
  OnClick(info, panel, &UILeaderboardWeeklyPanel::OnClickInfo);
  // Makes one of the three bottom panels, all on the same spot. It returns the panel and passes
  // its button back through buttonOut, because the handlers are attached after all three exist.
  auto subPanel = [show](const char* name, const char* body, const char* button, engine::Color color,
                         GameObject*& buttonOut) {
    // Above the bottom banner.
    GameObject* sub = Node(name, show, {0.5f, 0}, {0, 360}, {kWidth, 360});
    sub->AddComponent<engine::Image>()->color = kPanel;
    Label("Body", sub, {0.5f, 1}, {0, -80}, {kWidth - 40, 120}, body, 42);
    buttonOut = ButtonNode((std::string(name) + "Button").c_str(), sub, {0.5f, 0}, {0, 100}, {420, 140}, button, color);
    return sub;
  };
  GameObject* join = nullptr;
  GameObject* claim = nullptr;
  GameObject* next = nullptr;
  panel->joinSubPanelObject = subPanel("WeeklyJoin", "WEEKLY_JOIN_BODY", "WEEKLY_JOIN", kGreen, join);
  panel->claimSubPanelObject = subPanel("WeeklyClaim", "WEEKLY_CLAIM_BODY", "WEEKLY_CLAIM", kGreen, claim);
  panel->continueSubPanelObject = subPanel("WeeklyContinue", "WEEKLY_CONTINUE_BODY", "WEEKLY_CONTINUE", kBlue, next);
  OnClick(join, panel, &UILeaderboardWeeklyPanel::OnClickJoin);
  OnClick(claim, panel, &UILeaderboardWeeklyPanel::OnClickClaim);
  OnClick(next, panel, &UILeaderboardWeeklyPanel::OnClickContinue);

  // The loading text and the retry button share the centre of the tab, so they are meant to be
  // shown one at a time.
  panel->loadingObject = Label("WeeklyLoading", show, {0.5f, 0.5f}, {0, 0}, {600, 100}, "LOADING", 48)->gameObject();
  GameObject* retry = ButtonNode("WeeklyRetry", show, {0.5f, 0.5f}, {0, 0}, {420, 140}, "LEADERBOARD_RETRY", kOrange);
  panel->retryObject = retry;
  OnClick(retry, panel, &UILeaderboardWeeklyPanel::OnClickRetry);

  GameObject* tut = Node("WeeklyTut", tab, {0.5f, 0.5f}, {0, 0}, {kWidth, 900});
  tut->AddComponent<engine::Image>()->color = kPanel;
  Label("Title", tut, {0.5f, 1}, {0, -80}, {800, 100}, "WEEKLY_INFO_TITLE", 56);
  Label("Body", tut, {0.5f, 0.5f}, {0, 0}, {kWidth - 80, 500}, "WEEKLY_INFO_BODY", 44);
  OnClick(ButtonNode("WeeklyTutClose", tut, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed), panel,
          &UILeaderboardWeeklyPanel::OnClickCloseInfo);
  panel->tutObject = tut;

  GameObject* prize = Node("WeeklyPrize", tab, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(prize)->SetAnchors({0, 0}, {1, 1});
  prize->AddComponent<engine::Image>()->color = kShade;
  panel->prizePanelCg = prize->AddComponent<engine::CanvasGroup>();
  Label("Title", prize, {0.5f, 0.5f}, {0, 300}, {800, 100}, "WEEKLY_PRIZE_TITLE", 56);
  const char* const prizeSprites[] = {"leaderboard_prize_1", "leaderboard_prize_2", "leaderboard_prize_3"};
  // The three prize pictures overlap, with index 0 for leaderboard_prize_1 and so on, so the panel
  // can pick one by its index in prizeObjects.
  for (int i = 0; i < 3; ++i)
    panel->prizeObjects.emplace_back(
        Picture(("Prize" + std::to_string(i)).c_str(), prize, {0, 0}, {600, 300}, prizeSprites[i]));
  OnClick(ButtonNode("WeeklyPrizeOk", prize, {0.5f, 0.5f}, {0, -300}, {360, 130}, "WEEKLY_OK", kGreen), panel,
          &UILeaderboardWeeklyPanel::OnClickClaimPrizeNoff);
  panel->claimPrizePanelObject = prize;
}

// References to one board's fields in the ranking panel, which lets BuildBoard fill either board
// with the same code. Braces bind them in declaration order. Frame and content have the same type,
// as do the two heights, so swapping either pair in a call compiles and goes unnoticed.
struct BoardParts {
  Ref<GameObject>& object;
  Ref<engine::CanvasGroup>& cg;
  std::vector<Ref<UILeaderboardItem>>& items;
  Ref<engine::ScrollRect>& scroll;
  Ref<RectTransform>& frame;
  Ref<RectTransform>& content;
  float& itemHeight;
  float& extraHeight;
};

// Although parts is passed by value, its members are references, so the assignments below write
// straight into the panel.
void BuildBoard(const char* name, GameObject* show, float top, BoardParts parts) {
  GameObject* board = Node(name, show, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(board)->SetAnchors({0, 0}, {1, 1});
  parts.object = board;
  parts.cg = board->AddComponent<engine::CanvasGroup>();
  Scroll scroll = ScrollView((std::string(name) + "Scroll").c_str(), board, top);
  parts.scroll = scroll.view;
  parts.frame = scroll.frame;
  parts.content = scroll.content;
  parts.itemHeight = kRowHeight;
  parts.extraHeight = kExtraHeight;
  for (int i = 0; i < kBoardRows; ++i) parts.items.emplace_back(BoardRow(scroll.content->gameObject(), i));
}

// Builds the rankings tab: a strip of three switch buttons, and below it the global, country and
// top-month boards, which fill the same area. The boards are all left active here, and each has
// its own object and CanvasGroup in the panel for switching between them.
void BuildRankingTab(CanvasLeaderBoard* screen, GameObject* main) {
  GameObject* tab = Node("RankingTab", main, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(tab)->SetAnchors({0, 0}, {1, 1});
  auto* panel = tab->AddComponent<UILeaderboardRankingPanel>();
  screen->rankingPanel = panel;
  GameObject* show = Node("Show", tab, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(show)->SetAnchors({0, 0}, {1, 1});
  panel->showPanelObject = show;
  panel->panelCg = show->AddComponent<engine::CanvasGroup>();

  // Used for the strip and again as the top margin of the three scroll views, so the lists start
  // right under the buttons.
  constexpr float kSwitchHeight = 140.0f;
  GameObject* switches = Node("BoardSwitch", show, {0.5f, 1}, {0, -kSwitchHeight / 2}, {kWidth, kSwitchHeight});
  screen->switchPanelInRankRectTransform = Rect(switches);
  panel->normalSwitchButtonSprite = "leaderboard_switch";
  panel->highlightSwitchButtonSprite = "leaderboard_switch_on";
  // One line per switch button. The image member is a reference to a panel field, so setting it in
  // the loop stores the button's picture in the panel.
  struct Switch {
    const char* name;
    const char* term;
    float x;
    Ref<engine::Image>& image;
    void (UILeaderboardRankingPanel::*handler)();
  };
  Switch buttons[] = {
      {"BoardGlobal", "LEADERBOARD_GLOBAL", -285, panel->globalButtonImage, &UILeaderboardRankingPanel::OnClickGlobal},
      {"BoardCountry", "LEADERBOARD_COUNTRY", 0, panel->countryButtonImage, &UILeaderboardRankingPanel::OnClickCountry},
      {"BoardTopMonth", "LEADERBOARD_TOP_MONTH", 285, panel->topMonthButtonImage,
       &UILeaderboardRankingPanel::OnClickTopMonth},
  };
  for (auto& b : buttons) {
    GameObject* g = ButtonNode(b.name, switches, {0.5f, 0.5f}, {b.x, 0}, {270, 110}, b.term, kWhite);
    b.image = g->GetComponent<engine::Image>();
    OnClick(g, panel, b.handler);
  }

  // The fields are listed in the order in which BoardParts declares them; the country call must
  // follow the same order.
  BuildBoard("Global", show, kSwitchHeight,
             {panel->globalObject, panel->globalCg, panel->globalItems, panel->globalScrollRect,
              panel->globalScrollRectRectTransform, panel->globalContentRect, panel->globalItemHeight,
              panel->globalExtraHeight});
  BuildBoard("Country", show, kSwitchHeight,
             {panel->countryObject, panel->countryCg, panel->countryItems, panel->countryScrollRect,
              panel->countryScrollRectRectTransform, panel->countryContentRect, panel->countryItemHeight,
              panel->countryExtraHeight});

  // This board holds months and not player rows, so it is put together here without BuildBoard.
  GameObject* months = Node("TopMonth", show, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(months)->SetAnchors({0, 0}, {1, 1});
  panel->topMonthObject = months;
  panel->topMonthCg = months->AddComponent<engine::CanvasGroup>();
  Scroll scroll = ScrollView("TopMonthScroll", months, kSwitchHeight);
  panel->topMonthScrollRect = scroll.view;
  panel->topMonthScrollRectRectTransform = scroll.frame;
  panel->topMonthContentRect = scroll.content;
  // The current month is built in place as the first item. Its centre is 210 down and it is 400
  // high, so it covers 10 to 410 of the first 420 units.
  GameObject* current = Node("CurrentMonth", scroll.content->gameObject(), {0.5f, 1}, {0, -kMonthHeight / 2},
                             {kWidth - 40, kMonthHeight - 20});
  panel->currentMonthItems = MonthItem(*current, current);
  // The panel gets the template's name and not an object. RegisterLeaderboardTemplates registers
  // BuildMonthItem under the same constant.
  panel->topMonthPrefab = kLeaderboardTopMonthItemTemplate;
  panel->topMonthItemHeight = kMonthHeight;
  panel->topMonthExtraHeight = kExtraHeight;

  panel->loadingObject = Label("RankingLoading", show, {0.5f, 0.5f}, {0, 0}, {600, 100}, "LOADING", 48)->gameObject();
  GameObject* retry = ButtonNode("RankingRetry", show, {0.5f, 0.5f}, {0, 0}, {420, 140}, "LEADERBOARD_RETRY", kOrange);
  panel->retryObject = retry;
  OnClick(retry, panel, &UILeaderboardRankingPanel::OnClickRetry);
}

// Builds the screen from the top down: cover, tab buttons, then a body that holds the two tabs.
// The exit and tab buttons are given to the screen without a click handler here, whereas the
// buttons inside the tabs are wired to their panels as they are made.
void BuildLeaderBoard(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasLeaderBoard>(root, 45, full);
  full->AddComponent<engine::Image>()->color = {0.12f, 0.16f, 0.3f, 1};
  constexpr float kCover = 220.0f;
  constexpr float kTabs = 150.0f;
  GameObject* cover = Node("TopCover", full, {0.5f, 1}, {0, 0}, {1080, kCover});
  Rect(cover)->SetPivot({0.5f, 1});
  cover->AddComponent<engine::Image>()->color = kPanel;
  screen->topCoverRect = Rect(cover);
  Label("Title", cover, {0.5f, 0}, {0, 90}, {800, 100}, "LEADERBOARD_TITLE", 64);
  screen->exitButton = ButtonNode("LeaderboardExit", full, {1, 1}, {-70, -70}, {100, 100}, nullptr, kRed);

  GameObject* main = Node("Main", full, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(main)->SetAnchors({0, 0}, {1, 1});
  screen->mainShowPanelObject = main;
  // The tab strip is centred at -295 and covers 220 to 370 below the top. The body's upper offset
  // uses the same two constants, so the body starts where the strip ends.
  GameObject* tabs = Node("Tabs", main, {0.5f, 1}, {0, -kCover - kTabs / 2}, {kWidth, kTabs});
  screen->switchButtonGroupRect = Rect(tabs);
  screen->weeklyButton =
      ButtonNode("TabWeekly", tabs, {0.5f, 0.5f}, {-215, 0}, {420, 120}, "LEADERBOARD_WEEKLY", kWhite);
  screen->rankingButton =
      ButtonNode("TabRanking", tabs, {0.5f, 0.5f}, {215, 0}, {420, 120}, "LEADERBOARD_RANKING", kWhite);
  // Reads the images back from the button fields, so both buttons must have been assigned first.
  screen->weeklyImage = screen->weeklyButton->GetComponent<engine::Image>();
  screen->rankingImage = screen->rankingButton->GetComponent<engine::Image>();
  screen->weeklyNormalSprite = screen->rankingNormalSprite = "leaderboard_tab";
  screen->weeklyHighlightSprite = screen->rankingHighlightSprite = "leaderboard_tab_on";

  GameObject* body = Node("Body", main, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Rect(body)->SetAnchors({0, 0}, {1, 1});
  Rect(body)->SetOffsetMax({0, -kCover - kTabs});
  BuildWeeklyTab(screen, body);
  BuildRankingTab(screen, body);

  // The locked notice is a child of the full-screen node and not of Main, so it can be shown with
  // Main hidden. It starts hidden.
  GameObject* locked = Node("Locked", full, {0.5f, 0.5f}, {0, 0}, {kWidth, 500});
  locked->AddComponent<engine::Image>()->color = kPanel;
  Label("Text", locked, {0.5f, 0.5f}, {0, 0}, {kWidth - 80, 300}, "LEADERBOARD_LOCKED", 52);
  screen->unlockAtLevelPAnelObject = locked;
  locked->SetActive(false);
}

}  // namespace

// Registers both builders by name. The month template has to be there as well, since the ranking
// panel refers to it by that name.
void RegisterLeaderboardTemplates() {
  engine::Templates::Register(kLeaderboardTemplate, BuildLeaderBoard);
  engine::Templates::Register(kLeaderboardTopMonthItemTemplate, BuildMonthItem);
}

// Adds the leaderboard button to the home screen with its countdown and badge, and stores all
// three in CanvasHome. The 250 units down place it below the King Cup button, which asks
// HomeColumn for the same column.
void AddHomeLeaderboardButton(CanvasHome* home, GameObject* full) {
  GameObject* g =
      ButtonNode("LeaderboardButton", HomeColumn(full, true), {1, 0.5f}, {-110, -250}, {180, 180}, nullptr, kGold);
  home->leaderboardButtonObject = g;
  Label("Label", g, {0.5f, 0.5f}, {0, 30}, {180, 60}, "HOME_LEADERBOARD", 30);
  GameObject* holder = Node("WeeklyCountdown", g, {0.5f, 0.5f}, {0, -60}, {200, 60});
  auto* countdown = holder->AddComponent<UIWeeklyCountdown>();
  // The countdown component sits on the holder and its visible part on this child, so the text can
  // be hidden while the component's own object stays active.
  GameObject* show = Node("Show", holder, {0.5f, 0.5f}, {0, 0}, {200, 60});
  show->AddComponent<engine::Image>()->color = kShade;
  countdown->showObject = show;
  countdown->timeText = Label("Time", show, {0.5f, 0.5f}, {0, 0}, {200, 60}, nullptr, 30);
  home->weeklyCountdown = countdown;
  // The badge component is on the button itself and the red mark is a separate child, so switching
  // the mark off leaves the component's object active. The mark starts hidden.
  auto* badge = g->AddComponent<NoffLeaderboard>();
  GameObject* noff = Node("Noff", g, {1, 1}, {-20, -20}, {50, 50});
  noff->AddComponent<engine::Image>()->color = kRed;
  badge->noffObject = noff;
  badge->noffRect = Rect(noff);
  noff->SetActive(false);
  home->noffLeaderboard = badge;
  OnClick(g, home, &CanvasHome::OnClickLeaderboard);
}

}  // namespace velorim::scenes
