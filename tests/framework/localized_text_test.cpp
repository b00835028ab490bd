// The localised text formatters on labels: the two French rules, the template fillers and their
// language-change behaviour, on the virtual clock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Text.h"
#include "framework/LocalizeNumberAndSymbolBreakerForFrench.h"
#include "framework/LocalizeSeperatorForFrench.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "framework/TextLocalizeFormatter.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Joined as a separate literal so that the next character cannot extend the hex escape: "\xA02"
// would be read as a single, too large value.
#define NBSP "\xC2\xA0"

// Where expected equals input, the rule must leave the text alone.
struct RuleCase {
  const char* input;
  const char* expected;
};

TEST(FrenchRules, NoBreakSpaceBetweenNumbersAndTheirNeighbours) {
  // A no-break space goes in wherever a digit touches a non-digit. An ordinary space counts as
  // such a neighbour and stays, so "Level 12" ends up with both kinds of space before the 12. The
  // ends are trimmed of spaces, tabs and no-break spaces, even when the text has no digit.
  const RuleCase cases[] = {
      {"x2", "x" NBSP "2"},
      {"100%", "100" NBSP "%"},
      {"Level 12", "Level " NBSP "12"},
      {"  Bonjour  ", "Bonjour"},
      {NBSP "Sans chiffres\t", "Sans chiffres"},
      {"5x", "5" NBSP "x"},
      {"\xC3\xA9"
       "3",
       "\xC3\xA9" NBSP "3"},  // é3: the space goes between whole characters
      {"", ""},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(LocalizeNumberAndSymbolBreakerForFrench::AddSpaceBetweenNumberAndSymbol(c.input), c.expected) << c.input;
}

TEST(FrenchRules, DecimalCommaBetweenDigitsOnly) {
  // A dot turns into a comma only with a digit directly on both sides. In "2.5.1" both dots
  // qualify; in ".5", "5." and "3 . 4" one side or both are missing.
  const RuleCase cases[] = {
      {"1.5", "1,5"}, {"2.5.1", "2,5,1"},         {"End.", "End."}, {".5", ".5"},
      {"5.", "5."},   {"a.b 3 . 4", "a.b 3 . 4"}, {"", ""},
  };
  for (const RuleCase& c : cases) EXPECT_EQ(LocalizeSeperatorForFrench::EnToEu(c.input), c.expected) << c.input;
}

// Shared set-up for the label tests: a small set of terms in three languages and a builder for
// localised labels.
class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // BROKEN asks for index 1, which a formatter with a single value cannot supply, since that
    // value is index 0.
    LocalizationManager::SetTerms("en", {{"LEVEL", "Level {0}"},
                                         {"TWO", "{0} of {1}"},
                                         {"DAYS", "{0} days"},
                                         {"OTHER", "Other {0}"},
                                         {"BROKEN", "Level {1}"}});
    // OTHER and BROKEN are left out on purpose: tests below rely on OTHER having no French text.
    LocalizationManager::SetTerms("fr", {{"LEVEL", "Niveau {0}"}, {"DAYS", "{0} jours"}, {"TWO", "{0} sur {1}"}});
    // Latin letters make the right-to-left correction visible, as "ab" comes back as "ba".
    LocalizationManager::SetTerms("ar", {{"LEVEL", "ab {0}"}});
  }

  /// An inactive label object with a text and a localisation component writing into it.
  GameObject* Label(const std::string& term, Text*& text) {
    // The object is returned inactive so that a test can add its own component and set fields
    // before SetActive(true) starts them all together. The text component is handed back through
    // the reference parameter.
    GameObject* go = GameObject::Create("Label");
    go->SetActive(false);
    text = go->AddComponent<Text>();
    auto* loc = go->AddComponent<Localize>();
    // The callback holds a Ref instead of the bare pointer and checks it before writing, so a call
    // that comes after the text is destroyed does nothing.
    Ref<Text> ref(text);
    loc->target = [ref](const std::string& s) {
      if (ref) ref->text = s;
    };
    loc->SetTerm(term);
    return go;
  }

  velorim::test::Harness h;
};

TEST_F(LabelTest, BreakerLabelSwitchesBetweenItsFirstTextAndTheSpacedOne) {
  LocalizationManager::SetCurrentLanguageCode("fr");
  GameObject* go = GameObject::Create("Label");
  go->SetActive(false);
  auto* text = go->AddComponent<Text>();
  text->text = "Win x2";
  auto* breaker = go->AddComponent<LocalizeNumberAndSymbolBreakerForFrench>();
  // Called by hand once the text is in place and before the object is activated.
  breaker->Reset();
  go->SetActive(true);
  // Activation under French applies the rule at once, with no frame run.
  EXPECT_EQ(text->text, "Win x" NBSP "2");
  LocalizationManager::SetCurrentLanguageCode("en");
  // The first text comes back exactly, without the added space, so switching to and fro does not
  // pile up spaces.
  EXPECT_EQ(text->text, "Win x2");
  LocalizationManager::SetCurrentLanguageCode("fr");
  EXPECT_EQ(text->text, "Win x" NBSP "2");

  // Disabled, it no longer follows the language.
  breaker->SetEnabled(false);
  // A component that still listened would restore "Win x2" here.
  LocalizationManager::SetCurrentLanguageCode("en");
  EXPECT_EQ(text->text, "Win x" NBSP "2");
}

TEST_F(LabelTest, SeparatorWithoutAutoChangeRewritesTheCurrentTextOneFrameLater) {
  LocalizationManager::SetCurrentLanguageCode("fr");
  GameObject* go = GameObject::Create("Label");
  go->SetActive(false);
  auto* text = go->AddComponent<Text>();
  text->text = "1.5 km";
  auto* sep = go->AddComponent<LocalizeSeperatorForFrench>();
  sep->text = text;
  // Keeps the component from following language changes, so the test has to call OnLanguageChange
  // itself.
  sep->isAutoChange = false;
  go->SetActive(true);
  // Activation works out the comma version and stores it, but does not write it to the label.
  EXPECT_EQ(sep->breakText, "1,5 km");
  EXPECT_EQ(text->text, "1.5 km");  // not subscribed: nothing happens by itself
  // Changing the label after breakText was stored shows which one is used: the result must be
  // "2,25 m", from the current text, and not the stored "1,5 km".
  text->text = "2.25 m";
  sep->OnLanguageChange();
  // The rewrite waits for the next frame, so the old text is still there right after the call.
  EXPECT_EQ(text->text, "2.25 m");
  h.RunFrames(1);
  EXPECT_EQ(text->text, "2,25 m");
  LocalizationManager::SetCurrentLanguageCode("en");
  sep->OnLanguageChange();
  h.RunFrames(1);
  EXPECT_EQ(text->text, "2,25 m");  // left as it is outside French
}

TEST_F(LabelTest, SetContextFormatsTheTranslatedTemplateOneFrameLaterAndThenKeepsIt) {
  Text* text = nullptr;
  GameObject* go = Label("LEVEL", text);
  auto* sw = go->AddComponent<TextLocalizeAutoSwitchContent>();
  sw->Reset();
  go->SetActive(true);
  // Activation alone writes the raw template, placeholder included. The steps below depend on it
  // being there.
  ASSERT_EQ(text->text, "Level {0}");

  // The value is filled into whatever the label shows a frame later, so the template remains until
  // then.
  sw->SetContext(5);
  EXPECT_EQ(text->text, "Level {0}");
  h.RunFrames(1);
  EXPECT_EQ(text->text, "Level 5");
  sw->SetContext(6);  // no new translation: the label has no placeholder left
  h.RunFrames(1);
  EXPECT_EQ(text->text, "Level 5");
  // The value is stored as text even though the label could not show it.
  EXPECT_EQ(sw->context, "6");

  LocalizationManager::SetCurrentLanguageCode("fr");  // the localisation writes the template again
  // The placeholder is back after the switch, so this value is filled in: "Niveau {0}" becomes
  // "Niveau 7".
  sw->SetContext(7);
  h.RunFrames(1);
  EXPECT_EQ(text->text, "Niveau 7");
}

TEST_F(LabelTest, SetContextOnABrokenTemplateLogsAndKeepsTheText) {
  Text* text = nullptr;
  GameObject* go = Label("BROKEN", text);
  auto* sw = go->AddComponent<TextLocalizeAutoSwitchContent>();
  sw->Reset();
  go->SetActive(true);
  LogCapture log;
  // One value fills only {0}, so {1} is out of range. The error carries both the template and the
  // value, and the label keeps its placeholder text.
  sw->SetContext("3");
  h.RunFrames(1);
  EXPECT_EQ(text->text, "Level {1}");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization format error. Text: Level {1}, Context: 3\n"));
}

TEST_F(LabelTest, SetContextProTranslatesAtOnceWithTheRightToLeftCorrection) {
  Text* text = nullptr;
  GameObject* go = Label("LEVEL", text);
  auto* sw = go->AddComponent<TextLocalizeAutoSwitchContent>();
  sw->Reset();
  go->SetActive(true);
  text->text = "Level 9";  // already formatted: SetContextPro translates the term itself
  // No frame is run: unlike SetContext, this writes immediately and ignores what the label holds.
  sw->SetContextPro(12);
  EXPECT_EQ(text->text, "Level 12");

  LocalizationManager::SetCurrentLanguageCode("ar");
  // The order matters. Filling first and correcting afterwards would turn "ab 34" into "43 ba",
  // with the digits reversed.
  sw->SetContextPro(34);
  // The template is corrected ("ab {0}" reads "{0} ba"), then filled: the number keeps its order.
  EXPECT_EQ(text->text, "34 ba");

  // Failures leave the label silently.
  LocalizationManager::SetCurrentLanguageCode("fr");
  sw->localize->SetTerm("OTHER");  // no French text
  text->text = "kept";
  // Covers both failures below, the missing translation and the bad placeholder. SetContext logs
  // an error for the second; SetContextPro must not.
  LogCapture log;
  sw->SetContextPro(1);
  EXPECT_EQ(text->text, "kept");
  LocalizationManager::SetCurrentLanguageCode("en");
  sw->localize->SetTerm("BROKEN");
  // Set again after the language and term changes, which may themselves write to the label, so
  // that only SetContextPro is under test.
  text->text = "kept";
  sw->SetContextPro(1);
  EXPECT_EQ(text->text, "kept");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LabelTest, StringFormatterFillsParametersAndKeepsTheTermForAnEmptyMainTerm) {
  Text* text = nullptr;
  GameObject* go = Label("TWO", text);
  auto* f = go->AddComponent<LocalizeStringFormatter>();
  go->SetActive(true);
  ASSERT_EQ(f->localizedTmp.get(), text);  // found on the same object
  // Activation fills the template even before any value is given; both parameters are empty, so
  // just the middle of "{0} of {1}" remains.
  EXPECT_EQ(text->text, " of ");

  // The last argument is the term and the ones before it are the values. An empty term means keep
  // the current one.
  f->SetAllParam("3", "");
  EXPECT_EQ(f->localize->Term(), "TWO");
  EXPECT_EQ(text->text, "3 of ");
  f->SetAllParam("4", "9", "");
  EXPECT_EQ(text->text, "4 of 9");
  LocalizationManager::SetCurrentLanguageCode("fr");
  // The language change refills the stored values at once, without another SetAllParam.
  EXPECT_EQ(text->text, "4 sur 9");
  // A term passed here replaces the current one. LEVEL uses only {0}, so the second and third
  // values have no effect.
  f->SetAllParam("1", "2", "3", "LEVEL");
  EXPECT_EQ(f->localize->Term(), "LEVEL");
  EXPECT_EQ(text->text, "Niveau 1");

  // A term without a translation leaves the label as it is.
  f->SetAllParam("5", "OTHER");
  EXPECT_EQ(text->text, "Niveau 1");
}

TEST_F(LabelTest, StringFormatterRefillsTheValuesItWasLastGivenOnALanguageChange) {
  struct Case {
    const char* what;
    // Builds one label, returns its formatter and sets the reference to the text that the checks
    // should read. Each ends with the values 4 and 9 in force.
    std::function<LocalizeStringFormatter*(Text*&)> make;
  };
  const Case cases[] = {
      {"given its values while shown",
       [&](Text*& text) {
         GameObject* go = Label("TWO", text);
         auto* f = go->AddComponent<LocalizeStringFormatter>();
         go->SetActive(true);
         f->SetAllParam("4", "9", "");
         return f;
       }},
      {"given its values before it first shows",
       [&](Text*& text) {
         GameObject* go = Label("TWO", text);
         auto* f = go->AddComponent<LocalizeStringFormatter>();
         // The values arrive while the object is inactive, so activation must pick them up and not
         // reset them.
         f->SetAllParam("4", "9", "");
         go->SetActive(true);
         return f;
       }},
      {"a copy of a shown label, given its own values",
       [&](Text*& text) {
         Text* first = nullptr;
         GameObject* go = Label("TWO", first);
         // The original gets 1 and 2 so that a copy still tied to its values would give itself
         // away as "1 of 2". The text handed back is the copy's, not the one in first.
         go->AddComponent<LocalizeStringFormatter>()->SetAllParam("1", "2", "");
         go->SetActive(true);
         GameObject* copy = Instantiate(go);
         text = copy->GetComponent<Text>();
         auto* f = copy->GetComponent<LocalizeStringFormatter>();
         f->SetAllParam("4", "9", "");
         return f;
       }},
      {"shown again after hiding",
       [&](Text*& text) {
         GameObject* go = Label("TWO", text);
         auto* f = go->AddComponent<LocalizeStringFormatter>();
         go->SetActive(true);
         f->SetAllParam("4", "9", "");
         // Hiding and showing must neither lose the values nor stop the label from following the
         // language.
         go->SetActive(false);
         go->SetActive(true);
         return f;
       }},
  };
  for (const auto& c : cases) {
    // Labels of earlier cases still exist and react to these switches as well; each round reads
    // only its own text.
    LocalizationManager::SetCurrentLanguageCode("en");
    Text* text = nullptr;
    LocalizeStringFormatter* f = c.make(text);
    ASSERT_TRUE(f && text) << c.what;
    EXPECT_EQ(text->text, "4 of 9") << c.what;
    // No values are given between the switches, so both refills have to come from what the
    // formatter stored.
    LocalizationManager::SetCurrentLanguageCode("fr");
    EXPECT_EQ(text->text, "4 sur 9") << c.what;
    LocalizationManager::SetCurrentLanguageCode("en");
    EXPECT_EQ(text->text, "4 of 9") << c.what;
  }
}

TEST_F(LabelTest, HidingACopiedStringFormatterLeavesItsOriginalFollowingTheLanguage) {
  Text* text = nullptr;
  GameObject* go = Label("TWO", text);
  go->AddComponent<LocalizeStringFormatter>()->SetAllParam("4", "9", "");
  go->SetActive(true);
  GameObject* copy = Instantiate(go);
  // Hiding the copy may only end the copy's own link to language changes. If the original's went
  // with it, its text would stay "4 of 9".
  copy->SetActive(false);
  LocalizationManager::SetCurrentLanguageCode("fr");
  EXPECT_EQ(text->text, "4 sur 9");
  copy->SetActive(true);  // shown again, the copy fills itself in the current language
  EXPECT_EQ(copy->GetComponent<Text>()->text, "4 sur 9");
  LocalizationManager::SetCurrentLanguageCode("en");
}

TEST_F(LabelTest, TextFormatterShowsItsStoredDayAgainAfterATextAndALanguageChange) {
  Text* text = nullptr;
  GameObject* go = Label("DAYS", text);
  auto* f = go->AddComponent<TextLocalizeFormatter>();
  f->dayValue = 3;
  go->SetActive(true);
  // The stored day is filled in by Start, which needs a frame after activation.
  h.RunFrames(1);  // Start
  EXPECT_EQ(text->text, "3 days");
  // The explicit std::string picks the text form of UpdateText, which shows the text but leaves
  // dayValue at 3.
  f->UpdateText(std::string("many"));
  EXPECT_EQ(text->text, "many days");
  EXPECT_EQ(f->dayValue, 3);
  // The refill uses dayValue, so "many" is lost and the 3 returns.
  LocalizationManager::SetCurrentLanguageCode("fr");
  EXPECT_EQ(text->text, "3 jours");
  f->UpdateText(8);
  EXPECT_EQ(text->text, "8 jours");

  // Disabled, it stops following the language.
  go->SetActive(false);
  LocalizationManager::SetCurrentLanguageCode("en");
  EXPECT_EQ(text->text, "8 jours");
}

}  // namespace
