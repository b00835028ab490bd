// The event screen scaffolding: switching sections by state, finding sections by type, the weekly
// countdown on chosen device dates and its span texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "liveops/EventTimer.h"
#include "liveops/LiveOpsUICanvas.h"
#include "support/Harness.h"

namespace {

/// A section that records its steps in a shared journal.
class JournalSection : public EventSection {
 public:
  // Both fields are filled in by AddSection after the component exists. Note does nothing while
  // journal is null, so a step that ran earlier would leave no entry.
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  void Begin() override { Note("Begin"); }
  void Init(LiveOpsUICanvas* canvas) override {
    canvasBase = canvas;
    Note("Init");
  }
  void ResetUI() override { Note("ResetUI"); }
  void Note(const char* step) {
    if (journal) journal->push_back(tag + ":" + step);
  }
};
// Adds no behaviour; it exists so that lookups can tell a derived type from its base.
class OtherSection : public JournalSection {};

class TestCanvas : public LiveOpsUICanvas {
 public:
  // The values double as positions in eventSections, so C = 2 selects the third section added.
  enum class SectionState { A = 0, B = 1, C = 2 };
  void Open() override {
    LiveOpsUICanvas::Open();
    OpenSections();
  }
};

// The fixture keeps one journal for all sections, so the order of steps across sections can be
// compared in a single vector.
struct Scaffolding : ::testing::Test {
  velorim::test::Harness h;
  std::vector<std::string> journal;
  TestCanvas* screen = nullptr;

  template <class T = JournalSection>
  T* AddSection(const char* tag) {
    // The object is switched off before it gets its component, so ActiveCount later counts only
    // what the screen itself switched on.
    auto* g = engine::GameObject::Create(tag, screen->transform());
    g->SetActive(false);
    T* s = g->AddComponent<T>();
    s->journal = &journal;
    s->tag = tag;
    screen->eventSections.emplace_back(s);
    return s;
  }
  void SetUp() override { screen = engine::GameObject::Create("Screen")->AddComponent<TestCanvas>(); }
  int ActiveCount() const {
    int n = 0;
    for (auto& s : screen->eventSections) n += s->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(Scaffolding, ChangeSectionShowsExactlyTheTargetAndRefusesAnIndexPastTheList) {
  AddSection("a");
  AddSection("b");
  JournalSection* c = AddSection("c");
  screen->Open();
  ASSERT_EQ(journal, (std::vector<std::string>{"a:Init", "b:Init", "c:Init"})) << "Init on every section, in order";

  // Clearing drops the Init entries, so the next comparison covers this one change alone.
  journal.clear();
  screen->ChangeSection(TestCanvas::SectionState::C);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:ResetUI", "c:Begin"})) << "the last section, ResetUI before Begin";
  EXPECT_EQ(screen->currentSection(), c);
  EXPECT_EQ(ActiveCount(), 1);

  journal.clear();
  engine::LogCapture log;
  // Three sections give the valid indexes 0 to 2, so 3 is the first one past the end.
  screen->ChangeSectionAt(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid section index: 3"));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(c->gameObject()->activeSelf()) << "the visible section stays";
  EXPECT_EQ(screen->currentSection(), c);
  screen->ChangeSectionAt(-1);
  EXPECT_TRUE(log.Contains("Invalid section index: -1"));

  // The journal was still empty after the two refused calls, so the exact two entries expected
  // below also show that -1 ran no section step.
  screen->ChangeSection(TestCanvas::SectionState::C);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:ResetUI", "c:Begin"})) << "the same again re-runs both";
  EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(Scaffolding, GetSectionFindsTheFirstOfATypeOrNone) {
  AddSection("a");
  // A plain JournalSection must not match the derived type.
  EXPECT_EQ(screen->GetSection<OtherSection>(), nullptr) << "no section of that type";
  auto* first = AddSection<OtherSection>("o1");
  AddSection<OtherSection>("o2");
  EXPECT_EQ(screen->GetSection<OtherSection>(), first) << "two of them: the earlier in the list";
  EXPECT_EQ(screen->GetSection<JournalSection>(), screen->eventSections[0].get()) << "a base type matches derived";
}

TEST_F(Scaffolding, TheWeeklyCountdownCountsToThursdayEveningOnTheDeviceClock) {
  // With a zero offset, the UTC dates set below are also the device's local dates.
  h.SetUtcOffsetMinutes(0);
  auto* g = engine::GameObject::Create("Timer");
  // The timer stays inactive until its text and callback are attached, so its first tick already
  // finds both.
  g->SetActive(false);
  auto* timer = g->AddComponent<EventTimer>();
  timer->countdownText = engine::GameObject::Create("Text", g->transform())->AddComponent<engine::Text>();
  int ended = 0;
  timer->OnCoolDownComplete += [&ended] { ++ended; };
  struct Case {
    const char* what;
    int day, hour, minute, second;  // 2026-12: Wednesday the 2nd, Thursday the 3rd, Friday the 4th
    const char* text;
    // This is a running total over the rows, not a count per row: the last row still says 1
    // because passing into the new week must not fire the callback again.
    int endedAfter;
  } cases[] = {
      {"Wednesday noon", 2, 12, 0, 0, "1d 11h", 0},
      {"Thursday one minute before the end", 3, 23, 59, 0, "0m 59s", 0},
      {"the end moment itself", 3, 23, 59, 59, "Ended", 1},
      {"one second later counts to next Thursday", 4, 0, 0, 0, "6d 23h", 1},
  };
  // The end is Thursday 23:59:59. Wednesday noon is 1 day 11:59:59 before it, shown as "1d 11h"
  // because the smaller units are cut off and not rounded. Friday 00:00:00 is 6 days 23:59:59
  // before the next one.
  for (const Case& c : cases) {
    h.SetDeviceUtc(2026, 12, c.day, c.hour, c.minute, c.second);
    g->SetActive(true);  // one tick at once
    EXPECT_EQ(timer->countdownText->text, c.text) << c.what;
    EXPECT_EQ(ended, c.endedAfter) << c.what;
    // Switching off lets the next row's activation tick again with its new date.
    g->SetActive(false);
  }
  // Two seconds are left here; one tick within the 1.05 s run brings the text to one second.
  h.SetDeviceUtc(2026, 12, 3, 23, 59, 57);
  g->SetActive(true);
  h.RunFor(1.05);
  EXPECT_EQ(timer->countdownText->text, "0m 1s") << "it ticks every second while active";
}

TEST_F(Scaffolding, SpanTexts) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0, "0s"}, {-5, "0s"}, {59, "0m 59s"}, {3600, "1h 0m"}, {3 * 86400 + 7200, "3d 2h"}};
  // Zero and negative spans share "0s". Others show two neighbouring units, the larger one kept
  // even at zero: 59 gives "0m 59s", and 266400 seconds give 3 days and 2 hours.
  for (const Case& c : cases)
    EXPECT_EQ(EventTimer::FormatTime(engine::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

}  // namespace
