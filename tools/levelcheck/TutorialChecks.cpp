#include "levelcheck/TutorialChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "levelcheck/Variants.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasLose.h"

namespace velorim::levelcheck {

using namespace Game::Scripts::Bus;

namespace {

// The level start's wait (1.72 s) and the booster's unlock animation (0.32 + 0.32 + 0.72 s): the
// tutorial's hand points at the booster then, and the scenario's player taps it at once.
constexpr double kAskSeconds = 1.72 + 0.32 + 0.32 + 0.72;
// What the cars are given after the booster to take their rows.
constexpr double kServeSeconds = 20;
// The sort's animation recolours one row per 0.018 s: far less than this.
constexpr double kSortSeconds = 10;
constexpr double kPlaySeconds = 1200;

void RunFor(engine::Engine& engine, double seconds) {
  const double until = engine::Time::time + seconds;
  while (engine::Time::time < until) engine.Tick();
}

bool Served(const Bus& bus) {
  const TransportCenter* center = TransportCenter::cur.get();
  const bool onDuty = center && std::any_of(center->BusOnDutyQueue.begin(), center->BusOnDutyQueue.end(),
                                            [&bus](const engine::Ref<Bus>& b) { return b.get() == &bus; });
  return !onDuty || bus.CurrentMinionNum >= bus.Seats();
}

/// The sort tutorial's level loaded with its scenario on an engine of its own, run to the moment
/// the tutorial asks for the booster.
struct SortScenario {
  engine::Engine engine;
  std::unique_ptr<levelsim::LevelPlayer> player;
  int level = Config::SwapMinionTutLevel() + 1;
  double loadTime = 0;
  std::string why;
  bool loaded = false;

  static engine::EngineOptions Options(uint32_t seed) {
    engine::EngineOptions o;
    o.seed = seed;
    return o;
  }
  SortScenario(const std::filesystem::path& assets, uint32_t seed) : engine(Options(seed)) {
    engine::Resources::SetRoot(assets);
    player = std::make_unique<levelsim::LevelPlayer>(engine);
    if (!ApplyVariant(PlayVariant{}, level, engine, why)) return;
    if (LevelDataFragment::cur) LevelDataFragment::cur->gameData.isSwapMinionTutShowed = false;  // the scenario plays
    engine::Random::InitState(static_cast<int>(seed));
    loadTime = engine::Time::time;
    loaded = player->Load(level, why);
    if (loaded) RunFor(engine, kAskSeconds);
  }
  /// The booster button's tap, as the tutorial's hand asks for it (the game's own check first).
  void UseBooster() {
    if (BusStation::cur && TransportCenter::cur && !TransportCenter::cur->IsNoCarOnDuty())
      BusStation::cur->BoosterMinionsMix();
  }
};

}  // namespace

SortTutorialReport CheckSortTutorial(const std::filesystem::path& assets, uint32_t seed) {
  SortTutorialReport r;
  auto s = std::make_unique<SortScenario>(assets, seed);
  r.level = s->level;
  r.why = s->why;
  if (!s->loaded) return r;
  r.loaded = true;
  ParkingLot* lot = ParkingLot::cur.get();
  r.capacity = lot ? lot->GetStandPosNum() : 0;
  for (const auto& car : TransportCenter::tempSortBus)
    if (car) {
      ++r.cars;
      r.carRows += car->GetTrueMinionNum();
    }
  r.rowsOnMap = lot ? static_cast<int>(lot->GetMinionRowOnMap().size()) : 0;
  s->UseBooster();
  RunFor(s->engine, kServeSeconds);
  for (const auto& car : TransportCenter::tempSortBus)
    if (!car || Served(*car)) ++r.carsServed;
  return r;
}

std::string FormatSortTutorial(const SortTutorialReport& r) {
  if (!r.loaded) return fmt::format("level {} (sort tutorial): FAILED: {}", r.level, r.why);
  return fmt::format(
      "level {} (sort tutorial): {}: {} cars wait for {} rows, {} on the map (room for {}) when the booster is asked "
      "for, {} cars served after it",
      r.level, r.ok() ? "ok" : "FAILED", r.cars, r.carRows, r.rowsOnMap, r.capacity, r.carsServed);
}

ScenarioPlay PlaySortScenario(const std::filesystem::path& assets, uint32_t seed) {
  ScenarioPlay p;
  auto s = std::make_unique<SortScenario>(assets, seed);
  if (!s->loaded) {
    p.reason = s->why;
    return p;
  }
  TransportCenter* center = TransportCenter::cur.get();
  s->UseBooster();
  // The sort pauses the game while it recolours the rows; the play goes on once it ended.
  const double sortUntil = engine::Time::time + kSortSeconds;
  while (center && !center->IsGamePlaying && engine::Time::time < sortUntil) s->engine.Tick();
  if (!center || !center->IsGamePlaying) {
    p.reason = "the booster's sort did not end";
    return p;
  }
  levelsim::PlayOptions options;
  options.checkInvariants = false;
  while (!s->player->Ended() && engine::Time::time - s->loadTime < kPlaySeconds) s->player->Step(options);
  p.seconds = engine::Time::time - s->loadTime;
  const ParkingLot* lot = ParkingLot::cur.get();
  if (center->IsGamePlaying) {
    p.reason = s->player->Ended() ? "stalled" : "time limit";
  } else if (!center->IsTransportPermitted) {
    p.reason = CanvasLose::LoseType;
  } else if (lot && (!lot->AwaitMinions.empty() || !lot->GetMinionRowOnMap().empty() || lot->MinionsLeft() != 0)) {
    p.reason = "ended with rows left";
  } else {
    p.won = true;
  }
  return p;
}

std::vector<TutorialVerdict> VerifyBoosterTutorials(const std::filesystem::path& assets, const PlayVariant& base,
                                                    const VerifyOptions& options) {
  std::vector<TutorialVerdict> out;
  const std::pair<const char*, int> searched[] = {{"refresh", Config::SwapCarTutLevel() + 1},
                                                  {"clear", Config::VipBusTutLevel() + 1}};
  for (const auto& [name, level] : searched)
    for (bool with : {true, false}) {
      PlayVariant v = base;
      v.tutorialsSeen = !with;
      LevelVerdict verdict = Verifier(assets, v).Verify(level, options);
      out.push_back({name, with, verdict.valid && verdict.ships, FormatVerdict(verdict)});
    }
  // The sort tutorial: the scenario played with its booster; without it the standard play.
  const int sortLevel = Config::SwapMinionTutLevel() + 1;
  int won = 0;
  std::string lost;
  for (uint32_t seed : options.seeds) {
    ScenarioPlay p = PlaySortScenario(assets, seed);
    won += p.won ? 1 : 0;
    if (!p.won && lost.empty()) lost = fmt::format(", seed {} lost: {}", seed, p.reason);
  }
  const int n = static_cast<int>(options.seeds.size());
  out.push_back({"sort", true, n > 0 && won == n,
                 fmt::format("level {} (Tutorial): {} of {} seeds won by the patient player after the booster{}",
                             sortLevel, won, n, lost)});
  PlayVariant v = base;
  v.tutorialsSeen = true;
  LevelVerdict verdict = Verifier(assets, v).Verify(sortLevel, options);
  out.push_back({"sort", false, verdict.valid && verdict.ships, FormatVerdict(verdict)});
  return out;
}

}  // namespace velorim::levelcheck
