// Verdict records (the build, the data hashes, the variant) and the verifier's play variants: the
// remote snapshot through the game's mapping, the anchor cut, the trigger where allowed and the
// sort tutorial's scenario.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "board/LevelDataFragment.h"
#include "board/lot/ParkingLot.h"
#include "engine/assets/Resources.h"
#include "levelcheck/LevelCheck.h"
#include "levelcheck/TutorialChecks.h"
#include "levelcheck/Variants.h"
#include "levelcheck/VerdictRecord.h"
#include "levelsim/LevelSim.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace velorim::levelcheck;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::ParkingLot;
using Game::Scripts::Bus::TransportCenter;

namespace {

const fs::path kSnapshot = fs::path(VELORIM_SOURCE_DIR) / "tests" / "leveltools" / "remote_snapshot.json";

std::shared_ptr<const RemoteSnapshot> Snapshot(const fs::path& file = kSnapshot) {
  std::string why;
  auto s = RemoteSnapshot::Read(file, why);
  EXPECT_TRUE(s) << why;
  return s ? std::make_shared<const RemoteSnapshot>(*s) : nullptr;
}

/// A play's level start in `variant`: the game scene, the variant, the level loaded.
struct Loaded {
  velorim::test::Harness h;
  std::unique_ptr<velorim::levelsim::LevelPlayer> player;
  std::string why;
  bool ok = false;
  Loaded(int level, const PlayVariant& variant) {
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    player = std::make_unique<velorim::levelsim::LevelPlayer>(h.engine());
    ok = ApplyVariant(variant, level, h.engine(), why) && player->Load(level, why);
  }
};

RecordedVerdict NewRecord() {
  RecordedVerdict r{12345u, 32, 31, 20, 0x0123456789abcdefull};
  r.build = "1a2b3c4d5e6f";
  r.data = DataHashes{0x1111111111111111ull, 0x2222222222222222ull, 0x3333333333333333ull};
  return r;
}

}  // namespace

TEST(VerdictRecords, NewFieldsRoundTripAndOldLinesStillRead) {
  velorim::test::TempFolder dir;
  const fs::path file = fs::path(dir.path()) / "level_0012.plan";
  StoredPlan plan{4242u, {3, 0, 7}, NewRecord()};
  for (const char* variant : {"", "belt2+remote-00000000000000aa"}) {
    SCOPED_TRACE(variant);
    plan.verdict->variant = variant;
    plan.verdict->data->progression = *variant ? 0 : 0x3333333333333333ull;  // a zero hash reads too
    ASSERT_TRUE(WritePlan(file, plan));
    std::string why;
    auto back = ReadPlan(file, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->verdict, plan.verdict);
  }
  // The line of the shipped plans: no build, no data, the standard play.
  std::ofstream(file) << "seed 1\ntaps 1\nverdict seeds 12345 32 solvable 32 agent 28 hash f6ff6a43de4d354d\n";
  std::string why;
  auto old = ReadPlan(file, why);
  ASSERT_TRUE(old && old->verdict) << why;
  EXPECT_TRUE(old->verdict->build.empty());
  EXPECT_FALSE(old->verdict->data);
  EXPECT_TRUE(old->verdict->variant.empty());
  const std::string head = "seed 1\ntaps 1\nverdict seeds 1 32 solvable 31 agent 20 hash 0123456789abcdef";
  const std::string data = " config 1111111111111111 maps 2222222222222222 progression 3333333333333333";
  for (const std::string& bad :
       {head + " build", head + " build a b", head + " build bad/id", head + " build x build y",
        head + " config 1111111111111111", head + data + " config 1111111111111111",
        head + " config 1111111111111111 maps 2222222222222222 progression 33", head + " colour 3",
        head + data + " variant", head + " variant a variant b"}) {
    SCOPED_TRACE(bad);
    std::ofstream(file) << bad << "\n";
    EXPECT_FALSE(ReadPlan(file, why));
    EXPECT_NE(why.find("malformed"), std::string::npos);
  }
}

TEST(VerdictRecords, ChangedDataOrAVariantInvalidateOnlyWhereAsked) {
  const uint64_t hash = 0x0123456789abcdefull;
  const DataHashes same = *NewRecord().data;
  DataHashes tuned = same;
  tuned.config ^= 1;
  RecordedVerdict variant = NewRecord();
  variant.variant = "belt2";
  RecordedVerdict old{12345u, 32, 31, 20, hash};
  struct Row {
    const char* name;
    RecordedVerdict verdict;
    const DataHashes* now;
    const char* why;  // nullptr: holds
  };
  const Row rows[] = {
      {"same data", NewRecord(), &same, nullptr},
      {"tuning changed, data held", NewRecord(), &tuned, "data changed since its verdict (config)"},
      {"tuning changed, data not held", NewRecord(), nullptr, nullptr},
      {"record without data hashes", old, &tuned, nullptr},
      {"a variant's verdict", variant, nullptr, "variant belt2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string why;
    // Asset index 10 is Easy: 31 of 32 solved misses 98 %, so the verdicts are at 32 of 32 here.
    RecordedVerdict v = r.verdict;
    v.solvable = 32;
    v.agent = 27;
    EXPECT_EQ(VerdictHolds(v, 10, hash, 32, why, r.now), r.why == nullptr) << why;
    if (r.why) {
      EXPECT_NE(why.find(r.why), std::string::npos) << why;
    }
  }
}

TEST(VerdictRecords, TheVerifierRecordsTheBuildTheDataAndTheVariant) {
  velorim::test::TempFolder dir;
  const fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(VELORIM_ASSETS_DIR, assets, fs::copy_options::recursive);
  Verifier standard(assets);
  const RecordedVerdict r = standard.Record(12, {12345u, 12346u}, 2, 1);
  EXPECT_EQ(r.build, BuildId());
  EXPECT_FALSE(r.build.empty());
  EXPECT_EQ(r.firstSeed, 12345u);
  EXPECT_EQ(r.seeds, 2);
  EXPECT_EQ(r.levelHash, FileHash(assets / "levels" / "level_0012.json"));
  EXPECT_TRUE(r.variant.empty());
  ASSERT_TRUE(r.data);
  PlayVariant fast;
  fast.belt = 2;
  EXPECT_EQ(Verifier(assets, fast).Record(12, {12345u}, 1, 1).variant, "belt2");
  // Each data part follows its own files: the tuning, a map, and this level's progression entry
  // (another level's entry leaves it alone).
  const DataHashes before = *r.data;
  auto edit = [](const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
  };
  edit(assets / "levels" / "plans" / "outside_band.txt", "#", "# ");  // not data: nothing changes
  EXPECT_EQ(*standard.Record(12, {12345u}, 1, 1).data, before);
  edit(assets / "board" / "LevelDataFragment.json", "\"tutDatas\": [",
       "\"tutDatas\": [{\"level\": 199, \"index\": 0},");
  EXPECT_EQ(*standard.Record(12, {12345u}, 1, 1).data, before) << "another level's tutorial entry";
  edit(assets / "board" / "LevelDataFragment.json", "\"tutDatas\": [", "\"tutDatas\": [{\"level\": 11, \"index\": 0},");
  DataHashes now = *standard.Record(12, {12345u}, 1, 1).data;
  EXPECT_EQ(ChangedData(before, now), "progression");
  edit(assets / "board" / "Config.json", "\"busMoveSpeed\": 14", "\"busMoveSpeed\": 15");
  edit(assets / "maps" / "Stadium.json", "\"trayCount\": 20", "\"trayCount\": 21");
  EXPECT_EQ(ChangedData(now, *standard.Record(12, {12345u}, 1, 1).data), "config, maps");
}

TEST(Variants, NamesOfTheVariants) {
  PlayVariant v;
  EXPECT_EQ(VariantName(v), "standard");
  v.step = 1.0 / 30.0;
  v.belt = 2;
  EXPECT_EQ(VariantName(v), "step30+belt2");
  PlayVariant w;
  w.anchorCutPenalty = 40;
  w.tutorialsSeen = true;
  w.remote = Snapshot();
  ASSERT_TRUE(w.remote);
  EXPECT_EQ(VariantName(w), fmt::format("seen+cut40+remote-{:016x}", w.remote->hash));
}

TEST(Variants, TheRemoteSnapshotReachesTheLevelThroughTheGamesMapping) {
  PlayVariant v;
  v.remote = Snapshot();
  {
    // Level 11's hardness row: the heavy rule 3/4/2 and the nerf flag.
    Loaded at(11, v);
    ASSERT_TRUE(at.ok) << at.why;
    const auto& hw = BusStation::cur->highWeightConfig;
    EXPECT_EQ(hw.anchorPoint, 3);
    EXPECT_EQ(hw.minWeight, 4);
    EXPECT_EQ(hw.busCount, 2);
    EXPECT_TRUE(BusStation::cur->IsTriggerNerfUser);
    EXPECT_TRUE(ParkingLot::cur->IsCanTriggerDifficultyAdjuster());
    // Level 12 has no row: its file's rule, no trigger.
    std::string why;
    ASSERT_TRUE(at.player->Load(12, why)) << why;
    EXPECT_EQ(BusStation::cur->highWeightConfig.anchorPoint, 10);
    EXPECT_FALSE(BusStation::cur->IsTriggerNerfUser);
  }
  {
    // Level 24's campaign trigger row keeps one of its three anchors.
    Loaded at(24, v);
    ASSERT_TRUE(at.ok) << at.why;
    EXPECT_EQ(BusStation::cur->anchorPoints.size(), 1u);
  }
  {
    Loaded at(24, PlayVariant{});
    ASSERT_TRUE(at.ok) << at.why;
    EXPECT_EQ(BusStation::cur->anchorPoints.size(), 3u);
    EXPECT_FALSE(BusStation::cur->IsTriggerNerfUser);
  }
  {
    // A purchase-campaign player reads the other segment's table, which has no row: no cut.
    velorim::test::TempFolder dir;
    const fs::path file = fs::path(dir.path()) / "iap.json";
    std::ifstream in(kSnapshot);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.insert(text.find('{') + 1, "\"IsTreatLikeIapCamp\": true,");
    std::ofstream(file) << text;
    PlayVariant iap;
    iap.remote = Snapshot(file);
    Loaded at(24, iap);
    ASSERT_TRUE(at.ok) << at.why;
    EXPECT_EQ(BusStation::cur->anchorPoints.size(), 3u);
  }
}

TEST(Variants, ABadSnapshotIsRefusedWithTheReason) {
  velorim::test::TempFolder dir;
  const fs::path file = fs::path(dir.path()) / "snapshot.json";
  std::string why;
  for (const char* text : {"", "[1, 2]", "{\"a\": ", "\"text\""}) {
    SCOPED_TRACE(text);
    std::ofstream(file) << text;
    EXPECT_FALSE(RemoteSnapshot::Read(file, why));
    EXPECT_NE(why.find("not a JSON object"), std::string::npos) << why;
  }
  EXPECT_FALSE(RemoteSnapshot::Read(fs::path(dir.path()) / "none.json", why));
  // Snapshots that read but do not apply: the game's mapping stops at a boolean of another form, a
  // hardness row that does not parse, a purchase-campaign switch that is no boolean.
  std::ifstream in(kSnapshot);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Row {
    const char* from;
    const char* to;
    const char* why;
  };
  const Row rows[] = {
      {"\"SHOW_ADS_RW_BUTTON\": false", "\"SHOW_ADS_RW_BUTTON\": \"maybe\"", "SHOW_ADS_RW_BUTTON"},
      {"[[10, 1, 3, 4, 2, true]]", "[[10, 1, \"x\"]]", "Fetch hardness config failed"},
      {"\"ADD_SLOT_ON_REVIVE\": false", "\"ADD_SLOT_ON_REVIVE\": false, \"IsTreatLikeIapCamp\": \"maybe\"",
       "IsTreatLikeIapCamp"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    std::string text = good;
    const size_t at = text.find(r.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(r.from).size(), r.to);
    std::ofstream(file) << text;
    PlayVariant v;
    v.remote = Snapshot(file);
    ASSERT_TRUE(v.remote);
    {
      Loaded play(11, v);
      EXPECT_FALSE(play.ok);
      EXPECT_NE(play.why.find(r.why), std::string::npos) << play.why;
    }
    // The verifier refuses the play rather than play without the snapshot.
    EXPECT_EQ(Verifier(VELORIM_ASSETS_DIR, v).PlayAt(11, 12345u, nullptr).outcome,
              velorim::levelsim::PlayResult::Outcome::Refused);
  }
}

TEST(Variants, TheAnchorCutIsTheAssistsAtEachPenalty) {
  // Level 24 (player level 23) has three anchors; level 11 (player level 10) two, and the assist
  // cuts nothing below player level 20.
  struct Row {
    int level, penalty;
    size_t anchorsLeft;
  };
  const Row rows[] = {{24, -1, 3}, {24, 0, 3}, {24, 30, 2}, {24, 50, 1}, {24, 60, 0}, {11, 60, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(fmt::format("level {} penalty {}", r.level, r.penalty));
    PlayVariant v;
    v.anchorCutPenalty = r.penalty;
    Loaded at(r.level, v);
    ASSERT_TRUE(at.ok) << at.why;
    EXPECT_EQ(BusStation::cur->anchorPoints.size(), r.anchorsLeft);
  }
}

TEST(Variants, TheTriggerIsAllowedWhereTheLevelOrItsRemoteRowAllowsIt) {
  PlayVariant remote;
  remote.remote = Snapshot();
  PlayVariant everywhere;
  everywhere.trigger = true;
  EXPECT_TRUE(TriggerAllowed(VELORIM_ASSETS_DIR, remote, 11));
  EXPECT_FALSE(TriggerAllowed(VELORIM_ASSETS_DIR, remote, 12));
  EXPECT_FALSE(TriggerAllowed(VELORIM_ASSETS_DIR, PlayVariant{}, 11));
  EXPECT_TRUE(TriggerAllowed(VELORIM_ASSETS_DIR, everywhere, 12));
  // A level file that sets triggerNerfUser allows it without a snapshot.
  velorim::test::TempFolder dir;
  const fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(VELORIM_ASSETS_DIR, assets, fs::copy_options::recursive);
  const fs::path level = assets / "levels" / "level_0012.json";
  std::ifstream in(level);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const size_t at = text.find("\"triggerNerfUser\": false");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::string("\"triggerNerfUser\": false").size(), "\"triggerNerfUser\": true");
  std::ofstream(level) << text;
  EXPECT_TRUE(TriggerAllowed(assets, PlayVariant{}, 12));
  EXPECT_FALSE(TriggerAllowed(assets, PlayVariant{}, 13));
}

TEST(TutorialChecks, TheSortScenarioIsPlayedWithItsBoosterAndWon) {
  // The scenario's four cars take every normal slot: the first calls bring their 16 rows to the
  // map, the booster gives them their colours, and the patient player then wins.
  const SortTutorialReport r = CheckSortTutorial(VELORIM_ASSETS_DIR, 12345u);
  EXPECT_TRUE(r.ok()) << FormatSortTutorial(r);
  EXPECT_EQ(r.cars, 4);
  EXPECT_EQ(r.carRows, 16);
  const ScenarioPlay p = PlaySortScenario(VELORIM_ASSETS_DIR, 12345u);
  EXPECT_TRUE(p.won) << p.reason;
  EXPECT_GT(p.seconds, 10.0) << "played out, not ended at the booster's pause";
}
