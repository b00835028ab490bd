// The profile screens on the booted game: the name rule (whole characters, UTF-16 lengths), the
// avatar grid, the once-only name prompt, and the access code of the hidden test panel.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/media/Rendering.h"
#include "engine/ui/InputField.h"
#include "framework/UnbiasedTime.h"
#include "player/CanvasFirstOpenProfile.h"
#include "player/CanvasProfile.h"
#include "player/ProfileDataFragment.h"
#include "player/ProfileHome.h"
#include "player/ProfileNameRule.h"
#include "player/UIChooseAvatar.h"
#include "shell/ShellGame.h"
#include "support/InputDriver.h"

using namespace shell_test;
using velorim::test::InputDriver;

// Two limits work together: text of up to 14 units stands as typed, and longer text is cut to the
// longest run of whole characters that fits in 10. A name of 11 to 14 units is therefore kept,
// while one of 15 drops to 10 or fewer.
TEST(ProfileNameRule, CutsWholeCharactersCountedInUtf16Units) {
  const std::string e = "\xC3\xA9";              // é: 2 bytes, 1 unit
  const std::string smile = "\xF0\x9F\x98\x80";  // outside the basic plane: 4 bytes, 2 units
  auto times = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // In the mixed case, 9 letters, one pair and 4 letters make 15 units, so the cut applies; after
  // the letters one unit is left, the pair needs two, and the result has 9. The stray byte case is
  // also 15 units: 13 letters, the byte and the z.
  struct Case {
    const char* what;
    std::string typed;
    std::string field;
  } cases[] = {
      {"15 characters: the first 10 stay", "abcdefghijklmno", "abcdefghij"},
      {"14 characters stay as typed", "abcdefghijklmn", "abcdefghijklmn"},
      {"two-byte characters are cut whole", times(e, 15), times(e, 10)},
      {"surrogate pairs count two and are never split", times(smile, 8), times(smile, 5)},
      {"a pair that would pass 10 units is left out whole", "abcdefghi" + smile + "abcd", "abcdefghi"},
      {"7 pairs are 14 units and stay", times(smile, 7), times(smile, 7)},
      {"a stray byte counts one unit and is kept alone",
       std::string("abcdefghijklm\xFF"
                   "z"),
       "abcdefghij"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ProfileNameRule::OnTyping(c.typed), c.field);
  }
  // The arguments are the ended text, the stored name and the access code; the result is the name
  // to keep.
  EXPECT_EQ(ProfileNameRule::OnEndEdit("", "Stored", "code"), "Stored") << "an emptied name is restored";
  EXPECT_EQ(ProfileNameRule::OnEndEdit("New", "Stored", "code"), "New");
  EXPECT_EQ(ProfileNameRule::OnEndEdit("code", "Stored", "code"), "Stored") << "the access code is never a name";
  EXPECT_EQ(ProfileNameRule::OnEndEdit("code", "Stored", ""), "code") << "no code delivered: any text is a name";
}

namespace {

class ProfileScreens : public ShellGame {
 protected:
  void SetUp() override {
    StartAt(6);
    ProfileDataFragment& p = *ProfileDataFragment::cur;
    // The loaded pictures are replaced by 8 avatars and 4 frames named by index, so a test can
    // work out which picture a cell must show.
    p.spr_avatars.clear();
    p.spr_frames.clear();
    for (int i = 0; i < 8; ++i) p.spr_avatars.emplace_back(engine::Sprite::Named("avatar_" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) p.spr_frames.emplace_back(engine::Sprite::Named("frame_" + std::to_string(i)));
    p.gameData.userName = "Rider";
  }
  CanvasProfile* Open() {
    InputDriver in(*h);
    EXPECT_TRUE(in.TapUI("HomeProfile"));
    h->RunFor(0.3);
    // Null means the tap led to another screen, such as the name prompt, so callers assert the
    // result before using it.
    return UIManager::IsUICanvasOpened<CanvasProfile>() ? CanvasProfile::cur.get() : nullptr;
  }
  /// Types into the profile's name field and ends the edit.
  static void Type(engine::InputField* field, const std::string& text) {
    field->SetText(text);
    // The handler gets the field's own text, not the argument, because SetText has already applied
    // the typing rule and may have shortened it.
    field->onEndEdit.Invoke(field->text());
  }
  std::string& Name() { return ProfileDataFragment::cur->gameData.userName; }
};

}  // namespace

TEST_F(ProfileScreens, TheNameFieldFollowsTheRuleAndTheMainPanelShowsTheProfile) {
  CanvasProfile* s = Open();
  ASSERT_TRUE(s);
  EXPECT_EQ(LastParam("button_click", "button_name"), "BUTTON_PROFILE");
  EXPECT_TRUE(s->mainPanelObject->activeSelf());
  EXPECT_EQ(s->userNameText->text, "Rider");
  // The game was started at 6 and the panel reads 7: the number shown is one higher.
  EXPECT_EQ(s->levelText->text, "7");
  InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("ProfileEdit"));
  EXPECT_TRUE(s->editPanelObject->activeSelf());
  engine::InputField* field = s->inputField_name.get();
  EXPECT_EQ(field->text(), "Rider");
  field->SetText("abcdefghijklmno");
  EXPECT_EQ(field->text(), "abcdefghij");
  Type(field, "");
  EXPECT_EQ(Name(), "Rider") << "an emptied name is restored";
  EXPECT_EQ(field->text(), "Rider");
  Type(field, "Night Owl");
  // The name reaches the store when the edit ends, before Save is tapped; Save then returns to the
  // main panel, which shows the new name.
  EXPECT_EQ(Name(), "Night Owl");
  ASSERT_TRUE(in.TapUI("ProfileSave"));
  EXPECT_TRUE(s->mainPanelObject->activeSelf());
  EXPECT_EQ(s->userNameText->text, "Night Owl");
}

TEST_F(ProfileScreens, TwelveCellsOverEightAvatarsAndFourFramesAndAChoice) {
  CanvasProfile* s = Open();
  ASSERT_TRUE(s);
  ASSERT_EQ(s->uIChooseAvatars.size(), 12u);
  // Cell numbers wrap around each picture list separately: 9 % 8 = 1 and 9 % 4 = 1, while cell 11
  // gives 3 and 3.
  UIChooseAvatar* nine = s->uIChooseAvatars[9].get();
  EXPECT_EQ(nine->idAvatar, 1);
  EXPECT_EQ(nine->idFrame, 1);
  EXPECT_EQ(nine->img_avatar->sprite, "avatar_1");
  EXPECT_EQ(s->uIChooseAvatars[11]->idAvatar, 3);
  EXPECT_EQ(s->uIChooseAvatars[11]->idFrame, 3);
  s->OnOpenEditProfile();
  EXPECT_TRUE(s->uIChooseAvatars[0]->img_selecting->activeSelf());
  InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("AvatarCell9"));
  const auto& data = ProfileDataFragment::cur->gameData;
  // The cell number is stored besides the two picture indexes because they don't identify a cell:
  // cells 1 and 9 both show avatar 1 with frame 1, and only one may be marked.
  EXPECT_EQ(data.idChoose, 9);
  EXPECT_EQ(data.idAvatar, 1);
  EXPECT_EQ(data.idFrame, 1);
  EXPECT_FALSE(s->uIChooseAvatars[0]->img_selecting->activeSelf());
  EXPECT_TRUE(nine->img_selecting->activeSelf());
  EXPECT_EQ(ProfileHome::cur->img_avatar->sprite, "avatar_1") << "the home's avatar button follows";
  EXPECT_EQ(s->img_frame->sprite, "frame_1");
}

TEST_F(ProfileScreens, ASavedCellOutsideTheGridSelectsNone) {
  // The grid has cells 0 to 11, so a stored 40 matches none. Opening the edit panel must then
  // leave the choice null and log a warning, without falling back to cell 0.
  ProfileDataFragment::cur->gameData.idChoose = 40;
  CanvasProfile* s = Open();
  ASSERT_TRUE(s);
  engine::LogCapture log;
  s->OnOpenEditProfile();
  EXPECT_FALSE(s->choosing);
  for (const auto& cell : s->uIChooseAvatars) EXPECT_FALSE(cell->img_selecting->activeSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside the grid"));
}

TEST_F(ProfileScreens, TheNamePromptShowsOnceAfterAnEmptyCloudLoad) {
  // The key has to be set before the tap, since opening the profile is what checks it. Open() is
  // not used here because it returns null when the prompt appears instead.
  engine::PlayerPrefs::SetInt(CanvasProfile::FIRST_LOAD_KEY, 2710);
  InputDriver in(*h);
  ASSERT_TRUE(in.TapUI("HomeProfile"));
  h->RunFor(0.3);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasFirstOpenProfile>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasProfile>());
  // The key is cleared as soon as the prompt shows, before a name is saved, so the prompt is not
  // tied to the player finishing it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CanvasProfile::FIRST_LOAD_KEY), 0);
  auto* prompt = UIManager::GetUICanvas<CanvasFirstOpenProfile>();
  EXPECT_EQ(prompt->inputField->text(), "Rider");
  prompt->inputField->SetText("Dawn");
  prompt->inputField->onEndEdit.Invoke(prompt->inputField->text());
  ASSERT_TRUE(in.TapUI("FirstProfileSave"));
  EXPECT_FALSE(prompt->IsOpening());
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasProfile>()) << "Save opens the profile normally";
  EXPECT_EQ(CanvasProfile::cur->userNameText->text, "Dawn");
  // The profile is closed first so that the next tap is a real second opening.
  UIManager::CloseUI<CanvasProfile>();
  ASSERT_TRUE(Open()) << "the second opening shows the profile";
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasFirstOpenProfile>());
}

TEST_F(ProfileScreens, TheAccessCodeIsNeverANameAndOpensThePanelOnlyWithTheFlagOnce) {
  // At 11 units the code stays within the 14 that typing leaves uncut, so it reaches the
  // end-of-edit check whole.
  const std::string code = "sesame-4417";
  gm().secretKey = code;
  CanvasProfile* s = Open();
  ASSERT_TRUE(s);
  s->OnOpenEditProfile();
  engine::InputField* field = s->inputField_name.get();
  // The capture spans every entry of the code below, with the flag off and on, so the last loop
  // can check that no log line contains it.
  engine::LogCapture log;
  // The clock's debug mode starts off, so finding it on later can only come from entering the
  // code.
  UnbiasedTime::SetIsCheatableTime(false);

  AdsManager::Ins->cheatEnabled = false;
  Type(field, code);
  EXPECT_EQ(Name(), "Rider") << "the previous name stays";
  EXPECT_EQ(field->text(), "Rider") << "the code is cleared from the field";
  EXPECT_FALSE(UIManager::ins->FukCanvas()) << "the remote flag is off";
  EXPECT_FALSE(UnbiasedTime::isCheatableTime());

  AdsManager::Ins->cheatEnabled = true;
  Type(field, code);
  EXPECT_EQ(Name(), "Rider");
#if VELORIM_CHEATS
  // With the flag on, the build decides: here the panel opens and the clock changes mode, while
  // the other branch expects neither. The name stays unchanged in both.
  engine::GameObject* panel = UIManager::ins->FukCanvas();
  ASSERT_TRUE(panel) << "a development build opens the test panel";
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(UnbiasedTime::isCheatableTime()) << "the clock's debug mode";
  Type(field, code);
  EXPECT_EQ(UIManager::ins->FukCanvas(), panel) << "a second time opens nothing new";
#else
  EXPECT_FALSE(UIManager::ins->FukCanvas()) << "a release build opens nothing";
  EXPECT_FALSE(UnbiasedTime::isCheatableTime()) << "the clock stays trusted";
#endif
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(code), std::string::npos) << line.text;
  // The mode is static and would outlast this test, so it is put back for the next ones.
  UnbiasedTime::SetIsCheatableTime(false);
}
