// The Doduz Orezuva day clock: the event's day ends at 23:59:59 of the trusted local clock. The
// countdown runs on the save manager's object; each tick and each resume read the time left from
// the trusted clock, so time in the background counts and the event never runs into the next day.
#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "player/DataManager.h"
#include "shell/CanvasHome.h"

namespace {

int32_t SecondsLeft(int64_t end, int64_t now) {
  return static_cast<int32_t>(std::clamp<int64_t>(end - now, 0, INT32_MAX));
}

int64_t EndOfTodaySeconds() {
  const engine::DateTime end = UnbiasedTime::TrueDateTime().Date().AddHours(23).AddMinutes(59).AddSeconds(59);
  return Marrowick::Utilities::GetTimeSpawnFrom1970(end, Marrowick::TimeUnit::Seconds);
}

}  // namespace

int64_t OceanOdysseyDataFragment::TrustedNowSeconds() {
  return Marrowick::Utilities::GetTimeSpawnFrom1970(UnbiasedTime::TrueDateTime(), Marrowick::TimeUnit::Seconds);
}

void OceanOdysseyDataFragment::CalculateTime() {
  if (countDownStarted) return;
  Data& d = data();
  const int64_t endSeconds = EndOfTodaySeconds();
  if (d.hasStartedEvent && !d.hasFinishedEvent && (endSeconds != d.timeEndEvent || IsNotInOpenday())) {
    engine::Debug::Log("Reset sang ngay moi");
    SyncFakePlayerScoresFromElapsedTime();  // the rivals' time away, up to the day's end, before it finishes
    d.hasFinishedEvent = true;
    UIManager::CloseUI<CanvasOceanOdyssey>();
    if (CanvasHome::cur) CanvasHome::cur->CheckOceanOdysseyButton();
  }
  d.timeEndEvent = endSeconds;
  playTimeLeft = SecondsLeft(endSeconds, TrustedNowSeconds());
  StartDayCountdown();
}

void OceanOdysseyDataFragment::StartDayCountdown() {
  if (DataManager::ins && countDownCoroutine) DataManager::ins->StopCoroutine(countDownCoroutine);
  countDownCoroutine = {};
  countDownEndSeconds_ = data().timeEndEvent;
  if (!DataManager::ins) return;
  countDownCoroutine = DataManager::ins->StartCoroutine(DayCountdown(engine::Ref<OceanOdysseyDataFragment>(this)));
}

engine::Routine OceanOdysseyDataFragment::DayCountdown(engine::Ref<OceanOdysseyDataFragment> self) {
  self->countDownStarted = true;
  while (self) {
    self->playTimeLeft = SecondsLeft(self->countDownEndSeconds_, TrustedNowSeconds());
    if (self->playTimeLeft <= 0) break;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
  engine::WaitForSeconds past(1.0f);  // into the next day
  co_await past;
  if (!self || !self->countDownStarted) co_return;
  self->countDownCoroutine = {};  // this routine ends here; nothing to stop
  self->FinishDay();
}

void OceanOdysseyDataFragment::FinishDay() {
  countDownStarted = false;
  if (DataManager::ins && countDownCoroutine) DataManager::ins->StopCoroutine(countDownCoroutine);
  countDownCoroutine = {};
  if (data().hasStartedEvent) EndEvent();
  UIManager::CloseUI<CanvasOceanOdyssey>();
  // The new day's clock (through the home screen, which also refreshes the button).
  if (CanvasHome::cur)
    CanvasHome::cur->CheckOceanOdysseyEvent();
  else
    CalculateTime();
}

void OceanOdysseyDataFragment::OnResume() {
  if (!countDownStarted) return;
  const int64_t now = TrustedNowSeconds();
  playTimeLeft = SecondsLeft(countDownEndSeconds_, now);
  if (countDownEndSeconds_ < now) FinishDay();
}
