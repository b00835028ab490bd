// Fixture levels with one special kind each, played headless by the patient player with every
// invariant checked each frame: level 6 of the shipped list (asset index 5) is replaced by the
// fixture in a copy of the asset folder (the other files linked).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "board/LevelDataFragment.h"
#include "board/items/ItemFixtureLevels.h"
#include "engine/assets/Resources.h"
#include "levelsim/LevelSim.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Game::Scripts::Bus::BusLevelSO;
using velorim::levelsim::LevelPlayer;
using velorim::levelsim::PlayOptions;
using velorim::levelsim::PlayResult;

constexpr const char* kLevel = "level_0006.json";

nlohmann::json Shipped() {
  std::ifstream in(fs::path(VELORIM_ASSETS_DIR) / "levels" / kLevel);
  return nlohmann::json::parse(in);
}

void Colour(nlohmann::json& j, int index, int color) { j["busPosDatas"][index]["color"] = color; }

std::vector<int> Run(int from, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(from + i);
  return v;
}

// The special parts of a level: colours above 10 and the fresh-kind lists.
std::vector<int> Signature(const BusLevelSO& l) {
  std::vector<int> s;
  for (const auto& b : l.busPosDatas)
    if (static_cast<int>(b.color) > 10) s.push_back(static_cast<int>(b.color));
  s.push_back(static_cast<int>(l.busMultiDirectionIndexList.size() + 10 * l.doubleDeckDataList.size() +
                               100 * l.busAutoMoveIndexList.size()));
  return s;
}
std::vector<int> Signature(const nlohmann::json& j) {
  BusLevelSO l;
  l.FromJson(j);
  return Signature(l);
}

struct Fixture {
  const char* kind;
  std::function<void(nlohmann::json&)> make;
};

const Fixture kFixtures[] = {
    {"police car",
     [](nlohmann::json& j) {
       Colour(j, 0, 12);
       j["policeCarIndex"] = Run(6, 4);
     }},
    {"ambulance",
     [](nlohmann::json& j) {
       Colour(j, 4, 11);
       j["ambulanceIndex"] = {4};
       j["ambulanceCountDatas"] = nlohmann::json::array({{{"index", 4}, {"countNum", 14}}});
     }},
    {"fire truck", [](nlohmann::json& j) { Colour(j, 3, 13); }},
    {"VIP vehicle", [](nlohmann::json& j) { Colour(j, 4, 14); }},
    {"military vehicle",
     [](nlohmann::json& j) {
       Colour(j, 4, 15);
       j["militaryIndex"] = Run(6, 6);
     }},
    {"school bus",
     [](nlohmann::json& j) {
       Colour(j, 3, 16);
       j["schoolIndex"] = Run(6, 10);
     }},
    {"double-decker",
     [](nlohmann::json& j) {
       j["doubleDeckDataList"] = nlohmann::json::array(
           {{{"index", 3}, {"firstDeckColor", j["busPosDatas"][3]["color"]}, {"secondDeckColor", 1}}});
       j["totalMinionNum"] = j["totalMinionNum"].get<int>() + 2;
     }},
    {"multi-direction", [](nlohmann::json& j) { j["busMultiDirectionIndexList"] = {8}; }},
    // One free (the player never taps it: it ignores taps) and one blocked.
    {"auto-move",
     [](nlohmann::json& j) {
       j["busAutoMoveIndexList"] = {0, 9};
     }},
};

TEST(SpecialFixtures, EachKindIsWonHeadless) {
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.kind);
    velorim::test::TempFolder root;
    nlohmann::json level = Shipped();
    f.make(level);
    itemstest::WriteAssetsWithLevel(root.path(), kLevel, level.dump(1));
    velorim::test::Harness h;
    engine::Resources::SetRoot(root.path());
    LevelPlayer player(h.engine());
    PlayResult r = player.Play(6);
    EXPECT_TRUE(r.won()) << velorim::levelsim::FormatLine(r);
    for (const auto& v : r.violations) ADD_FAILURE() << v;
    ASSERT_TRUE(BusLevelSO::active);
    EXPECT_EQ(Signature(*BusLevelSO::active), Signature(level)) << "the fixture was played";
  }
}

/// Eleven vehicles other than `skip`, each free once the ones before it left.
std::vector<int> AllBut(const nlohmann::json& level, size_t skip) {
  const auto& v = level["busPosDatas"];
  std::vector<int> plan;
  std::vector<bool> gone(v.size(), false);
  for (bool more = true; more && plan.size() < 11;) {
    more = false;
    for (size_t i = 0; i < v.size() && plan.size() < 11; ++i) {
      if (i == skip || gone[i]) continue;
      bool free = true;
      for (int u : v[i]["nodeIndexList"]) free = free && gone[static_cast<size_t>(u)];
      if (!free) continue;
      gone[i] = true;
      plan.push_back(static_cast<int>(i));
      more = true;
    }
  }
  return plan;
}

// Too slow around a vehicle on a countdown: the player leaves it for last (the patient player
// would take it first once its rows are in sight). The fire truck's countdown is the level's
// screen, which the headless game builds too.
TEST(SpecialFixtures, TooSlowAroundACountdownLoses) {
  const struct {
    int fixture;
    size_t vehicle;
    const char* loss;
  } cases[] = {{1, 4, "AMBULANCE NOT ARRIVE IN TIME"}, {2, 3, "FIRE TRUCK NOT ARRIVE IN TIME"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(kFixtures[c.fixture].kind);
    velorim::test::TempFolder root;
    nlohmann::json level = Shipped();
    kFixtures[c.fixture].make(level);
    if (c.fixture == 1) level["ambulanceCountDatas"][0]["countNum"] = 10;
    itemstest::WriteAssetsWithLevel(root.path(), kLevel, level.dump(1));
    velorim::test::Harness h;
    engine::Resources::SetRoot(root.path());
    LevelPlayer player(h.engine());
    const std::vector<int> plan = AllBut(level, c.vehicle);
    PlayOptions slow;
    slow.plan = &plan;
    PlayResult r = player.Play(6, slow);
    EXPECT_EQ(r.outcome, PlayResult::Outcome::Lost) << velorim::levelsim::FormatLine(r);
    EXPECT_EQ(r.reason, c.loss) << velorim::levelsim::FormatLine(r);
    for (const auto& v : r.violations) ADD_FAILURE() << v;
  }
}

}  // namespace
