// The event-loss warnings: panels queued by event type and shown one at a time, each tap on Home
// or Restart dismissing one, the tap with none showing performing the exit.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "features/CanvasWinstreakLoseNoff.h"
#include "features/TreasureDataFragment.h"
#include "support/Harness.h"

namespace {

// Builds the screen by hand with three hidden panels and the four button objects. The treasure
// store is loaded only because its recorded count tells a tap that dismisses from a tap that
// leaves the level.
struct LoseNoff : ::testing::Test {
  velorim::test::Harness h;
  CanvasWinstreakLoseNoff* screen = nullptr;
  std::vector<engine::GameObject*> panels;
  TreasureDataFragment* treasure = nullptr;
  void SetUp() override {
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    treasure = engine::Resources::Load<TreasureDataFragment>("features/TreasureDataFragment");
    ASSERT_TRUE(treasure);
    screen = engine::GameObject::Create("LoseNoff")->AddComponent<CanvasWinstreakLoseNoff>();
    // The order matters: a panel's place in loseEventPopups is the numeric value of its event
    // type. WinStreak finds entry 0, LavaQuest entry 1 and the bare value 2 entry 2.
    for (const char* name : {"WinStreakPanel", "LavaQuestPanel", "ThirdPanel"}) {
      auto* g = engine::GameObject::Create(name);
      g->SetActive(false);
      panels.push_back(g);
      screen->loseEventPopups.emplace_back(g);
    }
    screen->homeButtonObject = engine::GameObject::Create("Home");
    screen->homeTextObject = engine::GameObject::Create("HomeText");
    screen->restartButtonObject = engine::GameObject::Create("Restart");
    screen->restartTextObject = engine::GameObject::Create("RestartText");
  }
  // Counts the active panels, so a test can see that a new warning did not open on top of the one
  // before it.
  int Shown() const {
    int n = 0;
    for (auto* p : panels) n += p->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(LoseNoff, EachTapDismissesOneWarningAndTheLastTapGoesHome) {
  engine::LogCapture log;
  screen->Setup(true);
  EXPECT_TRUE(screen->homeButtonObject->activeSelf() && screen->homeTextObject->activeSelf());
  EXPECT_FALSE(screen->restartButtonObject->activeSelf() || screen->restartTextObject->activeSelf());
  screen->Enqueue(LiveOpsEventType::WinStreak);
  screen->Enqueue(LiveOpsEventType::LavaQuest);
  screen->Enqueue(static_cast<LiveOpsEventType>(2));
  EXPECT_TRUE(log.Contains("Enqueue WinStreak"));
  EXPECT_TRUE(log.Contains("Enqueue LavaQuest"));
  screen->ShowPopup();
  EXPECT_TRUE(panels[0]->activeSelf());
  EXPECT_TRUE(log.Contains("ShowPOpup WinStreakPanel"));
  // A marker for the loop below: the count must still be 7 after each dismissing tap, and only the
  // exit brings it to 0.
  treasure->SetRecordedNum(7);  // the level's count, cleared by the exit itself

  const char* next[] = {"LavaQuestPanel", "ThirdPanel"};
  // Tap 0 replaces panel 0 with panel 1, and tap 1 replaces panel 1 with panel 2, so the panel
  // expected after a tap is tap + 1.
  for (int tap = 0; tap < 2; ++tap) {
    screen->OnClickHome();
    EXPECT_EQ(treasure->RecordedNum(), 7) << "tap " << tap << " only dismisses";
    // The next panel is looked for only after two frames, not straight after the tap.
    h.RunFrames(2);
    EXPECT_TRUE(panels[static_cast<size_t>(tap) + 1]->activeSelf()) << next[tap];
    EXPECT_EQ(Shown(), 1);
  }
  // The third panel is still on view here, but currentPopup is already empty. That is why the next
  // tap leaves the level instead of closing a panel, and three warnings take three taps, not four.
  EXPECT_FALSE(screen->currentPopup) << "the last warning leaves nothing to dismiss";
  screen->OnClickHome();
  EXPECT_EQ(treasure->RecordedNum(), 0) << "the third tap abandons the level";
}

TEST_F(LoseNoff, UnknownTypesAreSkippedAndCleaningHidesEverything) {
  engine::LogCapture log;
  screen->Setup(false);
  EXPECT_TRUE(screen->restartButtonObject->activeSelf());
  EXPECT_FALSE(screen->homeButtonObject->activeSelf());
  // Only the values 0 to 2 have a panel. The value 9 is logged and not queued, so it can't use up
  // a tap later.
  screen->Enqueue(static_cast<LiveOpsEventType>(9));
  EXPECT_TRUE(screen->popupQueue.empty());
  EXPECT_TRUE(log.Contains("no warning panel for 9"));
  screen->ShowPopup();
  // The return value says whether there was a warning to close; false is what lets a tap go on to
  // the exit.
  EXPECT_FALSE(screen->CloseCurrentPopup()) << "an empty queue shows nothing";

  screen->Enqueue(LiveOpsEventType::WinStreak);
  screen->Enqueue(LiveOpsEventType::LavaQuest);
  // One warning is now on view and one is waiting, so CleanPopup has to deal with both.
  screen->ShowPopup();
  screen->CleanPopup();
  // Frames run before the check, so a panel that opened late, after the cleaning, would be caught.
  h.RunFrames(2);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(screen->popupQueue.empty());
  EXPECT_FALSE(screen->currentPopup);
}

}  // namespace
