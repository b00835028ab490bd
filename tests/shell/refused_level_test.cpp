// A level whose file is refused never opens: from home the player stays home, at the first start
// and after a level the game comes home, and the top bar's toast says the level could not be
// opened. Refused from home, nothing saved changes.
#include <functional>
#include <map>

#include "ShellGame.h"
#include "board/level/BusLevelSO.h"
#include "engine/core/Debug.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "passengers/BusStation.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"

using namespace shell_test;
using Game::Scripts::Bus::BusLevelSO;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::JunkColor;

namespace {

/// The saved text of every feature record and of the main record.
std::map<std::string, std::string> StoredRecords() {
  std::map<std::string, std::string> out{
      {"DataUltimateSupreme", engine::PlayerPrefs::GetString("DataUltimateSupreme")}};
  for (const auto& f : DataManager::ins->dataFragmentList)
    if (f) out[f->key] = engine::PlayerPrefs::GetString(f->key);
  return out;
}

/// The top bar's toast shows `term` (its label holds the term's text and the toast is visible).
void ExpectNotice(const std::string& term) {
  ASSERT_TRUE(CanvasFloatingStuff::cur);
  const CanvasFloatingStuff& bar = *CanvasFloatingStuff::cur;
  ASSERT_TRUE(bar.popTextObject);
  EXPECT_TRUE(bar.popTextObject->activeInHierarchy());
  EXPECT_EQ(bar.ToastTerm(), term);
  const engine::Text* label = bar.popTextObject->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, engine::LocalizationManager::GetTranslation(term).value_or("<no text>"));
}

/// No vehicle stands on the board (a board left for home is back in its pools).
bool BoardEmpty() {
  for (const auto& bus : BusStation::cur->activeBus)
    if (bus && bus->gameObject()->activeInHierarchy()) return false;
  return true;
}

/// One way a level file is refused, made on the loaded level list in memory, and undone.
struct Fault {
  const char* what;
  std::function<void(LevelDataFragment::LevelRef&)> make;
  const char* logged;
};

const Fault kFaults[] = {
    {"a colour the game does not know",
     [](LevelDataFragment::LevelRef& r) { r->busPosDatas[0].color = static_cast<JunkColor>(17); },
     "colour 17 out of 0..16"},
    {"two vehicles on one spot",
     [](LevelDataFragment::LevelRef& r) { r->busPosDatas[1].position = r->busPosDatas[0].position; },
     "under 0.08 s apart"},
    {"passenger rows that do not match the vehicles", [](LevelDataFragment::LevelRef& r) { r->totalMinionNum += 4; },
     "is not the rows of the vehicles"},
    {"a file that does not read",
     [](LevelDataFragment::LevelRef& r) { r = LevelDataFragment::LevelRef("levels/gone"); },
     "levels/gone cannot be read"},
};

/// Applies `fault` to the list entry of asset index `index`; the returned call undoes it.
std::function<void()> Break(int index, const Fault& fault) {
  LevelDataFragment::LevelRef& entry = LevelDataFragment::cur->busLevelSoList[static_cast<size_t>(index)];
  LevelDataFragment::LevelRef original = entry;
  BusLevelSO* asset = entry.get();
  auto vehicles = asset->busPosDatas;
  int rows = asset->totalMinionNum;
  fault.make(entry);
  return [&entry, original, asset, vehicles, rows] {
    entry = original;
    asset->busPosDatas = vehicles;
    asset->totalMinionNum = rows;
  };
}

}  // namespace

TEST_F(ShellGame, PlayOnARefusedLevelStaysHomeWithTheNoticeAndSavesNothing) {
  StartAt(5);
  h->RunFor(1.0);
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    auto undo = Break(5, fault);
    const auto saved = StoredRecords();
    const int permutation = LevelDataFragment::cur->gameData.permutationIndex;
    const int lives = wallet().gameData.lives;
    const int refused = LevelDataFragment::refusedLevelCount;
    engine::LogCapture log;
    CanvasHome::cur->OnClickPlay();
    h->RunFor(1.6);  // the Play transit
    EXPECT_TRUE(gm().IsHome);
    EXPECT_FALSE(gm().IsGame);
    EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasHome>());
    EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasGamePlay>());
    EXPECT_TRUE(BoardEmpty()) << "no board was built";
    ExpectNotice("TOAST_LEVEL_REFUSED");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the level is not opened")) << "the reason is logged";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, fault.logged));
    EXPECT_EQ(LevelDataFragment::refusedLevelCount, refused + 1);
    EXPECT_EQ(LevelDataFragment::cur->gameData.permutationIndex, permutation) << "the entry never began";
    EXPECT_EQ(wallet().gameData.lives, lives);
    EXPECT_FALSE(wallet().gameData.shouldTakeLiveOnKillApp);
    EXPECT_EQ(StoredRecords(), saved);
    h->RunFor(3.0);
    undo();
  }
  // The shortage toast shows its own text again; the level itself mended, Play opens it.
  CanvasFloatingStuff::cur->PopMoneyShortage(0, 0);
  ExpectNotice("NOT_ENOUGH_GOLD");
  CanvasHome::cur->OnClickPlay();
  h->RunFor(1.6);
  EXPECT_TRUE(gm().IsGame);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasGamePlay>());
  EXPECT_FALSE(BoardEmpty());
}

TEST_F(ShellGame, AFirstStartOnARefusedFirstLevelLandsHomeWithTheNotice) {
  Boot();
  ASSERT_TRUE(h->RunUntil([] { return LevelDataFragment::cur && !LevelDataFragment::cur->busLevelSoList.empty(); }));
  Break(0, kFaults[2]);
  engine::LogCapture log;
  ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
  EXPECT_TRUE(gm().IsHome);
  EXPECT_FALSE(gm().IsGame);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasFloatingStuff>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasGamePlay>());
  EXPECT_TRUE(BoardEmpty());
  ExpectNotice("TOAST_LEVEL_REFUSED");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "levels/level_0001 is refused"));
  EXPECT_EQ(LevelDataFragment::cur->gameData.level, 0);
  EXPECT_EQ(LevelDataFragment::cur->gameData.permutationIndex, -1);
  EXPECT_FALSE(wallet().gameData.shouldTakeLiveOnKillApp) << "no level was entered: a kill costs no life";
}

TEST_F(ShellGame, ARefusedNextLevelEndsTheLevelAndComesHome) {
  StartAt(5);
  gm().InToGame();
  ASSERT_TRUE(gm().IsGame);
  ASSERT_FALSE(BoardEmpty());
  Break(6, kFaults[0]);
  LevelDataFragment::cur->gameData.level = 6;  // the level was won
  gm().InToGame();                             // next level
  EXPECT_TRUE(gm().IsHome);
  EXPECT_FALSE(gm().IsGame);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasGamePlay>());
  EXPECT_TRUE(BoardEmpty()) << "the last board was cleared";
  ExpectNotice("TOAST_LEVEL_REFUSED");
  EXPECT_FALSE(wallet().gameData.shouldTakeLiveOnKillApp);
  auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("ResourcesDataFragment_Data", "{}"));
  EXPECT_FALSE(stored.value("shouldTakeLiveOnKillApp", true)) << "home saved the cleared flag";
}
