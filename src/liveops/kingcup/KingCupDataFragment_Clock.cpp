// KingCupDataFragment's day clock: today's contest ends at 23:59:59 of the trusted local clock;
// one countdown at a time runs on the save manager's object and, at its end, asks the home screen
// to check the event again (which starts the next day's countdown).
#include <algorithm>
#include <cstdint>

#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "player/DataManager.h"
#include "shell/CanvasHome.h"

void KingCupDataFragment::CalculateTime() {
  if (countDownStarted) return;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  const engine::DateTime end = now.Date().AddHours(23).AddMinutes(59).AddSeconds(59);
  gameData.timeEndEvent = Marrowick::Utilities::GetTimeSpawnFrom1970(end, Marrowick::TimeUnit::Seconds);
  playTimeLeft = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>((end - now).TotalSeconds())));
  if (!DataManager::ins) return;
  countDownStarted = true;
  countdown_ = DataManager::ins->StartCoroutine(Countdown(engine::Ref<KingCupDataFragment>(this)));
}

engine::Routine KingCupDataFragment::Countdown(engine::Ref<KingCupDataFragment> self) {
  while (self && self->playTimeLeft > 0) {
    --self->playTimeLeft;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
  engine::WaitForSeconds past(1.0f);
  co_await past;
  if (!self) co_return;
  self->countDownStarted = false;
  self->waitToShowEnd = true;
  if (CanvasHome::cur) CanvasHome::cur->CheckKingCupEvent();
}
