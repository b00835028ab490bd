// The tutorial levels' rules: each tutorial's shipped level passes the validator with the play
// rules on, and one change per rule breaks that rule.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapDictionary.h"
#include "board/level/TutorialRules.h"
#include "engine/assets/Resources.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

// Runs the whole validator on a level as if played at playerLevel, which also serves as the asset
// index. The dictionary is loaded by path on each call, so callers set the resource root first.
// With playRules false, the tutorial rules are left out.
LevelReport Check(const BusLevelSO& level, int playerLevel, bool playRules = true) {
  ValidationContext ctx;
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  ctx.assetIndex = playerLevel;
  ctx.playerLevel = playerLevel;
  ctx.playRules = playRules;
  return LevelValidator::Validate(level, ctx);
}

}  // namespace

TEST(TutorialRules, ShippedTutorialLevelsPassAndEachRuleRefuses) {
  velorim::test::Harness h;
  // The root has to be set before the first Load, both here and inside Check, because the paths
  // below are relative to it.
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  struct Case {
    const char* file;
    int playerLevel;
    const char* reason;  // nullptr: the shipped file passes
    std::function<void(BusLevelSO&)> change;
  };
  // Each file opens with an unchanged row whose reason is null. It is the control: because the
  // shipped file passes, an error in the rows after it comes from their change. The reasons are
  // fragments of the error text, so rewording a message in the rules means changing it here too.
  const Case cases[] = {
      {"levels/level_0001", 0, nullptr, [](BusLevelSO&) {}},
      {"levels/level_0001", 0, "do not alternate two colours",
       [](BusLevelSO& l) { l.busPosDatas[1].color = l.busPosDatas[0].color; }},
      {"levels/level_0001", 0, "more than 8 vehicles",
       [](BusLevelSO& l) {
         while (l.busPosDatas.size() < 9) l.busPosDatas.push_back(l.busPosDatas.back());
       }},
      {"levels/level_0001", 0, "does not face up",
       [](BusLevelSO& l) { l.busPosDatas[5].rotation = engine::Quaternion::Euler(0, 180, 0); }},
      {"levels/level_0001", 0, "blocked by a later vehicle",
       [](BusLevelSO& l) { l.busPosDatas[1].nodeIndexList = {3}; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), nullptr, [](BusLevelSO&) {}},
      {"levels/level_0005", Config::SwapCarTutLevel(), "is Brown",
       [](BusLevelSO& l) { l.busPosDatas[3].color = JunkColor::Brown; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "has gray vehicles",
       [](BusLevelSO& l) { l.grayBusIndexes = {29}; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "fewer than 32 vehicles",
       [](BusLevelSO& l) { l.busPosDatas.resize(31); }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "vehicle 29 weighs under 2",
       [](BusLevelSO& l) { l.busPosDatas[29].weight = 1; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "not a Car or Van",
       [](BusLevelSO& l) { l.busPosDatas[29].type = BusType::Bus; }},
      {"levels/level_0005", Config::SwapCarTutLevel(), "no free vehicle of vehicle 29's body",
       [](BusLevelSO& l) {
         // An empty nodeIndexList marks a vehicle with nothing in its way. If vehicle 29 is a Car,
         // the free vehicles become Vans, so none that can leave at once shares its body.
         for (BusPosData& b : l.busPosDatas)
           if (b.nodeIndexList.empty()) b.type = l.busPosDatas[29].type == BusType::Car ? BusType::Van : BusType::Car;
       }},
      {"levels/level_0010", Config::VipBusTutLevel(), nullptr, [](BusLevelSO&) {}},
      {"levels/level_0010", Config::VipBusTutLevel(), "is Pink",
       [](BusLevelSO& l) { l.busPosDatas[0].color = JunkColor::Pink; }},
      {"levels/level_0010", Config::VipBusTutLevel(), "has anchors",
       [](BusLevelSO& l) {
         // A single anchor is enough to break the rule, whatever its contents.
         l.anchorPoints.push_back({0, 3});
       }},
      {"levels/level_0015", Config::SwapMinionTutLevel(), nullptr, [](BusLevelSO&) {}},
      {"levels/level_0015", Config::SwapMinionTutLevel(), "is a fire truck",
       [](BusLevelSO& l) { l.busPosDatas[0].color = JunkColor::FireTruck; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.reason ? std::string(": ") + c.reason : ": as shipped"));
    const BusLevelSO* shipped = engine::Resources::Load<BusLevelSO>(c.file);
    ASSERT_NE(shipped, nullptr);
    // The change is made on a copy: the loaded asset is const, and several cases start from the
    // same file.
    BusLevelSO level = *shipped;
    c.change(level);
    // Shipped files go through the full validator, so they must satisfy the general checks as well
    // as the tutorial's. Changed files skip this branch.
    if (!c.reason) {
      LevelReport r = Check(level, c.playerLevel);
      EXPECT_TRUE(r.ok()) << r.Errors();
      continue;
    }
    // The rule alone: some changes also break other checks (a special colour is refused until
    // special vehicles land), which stop the validator before its play rules.
    LevelReport r;
    TutorialRules::Check(level, c.playerLevel, nullptr, r);
    // The text is searched, not compared, because one change may break several rules. Copying the
    // last vehicle until there are nine, for instance, can upset more than the vehicle limit.
    EXPECT_NE(r.Errors().find(c.reason), std::string::npos) << r.Errors();
  }
}

// Validates one file at three player levels, with and without the play rules, so a different
// result can come only from the context and not from the level's data.
TEST(TutorialRules, OnlyAtTheirLevelsAndOnlyWithThePlayRules) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  // Level 3's file has more than 8 vehicles and fewer than 32: it breaks the hand and refresh rules.
  const BusLevelSO* level = engine::Resources::Load<BusLevelSO>("levels/level_0003");
  ASSERT_NE(level, nullptr);
  // These two asserts guard the premise of the test. If the shipped file were changed to 8
  // vehicles or fewer, or to 32 or more, the test would stop here instead of failing further down
  // for an unclear reason.
  ASSERT_GT(level->busPosDatas.size(), 8u);
  ASSERT_LT(level->busPosDatas.size(), 32u);
  // Player level 2 is where this file belongs, as file numbers run one ahead of player levels. No
  // tutorial rule refuses it there.
  EXPECT_TRUE(Check(*level, 2).ok()) << Check(*level, 2).Errors();
  // At level 0 the limit is 8 vehicles, which this file exceeds. At the swap tutorial's level on
  // the next line it falls short of the 32 needed.
  EXPECT_FALSE(Check(*level, 0).ok());
  EXPECT_FALSE(Check(*level, Config::SwapCarTutLevel()).ok());
  // The loader leaves them off: the tutorial itself skips on a level that lacks what it needs.
  EXPECT_TRUE(Check(*level, 0, false).ok());
  EXPECT_TRUE(Check(*level, Config::SwapCarTutLevel(), false).ok());
}

// Each special kind first appears at its introduction level, which its tutorial entry names.
TEST(TutorialRules, KindsComeAtTheirIntroductions) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* progression = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  ASSERT_NE(progression, nullptr);
  // Player levels count from 0 and file names from 1, padded to four digits: player level 13 gives
  // levels/level_0014.
  auto file = [](int playerLevel) { return "levels/level_" + fmt::format("{:04d}", playerLevel + 1); };
  for (const TutorialRules::Introduction& intro : TutorialRules::Introductions()) {
    SCOPED_TRACE(intro.name);
    const BusLevelSO* shipped = engine::Resources::Load<BusLevelSO>(file(intro.level));
    ASSERT_NE(shipped, nullptr);
    // The file must pass at its introduction level and also hold the kind. Passing alone would not
    // show that the kind is there.
    LevelReport r = Check(*shipped, intro.level);
    EXPECT_TRUE(r.ok()) << r.Errors();
    EXPECT_TRUE(TutorialRules::Carries(*shipped, intro.kind));
  }
  // Runs the introduction rules alone, against the progression loaded above. The pointer is
  // captured by reference, so edits made to tutDatas further down show in the next call.
  auto errors = [&](const BusLevelSO& level, int playerLevel) {
    // A new report for each call keeps earlier errors out, so an empty string means that this call
    // found nothing.
    LevelReport r;
    TutorialRules::CheckIntroductions(level, playerLevel, progression, r);
    return r.Errors();
  };
  // The test relies on the timeline starting with the fire truck; the assert below stops it if the
  // order changes.
  const TutorialRules::Introduction& fireTruck = TutorialRules::Introductions().front();
  ASSERT_EQ(fireTruck.kind, TutorialRules::Kind::FireTruck);
  BusLevelSO level = *engine::Resources::Load<BusLevelSO>(file(fireTruck.level));
  // The index is taken while the truck still has its colour. It is needed later to restore the
  // tutorial entry and to recolour the vehicle, when VehiclesOf might no longer find it.
  const int truck = TutorialRules::VehiclesOf(level, fireTruck.kind).front();
  // Too early: the same level played before the introduction.
  EXPECT_NE(errors(level, fireTruck.level - 1).find("fire truck before its introduction at level 13"),
            std::string::npos);
  // The tutorial entry names a plain vehicle instead.
  int plain = 0;
  while (!IsNormalColor(level.busPosDatas[static_cast<size_t>(plain)].color)) ++plain;
  // This edits the loaded progression in place, not a copy. Each entry for the level is
  // redirected, so none is left naming the truck.
  for (auto& t : progression->tutDatas)
    if (t.level == fireTruck.level) t.index = plain;
  // One wrong entry must bring both errors in the same report, which shows that the check goes on
  // after the first.
  std::string e = errors(level, fireTruck.level);
  EXPECT_NE(e.find("no tutDatas entry names the fire truck"), std::string::npos) << e;
  EXPECT_NE(e.find("has no vehicle tutorial"), std::string::npos) << e;
  // Puts the entries back so that the later checks work on correct progression data. The empty
  // result below confirms that the wrong index was the sole cause of both errors.
  for (auto& t : progression->tutDatas)
    if (t.level == fireTruck.level) t.index = truck;
  // The level itself has not been altered yet, so no error may remain.
  EXPECT_EQ(errors(level, fireTruck.level), "");
  // The introduction without its kind.
  level.busPosDatas[static_cast<size_t>(truck)].color = JunkColor::Blue;
  // A vehicle's colour decides its special kind, so painting the truck Blue removes it. The
  // expected "has none" also depends on the level holding no second fire truck.
  EXPECT_NE(errors(level, fireTruck.level).find("the fire truck's introduction has none"), std::string::npos);
  // The ambulance's introduction counts gently.
  const TutorialRules::Introduction& ambulance =
      *std::find_if(TutorialRules::Introductions().begin(), TutorialRules::Introductions().end(),
                    [](const TutorialRules::Introduction& i) { return i.kind == TutorialRules::Kind::Ambulance; });
  BusLevelSO first = *engine::Resources::Load<BusLevelSO>(file(ambulance.level));
  // The unchanged level is checked first, so the error below can be put down to the new count.
  EXPECT_EQ(errors(first, ambulance.level), "");
  // 10 lies under the lower limit of 12 that the error names. The line needs the shipped level to
  // have at least one count entry.
  first.ambulanceCountDatas[0].countNum = 10;
  EXPECT_NE(errors(first, ambulance.level).find("counts from under 12"), std::string::npos);
  // A mechanic tutorial's level without its mechanic.
  BusLevelSO multi = *engine::Resources::Load<BusLevelSO>(file(progression->multiDirTutLevel));
  // The level number is read from the progression, so the test follows the tutorial if it moves to
  // another level.
  multi.busMultiDirectionIndexList = {};
  EXPECT_NE(errors(multi, progression->multiDirTutLevel).find("the multi-direction tutorial's level has none"),
            std::string::npos);
  // The clear tutorial's lift counts as a move-out: no ambulance there.
  BusLevelSO clear = *engine::Resources::Load<BusLevelSO>(file(Config::VipBusTutLevel()));
  // Recolours the first Van and stops, as one ambulance is enough to break the rule.
  for (BusPosData& b : clear.busPosDatas)
    if (b.type == BusType::Van) {
      b.color = JunkColor::Ambulance;
      break;
    }
  LevelReport r;
  // The rule is called directly, because the full validator also has checks of its own for an
  // ambulance, such as its schedule entry, and could stop at those first.
  TutorialRules::Check(clear, Config::VipBusTutLevel(), nullptr, r);
  EXPECT_NE(r.Errors().find("has an ambulance"), std::string::npos) << r.Errors();
}

// The board items without a panel come at their levels too: the shipped introduction passes, the
// same file played a level earlier brings its item too early, and the file without its item fails
// its introduction (and the mechanic tutorial's level, for the count mould and the link).
TEST(TutorialRules, ItemsComeAtTheirIntroductions) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* progression = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  ASSERT_NE(progression, nullptr);
  using Kind = TutorialRules::Kind;
  // Makes a change that removes the moulds of one type and leaves the others, since a level may
  // mix them. The type is captured by value because the returned function is used after this call
  // has ended.
  auto withoutMoulds = [](ItemMoldType type) {
    return [type](BusLevelSO& l) {
      std::erase_if(l.itemMoldDataList, [type](const ItemMoldData& m) { return m.itemMoldType == type; });
    };
  };
  // The levels are written out here instead of being read from the timeline, so moving an
  // introduction makes the test fail until this table is changed too.
  const struct {
    Kind kind;
    int level;
    const char* name;
    std::function<void(BusLevelSO&)> strip;
    const char* mechanic;  // the mechanic table's error, or none
  } cases[] = {
      {Kind::Tunnel, 31, "tunnel", [](BusLevelSO& l) { l.tunnelDataPacks.clear(); }, nullptr},
      {Kind::CountMould, 36, "count mould", withoutMoulds(ItemMoldType::RequireNumberOfCar),
       "the mould tutorial's level has none"},
      {Kind::KeyMould, 38, "key mould", withoutMoulds(ItemMoldType::RequireKey), nullptr},
      {Kind::ColourMould, 42, "colour mould", withoutMoulds(ItemMoldType::RequireNumberOfColor), nullptr},
      {Kind::ColorLink, 46, "colour link", [](BusLevelSO& l) { l.colorLinkDatas.clear(); },
       "the colour link tutorial's level has none"},
      {Kind::Slide, 66, "slide",
       [](BusLevelSO& l) {
         // A slide is stored in two lists, its data and its anchor points. Both are cleared so
         // that no anchors are left behind without a slide.
         l.busSlideDataList.clear();
         l.busSlideAnchorPoints.clear();
       },
       nullptr},
  };
  auto errors = [&](const BusLevelSO& level, int playerLevel) {
    LevelReport r;
    TutorialRules::CheckIntroductions(level, playerLevel, progression, r);
    return r.Errors();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& timeline = TutorialRules::Introductions();
    // Searched by kind, so the order of this table need not match the timeline.
    const auto intro = std::find_if(timeline.begin(), timeline.end(),
                                    [&](const TutorialRules::Introduction& i) { return i.kind == c.kind; });
    ASSERT_NE(intro, timeline.end());
    EXPECT_EQ(intro->level, c.level);
    // This sets the items apart from kinds such as the fire truck, whose tutorial entry must name
    // a vehicle.
    EXPECT_FALSE(intro->vehicleTutorial);
    BusLevelSO level = *engine::Resources::Load<BusLevelSO>(fmt::format("levels/level_{:04d}", c.level + 1));
    // Without the item in the shipped file, the strip step below would prove nothing, so the case
    // ends here.
    ASSERT_TRUE(TutorialRules::Carries(level, c.kind));
    EXPECT_EQ(errors(level, c.level), "");
    // The tunnel's file, level_0032, belongs to player level 31. Checked at 30, it must report
    // "tunnel before its introduction at level 31".
    EXPECT_NE(errors(level, c.level - 1).find(fmt::format("{} before its introduction at level {}", c.name, c.level)),
              std::string::npos);
    // Stripping comes last because it alters the copy that the checks above need whole.
    c.strip(level);
    EXPECT_FALSE(TutorialRules::Carries(level, c.kind));
    const std::string e = errors(level, c.level);
    // The stripped level is checked at its proper level, so the error is about the absent item and
    // not about an early one.
    EXPECT_NE(e.find(fmt::format("the {}'s introduction has none", c.name)), std::string::npos) << e;
    // Where an item also has a mechanic tutorial, the same report must hold that second error next
    // to the introduction's.
    if (c.mechanic) {
      EXPECT_NE(e.find(c.mechanic), std::string::npos) << e;
    }
  }
}
