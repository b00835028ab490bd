#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "board/level/BusLevelSO.h"
#include "board/level/LotGeometry.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "levelcheck/LevelCheck.h"
#include "levelcheck/RhythmCheck.h"
#include "levelgen/LevelGen.h"
#include "support/Harness.h"

// Under the address sanitizer the measurement below (six sets of six generated levels, each played
// over six seeds) takes longer than a test may; the sanitizer lane runs the generator through the
// other tests.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELORIM_LEVERS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELORIM_LEVERS_UNDER_ASAN 1
#endif

namespace fs = std::filesystem;
using velorim::levelgen::GenerateOptions;

namespace {

// A few Easy positions of the loop (150-299), and the seeds the patient player plays.
constexpr int kIndexes[] = {150, 151, 152, 155, 156, 157};
constexpr uint32_t kSeeds = 6;

/// The patient player's mean rate over the levels generated at `kIndexes` with the options
/// `set` makes from the easy end (difficulty 0: every lever at 0, the counts from the sparse end
/// of the band), written into a copy of the assets.
double MeanAgentRate(const char* name, const std::function<void(GenerateOptions&)>& set) {
  const fs::path dir =
      fs::temp_directory_path() / (std::string("velorim_levers_") + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(VELORIM_ASSETS_DIR, dir, fs::copy_options::recursive);
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(dir);
    for (int index : kIndexes) {
      GenerateOptions o;
      o.assetIndex = index;
      o.seed = 1;
      o.difficulty = 0;
      set(o);
      Game::Scripts::Bus::BusLevelSO level;
      const auto r = velorim::levelgen::Generate(o, Game::Scripts::Bus::LotGeometry(), level);
      EXPECT_TRUE(r.ok) << name << " " << index << ": " << r.why;
      if (!r.ok) continue;
      std::ofstream(dir / "levels" / fmt::format("level_{:04d}.json", index + 1))
          << engine::JsonConvert::SerializeObject(level, true) << "\n";
    }
  }
  velorim::levelcheck::Verifier verifier(dir);
  velorim::levelcheck::VerifyOptions vo;
  vo.seeds.clear();
  for (uint32_t k = 0; k < kSeeds; ++k) vo.seeds.push_back(12345u + k);
  vo.searchPlays = 0;
  vo.replayVariants = false;
  double sum = 0;
  for (int index : kIndexes) {
    const auto v = verifier.Verify(index + 1, vo);
    EXPECT_TRUE(v.valid) << v.errors;
    sum += v.agentRate;
  }
  fs::remove_all(dir);
  return sum / static_cast<double>(std::size(kIndexes));
}

}  // namespace

// Each lever, from its easy end to its hard end with the others at the easy end, lowers the
// patient player's rate on the same positions and seeds (depth and order by the least).
TEST(LevelGeneratorLevers, EachLeverMakesTheLevelsHarder) {
#ifdef VELORIM_LEVERS_UNDER_ASAN
  GTEST_SKIP() << "a measurement over many plays: run in the lanes without the sanitizer";
#endif
  struct Case {
    const char* lever;
    std::function<void(GenerateOptions&)> hard;
  };
  const double base = MeanAgentRate("base", [](GenerateOptions&) {});
  const Case cases[] = {
      {"depth", [](GenerateOptions& o) { o.levers.depth = 1; }},
      {"order: runs of one or two colours", [](GenerateOptions& o) { o.levers.order = 1; }},
      {"slot pressure", [](GenerateOptions& o) { o.levers.slotPressure = 1; }},
      {"mechanics", [](GenerateOptions& o) { o.levers.mechanics = 1; }},
      {"colour and vehicle counts (tilt)", [](GenerateOptions& o) { o.tilt = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lever);
    const double hard = MeanAgentRate(c.lever, c.hard);
    EXPECT_LT(hard, base) << c.lever << ": " << hard << " against " << base;
    std::printf("%s: %.0f%% against %.0f%%\n", c.lever, 100 * hard, 100 * base);
  }
}

// The targets the generator aims at make the rhythm the level check asks for, and the
// difficulty rises along each ramp of a block.
TEST(LevelGeneratorLevers, TheTargetsMakeTheRhythm) {
  std::map<int, double> targets;
  for (int index = 0; index < 300; ++index) targets[index + 1] = velorim::levelgen::TargetAgentRate(index);
  const auto report = velorim::levelcheck::CheckRhythm(targets);
  EXPECT_TRUE(report.ok()) << velorim::levelcheck::FormatRhythm(report);
  for (int block : {30, 100, 140}) {
    SCOPED_TRACE(block);
    const auto d = [&](int position) { return velorim::levelgen::DifficultyFor(block + position - 1); };
    EXPECT_LT(d(1), d(2));
    EXPECT_LT(d(2), d(3));
    EXPECT_LT(d(3), d(4));
    EXPECT_LT(d(6), d(7));
    EXPECT_LT(d(7), d(8));
    EXPECT_LT(d(8), d(9));
    EXPECT_LT(d(6), d(1));
  }
  EXPECT_EQ(velorim::levelgen::DifficultyFor(0), 0);
}
