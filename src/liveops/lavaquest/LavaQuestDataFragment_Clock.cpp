// The Rovi Zodod store's day clock and replay cooldown: both ends are seconds since 1970 of the
// trusted local clock, and every tick reads the time left from that clock.
#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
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

// Seeds both time fields of a new record from the device clock rather than the trusted one.
// CalculateTime later replaces the day's end with one derived from the trusted date.
int64_t LavaQuestDataFragment::Data::NowSecondsByDeviceClock() {
  return Marrowick::Utilities::GetTimeSpawnFrom1970(engine::DateTime::Now(), Marrowick::TimeUnit::Seconds);
}

int64_t LavaQuestDataFragment::TrustedNowSeconds() {
  return Marrowick::Utilities::GetTimeSpawnFrom1970(UnbiasedTime::TrueDateTime(), Marrowick::TimeUnit::Seconds);
}

// Does nothing while a day countdown runs, so repeated calls neither restart it nor clear a run.
// Once EndOfDay drops countDownStarted, the next call arms the new day.
void LavaQuestDataFragment::CalculateTime() {
  if (countDownStarted) return;
  Data& d = gameData;
  const int64_t endSeconds = EndOfTodaySeconds();
  // Must run before the new end is stored: an end below today's marks a record from an earlier
  // day, for example 86400 less for yesterday's, and its run is cleared. A record from the same
  // day holds an equal end and keeps its run.
  if (d.timeEndEvent < endSeconds) d.ResetEvent();
  d.timeEndEvent = endSeconds;
  const int64_t nowSeconds = TrustedNowSeconds();
  playTimeLeft = SecondsLeft(endSeconds, nowSeconds);
  StartDayCountdown();
  engine::Debug::LogFormat("TIme end {}", d.cooldownReplayTimeEnd);
  engine::Debug::LogFormat("Time Diff {}", d.cooldownReplayTimeEnd - nowSeconds);
  engine::Debug::LogFormat("Time at moment {}", nowSeconds);
  if (d.isUserDefeat) {
    // A cooldown that ran out while the game was closed is cleared here without a routine;
    // otherwise the countdown resumes with what is left, such as 600 of the 1800 seconds.
    if (d.cooldownReplayTimeEnd - nowSeconds <= 0) {
      d.ResetEvent();
    } else {
      replayTimeLeft = SecondsLeft(d.cooldownReplayTimeEnd, nowSeconds);
      StartReplayCountdown();
    }
  }
  if (d.timeEndEvent < nowSeconds) {
    countReplayStarted = false;
    d.ResetEvent();
    CloseEventScreenImmediately();
    CheckLavaQuestButton();
  }
}

void LavaQuestDataFragment::StartDayCountdown() {
  // Without a save manager the flag stays false, so a later call can still start the countdown.
  if (countDownStarted || !DataManager::ins) return;
  countDownStarted = true;
  dayRoutine_ = DataManager::ins->StartCoroutine(DayCountdown(engine::Ref<LavaQuestDataFragment>(this)));
}

void LavaQuestDataFragment::StartReplayCountdown() {
  if (countReplayStarted || !DataManager::ins) return;
  countReplayStarted = true;
  replayRoutine_ = DataManager::ins->StartCoroutine(ReplayCountdown(engine::Ref<LavaQuestDataFragment>(this)));
}

engine::Routine LavaQuestDataFragment::DayCountdown(engine::Ref<LavaQuestDataFragment> self) {
  while (self) {
    self->playTimeLeft = SecondsLeft(self->gameData.timeEndEvent, TrustedNowSeconds());
    if (self->playTimeLeft <= 0) break;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
  // The stored end is 23:59:59, so one more second passes before EndOfDay asks the home screen to
  // check the event again.
  engine::WaitForSeconds past(1.0f);  // into the next day
  co_await past;
  // OnResume may have ended the day during the wait; the cleared flag keeps EndOfDay from running
  // twice.
  if (!self || !self->countDownStarted) co_return;
  self->dayRoutine_ = {};  // this routine ends here; nothing to stop
  self->EndOfDay();
}

engine::Routine LavaQuestDataFragment::ReplayCountdown(engine::Ref<LavaQuestDataFragment> self) {
  while (self) {
    if (!self->gameData.isUserDefeat) {  // the run was cleared meanwhile: no cooldown left to count
      self->countReplayStarted = false;
      self->replayTimeLeft = 0;
      self->replayRoutine_ = {};
      co_return;
    }
    self->replayTimeLeft = SecondsLeft(self->gameData.cooldownReplayTimeEnd, TrustedNowSeconds());
    if (self->replayTimeLeft <= 0) break;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
  if (!self || !self->countReplayStarted) co_return;
  self->replayRoutine_ = {};
  self->EndOfCooldown();
}

// Reached from the day routine or from OnResume. A replay countdown still running is not stopped
// here: its next tick finds isUserDefeat cleared and ends itself.
void LavaQuestDataFragment::EndOfDay() {
  countDownStarted = false;
  if (DataManager::ins && dayRoutine_) DataManager::ins->StopCoroutine(dayRoutine_);
  dayRoutine_ = {};
  waitToShowEnd = true;
  gameData.ResetEvent();
  CloseEventScreenImmediately();
  if (CanvasHome::cur) CanvasHome::cur->CheckLavaQuestEvent();
}

void LavaQuestDataFragment::EndOfCooldown() {
  countReplayStarted = false;
  if (DataManager::ins && replayRoutine_) DataManager::ins->StopCoroutine(replayRoutine_);
  replayRoutine_ = {};
  replayTimeLeft = 0;
  gameData.ResetEvent();
  CloseEventScreenImmediately();
  CheckLavaQuestButton();
}

void LavaQuestDataFragment::OnResume() {
  const int64_t now = TrustedNowSeconds();
  if (countDownStarted) {
    playTimeLeft = SecondsLeft(gameData.timeEndEvent, now);
    // The day's end outranks the cooldown: the replay routine is stopped first and the method
    // returns, since EndOfDay already clears the defeated run. The comparison is strict, so the
    // final second itself is left to the day routine.
    if (gameData.timeEndEvent < now) {
      countReplayStarted = false;
      if (DataManager::ins && replayRoutine_) DataManager::ins->StopCoroutine(replayRoutine_);
      replayRoutine_ = {};
      EndOfDay();
      return;
    }
  }
  if (countReplayStarted && gameData.isUserDefeat) {
    replayTimeLeft = SecondsLeft(gameData.cooldownReplayTimeEnd, now);
    if (replayTimeLeft <= 0) EndOfCooldown();
  }
}
