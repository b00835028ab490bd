#pragma once
// HomeWinstreakModule: the win-streak icon on the home screen (static cur, set on creation): the
// season's countdown, or the unlock level while the event is locked, and the streak's progress
// inside its segment. The home screen calls, each time it opens, CheckTime and then
// CheckWinStreakPop(queue) after the treasure module's steps. Its button opens the board
// (CanvasHome::OnClickWinstreak).
//
// - CheckWinStreakPop is the home check: outside a season the icon hides; while locked it shows
//   the unlock level; otherwise it starts a new season when the last one is over, grants the gifts
//   of a newly reached checkpoint as pending wallet rewards ("g_winstreak_complete" p, and
//   "g_winstreak_start_checkpoint" p + 1 when that is a checkpoint), and appends its pop-up routine
//   to the queue: the icon's rise or drop after a won or lost level (input blocked), then the
//   board with the claim pop-up for chest p - 1, then the new-season pop-up, each awaited.
// - CheckTime runs the countdown once a second while a season is open (icon, board, season
//   pop-up); when the season ends the texts empty and, once no claim waits on the board, the board
//   closes and the check runs again (hiding the icon).
// - IsClaimStuff: a checkpoint's gifts were granted and their claim is under way; the board clears
//   it when it lays out the ladder.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/media/Particles.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/TreasureShowIcon.h"
#include "features/WinstreakDataFragment.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "shell/CanvasHome.h"

class HomeWinstreakModule : public engine::MonoBehaviour {
 public:
  using RewardBundle = WinstreakDataFragment::RewardBundle;

  static inline engine::Ref<HomeWinstreakModule> cur;
  static inline bool IsClaimStuff = false;

  engine::Ref<engine::GameObject> iconObject;
  engine::Ref<engine::GameObject> iconTimeObject;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::GameObject> iconUnlockTextObject;
  engine::Ref<TextLocalizeAutoSwitchContent> unlockAutoSwitchText;
  engine::Ref<engine::Text> streakNum;
  engine::Ref<engine::RectTransform> streakTextRect;
  engine::AnimationCurve popCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<engine::ParticleSystem> increaseStreakEffect, decreaseStreakEffect;
  int32_t recordedStreak = 0;
  engine::Ref<TreasureShowIcon> swapCarTsi, vipTsi, swapMinionTsi;

  /// What one home check decided, carried into its pop-up routine.
  struct Check {
    bool isNewSeason = false, isWin = false, isLose = false, isUpdateIcon = false;
    bool hasClaim = false;
    std::vector<RewardBundle> bundles;
    int chestIndex = 0;
  };

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void CheckTime();
  void CheckWinStreakPop(std::vector<CanvasHome::ArrivalRoutine>& stuffShowList);
  void InstantUpdateStreakIcon();
  /// What the last home check decided (read by tests).
  const Check& LastCheck() const { return lastCheck_; }

 private:
  static engine::Routine ie_WaitForOther(engine::Ref<HomeWinstreakModule> self, Check check);
  static engine::Routine ie_PopNewSeason(engine::Ref<HomeWinstreakModule> self);
  static engine::Routine Countdown(engine::Ref<HomeWinstreakModule> self);
  static engine::Routine SeasonEnd(engine::Ref<HomeWinstreakModule> self);
  void AnimateIcon(const Check& check);
  /// The unlock label's argument: the unlock level as the player counts levels.
  void ShowUnlockLevel();
  void SetTimeTexts(const std::string& text);
  /// Grants the reached checkpoint's gifts when due; true when it did (the claim is in `check`).
  bool GrantGift(Check& check);

  Check lastCheck_;
  engine::Coroutine countdown_;
  engine::Tween punch_;
};
