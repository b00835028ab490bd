#pragma once
// LineSpaceMission: one rocket lane of the space mission screen, showing racer i of the mission
// record. SetUpPos raises the rocket from startPos towards endPos in proportion to the score over
// the mission's target; SetUpProfile shows a rival's avatar, frame and name from the record and
// the player's own from the profile (an index outside the profile's pictures shows picture 0);
// ShowRocket drops the rocket in (0.35 s) and fades the lane in while its loop plays from a random
// point.
#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/PlayerDataSpace.h"

class LineSpaceMission : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> img_avatar, img_frame;
  engine::Ref<engine::Text> txt_name;
  engine::Ref<engine::RectTransform> rocket;
  engine::Ref<engine::RectTransform> startPos, endPos, winPos;
  engine::Ref<engine::SkeletonGraphic> skeletonRocket;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> txt_score;
  engine::Ref<engine::GameObject> obj_frameScore, obj_top1, fx_win;

  void SetUpProfile(const PlayerDataSpace& racer);
  void SetUpPos(int numGame, int curScore);
  void ShowRocket();
};
