/*
 * Turns the stored streak into a ladder fill and draws the board from it, either placed at once or
 * animated from the last streak shown. SetProgress makes that choice on opening: FillOf gives the
 * fills, MoveLadder positions the parts, and AnimateFrom drives both MoveLadder and StepCount from
 * one tween. isChangingBg is true while that tween runs, and PopClaim waits for it to drop before
 * showing gifts. Closing fades first and then reaches the base class; a claim still waiting is
 * collected in OnCloseCanvas.
 */
#include "features/CanvasWinstreak.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/media/Haptics.h"
#include "engine/tween/Tweens.h"
#include "features/HomeWinstreakModule.h"
#include "features/WinstreakChest.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionTexts.h"
#include "framework/UIManager.h"
#include "shell/CanvasBlockage.h"

namespace {
constexpr float kPopScale = 0.05f;
constexpr float kPopTime = 0.24f;
constexpr float kAnimationDelay = 0.42f;
constexpr float kSecondsPerFill = 28.24f;

void Haptic() {
  if (AudioManager::ins) AudioManager::ins->MakeVibrate(engine::HapticTypes::MediumImpact);
}
void Sound(SoundType type) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(type);
}
}  // namespace

int CanvasWinstreak::PER() {
  static const int id = engine::Shader::PropertyToID("_per");
  return id;
}

void CanvasWinstreak::Awake() {
  UICanvasPrime::Awake();
  cur = this;
}

void CanvasWinstreak::OnDestroy() {
  for (engine::Tween* t : {&popTween, &streakTextTween, &claimPopTween, &ladderTween_, &subBgTween_, &fadeTween_})
    t->Kill();
  // A count animation cut short by the board's end would leave input blocked.
  if (isChangingBg) UIManager::CloseUI<CanvasBlockage>();
  IsOpen = false;
}

void CanvasWinstreak::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  // Close switches input off and leaves the panel at scale 0 and the backdrop faded out, so
  // opening has to restore all three.
  if (canvasGroup) canvasGroup->interactable = true;
  IsOpen = true;
  popTween.Kill();
  // A fade left over from a recent Close would end by closing the board that was just reopened.
  fadeTween_.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({kPopScale, kPopScale, kPopScale});
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, kPopTime).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  claimPopTween.Kill();
  if (claimPopObject) claimPopObject->SetActive(false);
  // Opening drops an earlier claim, so PopClaim has to be called after the board has opened.
  isClaimReady_ = false;
  if (tutObject) tutObject->SetActive(false);
  if (bgPanelCg) bgPanelCg->alpha = 1.0f;
  streakTextTween.Kill();
  if (streakTextRect) streakTextRect->SetLocalScale({1, 1, 1});
  SetProgress();
  SetSubProgress();
  if (WinstreakDataFragment::cur) {
    engine::TimeSpan left;
    WinstreakDataFragment::cur->IsTimeForStreak(left, false);
    UpdateTime(ExtensionTexts::ToTimeFormatLocalizedCountdown(left));
  }
  if (confettiEffect) confettiEffect->Clear();
}

// The panel shrinks in 0.24 s and the backdrop fades in 0.28 s; the base Close runs from the
// fade's completion, so the shrink is seen to its end.
void CanvasWinstreak::Close() {
  if (canvasGroup) canvasGroup->interactable = false;
  popTween.Kill();
  if (mainPanelRect) {
    popTween = engine::Tweens::Scale(mainPanelRect.get(), 0.0f, kPopTime).SetUpdate(true);
    if (UIManager::ins) popTween.SetEase(UIManager::ins->popCanvasCurve);
  }
  fadeTween_.Kill();
  engine::Ref<CanvasWinstreak> self(this);
  auto done = [self] {
    if (self) self->UICanvasPrime::Close();
  };
  if (!bgPanelCg) {
    done();
    return;
  }
  fadeTween_ = engine::Tweens::GroupFade(bgPanelCg.get(), 0.0f, 0.28f).SetEase(engine::Ease::Linear).OnComplete(done);
}

void CanvasWinstreak::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  // Cleared before the claim is collected, because OnClickClaimPopup calls Close while IsOpen is
  // true.
  IsOpen = false;
  OnClickClaimPopup();
}

// Adds the share of the current segment to the fill at the last checkpoint. With index 1,
// percentCheckpoints[1] = 0.2, percentPerTiles[2] = 0.1 and progress 1 of 4, the result is 0.2 +
// 0.25 x 0.1 = 0.225. An index outside either table adds 0, a cost of 0 gives no share, and
// without a store the fill is 0.
float CanvasWinstreak::FillOf(int s) const {
  const WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  if (!store) return 0.0f;
  const int i = store->GetCurrentCheckPointIndex(s);
  const auto [progress, cost] = store->GetSubProgressAndCost(s);
  const auto at = [](const std::vector<float>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : 0.0f;
  };
  const float part = cost > 0 ? static_cast<float>(progress) / static_cast<float>(cost) : 0.0f;
  return at(percentCheckpoints, i) + part * at(percentPerTiles, i + 1);
}

// Positions use the clamped fill, while the bar and the cloud materials get f as passed. The
// elevator's climb is added to the backgrounds and the grand chest: if the elevator goes from y 0
// to 400 and the background from 0 to -600, a fill of 0.5 puts the elevator at 200 and the
// background at -300 + 200 = -100.
void CanvasWinstreak::MoveLadder(float f) {
  const float e = engine::Mathf::Clamp01(f);
  const engine::Vector2 elevator = engine::Vector2::Lerp(elevatorStartPos, elevatorEndPos, e);
  const engine::Vector2 rise{0, elevator.y - elevatorStartPos.y};
  const engine::Vector2 bg = engine::Vector2::Lerp(backgroundStartPos, backgroundEndPos, e) + rise;
  if (backgroundRect) backgroundRect->SetAnchoredPosition(bg);
  if (subBackgroundRect) subBackgroundRect->SetAnchoredPosition(bg);
  if (grandChestRect)
    grandChestRect->SetAnchoredPosition(engine::Vector2::Lerp(grandChestStartPos, grandChestEndPos, e) + rise);
  if (elevatorRect) elevatorRect->SetAnchoredPosition(elevator);
  if (progressBar) progressBar->SetFillAmount(f);
  for (const auto& m : {cloudMat, subCloudMat})
    if (m) m->SetFloat(PER(), f);
}

void CanvasWinstreak::ShowStreakNumber(int n) {
  displayedStreak_ = n;
  if (currentStreakText) currentStreakText->text = std::to_string(n);
}

void CanvasWinstreak::SetProgress() {
  WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  if (!store) return;
  const int index = store->GetCurrentCheckPointIndex(-1);
  const float target = FillOf(-1);
  const int clamp = store->GetClampStreak();
  if (RecordedStreak < 0 || RecordedStreak == clamp) {
    RecordedStreak = clamp;
    ShowStreakNumber(clamp);
    if (subBgRect) subBgRect->SetAnchoredPosition(store->IsOutLevel() ? subBgMiddlePos : subBgTargetPos);
    // A running ladder tween would overwrite the placed position on its next update.
    ladderTween_.Kill();
    MoveLadder(target);
    isChangingBg = false;
  } else {
    const int recorded = RecordedStreak;
    AnimateFrom(recorded, FillOf(recorded), target);
  }
  // After a claim the bubble stays on the checkpoint just reached; otherwise it moves on to the
  // next. The flag is read here before it is cleared below.
  PlaceChestBubbles(HomeWinstreakModule::IsClaimStuff ? index : index + 1);
  PaintBlocks(index);
  if (HomeWinstreakModule::IsClaimStuff) {
    HomeWinstreakModule::IsClaimStuff = false;
    if (HomeWinstreakModule::cur) HomeWinstreakModule::cur->InstantUpdateStreakIcon();
  }
}

void CanvasWinstreak::AnimateFrom(int recorded, float from, float target) {
  WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  isChangingBg = true;
  UIManager::OpenUI<CanvasBlockage>();
  if (subBgRect) subBgRect->SetAnchoredPosition(subBgRootPos);
  // Recorded at the start, so the change counts as shown even if the animation is cut short.
  RecordedStreak = store->GetClampStreak();
  ShowStreakNumber(recorded);
  MoveLadder(from);
  engine::Debug::Log("PRE PER " + std::to_string(from) + "   " + std::to_string(target));
  const int goal = RecordedStreak;
  engine::Ref<CanvasWinstreak> self(this);
  ladderTween_.Kill();
  subBgTween_.Kill();
  ladderTween_ =
      engine::Tweens::Float(
          0.0f, 1.0f, std::fabs(target - from) * kSecondsPerFill,
          [self, from, target, recorded, goal](float value) {
            if (!self) return;
            const float v = engine::Mathf::Clamp01(value);
            self->MoveLadder(from + v * (target - from));
            // For 3 to 5 the label reads 4 from v = 0.5 and 5 only at v = 1. Going down from 5 to
            // 3, rounding down shows 4 right after the start and 3 once v passes 0.5.
            self->StepCount(
                static_cast<int>(std::floor(v * static_cast<float>(goal - recorded) + static_cast<float>(recorded))));
          },
          this)
          .SetDelay(kAnimationDelay)
          .SetEase(engine::Ease::InSine)
          .OnComplete([self] {
            if (!self) return;
            UIManager::CloseUI<CanvasBlockage>();
            const bool top = WinstreakDataFragment::cur && WinstreakDataFragment::cur->IsOutLevel();
            if (self->subBgRect)
              self->subBgTween_ = engine::Tweens::AnchorPos(self->subBgRect.get(),
                                                            top ? self->subBgMiddlePos : self->subBgTargetPos, 0.28f)
                                      .SetEase(engine::Ease::Linear);
            // Lets a claim waiting in PopClaim go on; input is open again by now, though the sub
            // background is still sliding.
            self->isChangingBg = false;
          });
}

// Runs on each tween update, so equal numbers return early and sound and haptic fire once per
// change, even when one update skips several numbers.
void CanvasWinstreak::StepCount(int shown) {
  if (shown == displayedStreak_) return;
  const bool up = shown > displayedStreak_;
  ShowStreakNumber(shown);
  Haptic();
  if (!up) {
    Sound(SoundType::TextDown);
    return;
  }
  Sound(SoundType::PopItem);
  streakTextTween.Complete();
  if (streakTextRect)
    streakTextTween = engine::Tweens::PunchScale(streakTextRect.get(), {0.32f, 0.32f, 0.32f}, 0.28f, 10, 1.0f)
                          .SetEase(engine::Ease::OutSine);
  if (streakTextEffect) streakTextEffect->Play();
}

// An index outside rewardBundlesList, such as the one after the last checkpoint, hides both
// chests. Only winstreakChest moves along the blocks; subWinstreakChest keeps its place.
void CanvasWinstreak::PlaceChestBubbles(int c) {
  const WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  const bool show = store && c >= 0 && static_cast<size_t>(c) < store->rewardBundlesList.size();
  for (const auto& chest : {winstreakChest, subWinstreakChest}) {
    if (!chest) continue;
    chest->gameObject()->SetActive(show);
    if (show) chest->SetRewardBubble(c);
  }
  if (show && winstreakChest && static_cast<size_t>(c) < blockPointPoses.size())
    winstreakChest->SetPos(blockPointPoses[static_cast<size_t>(c)]);
}

void CanvasWinstreak::PaintBlocks(int index) {
  for (size_t j = 0; j < blockPointImages.size(); ++j) {
    // Compared as int so that an index of -1 marks no block done; as size_t it would mark them
    // all. With index 2, blocks 0 and 1 are done.
    const bool done = static_cast<int>(j) < index;
    if (blockPointImages[j]) blockPointImages[j]->sprite = done ? doneBlockSprite : normalBlockSprite;
    if (j < tickObjects.size() && tickObjects[j]) tickObjects[j]->SetActive(done);
    if (j < numTextObjects.size() && numTextObjects[j]) numTextObjects[j]->SetActive(!done);
  }
}

void CanvasWinstreak::SetSubProgress() {
  const WinstreakDataFragment* store = WinstreakDataFragment::cur.get();
  if (!store) return;
  const auto [progress, cost] = store->GetSubProgressAndCost(-1);
  // With a cost of 0 the bar keeps its last fill instead of dividing by zero.
  if (subProgressBar && cost > 0)
    subProgressBar->SetFillAmount(static_cast<float>(progress) / static_cast<float>(cost));
  if (textLocalizeAutoSwitchContent) textLocalizeAutoSwitchContent->SetContext(cost);
}

void CanvasWinstreak::UpdateTime(const std::string& time) {
  if (cur && cur->timeLeftText) cur->timeLeftText->text = time;
}

void CanvasWinstreak::HandleJustLose() {
  if (!IsJustLoseStreak) return;
  IsJustLoseStreak = false;
  if (WinstreakDataFragment::cur) RecordedStreak = WinstreakDataFragment::cur->gameData.streak;
}

void CanvasWinstreak::OnClickExit() {
  AudioManager::Click();
  Close();
}

void CanvasWinstreak::OnClickTut() {
  if (tutObject) tutObject->SetActive(true);
  if (tutAnim) tutAnim->Play("Tut");
}

void CanvasWinstreak::OnClickExitTut() {
  if (tutObject) tutObject->SetActive(false);
}
