/*
 * Checks the profile store on a freshly booted session: the defaults of a new player, the shape of
 * the opponent name table, and how picture indexes are turned into sprites when they are out of
 * range or the list is empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "player/PlayerFixture.h"

using player_test::Session;
using player_test::TempFolder;

namespace {

// Counts UTF-16 units of well-formed UTF-8: continuation bytes are skipped, a lead byte from 0xF0
// up counts two, others one. The bytes C3 A9 give 1.
size_t Utf16Units(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;
    n += c >= 0xF0 ? 2 : 1;
  }
  return n;
}

}  // namespace

TEST(Profile, NewPlayerAndTheOpponentNameTable) {
  TempFolder dir;
  Session s(dir.path());
  s.BootAndLoad();
  EXPECT_EQ(s.profile->gameData.userName, "");
  EXPECT_EQ(s.profile->gameData.idAvatar, 0);
  const auto& names = s.profile->names;
  ASSERT_EQ(names.size(), 518u);
  // The table holds 518 - 481 = 37 repeated entries, so removing duplicates would break both
  // counts.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 481u);
  for (const auto& n : names) {
    EXPECT_GE(Utf16Units(n), 2u) << n;
    EXPECT_LE(Utf16Units(n), 11u) << n;
    EXPECT_EQ(n.find_first_of("0123456789"), std::string::npos) << n;
  }
}

TEST(Profile, AvatarAndFrameIndexesFromOutsideFallBackToTheFirstPicture) {
  TempFolder dir;
  Session s(dir.path());
  s.BootAndLoad();
  struct Case {
    int avatar, frame;
    const char* avatarName;
    const char* frameName;
  };
  // Avatar and frame fall back independently: INT32_MAX with frame 1 gives avatar_0 but keeps
  // frame_1.
  const Case cases[] = {{3, 2, "avatar_3", "frame_2"},
                        {11, 5, "avatar_11", "frame_5"},
                        {12, 6, "avatar_0", "frame_0"},
                        {-1, -7, "avatar_0", "frame_0"},
                        {INT32_MAX, 1, "avatar_0", "frame_1"}};
  for (const Case& k : cases) {
    auto [avatar, frame] = s.profile->GetAvatarAndFrame(k.avatar, k.frame);
    ASSERT_TRUE(avatar && frame);
    EXPECT_EQ(avatar->name, k.avatarName) << k.avatar;
    EXPECT_EQ(frame->name, k.frameName) << k.frame;
  }
  // With no avatars there is no first picture to fall back to, so that half is null while the
  // frame still resolves.
  s.profile->spr_avatars.clear();
  auto [none, frame] = s.profile->GetAvatarAndFrame(0, 0);
  EXPECT_EQ(none, nullptr);
  EXPECT_NE(frame, nullptr);
}
