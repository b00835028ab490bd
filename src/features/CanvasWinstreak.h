#pragma once
// CanvasWinstreak: the win-streak board (static cur, set when it wakes; IsOpen from open to close):
// a ladder of checkpoint blocks with an elevator, moving backgrounds and a grand chest that follow
// the streak, the streak number, the current segment's fill and cost, a chest bubble for the next
// checkpoint, the season's countdown, a help panel, and the claim pop-up where a reached
// checkpoint's gifts are collected. Opened by the home screen's win-streak button, by
// CanvasWinstreakStart and by the home module's claim routine.
//
// - RecordedStreak is the streak the board showed last (-1: never shown). Opening with a different
//   clamped streak animates the change (input blocked through CanvasBlockage): 0.42 s, then the
//   ladder glides over |fill change| x 28.24 s (in-sine) while the number counts up (pop sound,
//   haptic, punch, particle) or down (text-down sound, haptic). A win leaves RecordedStreak alone,
//   so the rise is animated; a loss sets it and IsJustLoseStreak, so the drop is animated unless a
//   level is entered first (HandleJustLose drops that pending animation).
// - Fill of a streak s (index i, segment progress p of cost c): percentCheckpoints[i] + p / c x
//   percentPerTiles[i + 1] (the second term 0 past the table). The ladder parts move between their
//   start and end positions by the fill clamped to 0..1, lifted by the elevator's rise.
// - PopClaim marks a claim as waiting at once and shows the pop-up once the number has stopped
//   moving (sound and confetti, then 0.72 s). Collecting (the pop-up's button, or closing the
//   board) closes the board and sends each gift from its formation slot: gold through the top
//   bar's gold notice (its coins credit the pending gold), boosters by the home module's flying
//   icons, then credited through the store.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/media/Animator.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/WinstreakDataFragment.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "framework/UICanvasPrime.h"

class WinstreakChest;

class CanvasWinstreak : public UICanvasPrime {
 public:
  using RewardBundle = WinstreakDataFragment::RewardBundle;

  static inline engine::Ref<CanvasWinstreak> cur;
  static inline bool IsOpen = false;
  static inline int32_t RecordedStreak = -1;
  static inline bool IsJustLoseStreak = false;
  static int PER();

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<engine::CanvasGroup> bgPanelCg;

  engine::Ref<engine::Image> progressBar;
  std::vector<float> percentCheckpoints;
  std::vector<float> percentPerTiles;
  engine::Vector2 backgroundStartPos, backgroundEndPos, elevatorStartPos, elevatorEndPos;
  engine::Vector2 grandChestStartPos, grandChestEndPos;
  engine::Ref<engine::RectTransform> backgroundRect, subBackgroundRect, grandChestRect, elevatorRect;
  engine::Ref<engine::Material> cloudMat, subCloudMat;

  engine::Ref<engine::Image> subProgressBar;
  engine::Ref<TextLocalizeAutoSwitchContent> textLocalizeAutoSwitchContent;

  engine::Ref<engine::Text> currentStreakText;
  engine::Ref<engine::RectTransform> streakTextRect;
  engine::Tween streakTextTween;
  engine::Ref<engine::ParticleSystem> streakTextEffect;

  engine::Ref<engine::RectTransform> subBgRect;
  engine::Vector2 subBgRootPos, subBgTargetPos, subBgMiddlePos;
  bool isChangingBg = false;

  /// Block j is checkpoint j + 1.
  std::vector<engine::Ref<engine::Image>> blockPointImages;
  std::vector<engine::Ref<engine::GameObject>> numTextObjects, tickObjects;
  std::string normalBlockSprite, doneBlockSprite;
  /// The chest bubble's position for each checkpoint index.
  std::vector<engine::Vector2> blockPointPoses;
  engine::Ref<WinstreakChest> winstreakChest, subWinstreakChest;

  engine::Ref<engine::GameObject> claimPopObject;
  engine::Ref<engine::RectTransform> claimPopRect;
  engine::Tween claimPopTween;
  /// One chest picture per paid checkpoint (index = chest index).
  std::vector<engine::Ref<engine::GameObject>> claimItemObjects;
  /// Position and size of the pop-up, indexed by the number of bundles.
  std::vector<engine::Vector2> claimPos, claimPopSize;
  /// The gift slots for one, two, three and four bundles.
  std::vector<engine::Ref<engine::RectTransform>> chestFormation_1, chestFormation_2, chestFormation_3,
      chestFormation_4;
  std::vector<RewardBundle> currentRewardBundles;
  engine::Ref<engine::ParticleSystem> confettiEffect;

  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::GameObject> tutObject;
  engine::Ref<engine::Animator> tutAnim;

  void Awake() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void Close() override;
  void OnCloseCanvas() override;

  void SetProgress();
  void SetSubProgress();
  /// The ladder's fill for streak s (see the header).
  float FillOf(int s) const;
  /// Places the ladder's moving parts, bar and clouds for fill f.
  void MoveLadder(float f);

  static void UpdateTime(const std::string& time);
  static void HandleJustLose();

  void PopClaim(std::vector<RewardBundle> rewardBundles, int chestIndex);
  void OnClickClaimPopup();
  void OnClickExit();
  void OnClickTut();
  void OnClickExitTut();
  bool IsClaimReady() const { return isClaimReady_; }
  /// The number the streak label shows now.
  int DisplayedStreak() const { return displayedStreak_; }

 private:
  void ShowStreakNumber(int n);
  void StepCount(int shown);
  void PlaceChestBubbles(int index);
  void PaintBlocks(int index);
  void AnimateFrom(int recorded, float from, float target);
  void ShowClaimPopup(int chestIndex);
  const std::vector<engine::Ref<engine::RectTransform>>& FormationFor(size_t count) const;
  void SendGift(const RewardBundle& bundle, engine::Vector2 pos);

  bool isClaimReady_ = false;
  int displayedStreak_ = 0;
  engine::Tween ladderTween_, subBgTween_, fadeTween_;
};
