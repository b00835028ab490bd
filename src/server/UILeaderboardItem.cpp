/*
 * Draws one board row, testing each widget reference separately so that a row with some parts
 * unset still shows the rest. Fetch has to come first because it resets the name and background
 * that SetPlayer and FetchCurrentAvatarAndFrame then replace on the player's own row.
 */
#include "server/UILeaderboardItem.h"

#include "engine/json/Json.h"
#include "player/ProfileDataFragment.h"
#include "server/LeaderboardUserInfo.h"

void UILeaderboardItem::Fetch(const ServerLeaderboardProfileData& row) {
  if (userName) userName->text = row.name.empty() ? "Player" : row.name;
  if (scoreText) scoreText->text = std::to_string(row.sc);
  const LeaderboardUserInfo info = row.ExtractInfo();
  ShowAvatarAndFrame(info.iI, info.fI);
  if (bgImage) bgImage->sprite = normalItemBg;
}

void UILeaderboardItem::SetRank(int32_t rank) {
  if (rankText) rankText->text = std::to_string(rank);
}

void UILeaderboardItem::SetPlayer() {
  if (userName) userName->text = "You";
  if (bgImage) bgImage->sprite = highLightItemBg;
}

void UILeaderboardItem::FetchCurrentAvatarAndFrame() {
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  // Without a loaded profile the row keeps its earlier name and pictures, so "You" from SetPlayer
  // stays.
  if (!profile) return;
  ShowAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
  if (userName) userName->text = profile->gameData.userName;
}

void UILeaderboardItem::ShowAvatarAndFrame(int32_t avatar, int32_t frame) {
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  if (!profile) return;
  auto [avatarSprite, frameSprite] = profile->GetAvatarAndFrame(avatar, frame);
  if (avatarImage) avatarImage->sprite = avatarSprite ? avatarSprite->name : std::string();
  if (frameImage) {
    frameImage->sprite = frameSprite ? frameSprite->name : std::string();
    // Called after the sprite is set, since the native size follows from it.
    frameImage->SetNativeSize();
  }
}
