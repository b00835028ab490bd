// The settings screen and the rating prompt on the booted game: the layout by place, the toggles,
// the language dots, the social page, replay and quit, the two static level exits in their order,
// and the rating prompt's timings.
#include <algorithm>
#include <string_view>

#include "ShellGame.h"
#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/media/Audio.h"
#include "engine/ui/CanvasGroup.h"
#include "features/HomeWinstreakModule.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AudioManager.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "passengers/TransportCenter.h"
#include "platform/device/Device.h"
#include "platform/store/StoreReview.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasRating.h"
#include "shell/CanvasSetting.h"
#include "shell/CanvasWarning.h"
#include "support/InputDriver.h"

using namespace shell_test;
using velorim::test::InputDriver;

namespace {

// The fixture for the settings tests. StartAt brings the game up at a level's profile, EnterLevel
// goes on into a running level, and OpenBy opens the screen by tapping a named button. Results are
// read from the screen's own objects, from analytics events, or from a captured log that Steps
// turns into an ordered list of names. EnterLevel has to run before a loss is triggered, because
// it sets up the event state in which the defeat is recorded.
class SettingsScreens : public ShellGame {
 protected:
  /// In level `level` during a Rovi Zodod run, so that its defeat is recorded for real.
  void EnterLevel(int level) {
    StartAt(level);
    gm().InitLevel();
    h->RunFor(1.0);
    // Set by hand, as no test here taps the board to get play going.
    Game::Scripts::Bus::TransportCenter::cur->IsGamePlaying = true;
    engine::PlayerPrefs::SetInt(LavaQuestDataFragment::kUnlockKey, 2710);
    // The reset comes before the two flags, so that it cannot undo them.
    LavaQuestDataFragment::cur->gameData.ResetEvent();
    LavaQuestDataFragment::cur->gameData.isUnlock = true;
    LavaQuestDataFragment::cur->gameData.isEventStarted = true;
  }
  // Returns null when the screen is not open 0.3 s after the tap, so callers assert on the result
  // before using it. The failed tap itself is only an EXPECT, because a gtest ASSERT cannot sit in
  // a function that returns a value.
  CanvasSetting* OpenBy(const char* button) {
    InputDriver in(*h);
    EXPECT_TRUE(in.TapUI(button)) << button;
    h->RunFor(0.3);
    return UIManager::IsUICanvasOpened<CanvasSetting>() ? CanvasSetting::cur.get() : nullptr;
  }
  /// The loss paths' steps in order: the Rovi Zodod defeat, the win streak's drop and the Doduz
  /// Orezuva defeat as their stores record them ("User Defeat", "[Winstreak] back to the last
  /// checkpoint", "Doduz Orezuva: the streak is back to x1").
  static std::vector<std::string> Steps(const engine::LogCapture& log) {
    // Names are pushed in the order of the log lines, and a repeated line gives a repeated name.
    // Comparing the whole list therefore checks the order and also that no step ran twice.
    std::vector<std::string> steps;
    for (const auto& line : log.Lines()) {
      if (line.text == "User Defeat") steps.push_back("Rovi Zodod");
      if (line.text.starts_with("[Winstreak] back to the last checkpoint")) steps.push_back("win streak");
      if (line.text == "Doduz Orezuva: the streak is back to x1") steps.push_back("Doduz Orezuva");
    }
    return steps;
  }
  // A running count, so tests read it before the loss and compare the difference.
  int ConsecutiveLosses() { return BuyingPackDataFragment::cur->gameData.consecutiveLoseNum; }
};

}  // namespace

TEST_F(SettingsScreens, LayoutAtHomeInATutorialLevelAndInALevel) {
  // The last four flags are the expected layout: the in-level part shown, the home button shown,
  // the retry button at its moved position, and the panel cut by the height of the in-level
  // buttons. Level 2 expects true, false, true, true; level 6 in play expects true, true, false,
  // false.
  struct Case {
    const char* what;
    int level;
    bool home;
    const char* button;
    bool notHome, homeButton, retryAtTarget, shorter;
  } cases[] = {
      {"at home: no retry or quit part, shorter", 6, true, "HomeSetting", false, true, false, true},
      {"from the top bar at home", 6, true, "Setting", false, true, false, true},
      {"in a tutorial level: no home button, retry moved, shorter", 2, false, "GamePlaySetting", true, false, true,
       true},
      {"in a level: everything, full height", 6, false, "GamePlaySetting", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.home) {
      StartAt(c.level);
    } else {
      EnterLevel(c.level);
    }
    // Compared as a string_view, since == on two const char* would compare addresses and not text.
    if (std::string_view(c.button) == "Setting") {
      // Home shows its own gear, so the top bar's is hidden there; its handler still opens settings.
      ASSERT_TRUE(CanvasFloatingStuff::cur);
      EXPECT_FALSE(CanvasFloatingStuff::cur->settingButton->activeSelf()) << "two gears at home";
      // A hidden object cannot be tapped, so the gear is shown again for OpenBy.
      CanvasFloatingStuff::cur->settingButton->SetActive(true);
    }
    CanvasSetting* s = OpenBy(c.button);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->notHomePanel->activeSelf(), c.notHome);
    EXPECT_EQ(s->homeButtonObject->activeSelf(), c.homeButton);
    EXPECT_EQ(s->retryButtonRect->anchoredPosition().x, c.retryAtTarget ? s->retryTargetPos.x : s->retryRootPos.x);
    // The shorter panel loses exactly notHomeButtonHeight; the full one keeps normalPanelSize.y.
    EXPECT_EQ(s->bgRect->sizeDelta().y, s->normalPanelSize.y - (c.shorter ? s->notHomeButtonHeight : 0.0f));
    EXPECT_TRUE(s->mainPanelObject->activeSelf());
    EXPECT_FALSE(s->chooseLanguagePanelObject->activeSelf());
    EXPECT_FLOAT_EQ(s->mainPanelRect->localScale().x, 1.0f) << "popped in";
    // The three ways in report the same button name, so analytics does not tell them apart.
    EXPECT_EQ(LastParam("button_click", "button_name"), "BUTTON_SETTING");
    InputDriver in(*h);
    ASSERT_TRUE(in.TapUI("SettingExit"));
    // Checked right after the tap, with no extra time run: the screen counts as closed and stops
    // taking input at once.
    EXPECT_FALSE(s->IsOpening());
    EXPECT_FALSE(s->canvasGroup->interactable);
  }
}

TEST_F(SettingsScreens, TogglesLanguagesAndTheSocialPage) {
  StartAt(6);
  CanvasSetting* s = OpenBy("HomeSetting");
  ASSERT_TRUE(s);
  InputDriver in(*h);
  GameData& data = DataManager::ins->gameData;

  // Music switched on from off plays at once; each toggle shows its picture.
  data.isMusicOn = false;
  AudioManager::ins->UpdateAudio();
  // Stopped explicitly, so that the isPlaying check below can only pass through the toggle.
  AudioManager::ins->MusicAudioSource->Stop();
  // Playing needs a clip; 60 s is long enough not to run out during the test.
  if (!AudioManager::ins->MusicAudioSource->clip)
    AudioManager::ins->MusicAudioSource->clip = engine::AudioClip::Create("music", 60.0f);
  ASSERT_TRUE(in.TapUI("SettingMusic"));
  EXPECT_TRUE(data.isMusicOn);
  EXPECT_TRUE(AudioManager::ins->MusicAudioSource->isPlaying());
  EXPECT_TRUE(s->musicObjects[0]->activeSelf());
  EXPECT_FALSE(s->musicObjects[1]->activeSelf());
  // The starting values are read and not assumed, so the checks hold whichever way the toggles
  // stood.
  const bool sound = data.isSoundOn, vibrate = data.isVibrateOn;
  ASSERT_TRUE(in.TapUI("SettingSound"));
  ASSERT_TRUE(in.TapUI("SettingVibrate"));
  EXPECT_EQ(data.isSoundOn, !sound);
  EXPECT_EQ(data.isVibrateOn, !vibrate);
  // Picture 1 is the off picture: if sound was on before the tap, it is off now and this one
  // shows.
  EXPECT_EQ(s->soundObjects[1]->activeSelf(), sound);

  // Language dots: the chosen code's dot is green; past index 12 the choice is "vi" (dot 13).
  ASSERT_TRUE(in.TapUI("SettingLanguage"));
  EXPECT_TRUE(s->chooseLanguagePanelObject->activeSelf());
  EXPECT_FALSE(s->mainPanelObject->activeSelf());
  // 0, 5 and 12 lie in the direct range and keep their index; 13, 20 and -1 all end at 13,
  // covering both sides of the range.
  for (int index : {0, 5, 12, 13, 20, -1}) {
    SCOPED_TRACE(index);
    s->OnChooseLanguage(index);
    const int expected = index >= 0 && index <= 12 ? index : 13;
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguageCode(), CanvasSetting::LanguageCodes[expected]);
    // Every dot is checked, so the one chosen in the pass before must have gone back to grey.
    for (size_t i = 0; i < s->dotImages.size(); ++i)
      EXPECT_EQ(s->dotImages[i]->sprite, static_cast<int>(i) == expected ? s->greenDotSprite : s->grayDotSprite);
    EXPECT_EQ(s->languageText->text, s->languageNameTexts[static_cast<size_t>(expected)]);
    EXPECT_FALSE(s->chooseLanguagePanelObject->activeSelf());
  }
  EXPECT_EQ(CanvasSetting::IndexOfCode("xx"), 13) << "a code outside the table";
  EXPECT_EQ(CanvasSetting::IndexOfCode("vi"), 13);
  // The language is set through a static call and would outlast this screen, so it is put back.
  engine::LocalizationManager::SetCurrentLanguageCode("en");

  // The social page opens through the device; no address or no browser opens nothing.
  auto& browser = platform::Device::browser();
  // FanpageUrl is static too; it is emptied here for the no-address case and again at the end.
  CanvasSetting::FanpageUrl.clear();
  ASSERT_TRUE(in.TapUI("SettingFanpage"));
  EXPECT_TRUE(browser.opened.empty());
  CanvasSetting::FanpageUrl = "https://social.example/velorim";
  browser.canOpen = false;
  ASSERT_TRUE(in.TapUI("SettingFanpage"));
  EXPECT_TRUE(browser.opened.empty()) << "a page that cannot open is ignored";
  browser.canOpen = true;
  ASSERT_TRUE(in.TapUI("SettingFanpage"));
  // One entry after three taps: the two earlier ones added nothing.
  EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://social.example/velorim"}));
  CanvasSetting::FanpageUrl.clear();
}

TEST_F(SettingsScreens, TheLanguageNameFollowsAChangeMadeElsewhere) {
  StartAt(6);
  CanvasSetting* s = OpenBy("HomeSetting");
  ASSERT_TRUE(s);
  // Checks the name and all the dots together, so a page that refreshes only one of them fails.
  auto shows = [&](int index) {
    EXPECT_EQ(s->languageText->text, s->languageNameTexts[static_cast<size_t>(index)]);
    for (size_t i = 0; i < s->dotImages.size(); ++i)
      EXPECT_EQ(s->dotImages[i]->sprite, static_cast<int>(i) == index ? s->greenDotSprite : s->grayDotSprite) << i;
  };
  // The starting language sits at index 0, so 11 and 6 below are both real changes.
  shows(0);
  // A script (or another screen) switches the language while the page shows.
  engine::LocalizationManager::SetCurrentLanguageCode("fr");
  // One frame is enough for the open page to follow; it is not reopened.
  h->RunFrames(1);
  shows(11);
  // ... and while it is closed: the page shows the new one when it opens again.
  s->OnClickExitButton();
  // The screen gets a second to finish closing, so the next change finds it closed.
  h->RunFor(1.0);
  engine::LocalizationManager::SetCurrentLanguageCode("de");
  s = OpenBy("HomeSetting");
  ASSERT_TRUE(s);
  shows(6);
  engine::LocalizationManager::SetCurrentLanguageCode("en");
}

TEST_F(SettingsScreens, ReplayRetriesAtOnceWithUnlimitedLivesOrInATutorialLevelElseWarns) {
  struct Case {
    const char* what;
    int level;
    bool unlimited;
    bool warning;
  } cases[] = {
      {"unlimited lives: at once", 6, true, false},
      {"a tutorial level: at once", 2, false, false},
      {"otherwise the retry warning", 6, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterLevel(c.level);
    // Zero is written in the other cases as well. In the tutorial case this leaves the level as
    // the only reason to skip the warning.
    wallet().gameData.pendingUnlimitedLivesSeconds = c.unlimited ? 3600 : 0;
    const int lives = wallet().Lives();
    CanvasSetting* s = OpenBy("GamePlaySetting");
    ASSERT_TRUE(s);
    engine::LogCapture log;
    InputDriver in(*h);
    ASSERT_TRUE(in.TapUI("SettingReplay"));
    // The settings screen closes on Replay in all three cases, whether or not the warning follows.
    EXPECT_FALSE(s->IsOpening());
    h->RunFor(1.0);
    EXPECT_EQ(UIManager::IsUICanvasOpened<CanvasWarning>(), c.warning);
    if (c.warning) {
      ASSERT_TRUE(CanvasWarning::cur);
      EXPECT_TRUE(CanvasWarning::cur->warningObjects[1]->activeSelf()) << "the Retry heading";
      // With the warning up nothing is lost yet, so the log must hold no restart.
      EXPECT_FALSE(log.Contains("restart"));
    } else {
      EXPECT_EQ(LastParam("g_game_end", "lose_type"), "restart");
      EXPECT_EQ(wallet().Lives(), lives) << "no life taken";
    }
  }
  // Home opens the quit warning.
  EnterLevel(6);
  wallet().gameData.pendingUnlimitedLivesSeconds = 0;
  ASSERT_TRUE(OpenBy("GamePlaySetting"));
  InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("SettingHome"));
  ASSERT_TRUE(UIManager::IsUICanvasOpened<CanvasWarning>());
  EXPECT_TRUE(CanvasWarning::cur->warningObjects[0]->activeSelf()) << "the QuitLevel heading";
}

// Calls the static exits directly, without opening the settings screen, and compares what each
// records.
TEST_F(SettingsScreens, TheTwoLevelExitsRunTheirStepsInOrderAfterTheInterstitial) {
  struct Case {
    const char* what;
    void (*exit)();
    const char* placement;
    const char* loseType;
    std::vector<std::string> steps;
    bool home;
  } cases[] = {
      {"abandon for home",
       &CanvasSetting::ToHomeHandle,
       "SETTING_HOME",
       "back to home",
       {"win streak", "Rovi Zodod", "Doduz Orezuva"},
       true},
      {"restart", &CanvasSetting::OnReplayHandle, "SETTING_REPLAY", "restart", {"win streak", "Rovi Zodod"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterLevel(15);
    // Emptied so that the placement checked below must come from this pass's exit.
    AdsManager::Ins->InterPlacement.clear();
    gm().LoseConcurrentNum = 5;  // inside the capping, the pacing asks for an interstitial
    gm().interTimePoint = static_cast<float>(engine::Time::time);
    TreasureDataFragment::cur->gameData.recordedNum = 7;
    WinstreakDataFragment::cur->gameData.streak = 7;
    WinstreakDataFragment::cur->IsJustLose = false;
    const int losses = ConsecutiveLosses();
    // Events pile up across the test, so the loss is found as growth over this count.
    const size_t ends = analytics().EventsNamed("g_game_end").size();
    engine::LogCapture log;
    c.exit();
    // No frame has run since the exit, so the clearing must happen inside the call itself.
    EXPECT_EQ(TreasureDataFragment::cur->gameData.recordedNum, 0) << "cleared before the interstitial";
    EXPECT_EQ(AdsManager::Ins->InterPlacement, c.placement);
    // The loss is recorded later than the call, once the interstitial is done, hence the wait of
    // up to 30 s.
    ASSERT_TRUE(h->RunUntil([&] { return analytics().EventsNamed("g_game_end").size() > ends; }, 30.0));
    EXPECT_EQ(analytics().EventsNamed("g_game_end").size(), ends + 1) << "one loss";
    EXPECT_EQ(LastParam("g_game_end", "lose_type"), c.loseType);
    EXPECT_EQ(ConsecutiveLosses(), losses + 1);
    // Both exits drop the win streak first; only leaving for home adds the Doduz Orezuva defeat,
    // as its last step.
    EXPECT_EQ(Steps(log), c.steps);
    // The streak falls from 7 to the checkpoint at 5, not to zero.
    EXPECT_EQ(WinstreakDataFragment::cur->gameData.streak, 5) << "back to checkpoint 5";
    // Restart must end in a level and not at home, so IsGame alone is not taken as enough.
    ASSERT_TRUE(h->RunUntil([&] { return c.home ? gm().IsHome : gm().IsGame && !gm().IsHome; }, 10.0));
    // The loss is flagged for the home check, which takes the flag when the home opens.
    if (c.home)
      EXPECT_TRUE(HomeWinstreakModule::cur && HomeWinstreakModule::cur->LastCheck().isLose);
    else
      EXPECT_TRUE(WinstreakDataFragment::cur->IsJustLose);
  }
}

TEST_F(SettingsScreens, TheFinalLosePanelRecordsTheEventDefeatsOnceAfterTheLoss) {
  EnterLevel(6);
  WinstreakDataFragment::cur->gameData.streak = 3;
  const int losses = ConsecutiveLosses();
  engine::LogCapture log;
  Game::Scripts::Bus::TransportCenter::cur->LoseHandle("OUT OF SLOT", false);
  ASSERT_TRUE(h->RunUntil([] { return UIManager::IsUICanvasOpened<CanvasLose>(); }, 10.0));
  CanvasLose::cur->PopSecond();
  CanvasLose::cur->PopSecond();  // shown again: the loss stays recorded once
  EXPECT_EQ(LastParam("g_game_end", "lose_type"), "OUT OF SLOT");
  // The order differs from the settings exits: here both event defeats come before the win
  // streak's drop. Each name appears once although the panel was shown twice.
  EXPECT_EQ(Steps(log), (std::vector<std::string>{"Rovi Zodod", "Doduz Orezuva", "win streak"}));
  // From 3 the streak falls to 2, the checkpoint below it.
  EXPECT_EQ(WinstreakDataFragment::cur->gameData.streak, 2);
  EXPECT_EQ(ConsecutiveLosses(), losses + 1);
}

// ---- the rating prompt ----

namespace {

// Open sets the local store review's delays to 0.5 s for the request and 1.0 s for the launch,
// about 1.5 s in all; the tests' waiting times are chosen around that sum.
class RatingPrompt : public ShellGame {
 protected:
  CanvasRating* Open() {
    StartAt(6);
    platform::StoreReview::Local()->requestDelay = 0.5f;
    platform::StoreReview::Local()->launchDelay = 1.0f;
    CanvasRating* r = UIManager::OpenUI<CanvasRating>();
    EXPECT_TRUE(r);
    EXPECT_TRUE(CanvasRating::IsOpen);
    return r;
  }
  // Read before and after a submit, so that earlier calls do not count.
  size_t ReviewCalls() { return platform::StoreReview::Local()->Calls().size(); }
};

}  // namespace

TEST_F(RatingPrompt, AFreshScreenSubmitsOneStarAndThanksAfterTheShortDelay) {
  CanvasRating* r = Open();
  ASSERT_TRUE(r);
  for (const auto& star : r->starImages) EXPECT_EQ(star->sprite, r->onSprite) << "five stars lit";
  // All stars are lit, yet the chosen index is 0: submitting without touching a star counts as one
  // star.
  EXPECT_EQ(r->currentIndex, 0);
  const size_t calls = ReviewCalls();
  r->OnClickSubmit();
  // Input is cut at once, which keeps a second submit out while the thanks are pending.
  EXPECT_FALSE(r->canvasGroup->interactable);
  h->RunFor(1.0);
  EXPECT_FLOAT_EQ(r->thanksCg->alpha, 0.0f) << "not before 1.0862 s";
  // 1.5 s in all since the submit, past the delay and the cross-fade.
  h->RunFor(0.5);
  EXPECT_FLOAT_EQ(r->thanksCg->alpha, 1.0f);
  EXPECT_FLOAT_EQ(r->ratingCg->alpha, 0.0f);
  EXPECT_EQ(ReviewCalls(), calls) << "no review for one star";
  // About 4 s after the submit the screen has closed by itself and cleared IsOpen.
  h->RunFor(2.5);
  EXPECT_FALSE(r->IsOpening());
  EXPECT_FALSE(CanvasRating::IsOpen);
}

TEST_F(RatingPrompt, TheFourthStarSendsToTheReviewThenThanks) {
  CanvasRating* r = Open();
  ASSERT_TRUE(r);
  // Stars count from 0, so 3 is the fourth: it stays lit and the fifth goes dark.
  r->OnClickStar(3);
  EXPECT_EQ(r->starImages[3]->sprite, r->onSprite);
  EXPECT_EQ(r->starImages[4]->sprite, r->offSprite);
  r->OnClickSubmit();
  EXPECT_TRUE(gm().isReviewing);
  // 1.2 s is past the one-star delay of 1.0862 s but short of the review's 1.5 s, which shows that
  // the thanks wait for the review and not for that delay.
  h->RunFor(1.2);
  EXPECT_FLOAT_EQ(r->thanksCg->alpha, 0.0f) << "the review flow is still running";
  ASSERT_TRUE(h->RunUntil([&] { return !gm().isReviewing; }, 10.0));
  h->RunFor(0.5);
  EXPECT_FLOAT_EQ(r->thanksCg->alpha, 1.0f);
  EXPECT_FALSE(platform::StoreReview::Local()->Calls().empty());
}

TEST_F(RatingPrompt, NoThanksOnlyAfter326Seconds) {
  CanvasRating* r = Open();
  ASSERT_TRUE(r);
  // Still hidden and untouchable at 3.2 s, fully shown and usable by 3.8 s.
  h->RunFor(3.2);
  EXPECT_FALSE(r->noThanksCg->interactable);
  EXPECT_FLOAT_EQ(r->noThanksCg->alpha, 0.0f);
  h->RunFor(0.6);
  EXPECT_TRUE(r->noThanksCg->interactable);
  EXPECT_FLOAT_EQ(r->noThanksCg->alpha, 1.0f);
  // Unlike the settings screen, this one still counts as open right after the exit click and
  // closes within 0.3 s.
  r->OnClickExit();
  EXPECT_TRUE(r->IsOpening()) << "it fades out first";
  h->RunFor(0.3);
  EXPECT_FALSE(r->IsOpening());
  EXPECT_FALSE(CanvasRating::IsOpen);
}
