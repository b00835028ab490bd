#pragma once
// HomeTreasureModule: the treasure hunt's panel on the home screen (static cur, set on creation;
// it sits on CanvasHome::homeTreasureRect): the current prize, a progress bar with "progress/cost",
// the time left of the week half, and an unlock-at-level panel before the event opens. The home
// screen calls, each time it opens: JustBeNormal first, then CheckTime and HandleTreasure(list)
// while it builds its arrival queue.
//
// - CheckTime runs the period ticker: it waits for the trusted clock, then once a second checks
//   the rollover (TreasureDataFragment::CheckNewEventTime) and writes the countdown into the panel
//   and both treasure screens. On a new period the labels empty, the ticker ends, and a second
//   routine waits until no show runs and the ladder board is closed, then opens CanvasTreasureStart
//   and starts the idle layout and the ticker again.
// - HandleTreasure turns the objectives recorded in the last won level into ladder level-ups (each
//   prize granted as pending rewards with the placement "TREASURE_<type>_<level from 1>") and
//   appends the show routine to the arrival queue (HomeTreasureModule_Show.cpp): the objective
//   count flies into the panel, the bar fills level by level, prizes pop and chests open, and the
//   prize icons fly to the top bar (gold, lives) or the Play button (boosters) as their pending
//   counts are credited. What an icon does not credit, the wallet's next full flush does.
// - The show routine ends only after the two treasure screens have closed, so no other arrival
//   pop-up overlaps it. Taps are polled each frame (WaitForTap).
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/media/Particles.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/TreasureDataFragment.h"
#include "features/TreasureItem.h"
#include "features/TreasureShowIcon.h"
#include "framework/LocalizeStringFormatter.h"
#include "shell/CanvasHome.h"

class HomeTreasureModule : public engine::MonoBehaviour {
 public:
  using RewardBundle = TreasureDataFragment::RewardBundle;
  using TreasureType = TreasureDataFragment::TreasureType;
  /// (progress at the start of a fill, progress at its end, cost of the level).
  using RootCurCost = std::tuple<int, int, int>;
  /// Target position (x, y) and rotation (z, in degrees) of an icon in a formation.
  struct FormationSlot {
    engine::Vector2 pos;
    engine::Vector3 rot;
  };
  using Formation = std::vector<FormationSlot>;

  static inline engine::Ref<HomeTreasureModule> cur;

  engine::Ref<engine::Image> barPro;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::GameObject> contentObject;
  engine::Ref<engine::GameObject> unlockAtLevelObject;
  engine::Ref<LocalizeStringFormatter> unlockAtLevelLocalize;
  engine::AnimationCurve barIncreaseCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve barIncreaseDurationCurve = engine::AnimationCurve::Linear(0, 0.3f, 1, 1);
  engine::Ref<engine::RectTransform> objectiveIconRect;
  engine::Ref<engine::RectTransform> itemRestRect;
  engine::Ref<engine::RectTransform> singleItemShowRect;
  engine::Ref<engine::RectTransform> chestShowRect;
  engine::Ref<engine::GameObject> firstDarkObject;
  engine::Ref<engine::Image> firstDarkImage;
  engine::Ref<engine::GameObject> secondDarkObject;
  engine::Ref<engine::Image> secondDarkImage;
  engine::Ref<engine::GameObject> thirdDarkObject;
  engine::Ref<engine::Image> thirdDarkImage;
  engine::Ref<engine::GameObject> blockagePanelObject;
  engine::Ref<TreasureItem> objectTreasureItem;
  engine::Ref<TreasureItem> itemTreasureItem;
  engine::Ref<engine::Image> objectiveImage;
  std::vector<std::string> objectiveSprites;
  engine::Ref<engine::RectTransform> tapToContinueRect;
  engine::Tween tapToContinueTween;
  engine::Ref<engine::ParticleSystem> objectiveEffect;
  engine::Ref<engine::ParticleSystem> splashEffect;
  std::vector<engine::Ref<TreasureShowIcon>> treasureShowIcons;
  Formation chestFormation_1, chestFormation_2, chestFormation_3, chestFormation_4, chestFormation_5;
  Formation multiFormation_1, multiFormation_2, multiFormation_3, multiFormation_4, multiFormation_5;
  std::vector<std::string> itemSprites;
  std::vector<engine::Vector2> imageSize;
  std::vector<engine::Vector2> imagePos;
  engine::Ref<engine::GameObject> showCaseObject;
  std::vector<std::string> backgroundSprite;
  engine::Ref<engine::Image> backgroundImage;

  bool IsHandlingTreasure() const { return isHandlingTreasure_; }
  /// Wait conditions: the trusted clock is valid; the primary pointer is pressed this frame.
  static bool CheckTimeCondition();
  static bool WaitForTap();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnClickTreasure();
  void JustBeNormal();
  void SetProgressBar();
  void CheckTime();
  std::string GetTime() const { return timeLeftText ? timeLeftText->text : std::string(); }
  void HandleTreasure(std::vector<CanvasHome::ArrivalRoutine>& eventList);
  void ChangeBackgroundSprite();
  void NukeTreasureShowIcon();
  void PopBlinkEffect();

  /// A bar fill from root to current (capped at cost), see the header; returns its duration.
  float UpdateProgressBar(RootCurCost rootCurCost, bool isFinalUpdate);

  // What the last HandleTreasure recorded for its show (read by tests).
  int gainedObjectiveAmount = 0;
  TreasureType treasureType = TreasureType::Minion;
  std::vector<RewardBundle> rewardList;
  std::vector<RootCurCost> rootCurCostList;
  RootCurCost lastCurCost{0, 0, 0};
  RewardBundle lastGift;

 private:
  static engine::Routine Ticker(engine::Ref<HomeTreasureModule> self);
  static engine::Routine NewPeriodRoutine(engine::Ref<HomeTreasureModule> self);
  static engine::Routine ShowRoutine(engine::Ref<HomeTreasureModule> self);
  static engine::Routine ShowLevelUps(engine::Ref<HomeTreasureModule> self);
  static engine::Routine ShowSinglePrize(engine::Ref<HomeTreasureModule> self, RewardBundle prize);
  static engine::Routine ShowChest(engine::Ref<HomeTreasureModule> self, RewardBundle prize);
  static engine::Routine ShowMultiPrizes(engine::Ref<HomeTreasureModule> self, std::vector<RewardBundle> prizes);
  static engine::Routine ShowLastItem(engine::Ref<HomeTreasureModule> self);
  static engine::Routine ClosingWait(engine::Ref<HomeTreasureModule> self);
  static engine::Routine WaitForTapRoutine(engine::Ref<HomeTreasureModule> self);
  void SetTimeLabels(const std::string& text);
  void StartTapPrompt();
  void StopTapPrompt();
  void FadeDark(engine::GameObject* object, engine::Image* image, bool in);
  const Formation& ChestFormation(size_t count) const;
  const Formation& MultiFormation(size_t count) const;
  /// The icon at `flag`, or nullptr with the warning `what` names.
  TreasureShowIcon* IconAt(int32_t flag, const char* warning) const;
  void SendIconHome(TreasureShowIcon* icon, TreasureDataFragment::RewardType type, int amount, bool flushBoosters);

  bool isHandlingTreasure_ = false;
  engine::Coroutine ticker_;
  engine::Tween barTween_;
  engine::Tween darkTween_;
};
