#pragma once
// UILeaderboardItem: one pre-made row of the global or country board. Fetch fills it from a board
// row: the name ("Player" when empty), the score, the avatar and frame the row's info names (info
// that is missing or does not read shows avatar 0, frame 0; an index the profile lacks shows its
// first picture), the frame at its native size, on the ordinary background. SetPlayer marks the
// player's own row ("You", highlight background); FetchCurrentAvatarAndFrame then shows the
// profile's own name, avatar and frame. The two background pictures are set by the screen.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "server/ServerLeaderboardProfileData.h"

class UILeaderboardItem : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> userName, scoreText, rankText;
  engine::Ref<engine::Image> avatarImage, frameImage, bgImage;
  /// Sprite names of the ordinary and the player's row background.
  std::string normalItemBg, highLightItemBg;

  void Fetch(const ServerLeaderboardProfileData& row);
  void SetRank(int32_t rank);
  void SetPlayer();
  void FetchCurrentAvatarAndFrame();

 private:
  void ShowAvatarAndFrame(int32_t avatar, int32_t frame);
};
