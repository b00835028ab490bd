#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "board/level/BusBodies.h"
#include "board/level/BusLevelSO.h"
#include "board/level/BusMapHardness.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapDictionary.h"
#include "board/level/TutorialRules.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "levelcheck/LevelCheck.h"
#include "levelgen/LevelGen.h"
#include "passengers/Conveyor.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
namespace fs = std::filesystem;
using velorim::levelgen::Band;
using velorim::levelgen::BandFor;
using velorim::levelgen::BandNumberOf;

namespace {

std::string Text(const BusLevelSO& level) { return engine::JsonConvert::SerializeObject(level, true); }

fs::path TempAssets(const char* name) {
  fs::path dir =
      fs::temp_directory_path() / (std::string("velorim_leveltools_") + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "levels");
  fs::create_directories(dir / "board");
  fs::copy(fs::path(VELORIM_ASSETS_DIR) / "maps", dir / "maps", fs::copy_options::recursive);
  return dir;
}

}  // namespace

TEST(LevelGenerator, BandsByAssetIndex) {
  struct Row {
    int index, band, cap, minColours, maxColours;
  };
  // Hard (every fifth) adds a colour and 1 to the cap, SuperHard (every tenth) 2 and 2; not on the
  // refresh tutorial's level (4), whose band is the tutorials'.
  for (const Row& r : {Row{0, 0, 1, 2, 2}, Row{1, 1, 2, 3, 3}, Row{4, 2, 3, 4, 4}, Row{9, 3, 6, 6, 8},
                       Row{14, 3, 5, 5, 7}, Row{29, 3, 6, 6, 8}, Row{30, 4, 6, 5, 8}, Row{149, 4, 8, 7, 10},
                       Row{150, 5, 8, 6, 9}, Row{299, 5, 10, 8, 11}}) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(BandNumberOf(r.index), r.band);
    Band b = BandFor(r.band, r.index);
    EXPECT_EQ(b.weightCap, r.cap);
    EXPECT_EQ(b.minColours, r.minColours);
    EXPECT_EQ(b.maxColours, r.maxColours);
  }
}

TEST(LevelGenerator, EveryBandGivesAValidLevelWithinItsRules) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  const LotGeometry lot;
  // 9 is the clear tutorial's level (reserved ground), 4 the refresh tutorial's band.
  for (int index : {1, 4, 9, 12, 19, 49, 99, 160, 299}) {
    SCOPED_TRACE(index);
    BusLevelSO level;
    velorim::levelgen::GenerateOptions o;
    o.assetIndex = index;
    o.seed = 7u + static_cast<uint32_t>(index);
    auto r = velorim::levelgen::Generate(o, lot, level);
    ASSERT_TRUE(r.ok) << r.why;
    const Band band = BandFor(BandNumberOf(index), index);
    ValidationContext ctx;
    ctx.lot = lot;
    ctx.assetIndex = index;
    ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
    LevelReport report = LevelValidator::Validate(level, ctx);
    EXPECT_TRUE(report.ok()) << report.Errors();
    for (const LevelIssue& issue : report.issues) EXPECT_TRUE(issue.error) << "warning: " << issue.what;
    EXPECT_EQ(level.busMapHardness, HardnessOfAssetIndex(index));
    EXPECT_GE(static_cast<int>(level.busPosDatas.size()), band.minVehicles * 3 / 4);
    EXPECT_LE(static_cast<int>(level.busPosDatas.size()), band.maxVehicles);
    EXPECT_GE(level.scaleSetting.scale, band.minScale - 0.005f);
    EXPECT_LE(level.scaleSetting.scale, band.maxScale + 0.005f);
    EXPECT_EQ(level.scaleFactor, level.scaleSetting.scale);
    std::map<JunkColor, int> vehicles;  // of the normal colours (a special kind stands alone)
    int free = 0;
    for (const BusPosData& d : level.busPosDatas) {
      EXPECT_LE(d.weight, band.weightCap);
      if (IsNormalColor(d.color)) ++vehicles[d.color];
      free += d.weight == 0 ? 1 : 0;
    }
    EXPECT_GT(free, 0);
    EXPECT_LE(static_cast<int>(vehicles.size()), band.maxColours);
    for (auto& [c, n] : vehicles) EXPECT_GE(n, 2) << EnumName(c);
    // The derived fields are the derivation's own, whatever asks for them.
    DerivedBlocking d = LevelDerivation::Derive(level, lot);
    for (size_t i = 0; i < level.busPosDatas.size(); ++i) {
      EXPECT_EQ(level.busPosDatas[i].nodeIndexList, d.nodeIndexList[i]);
      EXPECT_EQ(level.busPosDatas[i].weight, d.weight[i]);
    }
    EXPECT_EQ(level.totalMinionNum, LevelDerivation::TotalMinionNum(level));
  }
}

TEST(LevelGenerator, SpecialKindsFollowTheTimeline) {
  using velorim::levelgen::KindsFor;
  using Kind = TutorialRules::Kind;
  // An introduction carries its kind alone; the next Hard position that is no tutorial's reuses
  // it (the sort tutorial's level 14 takes no fire truck: 19); tutorials and earlier levels none;
  // at any rate of the mechanics lever.
  for (float mechanics : {-1.0f, 0.0f, 1.0f}) {
    for (int index : {0, 4, 9, 12, 14}) EXPECT_TRUE(KindsFor(index, mechanics).empty()) << index;
    EXPECT_EQ(KindsFor(13, mechanics), std::vector<Kind>{Kind::FireTruck});
    EXPECT_EQ(KindsFor(86, mechanics), std::vector<Kind>{Kind::Leader});
    // The next Hard position after an introduction reuses it (a SuperHard one counts: 19, 69).
    for (auto [index, kind] : {std::pair{19, Kind::FireTruck}, std::pair{19, Kind::Key}, std::pair{34, Kind::Tunnel},
                               std::pair{69, Kind::Slide}}) {
      const auto reuse = KindsFor(index, mechanics);
      EXPECT_NE(std::find(reuse.begin(), reuse.end(), kind), reuse.end()) << index;
    }
    EXPECT_EQ(KindsFor(31, mechanics), std::vector<Kind>{Kind::Tunnel});
    EXPECT_EQ(KindsFor(66, mechanics), std::vector<Kind>{Kind::Slide});
    for (Kind k : KindsFor(65, mechanics)) EXPECT_NE(k, Kind::Slide);
  }
  EXPECT_TRUE(KindsFor(200, 0).empty()) << "no returning mechanics at a rate of 0";
  // Mechanics return: after its introduction every kind (tunnels and the slide too) keeps a
  // chance of about 15 % per level, the loop of 150-299 included; none before its level; at most
  // four a level; the plan is the asset index's alone.
  std::map<Kind, int> seen, loop;
  for (int index = 90; index < 300; ++index) {
    const auto kinds = KindsFor(index);
    EXPECT_EQ(kinds, KindsFor(index));
    EXPECT_LE(kinds.size(), 4u);
    for (Kind k : kinds) {
      ++seen[k];
      if (index >= 150) ++loop[k];
    }
  }
  for (int index = 20; index < 31; ++index)
    for (Kind k : KindsFor(index))
      EXPECT_TRUE(k == Kind::FireTruck || k == Kind::Key || k == Kind::Rope || k == Kind::Ambulance) << index;
  EXPECT_EQ(seen.size(), TutorialRules::Introductions().size());
  EXPECT_EQ(loop.size(), TutorialRules::Introductions().size());
  for (auto& [kind, n] : seen) {
    EXPECT_GE(n, 210 * 8 / 100) << static_cast<int>(kind);
    EXPECT_LE(n, 210 * 24 / 100) << static_cast<int>(kind);
  }
  // A higher mechanics rate only adds kinds.
  for (int index = 150; index < 170; ++index) {
    const auto few = KindsFor(index, 0.2f), many = KindsFor(index, 0.8f);
    EXPECT_LE(few.size(), many.size());
  }

  // A generated introduction: the kind on a free vehicle, which its tutorial entry names.
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  for (const TutorialRules::Introduction& intro : TutorialRules::Introductions()) {
    SCOPED_TRACE(intro.name);
    BusLevelSO level;
    velorim::levelgen::GenerateOptions o;
    o.assetIndex = intro.level;
    o.seed = 3;
    auto r = velorim::levelgen::Generate(o, LotGeometry(), level);
    ASSERT_TRUE(r.ok) << r.why;
    ASSERT_TRUE(TutorialRules::Carries(level, intro.kind));
    const std::vector<int> vehicles = TutorialRules::VehiclesOf(level, intro.kind);
    if (intro.vehicleTutorial) {
      ASSERT_GE(r.tutorialVehicle, 0);
      EXPECT_NE(std::find(vehicles.begin(), vehicles.end(), r.tutorialVehicle), vehicles.end());
      // Free, except the auto-move vehicle, which waits for a way out to open.
      EXPECT_EQ(level.busPosDatas[static_cast<size_t>(r.tutorialVehicle)].weight, intro.kind == Kind::AutoMove ? 1 : 0);
    } else {
      EXPECT_EQ(r.tutorialVehicle, -1);
    }
  }
}

// The tunnel and the slide take ground of their own: the tunnel's mouth behind its front vehicle,
// the slide's band along the lot's lower edge and its lane up the middle of the lot. Introductions,
// their Hard reuses and a later level that draws them; each level valid, the items' data as the
// game reads it.
/// The slide (its belt at z -17.6) carries its vehicles along the lot's lowest band, their fronts
/// at z -16.95, and its search box (half width 0.4) sees the column of the lot above them: no board
/// vehicle or tunnel stands on the band or in the middle column.
void ExpectSlideGroundClear(const BusLevelSO& level, const LotGeometry& lot) {
  GroundRect box;
  box.right = {1, 0};
  box.forward = {0, 1};
  box.center = {0, -11.7f};
  box.halfWidth = 0.45f;
  box.halfLength = 5.3f;
  GroundRect band = box;
  band.center = {0, -17.9f};
  band.halfWidth = 5;
  band.halfLength = 0.95f;  // z -18.85 .. -16.95
  const DerivedBlocking d = LevelDerivation::Derive(level, lot);
  for (size_t i = 0; i < d.geometry.size(); ++i) {
    EXPECT_FALSE(d.geometry[i].footprint.Overlaps(box)) << "vehicle " << i << " in the search box's column";
    EXPECT_FALSE(d.geometry[i].footprint.Overlaps(band)) << "vehicle " << i << " on the slide's band";
  }
  for (const TunnelDataPack& t : level.tunnelDataPacks) {  // up-facing, behind their fronts
    GroundRect body = box;
    const float s = level.scaleFactor;
    body.center = {t.position.x, t.position.z + kTunnelBody.center.z * s};
    body.halfWidth = kTunnelBody.size.x * s / 2;
    body.halfLength = kTunnelBody.size.z * s / 2;
    EXPECT_FALSE(body.Overlaps(box) || body.Overlaps(band)) << "a tunnel on the slide's ground";
  }
}

TEST(LevelGenerator, TunnelsAndTheSlideTakeTheirGround) {
  using Kind = TutorialRules::Kind;
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  const LotGeometry lot;
  struct Row {
    int index;
    bool tunnel, slide, intro;
  };
  for (const Row& r : {Row{31, true, false, true}, Row{34, true, false, false}, Row{66, false, true, true},
                       Row{69, false, true, false}, Row{120, true, true, false}}) {
    SCOPED_TRACE(r.index);
    // The first index from the row's whose plan carries the row's items, at the plain rate of the
    // mechanics lever (the plan is the index's: a reseed keeps it).
    BusLevelSO level;
    int index = r.index;
    for (;; ++index) {
      const auto k = velorim::levelgen::KindsFor(index, 0.5f);
      if (r.tunnel == (std::find(k.begin(), k.end(), Kind::Tunnel) != k.end()) &&
          r.slide == (std::find(k.begin(), k.end(), Kind::Slide) != k.end()))
        break;
      ASSERT_LT(index, 300) << "no level of the plan carries the row's items";
    }
    velorim::levelgen::GenerateOptions o;
    o.assetIndex = index;
    o.seed = 1;
    o.levers.mechanics = 0.5f;
    ASSERT_TRUE(velorim::levelgen::Generate(o, lot, level).ok);
    ValidationContext ctx;
    ctx.lot = lot;
    ctx.assetIndex = index;
    ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
    LevelReport report = LevelValidator::Validate(level, ctx);
    EXPECT_TRUE(report.ok()) << report.Errors();
    EXPECT_EQ(level.totalMinionNum, LevelDerivation::TotalMinionNum(level));
    const DerivedBlocking d = LevelDerivation::Derive(level, lot);
    ASSERT_EQ(level.tunnelDataPacks.size(), r.tunnel ? 1u : 0u);
    if (r.tunnel) {
      const TunnelDataPack& t = level.tunnelDataPacks.front();
      ASSERT_GE(t.lockBusIndex, 0);
      ASSERT_LT(t.lockBusIndex, static_cast<int32_t>(level.busPosDatas.size()));
      const BusPosData& front = level.busPosDatas[static_cast<size_t>(t.lockBusIndex)];
      // The front stands on the mouth's park point, facing away from it.
      EXPECT_NEAR(front.position.x, t.position.x, 1e-3f);
      EXPECT_NEAR(front.position.z - t.position.z, 2.15f, 1e-3f);
      EXPECT_EQ(front.rotation, t.rotation);
      EXPECT_EQ(std::vector<int32_t>(t.blockBusIndexList.begin(), t.blockBusIndexList.end()),
                LevelDerivation::TunnelBlocked(d, t.lockBusIndex));
      if (r.intro) {
        EXPECT_EQ(front.weight, 0);
        EXPECT_EQ(t.datas.size(), 2u);
      }
      EXPECT_GE(t.datas.size(), 2u);
      EXPECT_LE(t.datas.size(), 4u);
      for (const TunnelBusData& b : t.datas) {
        EXPECT_TRUE(IsNormalColor(b.color));
        EXPECT_LE(static_cast<int>(b.busType), static_cast<int>(front.type));  // the front's body stands for them
      }
    }
    ASSERT_EQ(level.busSlideDataList.size(), r.slide ? 6u : 0u);
    if (r.slide) {
      std::set<JunkColor> boardColours;
      for (const BusPosData& b : level.busPosDatas) boardColours.insert(b.color);
      for (const SlideBusData& b : level.busSlideDataList) {
        EXPECT_TRUE(boardColours.count(b.color)) << EnumName(b.color);
        if (r.intro) {
          EXPECT_EQ(b.busType, BusType::Car);
        }
      }
      ExpectSlideGroundClear(level, lot);
    }
  }
  // So does every shipped level with a slide.
  int shipped = 0;
  for (const auto& e : fs::directory_iterator(fs::path(VELORIM_ASSETS_DIR) / "levels")) {
    if (e.path().extension() != ".json") continue;
    const BusLevelSO* level = engine::Resources::Load<BusLevelSO>("levels/" + e.path().stem().string());
    if (!level || level->busSlideDataList.empty()) continue;
    SCOPED_TRACE(e.path().filename().string());
    ++shipped;
    ExpectSlideGroundClear(*level, lot);
  }
  EXPECT_GT(shipped, 0) << "the shipped slide levels";
}

TEST(LevelGenerator, TheSeedDecides) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  BusLevelSO a, b, c;
  velorim::levelgen::GenerateOptions o;
  o.assetIndex = 40;
  o.seed = 99;
  ASSERT_TRUE(velorim::levelgen::Generate(o, LotGeometry(), a).ok);
  ASSERT_TRUE(velorim::levelgen::Generate(o, LotGeometry(), b).ok);
  o.seed = 100;
  ASSERT_TRUE(velorim::levelgen::Generate(o, LotGeometry(), c).ok);
  EXPECT_EQ(Text(a), Text(b));
  EXPECT_NE(Text(a), Text(c));
}

TEST(LevelPlans, ReadWrite) {
  const fs::path dir = TempAssets("plans");
  velorim::levelcheck::StoredPlan plan{4242u, {3, 0, -1, 7}, std::nullopt};
  const fs::path file = velorim::levelcheck::PlanPath(dir, 12);
  EXPECT_EQ(file.filename(), "level_0012.plan");
  ASSERT_TRUE(velorim::levelcheck::WritePlan(file, plan));
  std::string why;
  auto back = velorim::levelcheck::ReadPlan(file, why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->seed, 4242u);
  EXPECT_EQ(back->taps, plan.taps);
  for (const char* bad : {"", "seed", "seed 1", "seed -1\ntaps 1", "seed 1\ntaps 1 x", "taps 1\nseed 1",
                          "seed 1\ntaps 1 -2", "seed 99999999999\ntaps 1"}) {
    SCOPED_TRACE(bad);
    std::ofstream(file) << bad;
    EXPECT_FALSE(velorim::levelcheck::ReadPlan(file, why));
    EXPECT_NE(why.find("malformed"), std::string::npos);
  }
  EXPECT_FALSE(velorim::levelcheck::ReadPlan(dir / "none.plan", why));
  // With the verifier's record.
  plan.verdict = velorim::levelcheck::RecordedVerdict{12345u, 32, 31, 20, 0x0123456789abcdefull};
  ASSERT_TRUE(velorim::levelcheck::WritePlan(file, plan));
  back = velorim::levelcheck::ReadPlan(file, why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->verdict, plan.verdict);
  for (const char* bad : {"seed 1\ntaps 1\nverdict", "seed 1\ntaps 1\nverdict seeds 1 32 solvable 31 agent 20",
                          "seed 1\ntaps 1\nverdict seeds 1 32 solvable 33 agent 20 hash 0123456789abcdef",
                          "seed 1\ntaps 1\nverdict seeds 1 32 solvable 30 agent 31 hash 0123456789abcdef",
                          "seed 1\ntaps 1\nverdict seeds 1 32 solvable 31 agent 20 hash 0123",
                          "seed 1\ntaps 1\nverdict seeds 1 32 solvable 31 agent 20 hash 0123456789abcdef x",
                          "seed 1\ntaps 1\nverdict seeds 1 32 solvable 31 agent 20 hash 0123456789abcdef\nmore"}) {
    SCOPED_TRACE(bad);
    std::ofstream(file) << bad;
    EXPECT_FALSE(velorim::levelcheck::ReadPlan(file, why));
  }
  fs::remove_all(dir);
}

TEST(LevelPlans, RecordedVerdictHoldsOnlyForItsFileAndBand) {
  using velorim::levelcheck::RecordedVerdict;
  struct Row {
    const char* name;
    std::optional<RecordedVerdict> verdict;
    int assetIndex;
    const char* why;  // nullptr: holds
  };
  const uint64_t hash = 42;
  // Asset index 10 is Easy (70-95%, solvable 98%), 14 the sort tutorial, 19 SuperHard (15-50%).
  const Row rows[] = {
      {"Easy in band", RecordedVerdict{1, 32, 32, 27, hash}, 10, nullptr},
      {"no verdict", std::nullopt, 10, "no recorded verdict"},
      {"file changed", RecordedVerdict{1, 32, 32, 27, hash + 1}, 10, "changed"},
      {"too few seeds", RecordedVerdict{1, 8, 8, 7, hash}, 10, "under 32"},
      {"Easy too easy", RecordedVerdict{1, 32, 32, 32, hash}, 10, "Easy"},
      {"Easy not always solved", RecordedVerdict{1, 32, 31, 27, hash}, 10, "Easy"},
      {"tutorial lost once", RecordedVerdict{1, 32, 32, 31, hash}, 14, nullptr},
      {"tutorial under 95%", RecordedVerdict{1, 32, 32, 30, hash}, 14, "Tutorial"},
      {"SuperHard in band", RecordedVerdict{1, 32, 31, 10, hash}, 19, nullptr},
      {"SuperHard too easy", RecordedVerdict{1, 32, 32, 17, hash}, 19, "SuperHard"},
      {"SuperHard under 95% solvable", RecordedVerdict{1, 32, 30, 10, hash}, 19, "SuperHard"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string why;
    EXPECT_EQ(velorim::levelcheck::VerdictHolds(r.verdict, r.assetIndex, hash, 32, why), r.why == nullptr);
    if (r.why) {
      EXPECT_NE(why.find(r.why), std::string::npos) << why;
    }
  }
}

TEST(LevelVerifier, ShipsAWinnableLevelAndItsPlanReplays) {
  velorim::levelcheck::Verifier v(VELORIM_ASSETS_DIR);
  velorim::levelcheck::VerifyOptions o;
  o.seeds = {12345u};
  auto verdict = v.Verify(2, o);
  ASSERT_TRUE(verdict.valid) << verdict.errors;
  ASSERT_TRUE(verdict.ships) << velorim::levelcheck::FormatVerdict(verdict);
  EXPECT_EQ(verdict.solvableRate, 1.0);
  ASSERT_FALSE(verdict.plan.taps.empty());
  std::string why;
  EXPECT_TRUE(v.Replay(2, verdict.plan, why)) << why;
  // After another level was played: a replay does not depend on what played before it.
  v.PlayAt(3, 1u, nullptr);
  EXPECT_TRUE(v.Replay(2, verdict.plan, why)) << why;
  // A plan whose first tap is a blocked vehicle breaks at once.
  velorim::levelcheck::StoredPlan broken = verdict.plan;
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    const BusLevelSO* level = engine::Resources::Load<BusLevelSO>("levels/level_0002");
    ASSERT_NE(level, nullptr);
    for (size_t i = 0; i < level->busPosDatas.size(); ++i)
      if (level->busPosDatas[i].weight > 0) broken.taps.front() = static_cast<int>(i);
  }
  EXPECT_FALSE(v.Replay(2, broken, why));
  EXPECT_NE(why.find("plan broken"), std::string::npos) << why;
  // A plan that stops before the end does not win.
  velorim::levelcheck::StoredPlan cut = verdict.plan;
  cut.taps.resize(cut.taps.size() / 2);
  EXPECT_FALSE(v.Replay(2, cut, why));
  // The verdict is recorded for the file as it is.
  ASSERT_TRUE(verdict.plan.verdict);
  EXPECT_EQ(verdict.plan.verdict->seeds, 1);
  EXPECT_EQ(verdict.plan.verdict->solvable, 1);
  EXPECT_EQ(verdict.plan.verdict->levelHash,
            velorim::levelcheck::FileHash(fs::path(VELORIM_ASSETS_DIR) / "levels" / "level_0002.json"));
}

TEST(LevelVerifier, VariantsChangeTheClockStepAndTheBelt) {
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    velorim::levelsim::LevelPlayer player(h.engine());
    velorim::levelsim::PlayOptions o;
    o.beltMultiplier = 2;
    std::string why;
    ASSERT_TRUE(player.Load(2, o, why)) << why;
    EXPECT_EQ(Conveyor::cur->CurrentSpeedMultiplier(), 2.0f);
  }
  // Level 2 at 1/30 s with the belt at twice its speed: its own search finds a plan there too.
  velorim::levelcheck::Verifier v(VELORIM_ASSETS_DIR, {1.0 / 30.0, 2.0f});
  velorim::levelcheck::VerifyOptions o;
  o.seeds = {12345u};
  auto verdict = v.Verify(2, o);
  EXPECT_TRUE(verdict.ships) << velorim::levelcheck::FormatVerdict(verdict);
}

TEST(LevelFilesCheck, AnEditedFileIsRefusedUntilFixed) {
  const fs::path dir = TempAssets("fix");
  // Level 3's file at the second position (the first is the hand tutorial's, with its own rules).
  fs::copy_file(fs::path(VELORIM_ASSETS_DIR) / "levels" / "level_0001.json", dir / "levels" / "level_0001.json");
  fs::copy_file(fs::path(VELORIM_ASSETS_DIR) / "levels" / "level_0003.json", dir / "levels" / "level_0002.json");
  std::ofstream(dir / "board" / "LevelDataFragment.json")
      << R"({"key":"LevelDataFragment_Data","busLevelSoList":["levels/level_0001","levels/level_0002"]})";
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(dir);
    EXPECT_EQ(velorim::levelcheck::ValidateFiles(dir, true), 0);
  }
  // Hand edit: the last vehicle taken out, the other vehicles' lists left as they were.
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(dir);
    BusLevelSO* level = engine::Resources::Load<BusLevelSO>("levels/level_0002");
    ASSERT_NE(level, nullptr);
    level->busPosDatas.pop_back();
    std::ofstream(dir / "levels" / "level_0002.json") << engine::JsonConvert::SerializeObject(*level, true);
  }
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(dir);
    EXPECT_EQ(velorim::levelcheck::ValidateFiles(dir, true), 1);
    EXPECT_TRUE(velorim::levelcheck::FixDerived("levels/level_0002"));
  }
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(dir);
    EXPECT_EQ(velorim::levelcheck::ValidateFiles(dir, true), 0);
  }
  // A list entry that is not the file of its position.
  std::ofstream(dir / "board" / "LevelDataFragment.json")
      << R"({"key":"LevelDataFragment_Data","busLevelSoList":["levels/level_0002","levels/level_0001"]})";
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(dir);
    EXPECT_GE(velorim::levelcheck::ValidateFiles(dir, true), 1);
  }
  fs::remove_all(dir);
}
