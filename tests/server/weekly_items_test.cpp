// The weekly-contest rows (a server row, the podium's score label, the empty row, the player's row)
// and the home countdown's three states.
#include <gtest/gtest.h>

#include <memory>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerFixture.h"
#include "player/ProfileDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "server/NoffLeaderboard.h"
#include "server/UIWeeklyCountdown.h"
#include "server/UIWeeklyItem.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Text;

// Builds weekly-contest rows, the home countdown and the home badge by hand from bare game
// objects, and checks the text, sprites and visibility they end up with. Each test gets its own
// engine, a temporary data folder and a kept profile store that supplies the avatar and frame
// lists and the player's own look. The row tests drive a row directly through its calls. The
// countdown and badge tests change the level and leaderboard stores instead, then run frames so
// that the component picks the change up itself.
struct WeeklyItems : ::testing::Test {
  velorim::test::Harness h;
  player_test::TempFolder folder;
  void SetUp() override {
    engine::PlayerPrefs::SetDataFolder(folder.path());
    UnbiasedTime::SetIsValidTime(true);
    auto* profile = engine::Resources::Keep(std::make_unique<ProfileDataFragment>());
    profile->OnLoaded();
    // Four avatars and three frames make 0 to 3 and 0 to 2 the valid indexes; the missing-picture
    // case depends on 42 lying outside them.
    for (int i = 0; i < 4; ++i) profile->spr_avatars.emplace_back(engine::Sprite::Named("avatar_" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) profile->spr_frames.emplace_back(engine::Sprite::Named("frame_" + std::to_string(i)));
    profile->gameData = {0, 1, 2, "Rider"};
  }
  // bgImage stays unset, so Fetch also runs without a background; a test that checks the
  // background has to add one.
  UIWeeklyItem* MakeRow() {
    auto* go = GameObject::Create("Row");
    auto* item = go->AddComponent<UIWeeklyItem>();
    item->userName = GameObject::Create("Name", go->transform())->AddComponent<Text>();
    item->scoreText = GameObject::Create("Score", go->transform())->AddComponent<Text>();
    item->avatarImage = GameObject::Create("Avatar", go->transform())->AddComponent<engine::Image>();
    item->frameImage = GameObject::Create("Frame", go->transform())->AddComponent<engine::Image>();
    item->highLightFrame = GameObject::Create("Marker", go->transform());
    item->normalItemBg = "normal";
    item->highLightItemBg = "light";
    return item;
  }
};

TEST_F(WeeklyItems, ARowShowsItsServerRowAndTheEmptyRowShowsDashes) {
  struct Case {
    const char* what;
    std::string name;
    // One number holds both pictures: the thousands give the avatar and the remainder the frame.
    // 3002 is avatar 3 with frame 2; 42000 is avatar 42 with frame 0, and as no avatar 42 exists
    // the row falls back to avatar_0.
    int a;
    const char *shownName, *avatar, *frame;
  };
  const Case cases[] = {
      {"named, pictures in a", "Ann", 3002, "Ann", "avatar_3", "frame_2"},
      {"no name", "", 1001, "Player", "avatar_1", "frame_1"},
      {"a picture the profile lacks", "Bo", 42000, "Bo", "avatar_0", "frame_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* row = MakeRow();
    // The marker starts on, so finding it off afterwards shows that Fetch cleared it.
    row->highLightFrame->SetActive(true);
    ServerJoinWeeklyRaceItem data;
    data.n = c.name;
    data.a = c.a;
    data.sc = 12;
    row->Fetch(data, false);
    EXPECT_EQ(row->userName->text, c.shownName);
    EXPECT_EQ(row->scoreText->text, "12");
    EXPECT_EQ(row->avatarImage->sprite, c.avatar);
    EXPECT_EQ(row->frameImage->sprite, c.frame);
    EXPECT_FALSE(row->highLightFrame->activeSelf());
    // The row still holds fetched values here, so a field that SetNull left alone would show up.
    row->SetNull(false);
    EXPECT_EQ(row->userName->text, "---");
    EXPECT_EQ(row->scoreText->text, "--");
    EXPECT_EQ(row->avatarImage->sprite, "avatar_0");
  }
}

TEST_F(WeeklyItems, ThePlayersRowOnThePodiumAndBelowIt) {
  ServerJoinWeeklyRaceItem data;
  data.n = "old";
  // 3000 means avatar 3 with frame 0, so the avatar_1 and frame_2 expected below can only come
  // from the profile.
  data.a = 3000;
  auto* podium = MakeRow();
  podium->Fetch(data, true);
  podium->SetPLayerOnTop();
  EXPECT_EQ(podium->userName->text, "You");
  EXPECT_TRUE(podium->highLightFrame->activeSelf());
  podium->FetchCurrentAvatarAndFrame();
  EXPECT_EQ(podium->userName->text, "Rider");
  EXPECT_EQ(podium->avatarImage->sprite, "avatar_1");
  EXPECT_EQ(podium->frameImage->sprite, "frame_2");
  auto* lower = MakeRow();
  lower->bgImage = GameObject::Create("Bg")->AddComponent<engine::Image>();
  lower->Fetch(data, false);
  EXPECT_EQ(lower->bgImage->sprite, "normal");
  lower->SetPlayer();
  EXPECT_EQ(lower->userName->text, "You");
  EXPECT_EQ(lower->bgImage->sprite, "light");
}

TEST_F(WeeklyItems, TheCountdownShowsJoinClaimOrTheTimeLeft) {
  auto* levels = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  levels->OnLoaded();
  levels->gameData.level = 10;
  h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
  auto* store = engine::Resources::Keep(std::make_unique<LeaderboardDataFragment>());
  store->key = "Leaderboard";
  store->OnLoaded();
  store->ResetData();
  auto* go = GameObject::Create("Countdown");
  // The holder is inactive while the component is added and its fields are filled, so its first
  // activation already finds timeText and showObject set.
  go->SetActive(false);
  auto* label = go->AddComponent<UIWeeklyCountdown>();
  label->timeText = GameObject::Create("Time", go->transform())->AddComponent<Text>();
  label->showObject = GameObject::Create("Show", go->transform());
  go->SetActive(true);  // locked: hidden, nothing written
  EXPECT_FALSE(label->showObject->activeSelf());
  EXPECT_EQ(label->timeText->text, "");

  levels->gameData.level = 39;
  // Switching the holder off and on makes the countdown start over with the new level.
  go->SetActive(false);
  go->SetActive(true);
  h.RunFrames(1);
  EXPECT_TRUE(label->showObject->activeSelf());
  EXPECT_EQ(label->timeText->text, "JOIN EVENT");
  store->gameData.isJoinWeekly = true;
  // Just over a second is enough for the label to refresh by itself, without another activation.
  h.RunFor(1.1);
  EXPECT_EQ(label->timeText->text, "CLAIM REWARDS!");
  store->gameData.isClaimWeekly = true;
  h.RunFor(1.1);
  // The remaining time depends on the clock, so the check only asks for some text other than the
  // claim prompt.
  EXPECT_NE(label->timeText->text, "CLAIM REWARDS!");
  EXPECT_FALSE(label->timeText->text.empty());
}

TEST_F(WeeklyItems, TheHomeBadgeInvitesUntilThePlayerJoins) {
  auto* levels = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  levels->OnLoaded();
  // 38 and 39 lie on either side of the level gate: hidden at 38, shown at 39.
  levels->gameData.level = 38;
  auto* store = engine::Resources::Keep(std::make_unique<LeaderboardDataFragment>());
  store->key = "Leaderboard";
  store->OnLoaded();
  store->ResetData();
  auto* go = GameObject::Create("Badge");
  go->SetActive(false);
  auto* badge = go->AddComponent<NoffLeaderboard>();
  // The badge toggles this child and not its holder, so its check goes on while the mark is
  // hidden.
  badge->noffObject = GameObject::Create("Noff", go->transform());
  go->SetActive(true);
  EXPECT_FALSE(badge->noffObject->activeSelf());  // locked
  levels->gameData.level = 39;
  h.RunFor(1.1);  // the check runs while the badge's holder is active
  EXPECT_TRUE(badge->noffObject->activeSelf());
  store->gameData.isJoinWeekly = true;
  h.RunFor(1.1);
  EXPECT_FALSE(badge->noffObject->activeSelf());
}

}  // namespace
