/*
 * Shows a countdown in whole seconds and reports a loss when it reaches zero. Awake subscribes to
 * the board's channels, and their events start, stop or refill the count. StartTimer stops the
 * earlier coroutine before starting another, so two counts never run side by side. The coroutine
 * waits on the transport centre between ticks, and its changes to the time go through SetTime,
 * which keeps value and text in step.
 */
#include "shell/CanvasSpecialCarIngameNoff.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "passengers/TransportCenter.h"

using Game::Scripts::Bus::Config;
using Game::Scripts::Bus::ParkingLot;
using Game::Scripts::Bus::TransportCenter;

namespace {
// 15 is used only when no Config exists.
int RevivalLength() { return Config::cur ? Config::cur->fireTruckTimeCountOnRevive : 15; }
}  // namespace

engine::WaitUntil& CanvasSpecialCarIngameNoff::WaitForPlaying() {
  // Built once and shared by every tick. The test reads TransportCenter::cur anew each time, so it
  // keeps working when the centre is replaced, and it stays false while there is none.
  static engine::WaitUntil wait([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; });
  return wait;
}

int CanvasSpecialCarIngameNoff::StartLength() {
  // Without level data the level counts as 0, which leads to the revival length rather than 30.
  int level = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
  return level == 13 ? 30 : RevivalLength();
}

void CanvasSpecialCarIngameNoff::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  Subscribe();
}

void CanvasSpecialCarIngameNoff::OnDestroy() { Unsubscribe(); }

// The three handlers answer the board's channels for as long as the screen exists.
void CanvasSpecialCarIngameNoff::Subscribe() {
  const struct {
    VoidEventType type;
    void (CanvasSpecialCarIngameNoff::*handler)();
  } wiring[] = {{VoidEventType::TriggerFiretruck, &CanvasSpecialCarIngameNoff::OnTriggerFireTruck},
                {VoidEventType::ShutDownFiretruck, &CanvasSpecialCarIngameNoff::OnShutDownFireTruck},
                {VoidEventType::OnRevive, &CanvasSpecialCarIngameNoff::OnFireTruckRevive}};
  auto& dict = VoidEventChannelSO::dictionary();
  for (const auto& w : wiring) {
    auto it = dict.find(w.type);
    // A channel that is not registered is skipped, and its event is then simply not heard.
    if (it == dict.end() || !it->second) continue;
    auto handler = w.handler;
    // The handler captures a bare this, so it must be removed before the object dies; the id
    // stored with the channel lets Unsubscribe do that from OnDestroy.
    uint64_t id = it->second->onEventRaised.Add(this, [this, handler] { (this->*handler)(); });
    subscriptions_.push_back({it->second, id});
  }
}

void CanvasSpecialCarIngameNoff::Unsubscribe() {
  for (Subscription& s : subscriptions_)
    if (VoidEventChannelSO* c = s.channel.get()) c->onEventRaised.Remove(s.id);
  subscriptions_.clear();
}

void CanvasSpecialCarIngameNoff::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  ParkingLot* lot = ParkingLot::cur.get();
  // If any of these is missing, the timer keeps the position it already has.
  if (timerTrans && lot && lot->specialCarIngameNoffRefPoint && canvas) {
    auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
    if (canvasRect)
      timerTrans->SetAnchoredPosition(ExtensionMethodUltimate::ToCanvasPosFromWorldPos(
          lot->specialCarIngameNoffRefPoint->position(), canvasRect, true));
  }
  if (timerObject) timerObject->SetActive(false);
}

void CanvasSpecialCarIngameNoff::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  if (countRoutine_) StopCoroutine(countRoutine_);
  countRoutine_ = {};
}

void CanvasSpecialCarIngameNoff::StartTimer() {
  engine::Debug::Log("start count firetruck");
  if (timerObject) timerObject->SetActive(true);
  if (timerTrans) {
    // A shrink still running from StopTimer would pull the scale back towards zero, so it is
    // stopped before the grow begins.
    scaleTween_.Kill();
    timerTrans->SetLocalScale({});
    scaleTween_ = engine::Tweens::Scale(timerTrans.get(), rootTimerTransScale, 0.32f);
  }
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::Siren);
  SetTime(StartLength());
  if (countRoutine_) StopCoroutine(countRoutine_);
  countRoutine_ = {};
  // On an inactive object the full time is set but no count starts.
  if (gameObject()->activeInHierarchy()) countRoutine_ = StartCoroutine(CountRoutine());
}

engine::Routine CanvasSpecialCarIngameNoff::CountRoutine() {
  engine::Ref<CanvasSpecialCarIngameNoff> self(this);
  for (;;) {
    engine::WaitForSeconds second(1);
    co_await second;
    // The screen may be destroyed while the routine is suspended, so the reference is tested after
    // each wait before any member is touched.
    if (!self) co_return;
    engine::WaitUntil& playing = WaitForPlaying();
    co_await playing;
    if (!self) co_return;
    self->SetTime(self->currentTime - 1);
    // The loop goes on after the loss. A revive that refills the time to 15 is therefore counted
    // down by this same routine: 14 after the next second of play. If play resumes without a
    // refill, -1 is clamped to 0 and the loss is reported again.
    if (self->currentTime <= 0 && TransportCenter::cur) TransportCenter::cur->LoseHandle(kLoseText, false);
  }
}

// The count stops at once, but the object is hidden only when the shrink has finished.
void CanvasSpecialCarIngameNoff::StopTimer() {
  if (countRoutine_) StopCoroutine(countRoutine_);
  countRoutine_ = {};
  if (!timerTrans) return;
  scaleTween_.Kill();
  engine::Ref<CanvasSpecialCarIngameNoff> self(this);
  scaleTween_ = engine::Tweens::Scale(timerTrans.get(), engine::Vector3{}, 0.32f).OnComplete([self] {
    if (self && self->timerObject) self->timerObject->SetActive(false);
  });
}

void CanvasSpecialCarIngameNoff::SetTime(int seconds) {
  currentTime = std::max(seconds, 0);
  if (timerText) timerText->text = std::to_string(currentTime) + "s";
}

// Only refills the number; it starts no routine, so a stopped timer stays stopped.
void CanvasSpecialCarIngameNoff::OnFireTruckRevive() { SetTime(RevivalLength()); }
