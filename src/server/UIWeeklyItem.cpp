/*
 * Writes one contest row, either from server data, as an empty row or as the player's own. Fetch
 * and SetNull both end in Plain, which removes an earlier player marking from a reused row, so
 * SetPLayerOnTop or SetPlayer must be called after them.
 */
#include "server/UIWeeklyItem.h"

#include "player/ProfileDataFragment.h"

void UIWeeklyItem::Fetch(const ServerJoinWeeklyRaceItem& row, bool isTopThree) {
  if (userName) userName->text = row.n.empty() ? "Player" : row.n;
  ShowScore(std::to_string(row.sc), isTopThree);
  auto [avatar, frame] = row.GetAvatarAndFrameIndex();
  ShowAvatarAndFrame(avatar, frame);
  Plain();
}

// The podium marks the player with the frame object, lower rows with the background. "You" remains
// only when no profile is there to supply a name.
void UIWeeklyItem::SetPLayerOnTop() {
  if (userName) userName->text = "You";
  if (highLightFrame) highLightFrame->SetActive(true);
}

void UIWeeklyItem::SetPlayer() {
  if (userName) userName->text = "You";
  if (bgImage) bgImage->sprite = highLightItemBg;
}

void UIWeeklyItem::FetchCurrentAvatarAndFrame() {
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  if (!profile) return;
  ShowAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
  if (userName) userName->text = profile->gameData.userName;
}

void UIWeeklyItem::SetNull(bool isTopThree) {
  if (userName) userName->text = "---";
  ShowScore("--", isTopThree);
  ShowAvatarAndFrame(0, 0);
  Plain();
}

void UIWeeklyItem::ShowScore(const std::string& text, bool isTopThree) {
  // At once, from the label's term: a podium row filled again shows its new score.
  if (isTopThree && textLocalizeAutoSwitchContent)
    textLocalizeAutoSwitchContent->SetContextPro(text);
  else if (scoreText)
    scoreText->text = text;
}

// Without a profile the pictures stay as they were; a missing sprite clears the name instead.
void UIWeeklyItem::ShowAvatarAndFrame(int avatar, int frame) {
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  if (!profile) return;
  auto [avatarSprite, frameSprite] = profile->GetAvatarAndFrame(avatar, frame);
  if (avatarImage) avatarImage->sprite = avatarSprite ? avatarSprite->name : std::string();
  if (frameImage) {
    frameImage->sprite = frameSprite ? frameSprite->name : std::string();
    // Follows the sprite change because the native size is taken from the sprite now set.
    frameImage->SetNativeSize();
  }
}

void UIWeeklyItem::Plain() {
  if (bgImage) bgImage->sprite = normalItemBg;
  if (highLightFrame) highLightFrame->SetActive(false);
}
