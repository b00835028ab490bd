#pragma once
// UIWeeklyItem: one pre-made row of the weekly-contest group; the first three are the podium.
// Fetch fills it from a server row: the name ("Player" when empty), the score (a podium row with a
// score label writes it into the label's placeholder), the avatar and frame packed in `a` (an index
// the profile lacks shows its first picture), the frame at native size, the ordinary background,
// the podium marker hidden. SetNull shows the empty row ("---", "--", the first pictures). The
// player's row: SetPLayerOnTop on the podium, SetPlayer below it ("You"), then
// FetchCurrentAvatarAndFrame shows the profile's own name and pictures. The background and the
// podium marker may be absent.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "server/ServerJoinWeeklyRaceItem.h"

class UIWeeklyItem : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> userName, scoreText;
  engine::Ref<engine::Image> avatarImage, frameImage, bgImage;
  engine::Ref<engine::GameObject> highLightFrame;
  engine::Ref<TextLocalizeAutoSwitchContent> textLocalizeAutoSwitchContent;
  /// Sprite names of the ordinary and the player's row background (set by the screen).
  std::string normalItemBg, highLightItemBg;

  void Fetch(const ServerJoinWeeklyRaceItem& row, bool isTopThree);
  void SetPLayerOnTop();
  void SetPlayer();
  void FetchCurrentAvatarAndFrame();
  void SetNull(bool isTopThree);

 private:
  void ShowScore(const std::string& text, bool isTopThree);
  void ShowAvatarAndFrame(int avatar, int frame);
  void Plain();
};
