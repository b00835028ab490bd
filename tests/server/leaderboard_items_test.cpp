// The board rows: a global or country row from a reply (name, score, pictures from info, a bad
// info showing the first pictures), the player's own row, and a top-month item's places and its
// month label on the UTC+7 clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "framework/UnbiasedTime.h"
#include "player/ProfileDataFragment.h"
#include "server/UILeaderboardItem.h"
#include "server/UITopMonthItem.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Text;

// Gives each test a loaded profile with a small set of pictures, and rows wired by hand. The tests
// compare sprites by name, so the numbered names show which index was picked.
struct LeaderboardItems : ::testing::Test {
  velorim::test::Harness h;
  ProfileDataFragment* profile = nullptr;
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    profile = engine::Resources::Keep(std::make_unique<ProfileDataFragment>());
    profile->OnLoaded();
    // Four avatars and three frames make 0 to 3 and 0 to 2 the valid indexes. The cases below rely
    // on this: 3 and 2 are the last valid pair, while 40 and -2 fall outside.
    for (int i = 0; i < 4; ++i) profile->spr_avatars.emplace_back(engine::Sprite::Named("avatar_" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) profile->spr_frames.emplace_back(engine::Sprite::Named("frame_" + std::to_string(i)));
    // The 2 and the 1 are the avatar and frame indexes, seen later as avatar_2 and frame_1.
    profile->gameData = {0, 2, 1, "Rider"};
  }
  // Builds a row with one child object for each text and image, then sets the references that the
  // item writes through. A new member that Fetch or SetPlayer touches needs its child here too.
  UILeaderboardItem* MakeRow() {
    auto* go = GameObject::Create("Row");
    auto* item = go->AddComponent<UILeaderboardItem>();
    auto child = [go](const char* name) { return GameObject::Create(name, go->transform()); };
    item->userName = child("Name")->AddComponent<Text>();
    item->scoreText = child("Score")->AddComponent<Text>();
    item->rankText = child("Rank")->AddComponent<Text>();
    item->avatarImage = child("Avatar")->AddComponent<engine::Image>();
    item->frameImage = child("Frame")->AddComponent<engine::Image>();
    item->bgImage = child("Bg")->AddComponent<engine::Image>();
    item->normalItemBg = "bg_normal";
    item->highLightItemBg = "bg_light";
    return item;
  }
};

TEST_F(LeaderboardItems, ARowShowsItsReplyAndABadInfoShowsTheFirstPictures) {
  struct Case {
    const char* what;
    std::string name, info;
    const char *shownName, *avatar, *frame;
  };
  const Case cases[] = {
      {"named, with pictures", "Ann", "{\"iI\":3,\"fI\":2}", "Ann", "avatar_3", "frame_2"},
      {"no name", "", "{\"iI\":1,\"fI\":1}", "Player", "avatar_1", "frame_1"},
      {"info missing", "Bo", "", "Bo", "avatar_0", "frame_0"},
      {"info not JSON", "Bo", "{oops", "Bo", "avatar_0", "frame_0"},
      {"indexes the profile lacks", "Bo", "{\"iI\":40,\"fI\":-2}", "Bo", "avatar_0", "frame_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new row for each case, so pictures left by an earlier case cannot satisfy a later one.
    auto* row = MakeRow();
    ServerLeaderboardProfileData data;
    data.name = c.name;
    data.info = c.info;
    data.sc = 77;
    row->Fetch(data);
    EXPECT_EQ(row->userName->text, c.shownName);
    EXPECT_EQ(row->scoreText->text, "77");
    EXPECT_EQ(row->avatarImage->sprite, c.avatar);
    EXPECT_EQ(row->frameImage->sprite, c.frame);
    EXPECT_EQ(row->bgImage->sprite, "bg_normal");
  }
}

TEST_F(LeaderboardItems, ThePlayersRowShowsTheProfileOnTheHighlight) {
  auto* row = MakeRow();
  ServerLeaderboardProfileData data;
  data.name = "stale name";
  data.info = "{\"iI\":3,\"fI\":0}";
  row->Fetch(data);
  // Three writers touch the name in turn: Fetch puts in the reply's, SetPlayer replaces it with
  // "You", and FetchCurrentAvatarAndFrame puts the profile's name and pictures over both. Swapping
  // the last two calls would change the name shown.
  row->SetPlayer();
  EXPECT_EQ(row->userName->text, "You");
  row->FetchCurrentAvatarAndFrame();
  row->SetRank(4);
  EXPECT_EQ(row->userName->text, "Rider");
  EXPECT_EQ(row->avatarImage->sprite, "avatar_2");
  EXPECT_EQ(row->frameImage->sprite, "frame_1");
  EXPECT_EQ(row->bgImage->sprite, "bg_light");
  EXPECT_EQ(row->rankText->text, "4");
}

TEST_F(LeaderboardItems, AMonthFillsItsPlacesAndFollowsTheUtcDate) {
  auto* go = GameObject::Create("Month");
  auto* month = go->AddComponent<UITopMonthItem>();
  for (int i = 0; i < 3; ++i) {
    month->playerNames.emplace_back(GameObject::Create("N", go->transform())->AddComponent<Text>());
    month->scoreTexts.emplace_back(GameObject::Create("S", go->transform())->AddComponent<Text>());
  }
  month->dateText = GameObject::Create("Date", go->transform())->AddComponent<Text>();
  // Two rows for three places: the second row has no name and shows "Player", while the third
  // place has no row at all and shows dashes for both name and score.
  std::vector<ServerTopMonthItem> rows(2);
  rows[0].n = "Cy";
  rows[0].sc = 90;
  rows[1].sc = 80;
  h.SetDeviceUtc(2026, 3, 31, 23, 30, 0);  // 1 April 06:30 at UTC+7: still March
  month->Fetch(rows, 0);
  EXPECT_EQ(month->playerNames[0]->text, "Cy");
  EXPECT_EQ(month->playerNames[1]->text, "Player");
  EXPECT_EQ(month->playerNames[2]->text, "---");
  EXPECT_EQ(month->scoreTexts[1]->text, "80");
  EXPECT_EQ(month->scoreTexts[2]->text, "--");
  const std::string march = month->dateText->text;
  // The wording of the label is left open; only its year and its match with MonthLabel(0) are
  // checked.
  EXPECT_NE(march.find("2026"), std::string::npos);
  EXPECT_EQ(march, UITopMonthItem::MonthLabel(0));
  month->Fetch({}, 3);  // three months back: December of the year before
  EXPECT_EQ(month->curMinus, 3);
  EXPECT_NE(month->dateText->text.find("2025"), std::string::npos);
  // The same item is filled again with no rows, so "Cy" from the first Fetch must be cleared, not
  // left standing.
  EXPECT_EQ(month->playerNames[0]->text, "---");
  // One hour after the first clock setting. Both moments are 1 April at UTC+7 (06:30 and 07:30),
  // so the label can only have changed because the UTC month did.
  h.SetDeviceUtc(2026, 4, 1, 0, 30, 0);
  EXPECT_NE(UITopMonthItem::MonthLabel(0), march);
}

}  // namespace
