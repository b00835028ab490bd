// CountryPatrol: the end test, win, losses and revive.
#include "board/EmojiPopping.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "minigame/MiniMinion.h"
#include "services/FirebaseManager.h"

using engine::Ref;

namespace {

constexpr float kWinPanelDelay = 2.48f;
constexpr float kToastDelay = 0.38f;
// Counted from the message, not from the verdict: the panel opens about 0.38 + 1.92 = 2.30 s after
// the attempt stops.
constexpr float kPanelDelay = 1.92f;

bool OutOfTime() { return CanvasGameplayMinigame::cur && CanvasGameplayMinigame::cur->IsOutOfTime(); }

bool HasFreeSeat(const MiniBus* bus) { return bus && !bus->IsBusLeaved && bus->CurrentMinionNum < bus->maxMinions; }

// Without a level data store the result is still reported, as not a first try and with a duration
// of 0.
void SendEnd(const char* result) {
  std::string firstTry = "False";
  float duration = 0;
  if (MiniGameLevelDataFragment* store = MiniGameLevelDataFragment::cur.get()) {
    firstTry = store->CheckIsFirstTry() ? "True" : "False";
    duration = store->GetPlayTime();
  }
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_challenge_end(result, firstTry, duration);
}

}  // namespace

// Judges a single vehicle, the front one or the last to arrive. With a full vehicle in front and
// one with a free seat behind it, the answer is false for the front and true for the last. An
// empty on-duty queue counts as not unfilled.
bool CountryPatrol::LineUnfilled(bool isSub, bool lastArrived) const {
  const auto& onDuty = isSub ? SubBusOnDutyQueue : BusOnDutyQueue;
  if (onDuty.empty()) return false;
  return HasFreeSeat((lastArrived ? onDuty.back() : onDuty.front()).get());
}

// Searches the whole on-duty queue, unlike GetFittingBus, which tests the front alone. A match
// further back will get its turn once those ahead have left, so the attempt is not lost yet.
bool CountryPatrol::HasWaitingMatch(bool isSub) const {
  HighwayPort* port = HighwayPort::cur.get();
  const MiniMinion* head = !port ? nullptr : isSub ? port->GetCurrentMinionForSub() : port->GetCurrentMinion();
  if (!head) return false;
  for (const auto& bus : isSub ? SubBusOnDutyQueue : BusOnDutyQueue)
    if (bus && bus->color == head->Color && HasFreeSeat(bus.get())) return true;
  return false;
}

// The order of the tests sets the verdict: an empty queue wins even when time has run out, and
// running out of time comes before both other losses. Outside play nothing is decided, so calls
// during the walk-in or after a verdict have no effect.
void CountryPatrol::CheckEndGameStatus() {
  if (!IsGamePlaying) return;
  HighwayPort* port = HighwayPort::cur.get();
  MiniBusStation* station = MiniBusStation::cur.get();
  const bool mainEmpty = !port || port->MinionsQueue.empty();
  const bool subEmpty = !port || port->SubMinionsQueue.empty();
  if (!IsSubLineEnable) {
    if (mainEmpty) return WinHandle();
    if (OutOfTime()) return PopLoseDueToTime();
    if (LineUnfilled(false, false)) return LoseHandle(CanvasGameplayMinigame::NOT_ENOUGH_PEOPLE);
    if (HasWaitingMatch(false)) return;
    if (!station || !station->IsAnyBusCanMove(false)) LoseHandle(CanvasGameplayMinigame::NO_CAR_MATCH_COLOR);
    return;
  }
  if (mainEmpty && subEmpty) return WinHandle();
  if (OutOfTime()) return PopLoseDueToTime();
  // A line that is still boarding is not judged, as its vehicle may yet fill up.
  const bool mainUnfilled = !IsMinionTransporting && LineUnfilled(false, true);
  const bool subUnfilled = !IsSubMinionTransporting && LineUnfilled(true, true);
  if (mainUnfilled || subUnfilled) return LoseHandle(CanvasGameplayMinigame::NOT_ENOUGH_PEOPLE);
  // No verdict while either line boards; that line's routine runs this test again when it ends. If
  // the main line stops while the sub line is boarding, the sub line's end brings the decision.
  if (IsMinionTransporting || IsSubMinionTransporting) return;
  if (station && station->IsAnyBusCanMove(false)) return;
  if (HasWaitingMatch(false) || HasWaitingMatch(true)) return;
  if (!station || !station->IsAnyBusCanMove(true)) LoseHandle(CanvasGameplayMinigame::NO_CAR_MATCH_COLOR);
}

// Follows a full main-line vehicle through its stages: on duty, in the leave queue, and until the
// leave routine ends. Sub-line vehicles do not hold the panel back.
bool CountryPatrol::IsWinPanelHeld() const {
  if (IsBusLeaving || !BusLeaveQueue.empty()) return true;
  for (const auto& bus : BusOnDutyQueue)
    if (bus && bus->CurrentMinionNum >= bus->maxMinions) return true;
  return false;
}

// Turning play off makes any later verdict a no-op. The transport permits stay on, unlike after a
// loss, so boarding and departures can finish before the panel opens.
void CountryPatrol::WinHandle() {
  if (!IsGamePlaying) return;
  IsGamePlaying = false;
  EmojiPopping::Activate(false);
  StartCoroutine(WinRoutine());
}

engine::Routine CountryPatrol::WinRoutine() {
  Ref<CountryPatrol> self(this);
  // Sent before the waits, so the play time is read at the win and not when the panel opens.
  SendEnd("win");
  engine::WaitWhile departing([self] { return self && self->IsWinPanelHeld(); });
  co_await departing;
  if (!self) co_return;
  engine::WaitForSeconds settle(kWinPanelDelay);
  co_await settle;
  if (!self) co_return;
  if (CanvasGameplayMinigame::cur) CanvasGameplayMinigame::cur->PopWinPanel();
}

void CountryPatrol::LoseHandle(const std::string& loseText, int) {
  if (!IsGamePlaying) return;
  // With the permits off, a running boarding routine finishes its current step and then pauses at
  // the top of its loop.
  IsGamePlaying = IsTransportPermitted = IsSubTransportPermitted = false;
  EmojiPopping::Activate(false);
  SendEnd("lose");
  StartCoroutine(EndRoutine(loseText, true));
}

// Sends no result, because the attempt can still go on: EndRoutine opens the revive panel, and
// ReviveTransport turns the permits back on.
void CountryPatrol::PopLoseDueToTime() {
  if (!IsGamePlaying) return;
  IsGamePlaying = IsTransportPermitted = IsSubTransportPermitted = false;
  StartCoroutine(EndRoutine(CanvasGameplayMinigame::OUT_OF_TIME, false));
}

// The toast is taken by value because the routine outlives the call that starts it; a reference
// could dangle by the time the text is shown.
engine::Routine CountryPatrol::EndRoutine(std::string toast, bool isLoss) {
  Ref<CountryPatrol> self(this);
  engine::WaitForSeconds beforeToast(kToastDelay);
  co_await beforeToast;
  if (!self) co_return;
  CanvasGameplayMinigame::PopOutOfSlotNoffStatic(toast, {0, 0});
  engine::WaitForSeconds beforePanel(kPanelDelay);
  co_await beforePanel;
  co_yield nullptr;
  if (!self || !CanvasGameplayMinigame::cur) co_return;
  if (isLoss)
    CanvasGameplayMinigame::cur->PopLosePanel();
  else
    CanvasGameplayMinigame::cur->PopRevivePanel();
}

void CountryPatrol::ReviveTransport() {
  Ref<CountryPatrol> self(this);
  if (CanvasGameplayMinigame::cur)
    CanvasGameplayMinigame::cur->CountDownTime(60, [self] {
      // If the attempt has been decided before the countdown ends, play is off and this call does
      // nothing.
      if (self) self->CheckEndGameStatus();
    });
  StartCoroutine(ReviveRoutine());
}

engine::Routine CountryPatrol::ReviveRoutine() {
  Ref<CountryPatrol> self(this);
  co_yield nullptr;
  if (!self) co_return;
  // Paused boarding routines resume from here while play is still off, so the end test each one
  // makes on finishing is ignored. Only when both lines are done does play reopen, and the single
  // test below judges the settled board.
  self->IsTransportPermitted = self->IsSubTransportPermitted = true;
  engine::WaitWhile mainBoarding([self] { return self && self->IsMinionTransporting; });
  co_await mainBoarding;
  engine::WaitWhile subBoarding([self] { return self && self->IsSubMinionTransporting; });
  co_await subBoarding;
  co_yield nullptr;
  if (!self) co_return;
  self->IsGamePlaying = true;
  self->CheckEndGameStatus();
}
