// The verifier's searches: the Tier A planner on plain data, its snapshot of a loaded level, and
// the Tier B beam search that mends a plan the game does not win.
#include "levelcheck/Planner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "board/level/BusLevelSO.h"
#include "board/lot/ParkingLot.h"
#include "engine/assets/Resources.h"
#include "levelcheck/BeamSearch.h"
#include "levelcheck/LevelCheck.h"
#include "levelcheck/PlannerState.h"
#include "levelsim/LevelSim.h"
#include "passengers/BusStation.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
using namespace velorim::levelcheck;

namespace {

PlanVehicle Vehicle(JunkColor color, int rows) {
  PlanVehicle v;
  v.busIndex = -1;
  v.color = color;
  v.rows = v.dataRows = rows;
  v.seats = rows * 4;
  return v;
}

/// A plain-data level: the vehicles given, no lineups, a belt of 20 trays, no heavy rule.
struct Fixture {
  PlannerLevel level;
  PlannerState state;
  explicit Fixture(std::vector<PlanVehicle> vehicles, int slots) {
    level.vehicles = std::move(vehicles);
    for (size_t i = 0; i < level.vehicles.size(); ++i) level.vehicles[i].busIndex = static_cast<int>(i);
    level.highWeight.anchorPoint = 100;
    const size_t n = level.vehicles.size();
    state.weight.assign(n, 0);
    state.onBoard.assign(n, 1);
    state.taken.assign(n, 1);
    state.slots.resize(static_cast<size_t>(slots));
  }
};

}  // namespace

// Three free vehicles whose rows never come and a fourth behind one the player cannot tap: no
// order wins. Each pair of taps meets again the other way round, and the table searches it once.
TEST(Planner, TheTranspositionTableSearchesAMetStateOnceAndTheBudgetGivesUnknown) {
  Fixture f({Vehicle(JunkColor::Blue, 4), Vehicle(JunkColor::Red, 4), Vehicle(JunkColor::Green, 4),
             Vehicle(JunkColor::Yellow, 4), Vehicle(JunkColor::Purple, 4)},
            4);
  f.level.vehicles[3].blockers = {4};
  f.level.vehicles[4].tappable = false;
  f.state.belt.assign(4, JunkColor::Yellow);

  PlannerResult all = Plan(f.level, f.state);
  EXPECT_EQ(all.verdict, PlannerResult::Verdict::NoPlan);
  // 3 first taps, 6 second taps of which 3 meet a state already searched, 3 last taps: 12 (15
  // without the table).
  EXPECT_EQ(all.nodes, 12);
  EXPECT_EQ(all.pruned, 3);

  PlannerResult cut = Plan(f.level, f.state, {5});
  EXPECT_EQ(cut.verdict, PlannerResult::Verdict::Unknown);
  EXPECT_EQ(cut.nodes, 5);
  EXPECT_TRUE(cut.taps.empty());
}

// The same board with the purple vehicle tappable: the yellow vehicle behind it takes the four
// yellow rows once purple has gone and a slot is left for it. The riding-first order (every
// riding count is 0 but yellow's, which is blocked) fills the slots with the three others first
// and loses; the search backs up to the last choice that leaves a slot.
TEST(Planner, BacksUpFromTheRidingFirstOrderWhenItLoses) {
  Fixture f({Vehicle(JunkColor::Blue, 4), Vehicle(JunkColor::Red, 4), Vehicle(JunkColor::Green, 4),
             Vehicle(JunkColor::Yellow, 4), Vehicle(JunkColor::Purple, 4)},
            4);
  f.level.vehicles[3].blockers = {4};
  f.state.belt.assign(4, JunkColor::Yellow);
  PlannerModel model(f.level);
  {
    PlannerState greedy = f.state;
    model.Settle(greedy);
    while (greedy.outcome == PlannerState::Outcome::Playing) model.Tap(greedy, model.Actions(greedy).front());
    EXPECT_EQ(greedy.outcome, PlannerState::Outcome::Lost);
  }
  PlannerResult r = Plan(f.level, f.state);
  ASSERT_EQ(r.verdict, PlannerResult::Verdict::Plan);
  EXPECT_EQ(r.taps, (std::vector<int>{0, 1, 4, 3}));
  EXPECT_EQ(r.nodes, 6);  // 0, 01, 012, 0124 (lost), 014, 0143 (won)
  PlannerState s = f.state;
  model.Settle(s);
  for (int t : r.taps) model.Tap(s, t);
  EXPECT_EQ(s.outcome, PlannerState::Outcome::Won);
}

// A vehicle's rows board in one burst, each hand-over making its call, before a freed tray has
// come round to a lineup: the row waiting behind the lineup moves up only after the burst, so no
// hand-over of it finds the waiting queue empty and no vehicle's colours are called.
TEST(PlannerState, ABurstOfHandOversCallsBeforeTheWaitingRowsMoveUp) {
  Fixture f({Vehicle(JunkColor::Blue, 3), Vehicle(JunkColor::Red, 4)}, 2);
  f.level.trayCount = 3;
  f.level.trayOrder = {0};
  f.state.taken[1] = 0;  // red's colours are still to call
  f.state.activeBus = {0, 1};
  f.state.belt.assign(3, JunkColor::Blue);
  f.state.lineups = {{JunkColor::Green}};
  f.state.await = {JunkColor::Green};
  PlannerModel model(f.level);
  PlannerState s = f.state;
  model.Settle(s);
  model.Tap(s, 0);
  EXPECT_EQ(s.taken[1], 0);
  // Then the freed trays take the lineup's row and the one that moved up behind it.
  EXPECT_EQ(s.belt, (std::vector<JunkColor>{JunkColor::Green, JunkColor::Green}));
  ASSERT_EQ(s.lineups.size(), 1u);
  EXPECT_TRUE(s.lineups[0].empty());
  EXPECT_TRUE(s.await.empty());
  EXPECT_EQ(s.outcome, PlannerState::Outcome::Playing);
}

// A mould keeps its vehicle untappable and heavy until its count of move-outs is met: any
// vehicle, one of its target colour, or its key vehicle.
TEST(PlannerState, AMouldOpensAfterTheMoveOutsItCounts) {
  struct Row {
    const char* name;
    PlanMould::Kind kind;
    JunkColor target;
    std::vector<int> keys;
    bool opens;  // after the blue vehicle's move-out
  };
  const Row rows[] = {
      {"any vehicle", PlanMould::Kind::Count, JunkColor::Blue, {}, true},
      {"its colour", PlanMould::Kind::Color, JunkColor::Blue, {}, true},
      {"another colour", PlanMould::Kind::Color, JunkColor::Green, {}, false},
      {"its key vehicle", PlanMould::Kind::Key, JunkColor::Blue, {0}, true},
      {"not its key vehicle", PlanMould::Kind::Key, JunkColor::Blue, {2}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Fixture f({Vehicle(JunkColor::Blue, 4), Vehicle(JunkColor::Red, 4), Vehicle(JunkColor::Green, 4)}, 4);
    f.level.moulds.push_back({r.kind, r.target, {1}, r.keys});
    f.level.vehicles[1].mould = 0;
    f.state.mouldRemain = {1};
    f.state.weight[1] = 1000;
    f.state.belt.assign(4, JunkColor::Purple);  // rows no vehicle takes: the play goes on
    PlannerModel model(f.level);
    PlannerState s = f.state;
    model.Settle(s);
    EXPECT_EQ(model.Actions(s), (std::vector<int>{0, 2}));
    model.Tap(s, 0);
    const std::vector<int> actions = model.Actions(s);
    EXPECT_EQ(std::find(actions.begin(), actions.end(), 1) != actions.end(), r.opens);
    EXPECT_EQ(s.weight[1], r.opens ? 0 : 1000);
  }
}

// An auto-move vehicle drives off by itself at a move-out once nothing blocks it and a slot is
// free, and never while every slot is taken.
TEST(PlannerState, AnAutoMoveVehicleDrivesOffWhenItsWayAndASlotAreFree) {
  for (int slots : {2, 1}) {
    SCOPED_TRACE(slots);
    Fixture f({Vehicle(JunkColor::Blue, 4), Vehicle(JunkColor::Red, 4)}, slots);
    f.level.vehicles[1].autoMove = true;
    f.level.vehicles[1].tappable = false;
    f.level.vehicles[1].blockers = {0};
    f.state.belt.assign(4, JunkColor::Purple);  // rows no vehicle takes: the play goes on
    PlannerModel model(f.level);
    PlannerState s = f.state;
    model.Settle(s);
    EXPECT_EQ(model.Actions(s), std::vector<int>{0});
    model.Tap(s, 0);
    EXPECT_EQ(s.onBoard[1], slots == 2 ? 0 : 1);
  }
}

// The model's chunk cuts, shuffle and spacing draw as the station's own MixMinions does.
TEST(PlannerState, MixDrawsAsTheStationDoes) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  velorim::levelsim::LevelPlayer scene(h.engine());
  BusStation* station = BusStation::cur.get();
  ASSERT_NE(station, nullptr);
  PlannerLevel level;
  for (int n = 0; n <= 10; ++n) level.chunkCut[n] = station->NextChunkSize(n);
  PlannerModel model(level);
  const std::vector<std::vector<BusColorData>> cases{
      {{40, JunkColor::Blue}, {40, JunkColor::Red}},
      {{3, JunkColor::Blue}},
      {{11, JunkColor::Green}, {7, JunkColor::Red}, {2, JunkColor::Blue}},
      {{25, JunkColor::Yellow}, {1, JunkColor::Pink}, {9, JunkColor::Blue}, {14, JunkColor::Red}},
  };
  for (int seed : {1, 77, 12345}) {
    station->SeedGenerator(seed);
    PlannerState s;
    s.rng = engine::SystemRandom(seed);
    for (const auto& merged : cases) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << merged.size() << " colours");
      EXPECT_EQ(model.Mix(s, merged), station->MixMinions(merged));
    }
  }
}

// After a load, the snapshot's station (walks, set-aside data, the identified generator) makes the
// same next call as the game's station.
TEST(PlannerState, TheSnapshotCallsAsTheGame) {
  for (int levelNumber : {11, 41}) {
    SCOPED_TRACE(levelNumber);
    velorim::test::Harness h;
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    velorim::levelsim::LevelPlayer player(h.engine());
    engine::Random::InitState(12345);
    const engine::Random::State before = engine::Random::state();
    std::string why;
    ASSERT_TRUE(player.Load(levelNumber, why)) << why;
    SnapshotResult snap;
    ASSERT_TRUE(TakeSnapshot(snap, before, why)) << why;
    ASSERT_TRUE(snap.rngExact);
    EXPECT_EQ(snap.state.RowsInSight() + static_cast<int>(snap.state.await.size()),
              static_cast<int>(ParkingLot::cur->GetMinionRowOnMap().size() + ParkingLot::cur->AwaitMinions.size()));
    // The identification probed the live generator: move the copy on by the same probe.
    PlannerModel model(snap.level);
    PlannerState s = snap.state;
    model.Mix(s, {{40, JunkColor::Blue}, {40, JunkColor::Red}});
    size_t called = 0;
    for (int call = 0; call < 3; ++call) {
      std::vector<JunkColor> game, planned;
      BusStation::cur->CallOfDuty(game);
      model.Call(s, planned);
      EXPECT_EQ(planned, game) << "call " << call;
      called += game.size();
    }
    EXPECT_GT(called, 10u);  // the calls drew chunks and shuffles
  }
}

// The smallest board that led the planner past its model. On the first level's eight cars, car 0
// leaves before its passengers are called, so the station sets its data aside naming car 4 behind
// it; then car 4 leaves too. Neither stands on any list the snapshot reads (as once both have left
// the city), yet the set-aside entry still names car 4. The snapshot keeps only vehicles it
// models, so the model's call, which lowers the weight of each vehicle an entry names, stays
// inside its vehicles.
TEST(PlannerState, ASetAsideEntryNamingAVehicleThatHasLeftIsNoIndexIntoTheModel) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  velorim::levelsim::LevelPlayer player(h.engine());
  const engine::Random::State before = engine::Random::state();
  std::string why;
  ASSERT_TRUE(player.Load(1, why)) << why;
  BusStation* station = BusStation::cur.get();
  ASSERT_NE(station, nullptr);
  ASSERT_EQ(station->activeBus.size(), 8u);
  Bus* front = station->activeBus[0].get();
  Bus* behind = station->activeBus[4].get();
  ASSERT_EQ(front->backTrackNodeList.size(), 1u);
  ASSERT_EQ(front->backTrackNodeList[0].get(), behind);
  ASSERT_TRUE(behind->backTrackNodeList.empty());

  front->IsBusTaken = false;  // its passengers not called yet
  front->OnMoveOutOfParkZone();
  behind->OnMoveOutOfParkZone();
  ASSERT_FALSE(station->AwaitForFetchDataBus.empty());
  EXPECT_EQ(station->AwaitForFetchDataBus.back().backTrackList.size(), 1u);  // still names car 4

  SnapshotResult snap;
  ASSERT_TRUE(TakeSnapshot(snap, before, why)) << why;
  const int modelled = static_cast<int>(snap.level.vehicles.size());
  EXPECT_EQ(modelled, 6);
  ASSERT_FALSE(snap.state.fetch.empty());
  for (const PlanFetch& entry : snap.state.fetch)
    for (int b : entry.backTrack) {
      EXPECT_GE(b, 0);
      EXPECT_LT(b, modelled);
    }
  // The model's calls take the set-aside data; the entry names no modelled vehicle, so no weight
  // changes.
  PlannerModel model(snap.level);
  PlannerState s = snap.state;
  const std::vector<int16_t> weights = s.weight;
  std::vector<JunkColor> colors;
  for (int call = 0; call < 8 && !s.fetch.empty(); ++call) model.Call(s, colors);
  EXPECT_TRUE(s.fetch.empty());
  EXPECT_EQ(s.weight, weights);
}

// A plan the game does not win is refused by its replay, and the beam search, starting from the
// prefix the game accepted, finds a play that wins.
TEST(BeamSearch, MendsAPlanTheGameRefuses) {
  Verifier v(VELORIM_ASSETS_DIR);
  const uint32_t seed = 12345u;
  velorim::levelsim::PlayResult good = v.PlayAt(2, seed, nullptr);
  ASSERT_TRUE(good.won());
  ASSERT_GE(good.tapped.size(), 4u);
  // The plan goes wrong at its third tap: a vehicle that is not free there.
  std::vector<int> plan(good.tapped.begin(), good.tapped.begin() + 2);
  int blocked = -1;
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    const BusLevelSO* level = engine::Resources::Load<BusLevelSO>("levels/level_0002");
    ASSERT_NE(level, nullptr);
    const auto& free = good.freeAtTap[2];
    for (size_t i = 0; i < level->busPosDatas.size(); ++i)
      if (std::find(free.begin(), free.end(), static_cast<int>(i)) == free.end() &&
          std::find(plan.begin(), plan.end(), static_cast<int>(i)) == plan.end())
        blocked = static_cast<int>(i);
  }
  ASSERT_GE(blocked, 0);
  plan.push_back(blocked);
  StoredPlan wrong{seed, plan, std::nullopt};
  std::string why;
  EXPECT_FALSE(v.Replay(2, wrong, why));
  velorim::levelsim::PlayResult failed = v.PlayAt(2, seed, &plan);
  ASSERT_FALSE(failed.won());
  EXPECT_EQ(failed.reason, "plan broken");

  int plays = 0;
  BeamResult mended = BeamSearch(plan, failed,
                                 [&](const std::vector<int>& prefix) {
                                   ++plays;
                                   return v.PlayAt(2, seed, &prefix);
                                 },
                                 {8, 50});
  ASSERT_TRUE(mended.won);
  EXPECT_EQ(mended.nodes, plays);
  EXPECT_EQ(std::vector<int>(mended.taps.begin(), mended.taps.begin() + 2),
            std::vector<int>(plan.begin(), plan.begin() + 2));
  EXPECT_TRUE(v.Replay(2, {seed, mended.taps, std::nullopt}, why)) << why;
  // No budget, no plays.
  EXPECT_FALSE(BeamSearch(plan, failed, [&](const std::vector<int>& p) { return v.PlayAt(2, seed, &p); }, {8, 0}).won);
}

namespace {

/// A copy of the assets with the fixture files as levels 41 and 251 (levels whose seeds 12347 and
/// 12350 the patient player loses).
std::filesystem::path FixtureAssets(const char* name) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / (std::string("velorim_planner_") + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(VELORIM_ASSETS_DIR, dir, fs::copy_options::recursive);
  fs::copy_file(fs::path(VELORIM_SOURCE_DIR) / "tests/leveltools/fixtures/planner_level_0041.json",
                dir / "levels/level_0041.json", fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(VELORIM_SOURCE_DIR) / "tests/leveltools/fixtures/planner_level_0251.json",
                dir / "levels/level_0251.json", fs::copy_options::overwrite_existing);
  return dir;
}

constexpr uint32_t kLostSeed = 12347u;

}  // namespace

// The patient player loses the fixture's seed; the planner's plan, replayed on the game, wins it,
// and the verifier counts the seed solvable through the planner alone.
TEST(LevelVerifierSearch, ThePlannerWinsASeedThePatientPlayerLoses) {
  const std::filesystem::path dir = FixtureAssets("planner");
  Verifier v(dir);
  const velorim::levelsim::PlayResult patient = v.PlayAt(41, kLostSeed, nullptr);
  ASSERT_FALSE(patient.won());
  bool exact = false;
  const PlannerResult plan = v.PlanAt(41, kLostSeed, {}, &exact);
  EXPECT_TRUE(exact);
  ASSERT_EQ(plan.verdict, PlannerResult::Verdict::Plan);
  const velorim::levelsim::PlayResult replay = v.PlayAt(41, kLostSeed, &plan.taps);
  EXPECT_TRUE(replay.won()) << velorim::levelsim::FormatLine(replay);

  // Planning again from the game's own state late in the lost play: the snapshot there (the parked
  // vehicles, the generator after all the calls so far) gives a plan that keeps the prefix.
  const std::vector<int> prefix(patient.tapped.begin(), patient.tapped.begin() + patient.tapped.size() / 2);
  exact = false;
  const PlannerResult later = v.PlanAfter(41, kLostSeed, prefix, {}, &exact);
  EXPECT_TRUE(exact);
  ASSERT_NE(later.verdict, PlannerResult::Verdict::Unknown);
  if (later.verdict == PlannerResult::Verdict::Plan) {
    ASSERT_GT(later.taps.size(), prefix.size());
    EXPECT_EQ(std::vector<int>(later.taps.begin(), later.taps.begin() + static_cast<std::ptrdiff_t>(prefix.size())),
              prefix);
  }

  VerifyOptions o;
  o.seeds = {kLostSeed};
  o.replayVariants = false;
  const LevelVerdict verdict = v.Verify(41, o);
  EXPECT_TRUE(verdict.ships) << FormatVerdict(verdict);
  EXPECT_EQ(verdict.agentRate, 0);
  EXPECT_EQ(verdict.solvableRate, 1);
  EXPECT_EQ(verdict.search.planned, 1);
  EXPECT_EQ(verdict.search.transferred, 1);
  EXPECT_EQ(verdict.search.beamPlays + verdict.search.localPlays, 0);
  std::filesystem::remove_all(dir);
}

// The patient player's lost play taken as a plan: the game refuses it, and the beam search mends it
// although the player alone after any prefix of it loses.
TEST(BeamSearch, MendsALostPlan) {
  const std::filesystem::path dir = FixtureAssets("beam");
  Verifier v(dir);
  const velorim::levelsim::PlayResult lost = v.PlayAt(41, kLostSeed, nullptr);
  ASSERT_FALSE(lost.won());
  std::string why;
  EXPECT_FALSE(v.Replay(41, {kLostSeed, lost.tapped, std::nullopt}, why));
  const BeamResult mended =
      BeamSearch(lost.tapped, lost, [&](const std::vector<int>& prefix) { return v.PlayAt(41, kLostSeed, &prefix); });
  ASSERT_TRUE(mended.won);
  EXPECT_GT(mended.nodes, 0);
  EXPECT_LE(mended.nodes, 2000);
  EXPECT_TRUE(v.Replay(41, {kLostSeed, mended.taps, std::nullopt}, why)) << why;
  std::filesystem::remove_all(dir);
}

// On the first fixture at another seed the planner's plan from the level start is wrong on the
// game: the verifier does not count it, plans again from the game's own state where the replay
// lost, and that plan wins the seed.
TEST(LevelVerifierSearch, AFailedPlanIsPlannedAgainFromTheGamesState) {
  const std::filesystem::path dir = FixtureAssets("replan");
  Verifier v(dir);
  const uint32_t seed = 12381u;
  const PlannerResult plan = v.PlanAt(41, seed, {});
  ASSERT_EQ(plan.verdict, PlannerResult::Verdict::Plan);
  ASSERT_FALSE(v.PlayAt(41, seed, &plan.taps).won());

  VerifyOptions o;
  o.seeds = {seed};
  o.replayVariants = false;
  const LevelVerdict verdict = v.Verify(41, o);
  EXPECT_TRUE(verdict.ships) << FormatVerdict(verdict);
  EXPECT_EQ(verdict.agentRate, 0);
  EXPECT_EQ(verdict.solvableRate, 1);
  EXPECT_EQ(verdict.search.planned, 1);
  EXPECT_EQ(verdict.search.transferred, 0);
  EXPECT_EQ(verdict.search.replanWins, 1);
  EXPECT_EQ(verdict.search.beamPlays + verdict.search.localPlays, 0);
  // The stored plan is the game's winning play, and it replays.
  std::string why;
  EXPECT_TRUE(v.Replay(41, verdict.plan, why)) << why;
  std::filesystem::remove_all(dir);
}
