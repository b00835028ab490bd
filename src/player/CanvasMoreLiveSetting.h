#pragma once
// CanvasMoreLiveSetting: the get-more-lives dialog opened by the warning screen's restart without a
// life. Lives bought restart the level (CanvasWarning::OnRetry); the free offer only grants. Its
// close button abandons the level for home (CanvasSetting::ToHomeHandle).
#include "player/CanvasGetMoreLives.h"

class CanvasMoreLiveSetting : public CanvasGetMoreLives {
 public:
  engine::Ref<engine::GameObject> btn_Close;

  void Awake() override;
  void ProcessAddLives(int amount) override;
  void Btn_Close();
};
