#pragma once
// HomeModel: stretches the home scene on screens taller than 16:9. At creation, with
// r = screen height / width above 16/9 and k = r / (16/9), the camera's and the table's rest
// points move away from their reference points to k times their distance; otherwise nothing moves.
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class HomeModel : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> homeCamRestPoint, homeCamRefPoint, tableRestPoint, tableRefPoint;

  void Awake() override;
  /// The stretch factor of a screen: r / (16/9) when r = height / width is above 16/9, else 1.
  static float StretchOf(int width, int height);
};

}  // namespace Game::Scripts::Bus
