/*
 * Drives the mini-game frame by frame and turns its polled state into a list of timed records.
 * Frame and Press advance the engine and then call Observe, which compares vehicles, toast, panel
 * and analytics events with what it saw last and records the changes. Enter or Join must come
 * first: they reset that remembered state through Start and set the zero point that Now counts
 * from.
 */
#include "support/MinigameRunner.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniUFO.h"
#include "platform/analytics/LocalAnalytics.h"
#include "shell/GrandManager.h"
#include "support/InputDriver.h"

namespace velorim::test {

namespace {

// A null reference counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }

}  // namespace

bool MinigameRunner::Enter(MiniBusLevelSo& level) {
  if (!GrandManager::ins) {
    ADD_FAILURE() << "the game is not booted";
    return false;
  }
  GrandManager::ins->IntoMinigameHandle();
  h_.RunFrames(1);
  if (!level.LoadLevel()) {
    ADD_FAILURE() << "the level was refused";
    return false;
  }
  // Follows LoadLevel because Start sizes the per-vehicle state from the buses then active.
  Start();
  if (!h_.RunUntil([] { return CountryPatrol::cur && CountryPatrol::cur->IsGamePlaying; }, 20)) return false;
  openedAt_ = engine::Time::unscaledTime;
  return true;
}

bool MinigameRunner::Join(double limit) {
  Start();
  if (!h_.RunUntil([] { return CountryPatrol::cur && CountryPatrol::cur->IsGamePlaying; }, limit)) {
    ADD_FAILURE() << "no attempt is in play";
    return false;
  }
  openedAt_ = engine::Time::unscaledTime;
  return true;
}

void MinigameRunner::Start() {
  seen_.assign(MiniBusPool::cur ? MiniBusPool::cur->activeBuses.size() : 0, Seen{});
  records_.clear();
  toast_.clear();
  panel_.clear();
  // Events already logged stay out of this attempt: with 2 present, Observe begins reading at
  // index 2.
  endEvents_ = platform::Analytics::Local()->EventsNamed("g_challenge_end").size();
}

// Gives the number Press expects, or -1 for a bus that is not in the pool's list.
int MinigameRunner::IndexOf(const MiniBus* bus) const {
  if (!MiniBusPool::cur) return -1;
  const auto& all = MiniBusPool::cur->activeBuses;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == bus) return static_cast<int>(i);
  return -1;
}

bool MinigameRunner::PlayPatiently(double limit) {
  const double until = Now() + limit;
  while (Now() < until) {
    const CountryPatrol* patrol = CountryPatrol::cur.get();
    const CanvasGameplayMinigame* screen = CanvasGameplayMinigame::cur.get();
    MiniBusStation* station = MiniBusStation::cur.get();
    // The main line goes first, then the sub line. The board-wide checks repeat for the second
    // because a press on the first runs frames and may set a vehicle moving; they end the pass,
    // whereas a busy duty queue skips only its own line.
    for (bool sub : {false, true}) {
      if (!patrol || !screen || !station || !patrol->IsGamePlaying || MiniUFO::IsHandling || screen->movingCount > 0)
        break;
      if (!(sub ? patrol->SubBusOnDutyQueue : patrol->BusOnDutyQueue).empty()) continue;
      for (const auto& bus : sub ? station->subActiveBus : station->activeBus) {
        if (!bus || !bus->IsTouchable || !station->IsOkayToMove(bus.get()) || bus->IsBlockedByAnyBus()) continue;
        // The guard matters: Press(-1) would tap the ground instead.
        if (const int i = IndexOf(bus.get()); i >= 0) Press(i);
        break;
      }
    }
    Frame();
    // The booster panel does not end play. Losing or reaching the revive panel returns false
    // without a test failure; only running out of time records one.
    if (!panel_.empty() && panel_ != "booster") return panel_ == "win";
  }
  ADD_FAILURE() << "no panel opened within " << limit << " s";
  return false;
}

double MinigameRunner::Now() const { return engine::Time::unscaledTime - openedAt_; }

MiniBus* MinigameRunner::Vehicle(int i) const {
  if (!MiniBusPool::cur || i < 0 || static_cast<size_t>(i) >= MiniBusPool::cur->activeBuses.size()) return nullptr;
  return MiniBusPool::cur->activeBuses[static_cast<size_t>(i)].get();
}

// A tap runs two frames and Observe follows once, so records made here carry the time after the
// second. Any index without a vehicle, not just -1, presses the ground.
void MinigameRunner::Press(int vehicle) {
  InputDriver in(h_);
  if (MiniBus* bus = Vehicle(vehicle)) {
    in.PressWorld(bus->gameObject());
  } else if (engine::Camera* cam = engine::Camera::main()) {
    const engine::Vector3 s = cam->WorldToScreenPoint({0, 0, -9});  // open ground below the vehicles
    in.Tap({s.x, s.y});
  }
  Observe();
}

void MinigameRunner::Frame() {
  h_.RunFrames(1);
  Observe();
}

void MinigameRunner::Observe() {
  const double t = Now();
  // State is matched by index, so entry i must remain the same vehicle throughout an attempt.
  for (size_t i = 0; i < seen_.size(); ++i) {
    MiniBus* bus = Vehicle(static_cast<int>(i));
    if (!bus) continue;
    Seen& s = seen_[i];
    const std::string n = std::to_string(i);
    // Moving means the tween plays while the bus is still on the zone but no longer touchable; a
    // backwards tween is the return after a contact. Frames seen as forward, forward, backwards
    // give one "drive" and one "bounce", since only changes are recorded.
    const bool moving = bus->moveTween.IsPlaying() && bus->IsStayOnBusZone && !bus->IsTouchable;
    const bool reversing = moving && bus->moveTween.IsBackwards();
    const bool driving = moving && !reversing;
    if (driving && !s.driving) records_.push_back({t, "drive " + n});
    if (reversing && !s.reversing) records_.push_back({t, "bounce " + n});
    if (!bus->IsStayOnBusZone && s.parked) records_.push_back({t, "duty " + n});
    if (bus->IsBusLeaved && !s.leaving) records_.push_back({t, "leave " + n});
    s.driving = driving;
    s.reversing = reversing;
    s.parked = bus->IsStayOnBusZone;
    s.leaving = bus->IsBusLeaved;
  }
  if (CanvasGameplayMinigame* screen = CanvasGameplayMinigame::cur.get()) {
    const std::string toast =
        Shown(screen->outOfSlotNoffObject) && screen->outOfSlotText ? screen->outOfSlotText->text : "";
    // Unchanged text is recorded once, but a toast that vanishes clears toast_, so the same text
    // shown again makes a new record.
    if (!toast.empty() && toast != toast_) records_.push_back({t, "toast " + toast});
    toast_ = toast;
    std::string panel;
    // If several panels show at once, the last test that matches wins, so booster hides revive,
    // lose and win.
    if (Shown(screen->externPanel)) {
      if (Shown(screen->winPanel)) panel = "win";
      if (Shown(screen->losePanel)) panel = "lose";
      if (Shown(screen->revivePanel)) panel = "revive";
      if (Shown(screen->boosterPanel)) panel = "booster";
    }
    if (!panel.empty() && panel != panel_) records_.push_back({t, "panel " + panel});
    panel_ = panel;
  }
  const auto ends = platform::Analytics::Local()->EventsNamed("g_challenge_end");
  // Reads only events added since the last look: with endEvents_ at 1 and 3 events, indices 1 and
  // 2.
  for (size_t k = endEvents_; k < ends.size(); ++k)
    for (const auto& p : ends[k].parameters)
      if (p.name == "result" && p.text()) records_.push_back({t, "end " + *p.text()});
  endEvents_ = ends.size();
}

void MinigameRunner::Play(const std::vector<Tap>& taps, double seconds) {
  // Taps must be sorted by time, as a later entry waits behind the one before it. Each press runs
  // frames itself, so two taps due at the same moment happen one after the other.
  size_t next = 0;
  while (Now() < seconds) {
    while (next < taps.size() && taps[next].at <= Now()) Press(taps[next++].vehicle);
    Frame();
  }
}

// Play takes an end time counted from the opening of play: called at 4 s, RunFor(2) ends at 6 s.
void MinigameRunner::RunFor(double seconds) { Play({}, Now() + seconds); }

bool MinigameRunner::RunUntilPanel(double limit) {
  const double until = Now() + limit;
  while (Now() < until) {
    // Runs before the test, so even a panel already open costs one frame.
    Frame();
    if (!panel_.empty() && panel_ != "booster") return true;
  }
  ADD_FAILURE() << "no panel opened within " << limit << " s";
  return false;
}

double MinigameRunner::TimeOf(const std::string& what) const {
  for (const Record& r : records_)
    if (r.what == what) return r.time;
  return -1;
}

// Matches only at the start of the text: "drive" finds "drive 2", and "drive 1" also finds "drive
// 10".
std::vector<MinigameRunner::Record> MinigameRunner::Kind(const std::string& prefix) const {
  std::vector<Record> out;
  for (const Record& r : records_)
    if (r.what.rfind(prefix, 0) == 0) out.push_back(r);
  return out;
}

}  // namespace velorim::test
