// HomeWinstreakModule: the season countdown and the end of a season.
#include "features/CanvasWinstreak.h"
#include "features/CanvasWinstreakStart.h"
#include "features/HomeWinstreakModule.h"
#include "framework/ExtensionTexts.h"
#include "framework/UnbiasedTime.h"

void HomeWinstreakModule::CheckTime() {
  // Each call replaces the running countdown, so reopening the home screen does not stack several
  // loops.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(engine::Ref<HomeWinstreakModule>(this)));
}

void HomeWinstreakModule::SetTimeTexts(const std::string& text) {
  if (timeLeftText) timeLeftText->text = text;
  CanvasWinstreak::UpdateTime(text);
  CanvasWinstreakStart::UpdateTime(text);
}

engine::Routine HomeWinstreakModule::Countdown(engine::Ref<HomeWinstreakModule> self) {
  // The season test in the loop depends on the clock, so nothing is decided until the time is
  // valid.
  engine::WaitUntil valid([] { return UnbiasedTime::IsValidTime(); });
  co_await valid;
  engine::NextFrame frame;
  co_await frame;
  while (self && WinstreakDataFragment::cur) {
    engine::TimeSpan left;
    // With no season open at the first pass, the loop breaks at once and goes straight to the
    // season-end steps.
    if (!WinstreakDataFragment::cur->IsTimeForStreak(left, false)) break;
    self->SetTimeTexts(ExtensionTexts::ToTimeFormatLocalizedCountdown(left));
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
  if (!self) co_return;
  self->SetTimeTexts("");
  // Runs as a separate coroutine that countdown_ does not track, so a later CheckTime does not
  // stop it through that handle.
  self->StartCoroutine(SeasonEnd(self));
}

engine::Routine HomeWinstreakModule::SeasonEnd(engine::Ref<HomeWinstreakModule> self) {
  engine::WaitUntil noClaim([] { return !CanvasWinstreak::cur || !CanvasWinstreak::cur->IsClaimReady(); });
  co_await noClaim;
  if (!self) co_return;
  if (CanvasWinstreak::cur && CanvasWinstreak::IsOpen) CanvasWinstreak::cur->Close();
  // Only the check's direct effects are needed; its pop-up routine is discarded unstarted.
  std::vector<CanvasHome::ArrivalRoutine> unplayed;
  self->CheckWinStreakPop(unplayed);
}
