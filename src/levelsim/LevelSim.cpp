/*
 * Plays levels on the game's own board code, without drawing, and reports how each one ended.
 * Autoplay takes one LevelPlayer through a range of levels; for each, Play loads the level and
 * calls Step until it ends or its game time runs out, then reads the outcome from the game's
 * state. Step ticks the engine once and taps a vehicle only after the board has sat unchanged for
 * a full belt lap. The board is reached through static `cur` pointers, so two players would share
 * it; a player itself holds just counters and tap history, which Load must reset before any Step.
 */
#include "levelsim/LevelSim.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ostream>

#include "board/LevelDataFragment.h"
#include "board/items/BusSlide.h"
#include "board/level/BusLevelSO.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusAutoMove.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "passengers/AgentRow.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/TransportCenter.h"
#include "passengers/Tray.h"
#include "scenes/Scenes.h"
#include "shell/CanvasSpecialCarIngameNoff.h"
#include "shell/LevelEndScreens.h"

namespace velorim::levelsim {

using namespace Game::Scripts::Bus;
using Clock = std::chrono::steady_clock;

namespace {

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

/// Vehicles in the level's order that the player could tap now: those the tap entry takes (a lock
/// vehicle only once its key has arrived) whose way out is free.
std::vector<Bus*> FreeVehicles() {
  // Filled in the order of activeBus, with the temporary vehicle last. TapNext breaks ties by this
  // order, so changing it changes which vehicles an unplanned play taps.
  std::vector<Bus*> out;
  auto consider = [&](Bus* b) {
    if (!b || !b->gameObject()->activeInHierarchy() || !b->IsStayOnBusZone || !b->TakesTap()) return;
    if (b->xeKeo) return;                             // a towed vehicle goes with its tower
    if (dynamic_cast<const BusAutoMove*>(b)) return;  // it ignores taps and drives off by itself
    if (std::find(out.begin(), out.end(), b) != out.end()) return;
    if (b->IsClearAllNextNode()) out.push_back(b);
  };
  if (BusStation::cur)
    for (const auto& b : BusStation::cur->activeBus) consider(b.get());
  // The temporary vehicle may also stand in activeBus; the search in `consider` keeps it from
  // being listed twice.
  consider(TransportCenter::tempClearBus.get());
  return out;
}

}  // namespace

// A win reads like "level 7: won in 42.50 s, 2550 frames, 310 ms": seconds of game time, then real
// milliseconds. Lost leaves the switch, so the last return serves it.
std::string FormatLine(const PlayResult& r) {
  switch (r.outcome) {
    case PlayResult::Outcome::Refused:
      return fmt::format("level {}: refused {}", r.level, r.reason);
    case PlayResult::Outcome::Won:
      return fmt::format("level {}: won in {:.2f} s, {} frames, {:.0f} ms", r.level, r.simSeconds, r.frames, r.wallMs);
    case PlayResult::Outcome::Lost:
      break;
  }
  return fmt::format("level {}: lost {} in {:.2f} s, {} frames, {:.0f} ms", r.level, r.reason, r.simSeconds, r.frames,
                     r.wallMs);
}

// Takes "5" (first and last both 5) or "3-10". Both ends must be at least 1 and in order, so "0",
// "10-3", "-5" and "3-5-7" are refused. On false, the outputs may already have been written and
// must not be used.
bool ParseRange(const std::string& text, int& first, int& last) {
  auto number = [](const std::string& s, int& out) {
    // At most six digits reach std::stoi, so it can neither overflow nor throw.
    if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    out = std::stoi(s);
    return out >= 1;
  };
  auto dash = text.find('-');
  if (dash == std::string::npos) {
    if (!number(text, first)) return false;
    last = first;
    return true;
  }
  return number(text.substr(0, dash), first) && number(text.substr(dash + 1), last) && first <= last;
}

// Builds the game scene only when no board exists yet, so a later player reuses the scene and the
// countdown already there.
LevelPlayer::LevelPlayer(engine::Engine& engine) : engine_(engine) {
  if (!TransportCenter::cur || !ParkingLot::cur) {
    velorim::scenes::RegisterGameScene();
    engine::SceneManager::LoadScene(velorim::scenes::kGameScene);
    // The scene gets two frames to start before anyone loads a level; Load refuses when the
    // scene's objects are not set.
    engine_.Tick();
    engine_.Tick();
  }
  // The fire-truck countdown is a screen of the level, which the game opens on every level with a
  // special vehicle: its loss is a rule of play, so the headless game has it too (no drawing).
  if (!CanvasSpecialCarIngameNoff::cur) {
    auto* countdown = engine::GameObject::Create("FireTruckCountdown");
    countdown->AddComponent<CanvasSpecialCarIngameNoff>();
  }
}

// Clears everything the last level left in the player, then has the game load the level. On false,
// `reason` holds a text in parentheses ready for FormatLine, and the level must not be stepped.
bool LevelPlayer::Load(int level, std::string& reason) {
  violations_.clear();
  // No sum of counts gives -1, so the first Step sees a change and starts its lap from zero.
  lastSignature_ = -1;
  lapTravel_ = 0;
  quietIdleFrames_ = 0;
  stalled_ = false;
  taps_ = 0;
  frame_ = 0;
  tapped_.clear();
  freeAtTap_.clear();
  freeSlotsAtTap_.clear();
  boardAtTap_.clear();
  planBroken_ = false;
  loadTime_ = engine::Time::time;
  LevelDataFragment* store = LevelDataFragment::cur.get();
  if (!store) store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  if (!store || !TransportCenter::cur || !ParkingLot::cur || !Conveyor::cur) {
    reason = "(no game scene)";
    return false;
  }
  // Callers count levels from 1, the game's data from 0: level 1 is stored as 0.
  store->gameData.level = level - 1;
  // LoseType is static and outlives a level; without this, a loss could be reported with the
  // reason of an earlier one.
  CanvasLose::LoseType.clear();
  if (CanvasSpecialCarIngameNoff::cur) CanvasSpecialCarIngameNoff::cur->StopTimer();
  // Must exist before LoadLevel runs, so that the first error logged there can replace the general
  // reason below.
  engine::LogCapture log;
  if (!store->LoadLevel() || !BusLevelSO::active) {
    reason = "(the level file was refused)";
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Error) {
        reason = "(" + line.text + ")";
        break;
      }
    return false;
  }
  // The belt may stand anywhere when a level loads. Starting from the first tray's present place
  // keeps the first Step from counting that offset as travel.
  if (Conveyor::cur->trays.empty() == false) lastTrayDistance_ = Conveyor::cur->trays.front()->currentDistance;
  return true;
}

// The speed changes only after a successful load, which has also checked that Conveyor::cur is
// set.
bool LevelPlayer::Load(int level, const PlayOptions& options, std::string& reason) {
  if (!Load(level, reason)) return false;
  if (options.beltMultiplier != 1) Conveyor::cur->ChangeSpeed(options.beltMultiplier);
  return true;
}

// The game stops playing at a win (no passenger left to call) and at a loss (transport no longer
// permitted), but also while a booster or a tutorial holds the board: such a pause leaves both as
// they were, and the play goes on when the game resumes.
bool LevelPlayer::NoPassengerLeft() const {
  const ParkingLot* lot = ParkingLot::cur.get();
  if (!lot) return false;
  return lot->isSingleLine ? lot->MinionsQueue().empty() : lot->IsAllLineEmpty();
}

// A stopped game counts as ended only with transport forbidden or no passenger left; any other
// stop is a pause, and Play keeps ticking through it. A stall ends the play even while the game
// still runs.
bool LevelPlayer::Ended() const {
  const TransportCenter* tc = TransportCenter::cur.get();
  if (stalled_ || !tc) return true;
  if (tc->IsGamePlaying) return false;
  return !tc->IsTransportPermitted || NoPassengerLeft();
}

// Compares the text from the first colon on, so "frame 10: x" and "frame 90: x" are one breach and
// the earlier frame is kept. Messages that differ in a number count as different kinds.
void LevelPlayer::Violation(const std::string& what) {
  std::string line = fmt::format("frame {}: {}", frame_, what);
  // One line per kind of breach.
  for (const auto& v : violations_)
    if (v.substr(v.find(':')) == line.substr(line.find(':'))) return;
  violations_.push_back(line);
}

// Folds the board's counts into one number, so Step can notice progress with one comparison. With
// 2 passengers left, 1 queued, none waiting and 3 for the slots: 2, then 263, 34453 and 4513346.
// It needs a ParkingLot.
long LevelPlayer::Signature() const {
  const ParkingLot* lot = ParkingLot::cur.get();
  long s = lot->MinionsLeft();
  s = s * 131 + static_cast<long>(lot->MinionsQueue().size());
  s = s * 131 + static_cast<long>(lot->AwaitMinions.size());
  int taken = 0;
  // The extra 1 makes a vehicle that has just parked count even before it is given a passenger.
  for (const auto& slot : lot->parkSlots)
    if (slot && slot->AssignedBus) taken += 1 + slot->AssignedBus->FakeCurrentNum;
  return s * 131 + taken;
}

// True when nothing is under way: no vehicle leaving or arriving, no row boarding, and each parked
// vehicle's two passenger counts equal. Step taps only then, and CheckInvariants compares the
// queue with the rows in sight only then, as the two may differ during boarding.
bool LevelPlayer::IsQuiet() const {
  const TransportCenter* tc = TransportCenter::cur.get();
  const ParkingLot* lot = ParkingLot::cur.get();
  if (tc->IsBusLeaving || !tc->BusLeaveQueue.empty() || tc->CurrentTransportingRow > 0) return false;
  if (!lot->IsAllBusArrive() || tc->xeMacKet) return false;
  for (const auto& slot : lot->parkSlots)
    if (slot && slot->AssignedBus && slot->AssignedBus->CurrentMinionNum != slot->AssignedBus->FakeCurrentNum)
      return false;
  return true;
}

void LevelPlayer::CheckInvariants() {
  const TransportCenter* tc = TransportCenter::cur.get();
  const ParkingLot* lot = ParkingLot::cur.get();
  if (tc->transportRoutines.size() > 1) Violation("more than one boarding loop");
  int inSight = 0;
  for (const AgentRow* row : lot->GetMinionRowOnMap()) {
    if (!row) continue;
    int n = 0;
    for (const auto& m : row->agents) {
      if (!m) continue;
      ++n;
      if (m->Color() != row->rowColor) Violation("a row holds passengers of two colours");
    }
    // An empty row is allowed; any other must hold exactly seatMultiply passengers, since vehicles
    // are filled by whole rows.
    if (n != 0 && n != Bus::seatMultiply) Violation(fmt::format("a row of {} passengers", n));
    inSight += n;
  }
  for (const auto& slot : lot->parkSlots) {
    const Bus* b = slot ? slot->AssignedBus.get() : nullptr;
    if (!b) continue;
    if (b->FakeCurrentNum > b->Seats() || b->CurrentMinionNum > b->Seats())
      Violation(
          fmt::format("a vehicle of {} seats holds {}", b->Seats(), std::max(b->FakeCurrentNum, b->CurrentMinionNum)));
    if (b->FakeCurrentNum % Bus::seatMultiply != 0) Violation("a vehicle was given part of a row");
  }
  const int queued = static_cast<int>(lot->MinionsQueue().size());
  // AwaitMinions holds one colour per row, so its size is multiplied to give passengers: 3 entries
  // at 4 per row are 12.
  const int waiting = static_cast<int>(lot->AwaitMinions.size()) * Bus::seatMultiply;
  if (IsQuiet() && queued != inSight)
    Violation(fmt::format("{} passengers not boarded but {} in sight", queued, inSight));
  // Only a lower bound, checked on busy frames too: passengers left may exceed those queued and
  // waiting, but never fall below them.
  if (lot->MinionsLeft() < queued + waiting)
    Violation(fmt::format("{} passengers left but {} spawned and {} waiting", lot->MinionsLeft(), queued, waiting));
}

void LevelPlayer::Trace(std::ostream& out, const char* what) const {
  std::map<JunkColor, int> rows;
  for (const AgentRow* row : ParkingLot::cur->GetMinionRowOnMap())
    if (row && row->IsHoldingAgents()) ++rows[row->rowColor];
  out << fmt::format("{:8.2f} {:<14}", engine::Time::time - loadTime_, what) << " sight:";
  for (auto& [c, n] : rows) out << " " << EnumName(c) << "=" << n;
  out << " waiting=" << ParkingLot::cur->AwaitMinions.size() << " slots:";
  for (const auto& slot : ParkingLot::cur->parkSlots) {
    const Bus* b = slot ? slot->AssignedBus.get() : nullptr;
    if (b)
      out << " " << EnumName(b->color) << "(" << b->FakeCurrentNum << "/" << b->Seats() << ")";
    else
      out << (slot && slot->IsAdsSlot ? " ads" : " -");
  }
  out << "\n";
}

// Stores the state before a tap, so it must run before OnPressed. Entry k of the four lists
// describes tap k, so they must grow together.
void LevelPlayer::RecordTap(int index, std::vector<int> freeIndexes) {
  // FNV-1a over the board's plain numbers.
  uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](int64_t x) {
    // Takes the eight bytes lowest first by shifting, so the hash does not depend on the machine's
    // byte order.
    for (int k = 0; k < 8; ++k) {
      h ^= static_cast<uint64_t>(x >> (8 * k)) & 0xffu;
      h *= 0x100000001b3ull;
    }
  };
  // Sorted, so two tap orders that lead to the same board give the same hash. The present tap
  // joins `tapped_` only after hashing.
  std::vector<int> gone = tapped_;
  std::sort(gone.begin(), gone.end());
  for (int g : gone) mix(g);
  mix(-1);
  std::vector<int> freeSorted = freeIndexes;
  std::sort(freeSorted.begin(), freeSorted.end());
  for (int f : freeSorted) mix(f);
  mix(-2);
  int freeSlots = 0;
  for (const auto& slot : ParkingLot::cur->parkSlots) {
    if (!slot || slot->IsAdsSlot) continue;
    const Bus* b = slot->AssignedBus.get();
    // Ad slots were skipped above, so they count neither as free nor towards the hash.
    freeSlots += b ? 0 : 1;
    mix(b ? static_cast<int64_t>(b->color) : -3);
    mix(b ? b->FakeCurrentNum : 0);
  }
  for (const AgentRow* row : ParkingLot::cur->GetMinionRowOnMap())
    if (row && row->IsHoldingAgents()) mix(static_cast<int64_t>(row->rowColor));
  mix(-4);
  for (JunkColor c : ParkingLot::cur->AwaitMinions) mix(static_cast<int64_t>(c));
  tapped_.push_back(index);
  freeAtTap_.push_back(std::move(freeIndexes));
  freeSlotsAtTap_.push_back(freeSlots);
  boardAtTap_.push_back(h);
}

// Gives a vehicle the number by which plans and tap records name it. With 20 board vehicles, the
// slide's entry 2 is 22. Returns -1 without a level or a vehicle, or when the level lists no
// positions.
int PlanIndex(const Bus* bus) {
  const BusLevelSO* level = BusLevelSO::active.get();
  if (!level || !bus) return -1;
  // A slide vehicle rides its carrier, so its place says nothing: it is named by its entry in the
  // slide's list, after the board's vehicles.
  if (bus->IsSlideBus && BusSlide::cur) {
    const auto& list = BusSlide::cur->busList;
    for (size_t k = 0; k < list.size(); ++k)
      if (list[k].get() == bus) return static_cast<int>(level->busPosDatas.size() + k);
  }
  // A free board vehicle still stands where the level put it.
  const engine::Vector3 p = bus->RootPosition;
  // The nearest position wins rather than an equal one, as floats need not match exactly; on a tie
  // the lower index stays.
  int best = -1;
  float bestDistance = 1e9f;
  for (size_t i = 0; i < level->busPosDatas.size(); ++i) {
    float d = engine::Vector3::Distance(p, level->FitPosition(level->busPosDatas[i].position));
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int LevelPlayer::IndexOf(const Bus* bus) const {
  if (bus == TransportCenter::tempClearBus.get()) return -1;
  return PlanIndex(bus);
}

// Taps one vehicle and returns true, or returns false with the board untouched. While the plan
// lasts it names the vehicle; after its last entry the choice by colour takes over.
bool LevelPlayer::TapNext(const PlayOptions& options) {
  const bool careless = options.careless;
  std::vector<Bus*> free = FreeVehicles();
  if (free.empty()) return false;
  std::vector<int> freeIndexes;
  for (Bus* b : free) freeIndexes.push_back(IndexOf(b));
  if (options.plan && tapped_.size() < options.plan->size()) {
    // The number of taps made so far is the place in the plan, so each tap must go through
    // RecordTap.
    const int want = (*options.plan)[tapped_.size()];
    auto it = std::find(freeIndexes.begin(), freeIndexes.end(), want);
    if (it == freeIndexes.end()) {
      // A planned vehicle that is not free ends the play; tapping another would leave the rest of
      // the plan meaningless. Play reports this as "plan broken" rather than "stalled".
      planBroken_ = true;
      stalled_ = true;
      return false;
    }
    Bus* pick = free[static_cast<size_t>(it - freeIndexes.begin())];
    if (options.trace) Trace(*options.trace, ("tap " + std::string(EnumName(pick->color))).c_str());
    RecordTap(want, std::move(freeIndexes));
    pick->OnPressed();
    ++taps_;
    return true;
  }
  // Rows in sight that no parked vehicle will take: those of its colour, less the rows the parked
  // vehicles of that colour still wait for.
  std::map<JunkColor, int> rows;
  for (const AgentRow* row : ParkingLot::cur->GetMinionRowOnMap())
    if (row && row->IsHoldingAgents()) ++rows[row->rowColor];
  // With 3 red rows in sight and a parked red vehicle of 12 seats given 4, at 4 per row, 2 rows
  // are spoken for and 1 remains. The result goes negative when parked vehicles want more rows
  // than are in sight.
  for (const auto& slot : ParkingLot::cur->parkSlots)
    if (const Bus* b = slot ? slot->AssignedBus.get() : nullptr)
      rows[b->color] -= (b->Seats() - b->FakeCurrentNum) / Bus::seatMultiply;
  Bus* pick = free.front();
  // The start value loses to any real count, so the first free vehicle is taken at once. Careless
  // play then looks for the smallest count, normal play for the largest.
  int best = careless ? 1 << 30 : -(1 << 30);
  for (Bus* b : free) {
    int n = rows[b->color];
    // A vehicle on a countdown (the fire truck, the ambulance) whose rows are in sight goes first.
    if (!careless && n > 0 && (b->color == JunkColor::FireTruck || b->color == JunkColor::Ambulance)) n += 1 << 20;
    if (careless ? n < best : n > best) {
      best = n;
      pick = b;
    }
  }
  if (options.trace) Trace(*options.trace, ("tap " + std::string(EnumName(pick->color))).c_str());
  RecordTap(IndexOf(pick), std::move(freeIndexes));
  pick->OnPressed();
  ++taps_;
  return true;
}

void LevelPlayer::Step(const PlayOptions& options) {
  engine_.Tick();
  ++frame_;
  if (options.checkInvariants) CheckInvariants();
  if (Ended()) {
    if (options.trace) Trace(*options.trace, "end");
    return;
  }

  // Belt travel since the last change: the first tray's distance, across the wrap.
  const Conveyor* belt = Conveyor::cur.get();
  float length = belt->conveyorPath ? belt->conveyorPath->TotalLength() : 0;
  if (!belt->trays.empty() && belt->trays.front()) {
    float d = belt->trays.front()->currentDistance;
    float delta = d - lastTrayDistance_;
    // The distance starts again at the belt's end: on a belt of 100, going from 95 to 3 gives -92,
    // corrected to 8.
    if (delta < 0) delta += length;
    lapTravel_ += delta;
    lastTrayDistance_ = d;
  }
  long sig = Signature();
  // Any change or unfinished movement restarts the lap, so a tap follows one whole lap in which
  // nothing could board.
  if (sig != lastSignature_ || !IsQuiet()) {
    lastSignature_ = sig;
    lapTravel_ = 0;
    quietIdleFrames_ = 0;
    return;
  }
  // A belt without length has no lap to wait for, so the tap is tried at once.
  if (lapTravel_ < length && length > 0) return;
  if (TapNext(options)) {
    lapTravel_ = 0;
    // Forces the next Step to see a change, so a new lap is measured even if the tap has not yet
    // altered any count.
    lastSignature_ = -1;
    return;
  }
  // Nothing to tap: give the game one more lap to decide, then call it stalled.
  if (++quietIdleFrames_ > 600) stalled_ = true;
}

// A refused level returns just its number, reason and wall time. `wallMs` includes loading, while
// `simSeconds` starts after it.
PlayResult LevelPlayer::Play(int level, const PlayOptions& options) {
  PlayResult r;
  r.level = level;
  const auto t0 = Clock::now();
  if (!Load(level, options, r.reason)) {
    r.outcome = PlayResult::Outcome::Refused;
    r.wallMs = MsSince(t0);
    return r;
  }
  const double start = engine::Time::time;
  auto window0 = Clock::now();
  int windowFrames = 0;
  while (!Ended() && engine::Time::time - start < options.limitSeconds) {
    Step(options);
    if (++windowFrames == 60) {
      // Keeps the highest average over 60 frames, so a single slow frame is smoothed out. A last
      // window of fewer frames is not counted.
      r.busiestFrameMs = std::max(r.busiestFrameMs, MsSince(window0) / windowFrames);
      window0 = Clock::now();
      windowFrames = 0;
    }
  }
  r.frames = frame_;
  r.simSeconds = engine::Time::time - start;
  r.wallMs = MsSince(t0);
  r.taps = taps_;
  r.violations = violations_;
  r.tapped = tapped_;
  r.freeAtTap = freeAtTap_;
  r.freeSlotsAtTap = freeSlotsAtTap_;
  r.boardAtTap = boardAtTap_;
  const TransportCenter* tc = TransportCenter::cur.get();
  // The order matters: a stalled game may still say it is playing, so the stall is tested before
  // the time limit. Only a stopped game with transport permitted and no passenger left reaches the
  // win.
  if (stalled_) {
    r.outcome = PlayResult::Outcome::Lost;
    r.reason = planBroken_ ? "plan broken" : "stalled";
  } else if (tc && tc->IsGamePlaying) {
    r.outcome = PlayResult::Outcome::Lost;
    r.reason = "time limit";
  } else if (tc && !tc->IsTransportPermitted) {
    r.outcome = PlayResult::Outcome::Lost;
    r.reason = CanvasLose::LoseType;
  } else if (!NoPassengerLeft()) {
    r.outcome = PlayResult::Outcome::Lost;
    r.reason = "time limit (game paused)";
  } else {
    r.outcome = PlayResult::Outcome::Won;
    const ParkingLot* lot = ParkingLot::cur.get();
    if (!lot->AwaitMinions.empty() || !lot->GetMinionRowOnMap().empty() || lot->MinionsLeft() != 0)
      r.violations.push_back(fmt::format("won with {} rows waiting, {} rows in sight, {} passengers left",
                                         lot->AwaitMinions.size(), lot->GetMinionRowOnMap().size(),
                                         lot->MinionsLeft()));
  }
  return r;
}

// Returns 0 when no level was lost, otherwise 1, ready as an exit code. A win with a broken
// invariant counts as lost, though its line still says won.
int Autoplay(engine::Engine& engine, int first, int last, std::ostream& out, std::ostream* trace) {
  LevelPlayer player(engine);
  PlayOptions options;
  options.trace = trace;
  int won = 0, lost = 0;
  for (int level = first; level <= last; ++level) {
    PlayResult r = player.Play(level, options);
    out << FormatLine(r) << "\n";
    for (const auto& v : r.violations) out << "  invariant broken: " << v << "\n";
    if (r.won() && r.violations.empty())
      ++won;
    else
      ++lost;
  }
  out << "autoplay: " << won << " won, " << lost << " lost\n";
  out.flush();
  return lost == 0 ? 0 : 1;
}

}  // namespace velorim::levelsim
