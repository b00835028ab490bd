/*
 * Runs the lucky spin's wheel. CheckSpinButtonAndMore derives the meter, the buttons and the
 * countdown from the spin record, and the free and ad buttons both lead into Spinning, which
 * settles the prize before it starts the wheel tween. Each tween step goes through AdvanceWheel,
 * which decides when the pointer kicks and the tick sounds. isSpinning is shared by all of this:
 * it bars a second spin and the exit until the turn completes or the screen closes. Two
 * coroutines, for the lights and the countdown, run beside it.
 */
#include "features/CanvasSpin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "features/NoffSpin.h"
#include "features/SpinDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "player/DataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"

namespace {

struct SpinPrize {
  const char* type;
  const char* id;
  FloatingEffectType particle;
};
// The order is a contract: an index here must mean the same prize in SetPrize's switch and in
// prizeAngle. Index 2, for example, is GOLD_50 here, 50 gold in the switch and 120 degrees on the
// wheel by default.
constexpr SpinPrize kPrizes[CanvasSpin::kPrizeCount] = {
    {"SPIN", "GOLD_15", FloatingEffectType::GoldSplash},
    {"DAILY_REWARD", "CLEAR", FloatingEffectType::ClearSplash},
    {"DAILY_REWARD", "GOLD_50", FloatingEffectType::GoldSplash},
    {"DAILY_REWARD", "SORT", FloatingEffectType::SortSplash},
    {"DAILY_REWARD", "GOLD_25", FloatingEffectType::GoldSplash},
    {"DAILY_REWARD", "REFRESH", FloatingEffectType::RefreshSplash},
};

void Play(SoundType sound) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(sound);
}

}  // namespace

void CanvasSpin::SpinWheelLight::Set(bool on) const {
  if (onObject) onObject->SetActive(on);
  if (offObject) offObject->SetActive(!on);
}

void CanvasSpin::Awake() { cur = this; }

// The tweens write to this screen's objects, so they must not outlive it.
void CanvasSpin::OnDestroy() {
  spinTween_.Kill();
  pointerTween_.Kill();
  popTween_.Kill();
}

// Resets what an earlier visit may have left: the countdown label stays hidden until its coroutine
// has a time to show, and raycasts are switched back on in case an ad wait had blocked them.
void CanvasSpin::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (timeObject) timeObject->SetActive(false);
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  CheckSpinButtonAndMore();
  if (wheelTrans) wheelTrans->SetLocalEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
  isSpinning = false;
  popTween_.Kill();
  if (mainPanelRect) {
    mainPanelRect->SetLocalScale({0, 0, 0});
    popTween_ = engine::Tweens::Scale(mainPanelRect.get(), 1.0f, 0.24f).SetUpdate(true);
    if (UIManager::ins) popTween_.SetEase(UIManager::ins->popCanvasCurve);
  }
  StartLights();
}

// isSpinning is cleared by hand because the turn is cut off here; left set, it would make both
// spin buttons and the exit ignore clicks on the next visit. The prize needs no handling, as
// Spinning credited it before the wheel moved.
void CanvasSpin::OnCloseCanvas() {
  spinTween_.Kill();
  StopLights();
  CanvasFloatingStuff::SetPlusIconDefault();
  if (CanvasFloatingStuff::cur) {
    CanvasFloatingStuff::cur->SetHighLightGold(false);
    CanvasFloatingStuff::cur->ChangeGoldRectInHome();
  }
  isSpinning = false;
}

void CanvasSpin::CheckSpinButtonAndMore() {
  SpinDataFragment* spin = SpinDataFragment::cur.get();
  if (!spin) return;
  const int required = spin->GetRequiredPassedLevel();
  // Capped so the meter never reads past full: 7 levels passed with 5 required shows 5/5 and a
  // fill of 1.
  const int passed = std::min(spin->gameData.levelPassedNum, required);
  if (passedLevelText) passedLevelText->text = std::to_string(passed) + "/" + std::to_string(required);
  if (textLocalizeAutoSwitchContent) textLocalizeAutoSwitchContent->SetContext(required);
  if (progressBarImage) progressBarImage->SetFillAmount(static_cast<float>(passed) / static_cast<float>(required));
  isSpinable = passed >= required;
  const bool ads = spin->IsAdsAble();
  if (spinButtonObject) spinButtonObject->SetActive(isSpinable);
  if (adsSpinButtonObject) adsSpinButtonObject->SetActive(!isSpinable && ads);
  if (lockSpinButtonObject) lockSpinButtonObject->SetActive(!isSpinable && !ads);
  CheckTimeLeftTillFree();
  CanvasHome::CheckSpinNumStatic();
}

// Spinning calls the lambda before it returns, so the record tested here is still there when the
// lambda uses it. The refresh comes afterwards to show the meter with the spin already used up.
void CanvasSpin::OnClickSpin() {
  if (isSpinning || !isSpinable || !SpinDataFragment::cur) return;
  AudioManager::Click();
  Spinning([] { SpinDataFragment::cur->ConsumePassedLevel(); });
  CheckSpinButtonAndMore();
}

void CanvasSpin::OnClickAdsSpin() {
  if (isSpinning || !SpinDataFragment::cur || !SpinDataFragment::cur->IsAdsAble()) return;
  AudioManager::Click();
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  engine::Ref<CanvasSpin> self(this);
  // The ad's callbacks run later, when the screen may be gone, so they hold a Ref and test it, and
  // the spin record is tested again too.
  auto unblock = [self] {
    if (self && self->canvasGroup) self->canvasGroup->blocksRaycasts = true;
  };
  // Raycasts come back before the spin starts, and the ad spin is marked as used only inside
  // Spinning, so an ad that earns nothing leaves it available.
  auto earned = [self, unblock] {
    unblock();
    if (!self || !SpinDataFragment::cur) return;
    self->Spinning([] {
      SpinDataFragment::cur->gameData.isAdsAble = false;
      SpinDataFragment::cur->MarkTime();
    });
    self->CheckSpinButtonAndMore();
  };
  if (!AdsManager::Ins) return unblock();
  AdsManager::Ins->ShowRewardedAd("SPIN", earned, unblock);
}

void CanvasSpin::OnCLickExit() {
  if (isSpinning) return;
  AudioManager::Click();
  Close();
}

// The claim event is sent before the wallet is tested, so it goes out even when there is no wallet
// to credit.
void CanvasSpin::SetPrize(int index) {
  if (index < 0 || index >= kPrizeCount) return;
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (FirebaseManager::Ins) FirebaseManager::Ins->reward_claim(kPrizes[index].type, kPrizes[index].id);
  if (!wallet) return;
  switch (index) {
    case 0:
      wallet->AddGold(15, "SPIN", false);
      break;
    case 1:
      wallet->AddClear(1, "SPIN", false);
      break;
    case 2:
      wallet->AddGold(50, "SPIN", false);
      break;
    case 3:
      wallet->AddSort(1, "SPIN", false);
      break;
    case 4:
      wallet->AddGold(25, "SPIN", false);
      break;
    default:
      wallet->AddRefresh(1, "SPIN", false);
      break;
  }
}

// Wraps the value into 0 to 360 and measures the step from the previous call. Going from 350 to
// 370 gives angle 10 and a step of -340, which is not added, though lastAngle still moves to 10
// for the next step.
bool CanvasSpin::AdvanceWheel(float value) {
  if (wheelTrans) wheelTrans->SetLocalEulerAngles({0, 0, value});
  float angle = std::fmod(value, 360.0f);
  if (angle < 0) angle += 360.0f;
  const float step = angle - lastAngle;
  if (step > 0) timer += step;
  lastAngle = angle;
  // A sum of exactly TICK_OFFSET is not yet a tick. Resetting to 0 drops any overshoot, so one
  // call gives at most one tick however far the wheel jumped.
  if (timer <= TICK_OFFSET) return false;
  timer = 0;
  return true;
}

void CanvasSpin::Spinning(const std::function<void()>& useSpin) {
  isSpinning = true;
  spinTween_.Kill();
  // Without a spin record the prize is index 4, 25 gold. The index is used directly on kPrizes
  // further down, so it has to lie within 0 to 5.
  curPrizeIndex = SpinDataFragment::cur ? SpinDataFragment::cur->GetPossiblityIndex() : 4;
  {
    // The spin is used up and its prize is the player's in one save: the wheel only shows it.
    SavePoint point;
    SetPrize(curPrizeIndex);
    if (useSpin) useSpin();
    if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->Save();
    if (SpinDataFragment::cur) SpinDataFragment::cur->Save();
  }
  NoffSpin::UpdateNoffStatic();
  // Half of TICK_OFFSET, so the timer starts the turn already halfway to a tick.
  timer = 22.5f;
  lastAngle = 0;
  const float from = wheelTrans ? wheelTrans->localEulerAngles().z : 0.0f;
  const float base = curPrizeIndex < static_cast<int>(prizeAngle.size()) ? prizeAngle[curPrizeIndex] : 0.0f;
  // An absolute end angle, so the distance turned depends on where the wheel rests. Index 2 ends
  // within 3700 to 3740, which is 100 to 140 on the wheel. The default deviation of 20 stays under
  // half the 60 degrees between prizes, so the pointer cannot end on a neighbour.
  const float to = base + 3600.0f + engine::Random::Range(-prizeOffsetAngle, prizeOffsetAngle);
  engine::Ref<CanvasSpin> self(this);
  const FloatingEffectType particle = kPrizes[curPrizeIndex].particle;
  spinTween_ = engine::Tweens::Float(
                   from, to, 5.32f,
                   [self](float v) {
                     if (self && self->AdvanceWheel(v)) {
                       Play(SoundType::SpinTick);
                       self->PointerKick();
                     }
                   },
                   this)
                   .SetEase(engine::Ease::InOutSine)
                   .OnComplete([self, particle] {
                     if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(particle, 0, 0);
                     if (self) self->isSpinning = false;
                     Play(SoundType::SpinEnd);
                   });
}

// Swings the pointer from its normal angle to the hit angle and back, popTime each way, 0.1 s in
// all by default. An unfinished swing is completed first so that quick ticks do not pile up.
void CanvasSpin::PointerKick() {
  if (!pointerRect) return;
  pointerTween_.Complete();
  engine::Ref<engine::Transform> pointer = pointerRect;
  // Copied so that both halves of one kick use the same angles and duration.
  const float norm = pointerNormAngle, hit = pointerHitAngle, half = popTime;
  auto setZ = [pointer](float z) {
    if (pointer) pointer->SetLocalEulerAngles({0, 0, z});
  };
  pointerTween_ = engine::Tweens::Float(norm, hit, half, setZ, pointer.get())
                      .SetEase(engine::Ease::OutQuad)
                      .OnComplete([this, setZ, norm, hit, half] {
                        pointerTween_ = engine::Tweens::Float(hit, norm, half, setZ).SetEase(engine::Ease::Linear);
                      });
}

// Stops any running blink first; two routines at once would overwrite each other's lights.
void CanvasSpin::StartLights() {
  StopLights();
  lightsCor_ = StartCoroutine(LightsRoutine(engine::Ref<CanvasSpin>(this)));
}

void CanvasSpin::StopLights() {
  if (lightsCor_) StopCoroutine(lightsCor_);
  lightsCor_ = engine::Coroutine();
  for (const auto& light : spinWheelLights) light.Set(false);
}

engine::Routine CanvasSpin::LightsRoutine(engine::Ref<CanvasSpin> self) {
  // At least 0.05 s, so a zero or negative setting cannot make the lights flip without a pause.
  engine::WaitForSecondsRealtime step(std::max(self ? self->spinLightStepSeconds : 0.22f, 0.05f));
  // Phase 0 lights the even positions and phase 1 the odd ones; the loop ends once the screen is
  // gone.
  for (int phase = 0; self; phase ^= 1) {
    for (size_t i = 0; i < self->spinWheelLights.size(); ++i)
      self->spinWheelLights[i].Set(static_cast<int>(i % 2) == phase);
    co_await step;
  }
}

// Keeps a single countdown alive by stopping the old one first. None is started while the object
// is inactive in the hierarchy.
void CanvasSpin::CheckTimeLeftTillFree() {
  if (timeCor_) StopCoroutine(timeCor_);
  timeCor_ = engine::Coroutine();
  if (!gameObject()->activeInHierarchy()) return;
  timeCor_ = StartCoroutine(CountdownRoutine(engine::Ref<CanvasSpin>(this)));
}

engine::Routine CanvasSpin::CountdownRoutine(engine::Ref<CanvasSpin> self) {
  engine::WaitUntil validTime([] { return UnbiasedTime::IsValidTime(); });
  engine::WaitForSecondsRealtime second(1.0f);
  for (bool waited = false; self && SpinDataFragment::cur; waited = true) {
    if (SpinDataFragment::cur->IsAdsAble()) {
      if (self->timeLeftText) self->timeLeftText->text.clear();
      if (self->timeObject) self->timeObject->SetActive(false);
      // On the first pass the caller has just refreshed the buttons. Refreshing again would
      // restart this countdown, which would refresh again, without end.
      if (!waited) co_return;
      // The wait ended elsewhere (the home badge's check): the buttons follow.
      self->timeCor_ = engine::Coroutine();
      // The handle is dropped first because the refresh stops whatever timeCor_ holds, which would
      // be this very coroutine.
      self->CheckSpinButtonAndMore();
      co_return;
    }
    co_await validTime;
    if (!self || !SpinDataFragment::cur) co_return;
    engine::TimeSpan left;
    // False means the wait goes on, and left then holds the time to display; the loop asks again a
    // second later.
    if (SpinDataFragment::cur->CheckNewTimeSegment(left)) {
      if (self->timeObject) self->timeObject->SetActive(false);
      self->timeCor_ = engine::Coroutine();  // the refresh starts the next countdown; this one ends
      self->CheckSpinButtonAndMore();
      co_return;
    }
    if (self->timeObject) self->timeObject->SetActive(true);
    if (self->timeLeftText) self->timeLeftText->text = ExtensionMethodUltimate::ToTimeFormat_H_M_S(left);
    co_await second;
  }
}
