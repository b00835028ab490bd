// The drawn number of a counter: counting from the drawn value to a new one over its duration,
// from 0 on a text drawn again (fromZero), the text's own words kept, and the Text untouched.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CountUpText.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::CountUpText;

/// What a drawer shows of the counter, one call a frame for `frames` frames; the last shown.
std::string DrawFor(velorim::test::Harness& h, CountUpText& c, const std::string& text, int frames) {
  std::string shown;
  for (int i = 0; i < frames; ++i) {
    shown = c.Shown(text);
    h.RunFrames(1);
  }
  return shown;
}

TEST(CountUpText, ANewNumberCountsFromTheDrawnOneAndSettles) {
  velorim::test::Harness h;
  auto* go = engine::GameObject::Create("Gold");
  auto* text = go->AddComponent<engine::Text>();
  text->text = "120";
  auto* c = go->AddComponent<CountUpText>();
  c->duration = 0.5f;
  EXPECT_EQ(DrawFor(h, *c, text->text, 3), "120");  // first drawn: as it is
  text->text = "220";
  const std::string early = DrawFor(h, *c, text->text, 6);
  const int n = std::stoi(early);
  EXPECT_GT(n, 120);
  EXPECT_LT(n, 220);
  EXPECT_EQ(DrawFor(h, *c, text->text, 30), "220");
  EXPECT_EQ(text->text, "220");  // the text itself never counts
}

struct ShownCase {
  const char* what;
  bool fromZero;
  const char* text;
  int framesBefore;  // frames the text was drawn before the probe; 0: it shows now
  const char* firstShown;
};

TEST(CountUpText, ShownTable) {
  const ShownCase cases[] = {
      {"a counter shown again counts up from 0", true, "+30", 0, "+0"},
      {"a counter without fromZero shows its number", false, "+30", 0, "+30"},
      {"the words around the number stay", true, "Gold 40 left", 0, "Gold 0 left"},
      {"a text without digits is drawn unchanged", true, "Next", 0, "Next"},
  };
  for (const ShownCase& k : cases) {
    SCOPED_TRACE(k.what);
    velorim::test::Harness h;
    auto* c = engine::GameObject::Create("Counter")->AddComponent<CountUpText>();
    c->fromZero = k.fromZero;
    EXPECT_EQ(c->Shown(k.text), k.firstShown);
    h.RunFrames(60);
    // Not drawn for a while: drawn again, a fromZero counter starts over.
    EXPECT_EQ(c->Shown(k.text), k.firstShown);
    h.RunFrames(1);
    EXPECT_EQ(DrawFor(h, *c, k.text, 60), k.text);
  }
}

}  // namespace
