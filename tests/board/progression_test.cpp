/*
 * Checks how the level store turns a level number into a level asset and what changes when the
 * player advances. The fixture writes a small asset folder and a store file, loads the store
 * through Resources and sets its saved data directly. Selection goes through the old-level slots,
 * the overrides and then the wrapping list, while colour permutations follow the number of
 * attempts. AscendLevel ties these together: it raises the level, resets the attempts, saves, and
 * steps the spin meter if there is one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "features/SpinDataFragment.h"
#include "monetisation/AdsManager.h"
#include "support/Harness.h"

namespace {

using Game::Scripts::Bus::BusLevelSO;

TEST(LevelProgression, AssetIndexTable) {
  struct Case {
    int assets, level, index;
  };
  // Past the end, play wraps to index 150, not 0, and at most 2000 assets are used. With 1000
  // assets the wrap covers 850 levels: 1849 gives 150 + (849 mod 850) = 999 and 1850 is back at
  // 150. With 2500 assets the cap makes it 1850 levels, so 3849 gives 1999. Short lists use a
  // plain remainder, 23 mod 10 = 3, and an empty list or a negative level gives 0.
  const Case cases[] = {
      {1000, 0, 0},
      {1000, 999, 999},
      {1000, 1000, 150},
      {1000, 1849, 999},
      {1000, 1850, 150},
      {2500, 1999, 1999},
      {2500, 2000, 150},
      {2500, 3849, 1999},
      {2500, 3850, 150},
      // 150 or fewer assets cannot hold the wrap range: the list wraps over itself.
      {150, 149, 149},
      {150, 150, 0},
      {150, 151, 1},
      {10, 23, 3},
      {1, 7, 0},
      {0, 5, 0},
      {300, -3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelDataFragment::LevelIndexFor(c.level, c.assets), c.index) << c.assets << " assets, level " << c.level;
}

class ProgressionFixture : public ::testing::Test {
 protected:
  velorim::test::Harness h;
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("velorim_progression_" + std::to_string(::getpid()));
  LevelDataFragment* store = nullptr;

  void SetUp() override {
    std::filesystem::create_directories(root / "levels" / "old");
    // Only a few names get a file, so a test must pick levels that resolve to one of these.
    for (const char* n :
         {"levels/l0", "levels/l1", "levels/l4", "levels/l14", "levels/fix", "levels/old/o5", "levels/old/o15"})
      std::ofstream(root / (std::string(n) + ".json")) << "{}";
    engine::Resources::SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  /// A store whose list holds `count` names, l<i> for the indexes that have files.
  void Make(int count, const std::string& extra) {
    // `extra` is the base object; the key and the level list are added on top, so a test supplies
    // just the fields it cares about.
    nlohmann::json j = nlohmann::json::parse(extra);
    j["key"] = "k";
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) list.push_back("levels/l" + std::to_string(i));
    j["busLevelSoList"] = list;
    std::ofstream(root / "board.json") << j.dump();
    store = engine::Resources::Load<LevelDataFragment>("board");
    ASSERT_NE(store, nullptr);
  }
  std::string Selected() {
    BusLevelSO* a = store->SelectLevel();
    return a ? a->name : "none";
  }
};

TEST_F(ProgressionFixture, OverridesAndOldLevels) {
  Make(300, R"({"overrideLevelDatas":[{"levelIndex":1,"overrideLevel":"levels/fix"},
                                       {"levelIndex":14,"overrideLevel":"levels/fix"},
                                       {"levelIndex":400,"overrideLevel":"levels/fix"}],
                "oldLevel_5":"levels/old/o5","oldLevel_15":"levels/old/o15"})");
  struct Case {
    int level;
    const char* asset;
  };
  const Case cases[] = {
      {0, "levels/l0"},     {1, "levels/fix"},
      {4, "levels/old/o5"}, {14, "levels/old/o15"},  // the old-level switch wins over an override
      {400, "levels/fix"},                           // an override applies past the wrap
  };
  for (const Case& c : cases) {
    // Overrides are matched by the level number itself, before wrapping. In a list of 300, level
    // 400 would wrap to 150 + (100 mod 150) = 250, yet the entry for 400 is used.
    store->gameData.level = c.level;
    EXPECT_EQ(Selected(), c.asset) << "level " << c.level;
  }
  auto* g = engine::GameObject::Create("Ads");
  // This switch turns the old-level slots off, so level 4 falls back to its list entry.
  g->AddComponent<AdsManager>()->IsNewCheckPointLevel = true;
  store->gameData.level = 4;
  EXPECT_EQ(Selected(), "levels/l4");
}

TEST_F(ProgressionFixture, AnUnsetOldLevelSlotPlaysTheListEntry) {
  Make(300, R"({"oldLevel_15":"levels/old/o15"})");
  store->gameData.level = 4;
  EXPECT_EQ(Selected(), "levels/l4");
  store->gameData.level = 14;
  EXPECT_EQ(Selected(), "levels/old/o15");
}

TEST_F(ProgressionFixture, PermutationsByAttempt) {
  Make(2, R"({"matrix_2":[{"indexes":[0,1]},{"indexes":[1,0]}],
              "matrix_3":[{"indexes":[0,1,2]},{"indexes":[1,2,0]},{"indexes":[2,0,1]}],
              "matrix_4":[{"indexes":[]}]})");
  // The index starts at -1, so the first attempt uses entry 0 and the third uses entry 2.
  store->IncreasePermutationIndex();  // first attempt
  EXPECT_EQ(store->GetPermutation(3), (std::vector<int32_t>{0, 1, 2}));
  store->IncreasePermutationIndex();
  store->IncreasePermutationIndex();  // third attempt
  EXPECT_EQ(store->GetPermutation(3), (std::vector<int32_t>{2, 0, 1}));
  // The attempt index is 2 here, beyond the two entries of matrix_2; the answer is [0,1], not the
  // last entry [1,0].
  EXPECT_EQ(store->GetPermutation(13), (std::vector<int32_t>{0, 1})) << "13 colours use matrix_2";
  EXPECT_EQ(store->GetPermutation(1), (std::vector<int32_t>{0, 1})) << "1 colour uses matrix_2";
  EXPECT_EQ(store->GetPermutation(4), (std::vector<int32_t>{0, 1, 2, 3})) << "an empty entry is the identity";
  EXPECT_EQ(store->GetPermutation(5), (std::vector<int32_t>{0, 1, 2, 3, 4})) << "an empty matrix is the identity";
  store->gameData.permutationIndex = -1;  // a win resets: the next level starts at entry 0
  store->IncreasePermutationIndex();
  EXPECT_EQ(store->GetPermutation(2), (std::vector<int32_t>{0, 1}));
}

TEST_F(ProgressionFixture, TutorialsSuperLevelsAndIcons) {
  Make(20, R"({"tutDatas":[{"level":13,"index":2}],"itemMoldTutLevel":36})");
  EXPECT_EQ(store->tutDatas[0].index, 2);
  EXPECT_EQ(store->itemMoldTutLevel, 36);
  // 7 is neither of the expected results, so it shows that the call writes the flag: 0 when a
  // tutorial is due, -1 when none is.
  int flag = 7;
  store->gameData.level = 4;
  EXPECT_TRUE(store->CheckTutLevel(flag));
  EXPECT_EQ(flag, 0);
  store->gameData.level = 9;
  // Marked as shown, the tutorial is not due again.
  store->gameData.isVipBusTutShowed = true;
  EXPECT_FALSE(store->CheckTutLevel(flag));
  EXPECT_EQ(flag, -1);

  // Exclusions win over inclusions and the ends of a range belong to it: 15 to 15 removes exactly
  // level 15 from 10 to 20.
  store->FetchSuperLevel(R"({"include":[{"start":10,"end":20}],"exclude":[{"start":15,"end":15}]})");
  for (auto [level, super] : {std::pair{12, true}, {15, false}, {21, false}}) {
    store->gameData.level = level;
    EXPECT_EQ(store->IsThisSuperLevelOrMayBeNot(), super) << level;
  }
  store->FetchSuperLevel("");
  store->gameData.level = 12;
  EXPECT_FALSE(store->IsThisSuperLevelOrMayBeNot());

  engine::LogCapture log;
  // Text that cannot be parsed is logged and leaves an empty config instead of throwing.
  store->FetchPlayButtonIconConfig("{not json");
  EXPECT_TRUE(store->PlayButtonIconConfig().hardLevels.empty());
  EXPECT_TRUE(log.Contains("KO fetch dc play button config config r, vo van that"));
  store->FetchPlayButtonIconConfig(R"({"hardLevels":[5],"superHardLevels":[10]})");
  EXPECT_EQ(store->PlayButtonIconConfig().superHardLevels, (std::vector<int32_t>{10}));
  // The defaults replace the fetched lists; they are not merged with them.
  store->DefaultPlayButtonIconConfig();
  EXPECT_EQ(store->PlayButtonIconConfig().hardLevels, (std::vector<int32_t>{5, 15}));
  EXPECT_EQ(store->PlayButtonIconConfig().superHardLevels, (std::vector<int32_t>{10, 20}));
}

TEST_F(ProgressionFixture, AscendLevelStepsTheSpinMeterOnlyWhenItsStoreExists) {
  Make(20, "{}");
  store->gameData.level = 3;
  // Set away from -1 so that the reset done by AscendLevel can be seen.
  store->gameData.permutationIndex = 2;
  SpinDataFragment::cur = nullptr;
  store->AscendLevel();
  EXPECT_EQ(store->gameData.level, 4);
  EXPECT_EQ(store->gameData.permutationIndex, -1);
  // Wiping the data in memory first means that the 4 read after Load has to come from storage, so
  // AscendLevel saved it by itself.
  store->ResetData();
  store->Load();
  EXPECT_EQ(store->gameData.level, 4) << "the new level is saved";

  auto* spin = engine::Resources::Keep(std::make_unique<SpinDataFragment>());
  spin->key = "SpinDataFragment";
  SpinDataFragment::cur = spin;
  store->AscendLevel();
  // Two steps taken with the meter present give 2; the earlier one, taken without it, is not made
  // up for.
  store->AscendLevel();
  EXPECT_EQ(store->gameData.level, 6);
  EXPECT_EQ(spin->gameData.levelPassedNum, 2);
  // The pointer is static and outlives this test, so it is cleared for the tests that follow.
  SpinDataFragment::cur = nullptr;
}

}  // namespace
