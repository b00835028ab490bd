#pragma once
// MilestonePillar: one of the Rovi Zodod board's seven pillars over the lava, or the start
// platform: where the player's figure and the competitors' figures stand and where fallen figures
// land in the lava. Each time it becomes active it idles (looping, from a random point) and its
// counters return to 0; OnBreak plays its "Break" once.
//
// GetFreeStandPos counts every figure that jumps on (the player's too): the first takes
// userStandPos, the k-th otherStandPos[min(k - 1, places - 1)]. GetDropPos: dropPos[0] for the
// first, then dropPos[min(k - 1, points - 1)]. GetRandomPos: a place in [0, places - 2].
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Skeletal.h"

class MilestonePillar : public engine::MonoBehaviour {
 public:
  static constexpr const char* IDLE_ANIM = "Idle";
  static constexpr const char* BREAK_ANIM = "Break";

  engine::Ref<engine::Transform> userStandPos;
  std::vector<engine::Ref<engine::Transform>> otherStandPos;
  std::vector<engine::Ref<engine::Transform>> dropPos;
  engine::Ref<engine::SkeletonGraphic> pillarAnim;
  int totalPlayerStand = 0;
  int totalPlayerDropped = 0;

  engine::Transform* GetFreeStandPos();
  engine::Transform* GetDropPos();
  engine::Transform* GetRandomPos() const;
  void OnBreak();
  void OnEnable() override;

  // ---- no caller ----
  void Reverse();
  void SetPlayerOnPillar(const std::function<void()>& onComplete, const std::function<void()>& onFail);
  void DropPlayerOnPillar(const std::function<void()>& onComplete);
};
