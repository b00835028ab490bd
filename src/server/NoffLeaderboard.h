#pragma once
// NoffLeaderboard: the home badge that invites the player to join the weekly contest (static cur).
// UpdateNoff runs the contest calendar (CheckWeeklyTime) and shows the badge, pulsing between its
// resting scale and 1.12 times it (0.72 s each way, in-out sine, endlessly), exactly while the
// leaderboard is unlocked and the player has not joined; otherwise the badge is hidden and still.
// The check (ie_Check: at once, then every second of scaled time) runs while the badge's holder is
// active: it starts when the holder is enabled and stops with it.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class NoffLeaderboard : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<NoffLeaderboard> cur;

  engine::Ref<engine::GameObject> noffObject;
  engine::Ref<engine::RectTransform> noffRect;
  engine::Tween noffTween;
  engine::Vector3 noffRootScale{1, 1, 1};
  engine::Coroutine timeCor;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { noffTween.Kill(); }

  void UpdateNoff();
  void NoffBubble();
  static engine::Routine ie_Check(engine::Ref<NoffLeaderboard> self);
};
