/*
 * Drives the mini-game screen's countdown, toasts, gold texts and button wiring. Awake publishes
 * the screen in cur, through which the static functions reach it, and binds the buttons by object
 * name. CountDownTime settles the seconds and starts CountdownRoutine, which shares time and
 * isCounting with the pause and resume calls. OnOpenCanvas clears what an earlier attempt left on
 * the screen. Button, tween and countdown code that runs later holds a Ref to the screen and tests
 * it, since the screen may be gone by then.
 */
#include "minigame/CanvasGameplayMinigame.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniBusStation.h"
#include "monetisation/AdsManager.h"
#include "player/PlayerGameLinks.h"
#include "player/ResourcesDataFragment.h"

using engine::Ref;
using engine::Vector2;

namespace {

void Show(const Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

std::string Upper(std::string s) {
  // The unsigned char parameter matters: toupper is undefined for negative values, which bytes of
  // non-ASCII text can be as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

void CanvasGameplayMinigame::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  // Captures no screen; the static function tests cur at each call instead.
  PlayerGameLinks::Get().refreshMinigameGold = [] { UpdateGoldMinigameStatic(); };
  // The layout names each button after its handler's action.
  using Handler = void (CanvasGameplayMinigame::*)();
  static const std::pair<const char*, Handler> kButtons[] = {
      {"BoosterButton", &CanvasGameplayMinigame::PopBoosterPanel},
      {"BoosterAds", &CanvasGameplayMinigame::OnClickBoosterAds},
      {"BoosterGold", &CanvasGameplayMinigame::OnClickBoosterGold},
      {"BoosterClose", &CanvasGameplayMinigame::OnClickExitBoosterPanel},
      {"ReviveAds", &CanvasGameplayMinigame::OnClickRevive},
      {"ReviveGold", &CanvasGameplayMinigame::OnClickReviveGold},
      {"ReviveGiveUp", &CanvasGameplayMinigame::OnClickDeadAnyway},
      {"LoseHome", &CanvasGameplayMinigame::OnClickDeadAnyway},
      {"Restart", &CanvasGameplayMinigame::OnClickRestart},
      {"Next", &CanvasGameplayMinigame::OnClickNext},
      {"Setting", &CanvasGameplayMinigame::OnClickSetting},
      {"GoldButton", &CanvasGameplayMinigame::OnClickGoldButton},
  };
  Ref<CanvasGameplayMinigame> self(this);
  // The true argument takes in inactive children, so buttons inside hidden panels are wired too.
  // Neither loop stops at a match, so several buttons of one name all get the handler, and a
  // button whose name is not in the table gets none.
  for (engine::Button* b : gameObject()->GetComponentsInChildren<engine::Button>(true))
    for (const auto& [name, handler] : kButtons)
      if (b->gameObject()->name == name)
        b->onClick += [self, handler = handler] {
          if (self) (self.get()->*handler)();
        };
}

void CanvasGameplayMinigame::Start() {
  if (topRect && canvas) ExtensionMethodUltimate::SafeAreaParentAdoption(topRect.get(), canvas.get());
}

void CanvasGameplayMinigame::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  Show(outOfSlotNoffObject, false);
  CloseExternPanel();
  NukePopMoney();
  // A count left from an earlier attempt would keep PopBoosterPanel from opening.
  movingCount = 0;
  UpdateGold();
}

void CanvasGameplayMinigame::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  if (wrongEffect) wrongEffect->Stop();
}

// ---- countdown ----

int32_t CanvasGameplayMinigame::OverrideTime(const std::string& overrides, int32_t mapFlag, int32_t targetTime) {
  // The list is separated by commas and indexed from 0 by mapFlag: with "90, 120" map 1 gets 120,
  // while map 2 is past the end and keeps targetTime.
  if (overrides.empty() || mapFlag < 0) return targetTime;
  std::vector<std::string> entries;
  std::stringstream in(overrides);
  for (std::string e; std::getline(in, e, ',');) entries.push_back(e);
  if (static_cast<size_t>(mapFlag) >= entries.size()) return targetTime;
  std::string entry = entries[static_cast<size_t>(mapFlag)];
  // For a blank entry the search gives npos and everything is erased; on the next line npos + 1
  // wraps to 0, which is harmless on an empty string.
  entry.erase(0, entry.find_first_not_of(" \t"));
  entry.erase(entry.find_last_not_of(" \t") + 1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
  // The number must use up the whole entry: "90s" parses as 90 but stops before the s, so it is
  // refused. A value too large for int32_t is refused through ec.
  if (ec != std::errc() || end != entry.data() + entry.size() || entry.empty()) {
    engine::Debug::LogWarning("CanvasGameplayMinigame: time override \"" + entry + "\" for map " +
                              std::to_string(mapFlag) + " is not a number; the level's own time stays");
    return targetTime;
  }
  return value;
}

void CanvasGameplayMinigame::CountDownTime(int32_t targetTime, std::function<void()> onCountDone) {
  // Without this a second countdown would run beside the first, and both would lower time.
  StopTime();
  const int32_t mapFlag = MiniBusLevelSo::active ? MiniBusLevelSo::active->mapFlag : 0;
  if (AdsManager::Ins) targetTime = OverrideTime(AdsManager::Ins->MinigameTimeString, mapFlag, targetTime);
  // Set before the routine starts, because the routine begins by showing it.
  time = targetTime;
  countdown = StartCoroutine(CountdownRoutine(std::move(onCountDone)));
}

engine::Routine CanvasGameplayMinigame::CountdownRoutine(std::function<void()> onCountDone) {
  // Past the first wait the routine goes through self alone, as the screen may be destroyed while
  // it sleeps.
  Ref<CanvasGameplayMinigame> self(this);
  isCounting = true;
  ShowTime();
  engine::WaitForSeconds second(1);
  co_await second;
  for (;;) {
    if (!self) co_return;
    // Tested before the next step down, so 0 stays visible for a second. From 2 the text shows 2,
    // then 1 after one second and 0 after two, and the callback runs after three.
    if (self->time <= 0) {
      if (onCountDone) onCountDone();
      co_return;
    }
    if (self->isCounting) {
      self->time -= 1;
      self->ShowTime();
      engine::WaitForSeconds tick(1);
      co_await tick;
    } else {
      // While paused the routine looks again each frame rather than each second, so a resume is
      // noticed quickly.
      co_yield nullptr;
    }
  }
}

void CanvasGameplayMinigame::ShowTime() {
  if (timeText)
    timeText->text = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(engine::TimeSpan::FromSeconds(time));
}

void CanvasGameplayMinigame::StopTime() {
  if (countdown) StopCoroutine(countdown);
  countdown = {};
}

// ---- effects and toasts ----

void CanvasGameplayMinigame::PopWrongEffect(Vector2 anchorPosition) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::NotEnoughMoney);
  if (AudioManager::ins) AudioManager::ins->MakeVibrate(engine::HapticTypes::MediumImpact);
  if (wrongEffectRect) wrongEffectRect->SetAnchoredPosition(anchorPosition);
  if (wrongEffect) wrongEffect->Play();
}

void CanvasGameplayMinigame::PopOutOfSlotNoff(const std::string& text, Vector2 anchorPos) {
  // Text without a translation is shown as it was passed in.
  if (outOfSlotText) outOfSlotText->text = Upper(engine::LocalizationManager::GetTranslation(text).value_or(text));
  // A toast still running would go on moving and fading the same objects against the new one.
  outOfSlotTween.Kill();
  if (!outOfSlotNoffObject || !outOfSlotNoffRect) return;
  outOfSlotNoffObject->SetActive(true);
  outOfSlotNoffRect->SetAnchoredPosition(anchorPos);
  if (outOfSlotCg) outOfSlotCg->alpha = 0;
  Ref<CanvasGameplayMinigame> self(this);
  engine::Sequence seq = engine::Tweens::NewSequence();
  // The toast rises by outOfSlotMoveOffset while it fades in over 0.38 s, holds for 1.24 s and
  // fades out over 0.32 s, 1.94 s in all. Its object stays active at alpha 0 until the screen is
  // next opened.
  seq.Append(
         engine::Tweens::Float(
             0, 1, 0.38f,
             [self, anchorPos](float t) {
               if (!self) return;
               if (self->outOfSlotNoffRect)
                 self->outOfSlotNoffRect->SetAnchoredPosition(anchorPos + Vector2{0, t * self->outOfSlotMoveOffset});
               if (self->outOfSlotCg) self->outOfSlotCg->alpha = t;
             })
             .SetEase(engine::Ease::OutSine))
      .AppendInterval(1.24f)
      .Append(engine::Tweens::Float(1, 0, 0.32f, [self](float a) {
                if (self && self->outOfSlotCg) self->outOfSlotCg->alpha = a;
              }).SetEase(engine::Ease::Linear));
  outOfSlotTween = seq;
}

void CanvasGameplayMinigame::PopItemStuff(FloatingEffectType effectType) {
  // The unsigned cast turns a negative value into a huge one, so the single bound check below
  // covers both ends. The sound plays even when the type has no particles.
  const auto i = static_cast<size_t>(effectType);
  if (i < popParticles.size() && popParticles[i]) popParticles[i]->Play();
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::ClaimStuff);
}

void CanvasGameplayMinigame::UpdateGold() {
  if (goldText && ResourcesDataFragment::cur) goldText->text = std::to_string(ResourcesDataFragment::cur->Gold());
}

void CanvasGameplayMinigame::UpdateBoosterPanelGold() {
  if (boosterPanelGoldText && ResourcesDataFragment::cur)
    boosterPanelGoldText->text = std::to_string(ResourcesDataFragment::cur->Gold());
}

// ---- statics ----

void CanvasGameplayMinigame::UpdateGoldMinigameStatic() {
  if (!cur) return;
  cur->UpdateGold();
  cur->UpdateBoosterPanelGold();
}
void CanvasGameplayMinigame::PauseTimeStatic() {
  if (cur) cur->PauseTime();
}
void CanvasGameplayMinigame::ResumeTimeStatic() {
  if (cur) cur->ResumeTime();
}
void CanvasGameplayMinigame::PopOutOfSlotNoffStatic(const std::string& text, Vector2 anchorPos) {
  if (cur) cur->PopOutOfSlotNoff(text, anchorPos);
}
void CanvasGameplayMinigame::PopItemStuffStatic(FloatingEffectType effectType) {
  // cur stays set after the screen closes, so its existence alone does not show that the screen is
  // open.
  if (cur && cur->IsOpening()) cur->PopItemStuff(effectType);
}
void CanvasGameplayMinigame::PopWrongEffectStatic(Vector2 screenPosition) {
  if (!cur) return;
  cur->PopWrongEffect(
      cur->canvasRect ? ExtensionMethodUltimate::ToCanvasPosFromMousePos(screenPosition, cur->canvasRect.get(), true)
                      : screenPosition);
}
void CanvasGameplayMinigame::MarkMovingStatic() {
  if (cur) cur->MarkMoving();
}
void CanvasGameplayMinigame::MarkStopStatic() {
  if (cur) cur->MarkStop();
}
void CanvasGameplayMinigame::CheckBoosterGuideStatic() {
  if (cur) cur->CheckBoosterGuide();
}
