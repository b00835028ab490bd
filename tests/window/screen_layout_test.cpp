// The screens as a player sees them in the window: every part of a pop-up inside its panel and
// the screen, a control over no other, a setting's toggle that shows its state, one close control
// per page, a label inside its button, a prize without a blank square over it, and the marks of
// the locked park slots.
#include <string>

#include "WindowGame.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "framework/UIManager.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/IAPButtonPro.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasSetting.h"
#include "shell/CanvasSpecialCarTut.h"
#include "shell/CanvasVictory.h"

namespace window_test {
namespace {

using namespace Game::Scripts::Bus;
using engine::GameObject;
using engine::Vector2;

// `slack` forgives rounding by the given number of pixels on each side; a box that equals `out` is
// inside.
bool Inside(const Box& in, const Box& out, float slack = 1) {
  return in.x0 >= out.x0 - slack && in.x1 <= out.x1 + slack && in.y0 >= out.y0 - slack && in.y1 <= out.y1 + slack;
}
// Sharing an edge is not an overlap, as the comparisons are strict.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
// Used in failure messages. Coordinates are cut to whole pixels, lower left corner first: "[10,20
// .. 110,60]".
std::string Show(const Box& b) {
  return "[" + std::to_string(int(b.x0)) + "," + std::to_string(int(b.y0)) + " .. " + std::to_string(int(b.x1)) + "," +
         std::to_string(int(b.y1)) + "]";
}

class ScreenLayout : public WindowGame {
 protected:
  // `level` is the last one finished, so pressing Play after Home(40) opens level 41. The ASSERT
  // here leaves this helper alone; the calling test goes on after a failure.
  void Home(int level, int w = 540, int ht = 1170) {
    Start(level, w, ht);
    ASSERT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0));
    Frames(90);
  }
  // Accepts a null root and gives null for a path that is not found, so callers need one check on
  // the result.
  static GameObject* Named(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  Box ScreenBox() const {
    return {0, 0, float(window->renderer().frameWidth()), float(window->renderer().frameHeight())};
  }
  /// Visible graphics named `name` under `root`.
  static int VisibleNamed(GameObject* root, std::string_view name) {
    int n = 0;
    // Names are matched by their ending, so "Exit" also finds "LanguageExit". Graphics faded to
    // 0.05 or less do not count, and two matching graphics in one control count as two.
    for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder())
      if (g->effectiveAlpha() > 0.05f && g->gameObject()->name.ends_with(name) &&
          g->transform()->IsChildOf(root->transform()))
        ++n;
    return n;
  }
  /// Near-white pixels in a box.
  int White(const Box& b) const { return CountNear(b, {1, 1, 1, 1}, 24); }
};

TEST_F(ScreenLayout, LoadingScreenShowsItsTextsOverItsBackground) {
  Boot();
  // The window is made by hand straight after Boot, without Home, which would wait until the
  // loading screen has given way to the home.
  window = std::make_unique<velorim::window::Window>(
      h->engine(), velorim::window::WindowOptions{.width = 540, .height = 1170, .software = true, .pace = false});
  ASSERT_TRUE(window->Open());
  // Capture is on before the frames run, so that their pixels can be read afterwards.
  window->renderer().SetCapture(true);
  Frames(20);
  Shot("layout_loading");
  GameObject* loading = GameObject::Find("CanvasLoading");
  ASSERT_NE(loading, nullptr);
  for (const char* name : {"Title", "Loading", "Tip"}) {
    GameObject* label = Named(loading->transform(), name);
    ASSERT_NE(label, nullptr) << name;
    // Finding the label does not show that it is drawn, so its near-white pixels are counted too.
    EXPECT_GT(White(BoxOf(label)), 100) << "no " << name << " text drawn on the loading screen";
  }
}

TEST_F(ScreenLayout, TreasurePrizeShowsItsPictureWithoutABlankSquare) {
  Home(40);
  // Several objects can bear this name. The first one found is a fallback; the loop prefers one
  // whose parent is "Normal", and the last such in draw order wins.
  GameObject* picture = GameObject::Find("Picture");
  for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder())
    if (g->gameObject()->name == "Picture" && g->transform()->parent() &&
        g->transform()->parent()->gameObject()->name == "Normal")
      picture = g->gameObject();
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->activeInHierarchy()) << "the home shows its treasure prize";
  Shot("layout_treasure_prize");
  // The middle of the prize's picture (a coin) is not covered by a blank square.
  const Vector2 c = BoxOf(picture).centre();
  const int blank = White({c.x - 8, c.y - 8, c.x + 8, c.y + 8});
  // The probe is 16 by 16, or 256 pixels. A blank square would turn nearly all of them white,
  // while fewer than 64, a quarter, are allowed for highlights in the picture.
  EXPECT_LT(blank, 64) << "a blank white square over the prize " << Show(BoxOf(picture));
}

TEST_F(ScreenLayout, HomeShowsOneSettingsButtonAndAReadableTreasureCount) {
  Home(40);
  Shot("layout_home_one_gear");
  // The gear's blue at the top right corner: the home's own button only, none in the top bar.
  const Box screen = ScreenBox();
  const Box gear = BoxOf(CanvasHome::cur->settingButtonRect.get());
  // The right quarter of the screen above the gear, from x 405 on a 540 wide window. The 4 pixel
  // gap keeps the gear's own edge out of the count.
  const Box topRight{screen.x1 * 0.75f, gear.y1 + 4, screen.x1, screen.y1};
  EXPECT_GT(CountNear(gear, {0.2f, 0.5f, 0.95f, 1}, 30), 200) << "the home's gear is not drawn";
  EXPECT_LT(CountNear(topRight, {0.2f, 0.5f, 0.95f, 1}, 30), 50) << "a second gear above the home's";
  // The treasure's count ("0/40") in white over a bar that is not white.
  GameObject* progress = Named(CanvasHome::cur->homeTreasureRect.get(), "Content/Bar/Progress");
  ASSERT_NE(progress, nullptr);
  // In "0/40" the slash is at index 1. A text without a slash fails, and so does a count of two
  // digits.
  EXPECT_EQ(progress->GetComponent<engine::Text>()->parsedText().find("/"), 1u);
  const Box bar = BoxOf(progress);
  const int area = int((bar.x1 - bar.x0) * (bar.y1 - bar.y0));
  const int white = White(bar);
  EXPECT_GT(white, 40) << "the count is not drawn";
  // White must be present but cover under a quarter of the box: in one of 200 by 40, that is 8000
  // pixels, fewer than 2000.
  EXPECT_LT(white, area / 4) << "white count on a white bar";
}

TEST_F(ScreenLayout, SettingsPagesKeepTheirControlsInsideAndApart) {
  Home(40);
  ASSERT_TRUE(ClickNamed("HomeSetting"));
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasSetting>(); }, 3.0));
  Frames(60);
  Shot("layout_settings");
  CanvasSetting* s = CanvasSetting::cur.get();
  ASSERT_NE(s, nullptr);
  // Measured once, on the main page, and used again for the language page below.
  const Box panel = BoxOf(s->bgRect.get());
  GameObject* title = Named(s->mainPanelObject->transform(), "Title");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(Inside(BoxOf(title), panel)) << "title " << Show(BoxOf(title)) << " panel " << Show(panel);
  const Box exit = BoxOf(s->exitButton.get());
  for (GameObject* row : {s->soundButton.get(), s->musicButton.get(), s->vibrateButton.get(),
                          s->openLanguageButton.get(), s->consentButton.get(), s->fanpageButton.get()}) {
    EXPECT_TRUE(Inside(BoxOf(row), panel)) << row->name << " outside the panel";
    EXPECT_FALSE(Overlap(BoxOf(row), exit)) << "the close control covers " << row->name;
  }
  // The two names are added up, so the page may call its control either way but must show exactly
  // one.
  EXPECT_EQ(VisibleNamed(s->gameObject(), "Exit") + VisibleNamed(s->gameObject(), "Close"), 1);

  // A toggle shows its state: its picture changes when it is switched.
  const Box sound = BoxOf(s->soundButton.get());
  const int greenOn = CountNear(sound, {0.3f, 0.78f, 0.42f, 1}, 40);
  // The sound has to start switched on, as it does here, because the green counted before this
  // click is taken as the "on" picture.
  ASSERT_TRUE(ClickNamed("SettingSound"));
  Frames(5);
  Shot("layout_settings_sound_off");
  const int greenOff = CountNear(sound, {0.3f, 0.78f, 0.42f, 1}, 40);
  // Less than half the green may remain. If none was drawn to begin with, the check fails too,
  // since no count is below 0.
  EXPECT_LT(greenOff, greenOn / 2) << "the sound toggle looks the same on and off (" << greenOn << " / " << greenOff
                                   << " green pixels)";

  // The language page: its own close control only, every language inside the panel.
  ASSERT_TRUE(ClickNamed("SettingLanguage"));
  Frames(30);
  Shot("layout_settings_languages");
  // The main page's close control must be gone by now; left visible it would bring the sum to 2.
  EXPECT_EQ(VisibleNamed(s->gameObject(), "Exit") + VisibleNamed(s->gameObject(), "Close"), 1)
      << "close controls on the language page";
  const Box close = BoxOf(s->closeLanguageButton.get());
  for (const auto& b : s->languageButtons) {
    EXPECT_TRUE(Inside(BoxOf(b.get()), panel)) << b->name << " outside the panel";
    EXPECT_FALSE(Overlap(BoxOf(b.get()), close)) << "the close control covers " << b->name;
  }
}

TEST_F(ScreenLayout, ThaiLabelStaysInsideItsButton) {
  Home(40);
  // Set before the settings open, so the page is shown in Thai from its first frame.
  engine::LocalizationManager::SetCurrentLanguageCode("th");
  ASSERT_TRUE(ClickNamed("HomeSetting"));
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasSetting>(); }, 3.0));
  Frames(60);
  Shot("layout_settings_th");
  const Box b = BoxOf(CanvasSetting::cur->consentButton.get());
  // The text's white on the button's outer columns or beside it, on the rows of its middle.
  const float cy = (b.y0 + b.y1) / 2, h = (b.y1 - b.y0) / 4;
  auto ink = [this](const Box& s) {  // the text's white and its smoothed edge: red well above the button's
    int n = 0;
    // The ends are exclusive and coordinates are cut to whole pixels. The parameter `s` is a strip
    // in window pixels.
    for (int y = int(s.y0); y < int(s.y1); ++y)
      for (int x = int(s.x0); x < int(s.x1); ++x) n += Pixel({float(x), float(y)}).r > 120 ? 1 : 0;
    return n;
  };
  // Each strip runs from 6 pixels outside the button to 3 inside, over the middle half of its
  // height. For a button from x 100 to 400 they are 94 to 103 and 397 to 406. One bright pixel in
  // either is enough to fail.
  EXPECT_EQ(ink({b.x0 - 6, cy - h, b.x0 + 3, cy + h}) + ink({b.x1 - 3, cy - h, b.x1 + 6, cy + h}), 0)
      << "the label reaches out of its button " << Show(b);
  // The language is set through a static call, not on an object of this test, so it is put back.
  // The check above is an EXPECT, so this line is reached even when it fails.
  engine::LocalizationManager::SetCurrentLanguageCode("en");
}

TEST_F(ScreenLayout, ShopBoxesFitTheScreen) {
  Home(40);
  ASSERT_TRUE(ClickNamed("ShopButton"));
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasIapShop>(); }, 3.0));
  Frames(90);
  Shot("layout_shop");
  const Box screen = ScreenBox();
  int checked = 0;
  for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder()) {
    const std::string& n = g->gameObject()->name;
    if (g->effectiveAlpha() < 0.05f || (n != "Title" && n != "Buy" && n != "Chest")) continue;
    // The names are common ones, so graphics outside the shop's scrolling content are dropped.
    if (!g->transform()->IsChildOf(CanvasIapShop::cur->contentRect.get())) continue;
    const Box b = BoxOf(g->rectTransform());
    if (b.y1 < 0 || b.y0 > screen.y1) continue;  // scrolled out of sight
    ++checked;
    // Just the left and right edges are judged: a box partly scrolled past the top or bottom is
    // normal.
    EXPECT_TRUE(b.x0 >= -1 && b.x1 <= screen.x1 + 1) << n << " cut at the screen's edge " << Show(b);
  }
  // Keeps the test from passing when the names match nothing or the list is out of sight.
  EXPECT_GE(checked, 6);
  // A box's title keeps clear of its buy button.
  for (const char* box : {"Vip3", "Vip15", "NoAdsBundle"}) {
    GameObject* title = Named(CanvasIapShop::cur->contentRect.get(), (std::string(box) + "/Title").c_str());
    // The VIP boxes hold their buy button under "Lock", the other box directly.
    GameObject* buy = Named(CanvasIapShop::cur->contentRect.get(),
                            (std::string(box) + (std::string(box).starts_with("Vip") ? "/Lock/Buy" : "/Buy")).c_str());
    ASSERT_TRUE(title && buy) << box;
    // The title must end to the left of where the button begins, whatever their heights.
    EXPECT_LT(BoxOf(title).x1, BoxOf(buy).x0) << box << " title over its price";
  }
  // A VIP pass box shows its gift, not a bare square of the button colour.
  GameObject* chest = Named(CanvasIapShop::cur->contentRect.get(), "Vip3/Chest");
  ASSERT_NE(chest, nullptr);
  const Box c = BoxOf(chest);
  // The colour compared is the button's orange; a plain square of it would fill the whole box and
  // exceed the half allowed.
  EXPECT_LT(CountNear(c, {0.95f, 0.55f, 0.15f, 1}, 20), int((c.x1 - c.x0) * (c.y1 - c.y0)) / 2);
}

TEST_F(ScreenLayout, TabletLevelShowsItsLevelLabel) {
  Home(40, 768, 1024);
  ASSERT_TRUE(ClickNamed("PlayButton"));
  ASSERT_TRUE(RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0));
  Frames(60);
  Shot("layout_tablet_level");
  CanvasGamePlay* screen = CanvasGamePlay::cur.get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->levelTextHolder->activeInHierarchy()) << "no in-level label on the tablet";
  GameObject* label = screen->levelText->gameObject();
  // The home was started at 40, so the level being played is the next one.
  EXPECT_EQ(label->GetComponent<engine::Text>()->parsedText(), "Level 41");
  const Box b = BoxOf(label);
  EXPECT_TRUE(Inside(b, ScreenBox())) << Show(b);
  // The text can be right and the label active without being seen, so its white pixels are counted
  // as well.
  EXPECT_GT(White(b), 150) << "the label is not drawn";
}

TEST_F(ScreenLayout, VictoryStarsPopInAfterTheScreenOpens) {
  Home(20);
  ASSERT_TRUE(ClickNamed("PlayButton"));
  ASSERT_TRUE(RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0));
  Frames(30);
  TransportCenter::cur->WinHandle();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  CanvasVictory* v = CanvasVictory::cur.get();
  ASSERT_TRUE(v && v->wellDoneAnim);
  GameObject* stars = v->wellDoneAnim->gameObject();
  const engine::Color gold{1.0f, 0.78f, 0.24f, 1};
  // The box is measured anew at each call, because the stars may change size between the samples.
  auto goldNow = [&] { return CountNear(BoxOf(stars), gold, 30); };
  Frames(1);
  const int before = goldNow();  // not played yet: hidden
  // The result is not checked here. Should the animation never start, the counts that follow are
  // what shows it.
  RunUntil([&] { return v->wellDoneAnim->animationState()->GetCurrent(0) != nullptr; }, 1.0);
  Frames(3);
  const int popping = goldNow();
  // The second sample comes 3 frames into the animation and the third 90 later, so growth shows as
  // a strictly larger count.
  Frames(90);
  Shot("layout_victory_stars");
  const int after = goldNow();
  EXPECT_EQ(before, 0) << "the stars show before their animation plays";
  EXPECT_GT(popping, 0);
  EXPECT_LT(popping, after) << "the stars do not grow in";
  EXPECT_GT(after, 500) << "the stars are not drawn once played";
}

TEST_F(ScreenLayout, VictoryButtonsInsideThePanel) {
  // Must come before Home, which starts the game: the offer checked below needs a priced product.
  storeProducts = std::string(VELORIM_SOURCE_DIR) + "/tests/fixtures/store_products.json";
  Home(20);
  ASSERT_TRUE(ClickNamed("PlayButton"));
  ASSERT_TRUE(RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0));
  Frames(30);
  TransportCenter::cur->WinHandle();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  Frames(150);  // past the buttons' slide
  Shot("layout_victory");
  CanvasVictory* v = CanvasVictory::cur.get();
  ASSERT_NE(v, nullptr);
  // The panel is taken to be the parent of the next button, so that button's place in the
  // hierarchy matters to this test.
  const Box panel = BoxOf(v->nextButtonRect->parent()->gameObject());
  for (GameObject* b : {v->nextButtonObject.get(), v->moreRewardButtonObject.get()})
    if (b->activeInHierarchy()) {
      EXPECT_TRUE(Inside(BoxOf(b), panel)) << b->name << " " << Show(BoxOf(b));
    }
  // From level 21 the remove-ads offer shows too, with its price: on the panel, clear of its
  // buttons and of the level's booster bar.
  GameObject* offer = v->noAdsOfferObject.get();
  ASSERT_TRUE(offer->activeInHierarchy()) << "no remove-ads offer at level 21";
  // EMPTY is the placeholder shown while there is no price; an offer that is visible but still has
  // it is not enough.
  EXPECT_NE(v->normalIapButtonPro->priceText->text, IAPButtonPro::EMPTY);
  const Box o = BoxOf(offer);
  EXPECT_TRUE(Inside(o, panel)) << "offer " << Show(o) << " panel " << Show(panel);
  for (GameObject* b : {v->nextButtonObject.get(), v->moreRewardButtonObject.get()})
    if (b->activeInHierarchy()) {
      EXPECT_FALSE(Overlap(o, BoxOf(b))) << "the offer covers " << b->name;
    }
  // The level's screen is still there behind the victory screen. Entries may be null, and hidden
  // boosters cannot be covered.
  for (const auto& booster : CanvasGamePlay::cur->unlockBoosterButtons)
    if (booster && booster->activeInHierarchy()) {
      EXPECT_FALSE(Overlap(o, BoxOf(booster.get()))) << "over a booster";
    }
}

TEST_F(ScreenLayout, VictoryOpensNoRemoveAdsOfferTheStoreHasNotPriced) {
  Home(20);  // the stand-in sells nothing
  ASSERT_TRUE(ClickNamed("PlayButton"));
  ASSERT_TRUE(RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0));
  TransportCenter::cur->WinHandle();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  // The same wait as in the priced test, so an offer that was going to appear would have done so.
  Frames(150);
  Shot("layout_victory_unpriced");
  EXPECT_FALSE(CanvasVictory::cur->noAdsOfferObject->activeInHierarchy()) << "a blank \"-----\" offer";
}

TEST_F(ScreenLayout, LockedParkSlotsShowTheirLockAndAdMark) {
  Home(40);
  ASSERT_TRUE(ClickNamed("PlayButton"));
  ASSERT_TRUE(RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0));
  Frames(60);
  Shot("layout_locked_slots");
  int locked = 0;
  for (const auto& slot : ParkingLot::cur->parkSlots) {
    // Empty entries and slots that are not opened by an ad are passed over.
    if (!slot || !slot->IsAdsSlot) continue;
    ++locked;
    const engine::Vector3 at = slot->transform()->position();
    // The padlock's body on the slot and the mark's plate below it.
    const engine::Color32 lock = Pixel(ScreenOf(at + engine::Vector3{0.2f, 0.22f, 0.25f}));
    const engine::Color32 plate = Pixel(ScreenOf(at + engine::Vector3{0.33f, 0.08f, -0.45f}));
    EXPECT_TRUE(Shaded(lock, {0.2f, 0.22f, 0.28f, 1})) << slot->gameObject()->name << " lock " << Describe(lock);
    EXPECT_TRUE(Shaded(plate, {0.48f, 0.36f, 0.93f, 1})) << slot->gameObject()->name << " plate " << Describe(plate);
  }
  // An exact count, which also fails when no slot was found and the loop checked nothing.
  EXPECT_EQ(locked, 3);
}

TEST_F(ScreenLayout, FireTruckIntroductionShowsItsText) {
  Home(13);  // level 14 brings the fire truck
  ASSERT_TRUE(ClickNamed("PlayButton"));
  ASSERT_TRUE(RunUntil([] { return CanvasSpecialCarTut::IsOpen; }, 20.0));
  Frames(90);  // past its fade-in
  Shot("layout_fire_truck_intro");
  CanvasSpecialCarTut* tut = CanvasSpecialCarTut::cur.get();
  ASSERT_NE(tut, nullptr);
  // Guards the index 2 used next.
  ASSERT_GE(tut->tutObjects.size(), 3u);
  GameObject* panel = tut->tutObjects[2].get();
  ASSERT_TRUE(panel->activeInHierarchy()) << "the fire truck's panel shows";
  GameObject* text = Named(panel->transform(), "Caption/Text");
  ASSERT_NE(text, nullptr) << "the introduction has no text";
  EXPECT_FALSE(text->GetComponent<engine::Text>()->parsedText().empty());
  // A text can be set and still not be drawn, so the pixels are checked after the string.
  EXPECT_GT(White(BoxOf(text)), 200) << "no text drawn on the introduction";
}

}  // namespace
}  // namespace window_test
