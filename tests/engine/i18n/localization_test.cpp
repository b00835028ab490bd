/*
 * Checks that a language change reaches the labels on screen and the listeners of the localize
 * event, and that right-to-left text is reordered properly. The fixture starts an engine and
 * points the resources at test assets; labels write into a list instead of a widget, so the number
 * of writes can be checked as well as the text. A change made on the main thread is raised at
 * once, while one from another thread waits for the next frame.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "support/Harness.h"

namespace {

using engine::LocalizationManager;
using engine::Localize;

class LocalizationTest : public ::testing::Test {
 protected:
  velorim::test::Harness h;
  void SetUp() override { engine::Resources::SetRoot(VELORIM_SOURCE_DIR "/tests/fixtures/assets"); }

  /// A label whose text is recorded by a fake sink.
  struct Label {
    Localize* loc = nullptr;
    std::vector<std::string> writes;
  };
  // The object stays inactive while the component gets its target, term and enabled state, so
  // activation is the first moment it can write and it finds them set.
  std::unique_ptr<Label> MakeLabel(const std::string& term, bool enabled = true) {
    auto label = std::make_unique<Label>();
    auto* go = engine::GameObject::Create("Label");
    go->SetActive(false);
    label->loc = go->AddComponent<Localize>();
    // The sink keeps a plain pointer. The Label sits on the heap, so its address survives the
    // return, but the caller must hold it for as long as the component may write.
    Label* raw = label.get();
    label->loc->target = [raw](const std::string& s) { raw->writes.push_back(s); };
    label->loc->SetTerm(term);
    label->loc->SetEnabled(enabled);
    go->SetActive(true);
    return label;
  }
};

TEST_F(LocalizationTest, LanguageSwitchRelabelsEnabledLabelsOnceAndDisabledOnesWhenEnabled) {
  auto on = MakeLabel("Play");
  auto off = MakeLabel("Play", false);
  EXPECT_EQ(on->writes, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(off->writes.empty());

  int raised = 0;
  LocalizationManager::OnLocalizeEvent().Add([&] { ++raised; });
  ASSERT_TRUE(LocalizationManager::SetCurrentLanguageCode("fr"));
  EXPECT_TRUE(LocalizationManager::SetCurrentLanguageCode("fr"));  // same code: no second raise
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(on->writes, (std::vector<std::string>{"Play", "Jouer"}));
  EXPECT_TRUE(off->writes.empty());

  // Enabling catches up with the change missed while disabled: one write in French, with no
  // earlier write in English.
  off->loc->SetEnabled(true);
  EXPECT_EQ(off->writes, (std::vector<std::string>{"Jouer"}));

  // Disabled again: a change does not reach it; enabling writes the current language once.
  off->loc->SetEnabled(false);
  LocalizationManager::SetCurrentLanguageCode("en");
  EXPECT_EQ(off->writes.size(), 1u);
  off->loc->SetEnabled(true);
  EXPECT_EQ(off->writes.back(), "Play");
  EXPECT_EQ(off->writes.size(), 2u);
}

TEST_F(LocalizationTest, MissingTermLeavesTextAndUnknownCodeIsRefused) {
  auto label = MakeLabel("NoSuchTerm");
  // No write at all, not even an empty one, so the text a widget already shows would stay.
  EXPECT_TRUE(label->writes.empty());
  EXPECT_FALSE(LocalizationManager::GetTranslation("NoSuchTerm"));

  engine::LogCapture log;
  EXPECT_FALSE(LocalizationManager::SetCurrentLanguageCode("xx"));
  EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "xx"));
}

TEST_F(LocalizationTest, RightToLeftLanguageIsCorrectedUnlessAskedNot) {
  EXPECT_FALSE(LocalizationManager::IsRight2Left());
  LocalizationManager::SetCurrentLanguageCode("ar");
  EXPECT_TRUE(LocalizationManager::IsRight2Left());
  EXPECT_EQ(LocalizationManager::GetTranslation("Level", false), "مستوى {0}");
  // The letters are reversed and the placeholder moves to the other end, yet stays readable as {0}
  // for later formatting.
  EXPECT_EQ(LocalizationManager::GetTranslation("Level", true), "{0} ىوتسم");
  // Without the second argument the correction is applied.
  EXPECT_EQ(LocalizationManager::GetTranslation("Level"), LocalizationManager::ApplyRTLfix("مستوى {0}"));
}

TEST(RtlFix, KeepsPlaceholdersTagsAndNumbers) {
  velorim::test::Harness h;
  struct Case {
    const char* in;
    bool fixNumbers;
    const char* out;
  };
  // Reversing "ab 12.5 cd" letter by letter gives "dc 5.21 ba"; with fixNumbers the digits keep
  // their order. Brackets are mirrored after the reversal, so "(a)" looks unchanged, and a line
  // break splits the text into lines that are reversed separately.
  const Case cases[] = {
      {"abc", true, "cba"},
      {"ab 12.5 cd", true, "dc 12.5 ba"},
      {"ab 12.5 cd", false, "dc 5.21 ba"},
      {"x {0} y", true, "y {0} x"},
      {"<b>ab</b>", true, "</b>ba<b>"},
      {"(a)", true, "(a)"},
      {"ab\ncd", true, "ba\ndc"},
      {"سلام", true, "مالس"},
      {"", true, ""},
      {"{unclosed", true, "desolcnu{"},  // a brace without its pair is a plain character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(LocalizationManager::ApplyRTLfix(c.in, c.fixNumbers), c.out);
  }
}

TEST_F(LocalizationTest, ChangeFromAnotherThreadIsRaisedOnTheMainThreadNextFrame) {
  std::thread::id raisedOn;
  int raised = 0;
  LocalizationManager::OnLocalizeEvent().Add([&] {
    raisedOn = std::this_thread::get_id();
    ++raised;
  });
  std::thread t([] { LocalizationManager::SetCurrentLanguageCode("fr"); });
  // Joining first makes the zero below meaningful: the change has been requested by then, and
  // still no listener has run.
  t.join();
  EXPECT_EQ(raised, 0);
  // The frame delivers the waiting change on the thread that runs it.
  h.RunFrames(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(raisedOn, std::this_thread::get_id());
  EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "fr");
}

}  // namespace
