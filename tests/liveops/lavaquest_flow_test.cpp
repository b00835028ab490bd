// Rovi Zodod on the booted game, through its real screens on chosen dates: the unlock, a whole
// run from the invitation to the prize, defeats and their cooldown across restarts and the
// background, the end of the day, killed levels, and the cheat panel's two buttons.
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UIManager.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/FindPlayerSection.h"
#include "liveops/lavaquest/InprogressSection.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/lavaquest/LavaQuestTutorial.h"
#include "liveops/lavaquest/StartSection.h"
#include "liveops/lavaquest/VictorySection.h"
#include "passengers/TransportCenter.h"
#include "player/ProfileDataFragment.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasVictory.h"
#include "shell/CanvasWarning.h"
#include "shell/ShellGame.h"
#include "support/InputDriver.h"

#if VELORIM_CHEATS
#include "shell/MKTCheatCanvas.h"
#endif

namespace {

using Section = CanvasLavaQuest::SectionState;
using velorim::test::InputDriver;

// Boots the whole game for each test and drives it by the helpers below. BootOn is a restart at a
// chosen time, PlayerAt puts a returning player home, and StartARun, WinALevel and Home carry a
// run forward. A second BootOn within one test plays the part of a killed and relaunched game, so
// what the later checks read has to come from what was stored before it.
class LavaQuestFlow : public shell_test::ShellGame {
 protected:
  /// A run of the game that starts at 2026-12-`day` `hour`:`minute` UTC (the device's local time).
  void BootOn(int day, int hour, int minute = 0, int second = 0) {
    CanvasLavaQuest::IsOpen = false;  // a screen of the previous run went with its engine
    Boot();
    // With no offset the device's midnight is 00:00 UTC, which the end-of-day test counts on. The
    // clock is set before the loading is run to its end, so checks made there read the chosen
    // date.
    h->SetUtcOffsetMinutes(0);
    h->SetDeviceUtc(2026, 12, day, hour, minute, second);
    // A fatal assertion needs a void function and leaves only this helper; the test that called it
    // goes on to its next statement.
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    h->RunFrames(2);
  }
  /// A returning player at level index `level`, home on 2026-12-`day` at `hour`.
  void PlayerAt(int level, int day, int hour, int minute = 0) {
    // Two boots: the first gives a live level record to write to, the second starts the game again
    // with that level, so that the decisions made while loading already see it.
    BootOn(day, hour, minute);
    LevelDataFragment::cur->gameData.level = level;
    gm().IntoHomeHandle();
    BootOn(day, hour, minute);
  }
  // Looks `cur` up on each call and so follows the record of the latest boot; a reference kept
  // across BootOn may not.
  LavaQuestDataFragment& lq() { return *LavaQuestDataFragment::cur; }
  // Null when no such screen is found. Tests that dereference the result directly must have the
  // screen open.
  static CanvasLavaQuest* Screen() {
    return dynamic_cast<CanvasLavaQuest*>(UIManager::FindScreen(typeid(CanvasLavaQuest)));
  }
  // Finds the active section's index in eventSections and reads it as the enum value, so the list
  // must keep the order of SectionState. Without a screen or a match the result is -1, a value no
  // test expects, so a comparison fails instead of crashing.
  static Section Current() {
    CanvasLavaQuest* s = Screen();
    for (size_t i = 0; s && i < s->eventSections.size(); ++i)
      if (s->eventSections[i].get() == s->currentSection()) return static_cast<Section>(i);
    return static_cast<Section>(-1);
  }
  /// Back home from a level, as the victory's and the lose screen's buttons go.
  void Home() {
    // Both the flag and the home canvas are awaited, since either may come first. The further half
    // second leaves time for a screen that opens by itself on arrival, which callers check
    // straight after this.
    gm().IntoHome();
    ASSERT_TRUE(h->RunUntil([this] { return gm().IsHome && UIManager::IsUICanvasOpened<CanvasHome>(); }, 10.0));
    h->RunFor(0.5);
  }
  // No level is really played: the playing flag is raised by hand and the win reported directly.
  // The victory screen is left open, so the tests call Home() next.
  void WinALevel() {
    gm().InitLevel();
    h->RunFor(0.5);
    Game::Scripts::Bus::TransportCenter::cur->IsGamePlaying = true;
    Game::Scripts::Bus::TransportCenter::cur->WinHandle();
    ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  }
  /// The invitation, the lobby and the first board of a run, then the screen closed.
  void StartARun() {
    // Needs an unlocked player and a day whose invitation has not opened yet; a second call on the
    // same day would stop at the next assertion.
    Home();  // the first return home of the day opens the invitation
    ASSERT_TRUE(CanvasLavaQuest::IsOpen);
    ASSERT_EQ(Current(), Section::Start);
    InputDriver in(*h);
    ASSERT_TRUE(in.TapUI("LavaQuestStart"));
    // One frame for the tap to be handled before the section is read.
    h->RunFrames(1);
    ASSERT_EQ(Current(), Section::FindPlayer);
    // The lobby gets four seconds to fill; its continue button is then called directly instead of
    // being tapped.
    h->RunFor(4.0);
    Screen()->GetSection<LiveOps::LavaQuest::FindPlayerSection>()->Btn_Continue();
    ASSERT_EQ(Current(), Section::InProgress);
    // Closed here so that a board seen after the next Home() must have been opened by that return,
    // not left over from the start.
    Screen()->Close();
    h->RunFrames(1);
  }
  size_t Count(const char* event) { return analytics().EventsNamed(event).size(); }
};

// Two limits are at work. The first check compares with a fixed level and its yes is kept: 26
// unlocks although the remote limit is 40, and 27 stays unlocked. After a no, the remote limit
// decides: 20 and 39 stay locked, 40 opens.
TEST_F(LavaQuestFlow, TheUnlockFollowsTheFirstCheckAndTheRemoteLevel) {
  PlayerAt(25, 2, 12);
  EXPECT_TRUE(lq().IsUnlock()) << "the default remote level 25, at least";
  struct Case {
    const char* what;
    int firstLevel, laterLevel;
    bool first, later;
  } cases[] = {
      {"remote 40, first check at 26: unlocked for good", 26, 27, true, true},
      {"remote 40, first check at 20: waits for 40", 20, 39, false, false},
      {"remote 40, first check at 20, then 40", 20, 40, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both the stored mark of the first check and the flag in the record have to go, or the row
    // before would decide this one.
    engine::PlayerPrefs::DeleteKey(LavaQuestDataFragment::kUnlockKey);
    lq().gameData.isUnlock = false;
    gm().eventUnlockLevelConfigData.lavaQuestUnlockLevelIndex = 40;
    LevelDataFragment::cur->gameData.level = c.firstLevel;
    EXPECT_EQ(lq().IsUnlock(), c.first);
    LevelDataFragment::cur->gameData.level = c.laterLevel;
    EXPECT_EQ(lq().IsUnlock(), c.later);
  }
}

// Milestones count from 0, so after win k the user's milestone is k - 1. The analytics follow
// suit: win 1 completes "0" and starts "1", win 7 completes "6" and starts "7", and "7" is
// completed only with the prize.
TEST_F(LavaQuestFlow, ARunFromTheInvitationToThePrizeOnce) {
  PlayerAt(30, 2, 9);
  ButtonLavaQuest* button = CanvasHome::cur->btn_LavaQuest.get();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "no button before the first automatic opening";
  StartARun();
  EXPECT_EQ(LastParam("lava_quest_start", "milestone_id"), "0");
  EXPECT_TRUE(lq().gameData.isEventStarted);
  EXPECT_EQ(lq().gameData.dropPerMilestone.size(), 7u);
  EXPECT_EQ(lq().gameData.remainPlayers.size(), 15u) << "the saved lobby cut to the platform's places";
  EXPECT_TRUE(button->gameObject()->activeSelf()) << "the run's start rebuilt the button";
  EXPECT_EQ(button->text_progress->text, "0/7");

  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    // The win is recorded while the victory screen is up, before the way home; the board shown
    // there only plays back what the record already holds.
    WinALevel();
    EXPECT_EQ(lq().gameData.currentUserMilestone, k - 1);
    EXPECT_EQ(LastParam("lava_quest_complete", "milestone_id"), std::to_string(k - 1));
    EXPECT_EQ(LastParam("lava_quest_start", "milestone_id"), std::to_string(k));
    Home();
    ASSERT_TRUE(CanvasLavaQuest::IsOpen) << "a won milestone opens the board";
    EXPECT_EQ(Current(), Section::InProgress);
    // The shown milestone catches up with the won one as the board opens, so closing the board
    // midway does not make it play again. The refused OpenLavaQuestPanel below checks the same
    // rule.
    EXPECT_EQ(lq().gameData.prevEventMilestone, k - 1) << "marked shown before it plays";
    // After the seventh win the screen stays open, because the board passes to the victory section
    // by itself.
    if (k == 7) break;
    h->RunFor(6.0);
    EXPECT_TRUE(Screen()->GetSection<LiveOps::LavaQuest::InprogressSection>()->btn_continue->activeSelf());
    Screen()->Close();
    h->RunFrames(1);
    EXPECT_EQ(button->text_progress->text, std::to_string(k) + "/7");
    EXPECT_FALSE(lq().OpenLavaQuestPanel()) << "each milestone replays once";
  }
  ASSERT_TRUE(h->RunUntil([] { return Current() == Section::Victory; }, 10.0)) << "2 s after the last milestone";
  EXPECT_TRUE(lq().gameData.isClaimReward);
  const int prize = lq().GetFinalReward();
  // 120 is the smallest share there is: 2000 among 17 survivors is 117.6, rounded up to the next
  // five.
  EXPECT_GE(prize, 120);
  EXPECT_EQ(wallet().gameData.pendingGold, prize) << "the prize as pending gold";
  EXPECT_EQ(LastParam("lava_quest_complete", "milestone_id"), "7");
  EXPECT_EQ(LastParam("lava_quest_complete", "value"), std::to_string(prize));
  EXPECT_EQ(LastParam("lava_quest_complete", "reward_type"), "ticket");
  EXPECT_EQ(LastParam("earn_virtual_currency", "source"), "LAVA_QUEST");
  // Gold() leaves out the pending part, so the prize shows up as a difference once it has been
  // credited.
  const int goldBeforeClaim = wallet().Gold();
  auto* victory = Screen()->GetSection<LiveOps::LavaQuest::VictorySection>();
  // This press falls within the waiting time and must change nothing; the second, 1.6 s later, is
  // the one that counts.
  victory->Btn_ClaimReward();
  EXPECT_TRUE(CanvasLavaQuest::IsOpen) << "the claim answers only after 1.5 s";
  h->RunFor(1.6);
  victory->Btn_ClaimReward();
  h->RunFor(1.0);
  EXPECT_FALSE(CanvasLavaQuest::IsOpen);
  Home();
  // Checked only after the return home, since the prize may be credited by the flying coins or by
  // the change of place; the sum is the same either way, and nothing may stay pending.
  EXPECT_EQ(wallet().Gold(), goldBeforeClaim + prize) << "the coins and the next place change credit the prize";
  EXPECT_EQ(wallet().gameData.pendingGold, 0);
  EXPECT_EQ(EngagementDataFragment::cur->gameData.todayLevelPlayed, 7) << "the engagement record counts the wins";

  // Opened by hand to reach the closing page. Closing that page marks the run as closed, which is
  // why the button is gone at the check after it.
  UIManager::OpenUI<CanvasLavaQuest>();
  EXPECT_EQ(Current(), Section::Finish) << "the prize was taken";
  Screen()->Close();
  CanvasHome::cur->CheckLavaQuestButtonState();
  EXPECT_FALSE(button->gameObject()->activeSelf()) << "the closed run has no button";
  // Other earnings use the same event name, so the source is compared too. text() is tested before
  // it is dereferenced, as a parameter may hold something other than text.
  size_t earned = 0;
  for (const auto& e : analytics().EventsNamed("earn_virtual_currency"))
    for (const auto& p : e.parameters)
      if (p.name == "source" && p.text() && *p.text() == "LAVA_QUEST") ++earned;
  EXPECT_EQ(earned, 1u) << "the prize once";
}

// One loss, followed by the clock: it falls just after 12:00 and starts 1800 s of waiting, a
// restart at 12:10 finds about 1200 s left, and a resume at 12:31 finds the wait over.
TEST_F(LavaQuestFlow, AFirstLevelLossWaitsHalfAnHourAcrossRestartsAndTheBackground) {
  PlayerAt(30, 2, 12);
  StartARun();
  gm().InitLevel();
  h->RunFor(0.5);
  CanvasLose::LavaQuestDefeat();
  CanvasLose::LavaQuestDefeat();  // the lose and the warning screen may both report it
  // The event moves on to milestone 0 while the user stays at -1. That gap is what a loss at the
  // first level looks like in the record.
  EXPECT_EQ(lq().gameData.currentEventMilestone, 0);
  EXPECT_EQ(lq().gameData.currentUserMilestone, -1);
  EXPECT_EQ(lq().replayTimeLeft, 1800);
  EXPECT_EQ(Count("lava_quest_fail"), 1u) << "a loss reported twice counts once";
  EXPECT_EQ(LastParam("lava_quest_fail", "milestone_id"), "0");
  Home();
  EXPECT_EQ(Current(), Section::InProgress) << "the fall is shown once";
  h->RunFor(5.0);
  EXPECT_TRUE(lq().gameData.isShownDefeatPanel);
  // Closed without waiting for anything the normal close may play, as the game is about to be
  // left.
  Screen()->CloseImmediately();
  h->RunFrames(2);

  h->Pause();         // the phone saves as it leaves the game
  BootOn(2, 12, 10);  // 10 minutes later
  EXPECT_TRUE(lq().gameData.isUserDefeat);
  EXPECT_NEAR(lq().replayTimeLeft, 1200, 40) << "about 20 minutes left (the loadings take some seconds)";
  UIManager::OpenUI<CanvasLavaQuest>();
  EXPECT_EQ(Current(), Section::Defeat);
  Screen()->Close();

  // The clock jumps while the game is paused, so no frame counts the time down. The resume has to
  // work out the end of the cooldown from the stored end time.
  h->Pause();
  h->SetDeviceUtc(2026, 12, 2, 12, 31, 0);
  h->Resume();
  h->RunFrames(2);
  EXPECT_FALSE(lq().gameData.isUserDefeat) << "31 minutes in the background end the cooldown";
  EXPECT_FALSE(lq().gameData.isEventStarted);
  EXPECT_EQ(lq().replayTimeLeft, 0);
}

// The same end of the cooldown as above, but found while loading instead of on resume. The loss
// comes a few seconds after 12:00, so its cooldown ends a few seconds after 12:30 and a start at
// 12:31 lies beyond it.
TEST_F(LavaQuestFlow, ARestartAfterTheCooldownClearsTheRun) {
  PlayerAt(30, 2, 12);
  StartARun();
  CanvasLose::LavaQuestDefeat();
  gm().IntoHomeHandle();
  BootOn(2, 12, 31);
  EXPECT_FALSE(lq().gameData.isUserDefeat);
  EXPECT_FALSE(lq().gameData.isEventStarted) << "a new run may start the same day";
}

// The day's end is met twice: first with the board open while the clock runs over midnight, then
// with the game paused through the night.
TEST_F(LavaQuestFlow, TheDayEndsTheRunAtMidnightAwakeOrAway) {
  PlayerAt(30, 2, 23, 59);
  StartARun();
  WinALevel();
  Home();
  EXPECT_TRUE(CanvasLavaQuest::IsOpen);
  // The start at 23:59 and the steps since have used up part of the last minute; 70 s more is past
  // midnight in any case.
  h->RunFor(70.0);  // past 00:00:00
  EXPECT_FALSE(lq().gameData.isEventStarted) << "the run is cleared";
  EXPECT_EQ(Current(), Section::Start) << "the board closed at once; the home invites to the new day's run";
  // A full day is 86400 s, so this allows for up to 400 s since midnight.
  EXPECT_GT(lq().playTimeLeft, 86000) << "the next day's clock";

  // A later day, so that the first return home opens a new invitation, which StartARun needs.
  PlayerAt(30, 5, 22);
  StartARun();
  h->Pause();
  h->SetDeviceUtc(2026, 12, 6, 8, 0, 0);  // a night away
  h->Resume();
  h->RunFrames(2);
  EXPECT_FALSE(lq().gameData.isEventStarted) << "the run ended at midnight";
  // From 08:00 to midnight is 57600 s; the day's clock is expected one second below that, at
  // 57599, give or take two.
  EXPECT_NEAR(lq().playTimeLeft, 16 * 3600 - 1, 2);
}

// The level is started and neither won nor lost when the game goes away, and the next start turns
// that into a defeat. The wait counts from the new start: about 1800 s are left at 12:05, where
// counting from the kill would leave about 1500.
TEST_F(LavaQuestFlow, AKilledLevelIsADefeatAtTheNextStart) {
  PlayerAt(30, 2, 12);
  StartARun();
  gm().InitLevel();
  h->Pause();  // the phone saves as it leaves the game
  BootOn(2, 12, 5);
  EXPECT_TRUE(lq().gameData.isUserDefeat) << "killed during the level";
  // Lowered once it has been acted on, so that another restart does not take the same level for a
  // second defeat.
  EXPECT_FALSE(lq().gameData.shouldDefeatOnKillApp);
  EXPECT_NEAR(lq().replayTimeLeft, 1800, 15) << "a fresh cooldown from this start (less the loading)";
  EXPECT_EQ(LastParam("lava_quest_fail", "milestone_id"), "0");
}

TEST_F(LavaQuestFlow, AKillRightAfterTheVictoryKeepsThePrizeOnce) {
  PlayerAt(30, 2, 12);
  StartARun();
  // Stands for six wins, milestone 5 counted from 0. All three are set alike so that no earlier
  // milestone is waiting to be shown when the last one is won.
  lq().gameData.currentUserMilestone = lq().gameData.currentEventMilestone = lq().gameData.prevEventMilestone = 5;
  gm().IntoHomeHandle();
  WinALevel();  // the seventh win
  EXPECT_TRUE(lq().gameData.isEventFinished);
  Home();
  // Time for the board to play the last milestone and for the victory section to follow it.
  h->RunFor(6.0);
  ASSERT_EQ(Current(), Section::Victory);
  const int prize = lq().GetFinalReward();
  EXPECT_EQ(wallet().gameData.pendingGold, prize);
  // The prize may move from pending to owned during the restart. The sum does not change with that
  // move, so it would show both a lost prize and one paid twice.
  const int owned = wallet().Gold() + wallet().gameData.pendingGold;
  // No Pause() comes before this boot: the claim and the pending gold must already have been
  // stored when the victory section appeared.
  BootOn(2, 12, 20);  // killed right after the victory
  EXPECT_TRUE(lq().gameData.isClaimReward) << "taken once";
  EXPECT_FALSE(lq().gameData.isUserDefeat);
  EXPECT_EQ(wallet().Gold() + wallet().gameData.pendingGold, owned) << "the prize is kept";
}

// Both ways of giving up queue a warning for each thing at stake. The lives' warning is shown at
// once, so the queue that is checked holds only what is still to come.
TEST_F(LavaQuestFlow, GivingUpWarnsOfTheRunWhileItIsInProgress) {
  PlayerAt(30, 2, 12);
  StartARun();
  gm().InitLevel();
  h->RunFor(0.5);
  CanvasWarning* warning = UIManager::OpenUI<CanvasWarning>();
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->pendingResourceWarnings, (std::deque<WarningResourceType>{WarningResourceType::LavaQuest}))
      << "after the lives' warning shown first";
  warning->Close();
  CanvasLose* lose = UIManager::GetUICanvas<CanvasLose>();
  ASSERT_TRUE(lose);
  // Lowered so that the exit click takes the path of a first click, which builds the queue of
  // warnings.
  lose->hasShownWarning = false;
  lose->OnClickExit();  // the lives' warning first, the run's next
  EXPECT_EQ(lose->pendingResourceWarnings, (std::deque<WarningResourceType>{WarningResourceType::LavaQuest}));
  // With the run lost, the queue and the flag are put back and the same click repeated. The defeat
  // is then the only difference, and the run must not be queued again.
  CanvasLose::LavaQuestDefeat();
  lose->pendingResourceWarnings.clear();
  lose->hasShownWarning = false;
  lose->OnClickExit();
  EXPECT_TRUE(lose->pendingResourceWarnings.empty()) << "a defeated run has nothing left to lose";
}

// Goes through the sections by hand, because StartARun closes the first board and the tutorial
// plays on it.
TEST_F(LavaQuestFlow, TheFirstBoardRunsTheTutorialOnceAndItsPanelWaitsTwoSeconds) {
  PlayerAt(30, 2, 12);
  Home();
  ASSERT_EQ(Current(), Section::Start);
  Screen()->GetSection<LiveOps::LavaQuest::StartSection>()->Btn_Start();
  h->RunFor(1.0);
  Screen()->GetSection<LiveOps::LavaQuest::FindPlayerSection>()->Btn_Continue();
  ASSERT_EQ(Current(), Section::InProgress);
  auto* board = Screen()->GetSection<LiveOps::LavaQuest::InprogressSection>();
  ASSERT_TRUE(board->user && board->user->skin);
  const ProfileDataFragment& profile = *ProfileDataFragment::cur;
  // The expected attachments come from the profile's own ids, so the check holds for whichever
  // avatar and frame the player has.
  auto [avatar, frame] = profile.GetAvatarAndFrame(profile.gameData.idAvatar, profile.gameData.idFrame);
  ASSERT_TRUE(avatar && frame);
  engine::Skeleton* skeleton = board->user->skin->skeleton();
  // Slots are found by exact name, so "Boder" must be spelled as it is in the skeleton.
  ASSERT_TRUE(skeleton->FindSlot("avatar")->attachment && skeleton->FindSlot("Boder")->attachment);
  EXPECT_EQ(skeleton->FindSlot("avatar")->attachment->name, avatar->name) << "the avatar in slot \"avatar\"";
  EXPECT_EQ(skeleton->FindSlot("Boder")->attachment->name, frame->name) << "the frame in slot \"Boder\"";
  // With a shared skeleton, putting the player's avatar on one figure would change the prefab and
  // the other figures with it.
  EXPECT_NE(board->user->skin.get(), board->playerPrefab->skin.get()) << "each figure has its own skeleton";
  ASSERT_TRUE(board->tutorial && board->tutorial->gameObject()->activeSelf());
  EXPECT_TRUE(lq().gameData.isShowTutorial);
  // One call for each step: the last call leaves the last step and ends the tutorial.
  for (size_t i = 0; i < board->tutorial->tutorialSteps.size(); ++i) board->tutorial->NextStep();
  EXPECT_FALSE(board->tutorial->gameObject()->activeSelf()) << "the tutorial ends after its last step";
  ASSERT_TRUE(Screen()->tutorialPanel->activeSelf());
  // Comes too early on purpose. The panel must stay up, and the continue button stays hidden as
  // long as it does.
  Screen()->HideTutPanel();
  EXPECT_TRUE(Screen()->tutorialPanel->activeSelf()) << "not during its first 2 s";
  EXPECT_FALSE(board->btn_continue->activeSelf());
  h->RunFor(2.1);
  Screen()->HideTutPanel();
  h->RunFrames(2);
  EXPECT_FALSE(Screen()->tutorialPanel->activeSelf());
  EXPECT_TRUE(board->btn_continue->activeSelf()) << "dismissing the panel shows the board's continue button";
}

// Each row writes the flags straight into the record, so the choice of section is tested without
// playing up to that state. A defeat goes to the board until its fall has been shown, and to the
// defeat page after that.
TEST_F(LavaQuestFlow, TheScreenOpensOnTheSectionOfTheSavedRun) {
  PlayerAt(30, 2, 12);
  struct Case {
    const char* what;
    bool started, defeat, defeatShown, finished, claimed;
    Section expected;
  } cases[] = {
      {"no run", false, false, false, false, false, Section::Start},
      {"a run under way", true, false, false, false, false, Section::InProgress},
      {"a defeat not yet shown plays it", true, true, false, false, false, Section::InProgress},
      {"a defeat already shown", true, true, true, false, false, Section::Defeat},
      {"the prize taken", true, false, false, true, true, Section::Finish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& d = lq().gameData;
    // Clears what the row before, and the screen it opened, left in the record.
    d.ResetEvent();
    d.isEventStarted = c.started;
    d.isUserDefeat = c.defeat;
    d.isShownDefeatPanel = c.defeatShown;
    d.isEventFinished = c.finished;
    d.isClaimReward = c.claimed;
    // Milestone 6 is the seventh win. The shown milestone is set level with it, so no won
    // milestone is left to play before the closing page.
    if (c.finished) d.currentUserMilestone = d.currentEventMilestone = d.prevEventMilestone = 6;
    UIManager::OpenUI<CanvasLavaQuest>();
    EXPECT_EQ(Current(), c.expected);
    Screen()->Close();
    h->RunFrames(1);
  }
  // Reads what the last row left behind, so the row with the prize taken has to stay last.
  EXPECT_TRUE(lq().gameData.isShownFinishedPanel) << "the closing page marks the run closed";
}

// Walks the button through the states of a run. Exactly one of its five looks may be active, or
// none when the button is hidden.
TEST_F(LavaQuestFlow, TheHomeButtonShowsOneLookOfTheRun) {
  PlayerAt(30, 2, 12);
  ButtonLavaQuest* b = CanvasHome::cur->btn_LavaQuest.get();
  ASSERT_TRUE(b);
  struct Case {
    const char* what;
    bool started, shownOnce, defeat, finished, claimed, finishShown;
    int wins;
    // A pointer to member names the look each row expects, so the same loop can compare all five
    // objects with it.
    const engine::Ref<engine::GameObject> ButtonLavaQuest::*look;  // nullptr: hidden
  } cases[] = {
      {"not started, never opened: hidden", false, false, false, false, false, false, 0, nullptr},
      {"not started, opened once", false, true, false, false, false, false, 0, &ButtonLavaQuest::obj_notStart},
      {"in progress", true, true, false, false, false, false, 3, &ButtonLavaQuest::obj_inprogress},
      {"waiting for the cooldown", true, true, true, false, false, false, 1, &ButtonLavaQuest::obj_waiting},
      {"the prize ready", true, true, false, true, false, false, 7, &ButtonLavaQuest::obj_open},
      {"the prize taken", true, true, false, true, true, false, 7, &ButtonLavaQuest::obj_finish},
      {"closed for the day: hidden", true, true, false, true, true, true, 7, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& d = lq().gameData;
    d.ResetEvent();
    d.isEventStarted = c.started;
    d.isShowEventOnNewSession = c.shownOnce;
    d.isUserDefeat = c.defeat;
    d.isEventFinished = c.finished;
    d.isClaimReward = c.claimed;
    d.isShownFinishedPanel = c.finishShown;
    // Turns a number of wins into the milestone counted from 0: three wins give 2 and the text
    // "3/7", no wins give -1.
    d.currentUserMilestone = c.wins - 1;
    CanvasHome::cur->CheckLavaQuestButtonState();
    EXPECT_EQ(b->gameObject()->activeSelf(), c.look != nullptr);
    // For a hidden row no look equals nullptr, so all five must be off themselves, not merely out
    // of sight under an inactive button.
    for (auto look : {&ButtonLavaQuest::obj_notStart, &ButtonLavaQuest::obj_inprogress, &ButtonLavaQuest::obj_waiting,
                      &ButtonLavaQuest::obj_open, &ButtonLavaQuest::obj_finish})
      EXPECT_EQ((b->*look)->activeSelf(), look == c.look);
    if (c.look == &ButtonLavaQuest::obj_inprogress) {
      EXPECT_EQ(b->text_progress->text, "3/7");
    }
    if (c.look == &ButtonLavaQuest::obj_notStart) {
      EXPECT_TRUE(b->obj_noti->activeSelf());
    }
  }
}

#if VELORIM_CHEATS
// The cheat win moves the user from -1 to milestone 0 as a real win does, and the reset returns
// the record to the state before a run, with the user back at -1.
TEST_F(LavaQuestFlow, TheCheatPanelResetsAndWinsTheRun) {
  PlayerAt(30, 2, 12);
  StartARun();
  MKTCheatCanvas* panel = MKTCheatCanvas::cur.get();
  ASSERT_TRUE(panel);
  panel->OnClickCheatLavaQuest();
  EXPECT_EQ(lq().gameData.currentUserMilestone, 0) << "a win";
  panel->OnClickResetLavaQuest();
  EXPECT_FALSE(lq().gameData.isEventStarted) << "the run cleared";
  EXPECT_EQ(lq().gameData.currentUserMilestone, -1);
}
#endif

}  // namespace
