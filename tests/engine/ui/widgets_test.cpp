/*
 * Drives the widgets through simulated taps, drags and typed text, and checks both their state and
 * the events they raise. The scene structs set up a canvas on which one unit is one pixel, so
 * pointer positions can be worked out from the layout by hand. Further tests cover layout groups,
 * text parsing and measuring, and the order in which graphics are drawn.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/InputDriver.h"

using namespace engine;
using namespace uitest;
using velorim::test::Harness;
using velorim::test::InputDriver;

namespace {

// Member order matters: the input driver is built from the harness, so the harness must be
// declared first. The resolution is set before the canvas is made, as its scale is worked out from
// it.
struct UiScene {
  Harness h;
  InputDriver in{h};
  Canvas* canvas;
  UiScene() {
    Screen::SetResolution(1080, 1920);
    canvas = MakeCanvas("Canvas");  // scale 1: canvas (0, 0) is screen (540, 960)
  }
};

TEST(Button, ClicksOnlyWhileActiveAndInteractable) {
  struct Case {
    const char* name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    void (*change)(Button*);
    int expect;
  };
  const Case cases[] = {
      {"plain", [](Button*) {}, 1},
      {"not interactable", [](Button* b) { b->interactable = false; }, 0},
      {"group not interactable", [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
       0},
      {"parent group not interactable",
       [](Button* b) { b->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, 0},
      {"component disabled", [](Button* b) { b->SetEnabled(false); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per case keeps a disabled group or button from affecting the next one.
    UiScene s;
    Image* img = MakeImage("Play", s.canvas->transform(), {0, 0}, {300, 120});
    auto* b = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    c.change(b);
    // The tap has to succeed in every case, the blocked ones too, so that zero clicks means the
    // button refused it and not that the pointer missed.
    ASSERT_TRUE(s.in.TapUI("Play"));
    EXPECT_EQ(clicks, c.expect);
  }
}

TEST(Toggle, ClickFlipsAndNotifies) {
  UiScene s;
  Image* bg = MakeImage("Sound", s.canvas->transform(), {0, 0}, {100, 100});
  Image* check = MakeImage("Check", bg->transform(), {0, 0}, {50, 50});
  // The check mark covers the middle of the toggle, where a tap would otherwise hit it first.
  check->raycastTarget = false;
  auto* t = bg->gameObject()->AddComponent<Toggle>();
  t->graphic = check;
  std::vector<bool> seen;
  t->onValueChanged.Add([&](bool v) { seen.push_back(v); });
  s.in.TapUI("Sound");
  // The toggle starts on, so the first tap turns it off and hides the graphic.
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(check->enabled());
  t->SetIsOn(false);  // unchanged: no event
  t->SetIsOnWithoutNotify(true);
  s.in.TapUI("Sound");
  // Only the two taps are recorded, both turning the toggle off. A notification from either setter
  // would add a third entry.
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST(Slider, ValueFromPointerClampedAndRounded) {
  UiScene s;
  Image* bg = MakeImage("Volume", s.canvas->transform(), {0, 0}, {400, 40});
  RectTransform* fill = MakeRect("Fill", bg->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* sl = bg->gameObject()->AddComponent<Slider>();
  sl->fillRect = fill;
  sl->SetRange(0, 10);
  std::vector<float> seen;
  sl->onValueChanged.Add([&](float v) { seen.push_back(v); });
  // The bar is 400 wide around x = 540, so it starts at 340; x = 440 is 100 along, and 0.25 of the
  // range 0 to 10 is 2.5.
  s.in.Tap({540 - 200 + 100, 960});  // a quarter along
  EXPECT_NEAR(sl->value(), 2.5f, 1e-3f);
  EXPECT_NEAR(fill->rect().width, 100, 1e-2f);
  // Switching to whole numbers rounds the value already held, without waiting for the next change.
  sl->SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(sl->value(), 2.0f);  // half to even
  // The bar ends at x = 740, so the pointer finishes far outside it and the value stops at the
  // maximum.
  s.in.Drag({540, 960}, {2000, 960}, 2);
  EXPECT_FLOAT_EQ(sl->value(), 10.0f);
  EXPECT_FLOAT_EQ(sl->normalizedValue(), 1.0f);
  sl->SetValue(-4);
  EXPECT_FLOAT_EQ(sl->value(), 0.0f);
  // Listeners receive the clamped value, not the -4 that was asked for.
  EXPECT_EQ(seen.back(), 0.0f);
}

// A scroll view of 10 rows of 100 in a 300-high viewport, rows laid out by a vertical group and the
// content sized by a fitter.
struct ScrollScene : UiScene {
  ScrollRect* scroll;
  RectTransform* content;
  RectTransform* view;
  ScrollScene() {
    Image* bg = MakeImage("Scroll", canvas->transform(), {0, 0}, {400, 300});
    view = bg->rectTransform();
    bg->gameObject()->AddComponent<RectMask2D>();
    // Anchored and pivoted at the top of the viewport, so anchoredPosition.y is the distance
    // scrolled: 0 at the top, growing as the content moves up.
    content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 5;
    // Rows are created 50 wide, and the group stretches them to the content's 400.
    group->childControlWidth = true;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
      Image* row = MakeImage(("Row" + std::to_string(i)).c_str(), content, {0, 0}, {50, 100});
      // Puts a button under the pointer where the drags begin; dragging must scroll the view all
      // the same.
      row->gameObject()->AddComponent<Button>();
    }
    scroll = bg->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Runs the layout now, so tests can read sizes and positions before any frame.
    Canvas::ForceUpdateCanvases();
  }
};

TEST(ScrollRect, RowsLaidOutAndNormalisedPosition) {
  ScrollScene s;
  // 10 + 10*100 + 9*5 + 10
  EXPECT_FLOAT_EQ(s.content->rect().height, 1065);
  auto* row3 = static_cast<RectTransform*>(s.content->GetChild(3));
  EXPECT_FLOAT_EQ(row3->rect().width, 400);
  // Measured from the content's upper-left corner to the row's centre: three rows and gaps below
  // the padding is 325, plus half a row gives 375.
  EXPECT_EQ(row3->anchoredPosition(), Vector2(200, -(10 + 3 * 105) - 50));
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1.0f);  // at the top
  // Normalised position runs from 1 at the top to 0 at the bottom, where the content has moved by
  // its height less the viewport's, 765.
  s.scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(s.content->anchoredPosition().y, 1065 - 300, 1e-3f);
  s.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);

  // A row scrolled out of the viewport cannot be hit; the one in view can.
  s.scroll->SetVerticalNormalizedPosition(1);
  // The viewport's top edge is at y = 1110; going down past the padding and half a row reaches the
  // middle of Row0.
  EXPECT_EQ(EventSystem::current().Raycast({540, 960 + 150 - 10 - 50}).gameObject->name, "Row0");
  // This point is 340 below the content's top, inside Row3, but 40 below the viewport's lower
  // edge, so the mask must reject it.
  EXPECT_EQ(EventSystem::current().Raycast({540, 960 - 150 - 40}).gameObject.get(), nullptr);
}

TEST(ScrollRect, DragScrollsAndClampsAtTheEnds) {
  ScrollScene s;
  s.in.Drag({540, 960}, {540, 1160}, 4);  // content up by 200
  EXPECT_NEAR(s.content->anchoredPosition().y, 200, 1e-2f);
  // Only 565 of the 765 units are left to scroll, so a drag of 1000 runs into the end.
  s.in.Drag({540, 960}, {540, 1960}, 4);  // past the end: clamped
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  s.in.Drag({540, 960}, {540, -2000}, 4);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  s.scroll->SetEnabled(false);
  s.in.Drag({540, 960}, {540, 1160}, 4);
  // Had the disabled view still scrolled by 200, the position would have dropped to about 0.74.
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST(GridLayoutGroup, FillsRowsFromTheUpperLeft) {
  UiScene s;
  RectTransform* grid = MakeRect("Grid", s.canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {330, 0});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 20};
  grid->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 7; ++i) MakeRect("Cell", grid, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1});
  Canvas::ForceUpdateCanvases();
  // Three columns need 3 * 100 + 2 * 10 = 320, while a fourth would need 430. Seven cells then
  // fill three rows, 190 high.
  EXPECT_FLOAT_EQ(grid->rect().height, 3 * 50 + 2 * 20);  // flexible: 3 columns fit in 330
  auto* cell4 = static_cast<RectTransform*>(grid->GetChild(4));
  // Index 4 is the second cell of the second row. One cell and gap is 110 across and 70 down; half
  // a cell more reaches its centre.
  EXPECT_EQ(cell4->anchoredPosition(), Vector2(110 + 50, -(70 + 25)));
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  Canvas::ForceUpdateCanvases();
  // Two columns put seven cells in four rows, the last one half empty: 260 high.
  EXPECT_FLOAT_EQ(grid->rect().height, 4 * 50 + 3 * 20);
}

TEST(InputField, TypingFiltersAndEndsOnDeselect) {
  UiScene s;
  Image* bg = MakeImage("Name", s.canvas->transform(), {0, 0}, {400, 80});
  Text* label = MakeImage("Label", bg->transform(), {0, 0}, {400, 80})->gameObject()->AddComponent<Text>();
  auto* field = bg->gameObject()->AddComponent<InputField>();
  field->textComponent = label;
  field->characterLimit = 5;
  std::vector<std::string> changes, ends;
  field->onValueChanged.Add([&](std::string v) { changes.push_back(v); });
  field->onEndEdit.Add([&](std::string v) { ends.push_back(v); });
  EventSystem::current().InjectText("ignored");  // not focused
  s.h.RunFrames(1);
  s.in.TapUI("Name");
  ASSERT_TRUE(field->isFocused());
  EventSystem::current().InjectText("Zoë");
  // Three characters are already in, so "ly" fits and "-X" is dropped. The limit counts
  // characters, not bytes: "Zoëly" takes six bytes in UTF-8.
  EventSystem::current().InjectText("ly-X");  // over the limit of 5 characters
  EventSystem::current().InjectKeyPress(KeyCode::Backspace);
  s.h.RunFrames(1);
  EXPECT_EQ(field->text(), "Zoël");
  EXPECT_EQ(label->text, "Zoël");
  // One event per injected text or key, not one per character.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëly", "Zoël"}));
  s.in.Tap({10, 10});  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Zoël"}));

  field->contentType = InputField::ContentType::IntegerNumber;
  // The integer filter also applies to text set from code: the letter is dropped, the leading
  // minus kept.
  field->SetText("-12a3");
  EXPECT_EQ(field->text(), "-123");
}

TEST(Text, RichTextTagsAreKeptAndParsedApart) {
  Harness h;
  auto* t = GameObject::CreateWith<RectTransform>("T")->AddComponent<Text>();
  t->text = "<sprite=0> 12 <color=#FF0000>x</color> a<b";
  EXPECT_EQ(t->text, "<sprite=0> 12 <color=#FF0000>x</color> a<b");
  // The sprite tag leaves no character behind, and the lone "<" in "a<b" stays because it opens no
  // tag.
  EXPECT_EQ(t->parsedText(), " 12 x a<b");
  t->richText = false;
  EXPECT_EQ(t->parsedText(), t->text);
}

TEST(Text, HeadlessBoundsCountCharactersOfTheParsedTextAtHalfAnEm) {
  Harness h;
  auto* t = GameObject::CreateWith<RectTransform>("T")->AddComponent<Text>();
  struct Case {
    const char* text;
    float fontSize;
    Vector2 bounds;
  };
  // Width is the longest line's character count times half the font size, height the line count
  // times the font size. "ab\nabcd\n" at 10 gives 4 * 5 = 20 wide and 30 high, as the trailing
  // newline opens a third line. Text with nothing to draw has no height either.
  const Case cases[] = {
      {"", 36, {0, 0}},
      {"<color=#FF0000></color>", 36, {0, 0}},
      {"$9.99", 36, {90, 36}},
      {"<s><color=#FF0000>$9.99</color></s>", 36, {90, 36}},
      {"Zoë 日本", 20, {60, 20}},  // six characters, eleven bytes
      {"ab\nabcd\n", 10, {20, 30}},
      {"a<b", 10, {15, 10}},
  };
  for (const Case& c : cases) {
    t->text = c.text;
    t->fontSize = c.fontSize;
    // Measures at once, so the bounds belong to the text and size just set.
    t->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(t->textBounds().x, c.bounds.x) << c.text;
    EXPECT_FLOAT_EQ(t->textBounds().y, c.bounds.y) << c.text;
  }
}

TEST(Canvas, DrawOrderFollowsSortingThenSiblings) {
  UiScene s;
  Canvas* top = MakeCanvas("Top");
  top->sortingOrder = 2;
  Image* a = MakeImage("A", s.canvas->transform(), {0, 0}, {10, 10});
  Image* b = MakeImage("B", s.canvas->transform(), {0, 0}, {10, 10});
  Image* c = MakeImage("C", top->transform(), {0, 0}, {10, 10});
  Image* d = MakeImage("D", a->transform(), {0, 0}, {10, 10});
  // Canvases go in rising sortingOrder; within one, a parent comes before its children, and its
  // whole subtree before the next sibling. So D follows A and precedes B.
  EXPECT_EQ(Canvas::GraphicsInDrawOrder(), (std::vector<Graphic*>{a, d, b, c}));
  b->transform()->SetAsFirstSibling();
  top->sortingOrder = -1;
  // Both changes show without running a frame: the canvas at -1 now comes first, and B precedes A
  // with its child.
  EXPECT_EQ(Canvas::GraphicsInDrawOrder(), (std::vector<Graphic*>{c, b, a, d}));
}

}  // namespace
