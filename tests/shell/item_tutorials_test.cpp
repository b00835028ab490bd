// The key, rope and mould tutorials on a fixture level entered through the game manager: the loader
// writes the key types, ropes and moulds the tutorials look for, and each shows once per player.
#include <gtest/gtest.h>

#include "ShellGame.h"
#include "board/items/ItemFixtureLevels.h"
#include "board/level/BusLevelSO.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LotGeometry.h"
#include "engine/json/Json.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasSpecialCarTut.h"
#include "shell/CanvasTransit.h"
#include "support/TempFolder.h"

using namespace shell_test;
using namespace Game::Scripts::Bus;

namespace {

// Level 7: a tower (0) towing 1; a key vehicle (2) in front of its lock (3); 4 under a count mould.
std::string FixtureLevel() {
  BusLevelSO l;
  l.loopType = MapLoopType::Ellipse;
  l.scaleSetting.scale = 1;
  l.scaleFactor = 1;
  const struct {
    float x, z;
    BusType t;
    JunkColor c;
  } vs[] = {{-3, -8, BusType::Car, JunkColor::Blue},
            {-3, -10, BusType::Van, JunkColor::Blue},
            {-1.5f, -8, BusType::Car, JunkColor::Red},
            {-1.5f, -10, BusType::Car, JunkColor::Green},
            {1.5f, -8, BusType::Car, JunkColor::Red}};
  // The position in the table becomes the vehicle's index, and the rope, key and mould lists below
  // refer to vehicles by it. Reordering the rows would attach the items to the wrong vehicles.
  for (const auto& v : vs) {
    BusPosData d;
    d.position = {v.x, 0, v.z};
    d.type = v.t;
    d.color = v.c;
    l.busPosDatas.push_back(d);
  }
  LevelDerivation::WriteDerived(l, LotGeometry(), 6);
  l.itemRopeDatas = {{0, 1}};
  // Vehicle 2 carries key_1 and vehicle 3 the matching lock_1; the tutorial below finds the key
  // through index 2.
  l.keyDatas = {{2, KeyType::key_1}, {3, KeyType::lock_1}};
  ItemMoldData m;
  m.indexList = {4};
  m.numberOfBus = 1;
  // The cover lies exactly on vehicle 4, the one listed under it.
  m.coverPosition = {1.5f, 0, -8};
  m.coverScale = {1, 1, 1};
  l.itemMoldDataList = {m};
  return engine::JsonConvert::SerializeObject(l, true);
}

// SetUp only writes the fixture level and does not start the game, because the test has to change
// the resource root between Boot and the end of loading. The folder belongs to the fixture and so
// outlasts the test body.
class ItemTutorials : public ShellGame {
 protected:
  void SetUp() override { itemstest::WriteAssetsWithLevel(assetRoot.path(), "level_0007.json", FixtureLevel()); }
  velorim::test::TempFolder assetRoot;
  static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
};

TEST_F(ItemTutorials, KeyRopeAndMouldTutorialsShowOnceOnTheirLevel) {
  Boot();
  engine::Resources::SetRoot(assetRoot.path());
  ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
  h->RunFrames(2);
  // Levels count from 0 here, so 6 plays level_0007.json. The tutorial list is emptied so that
  // only the mould tutorial can open on entering.
  LevelDataFragment::cur->gameData.level = 6;
  LevelDataFragment::cur->tutDatas = {};
  LevelDataFragment::cur->itemMoldTutLevel = 6;
  gm().InitLevel();
  ASSERT_TRUE(h->RunUntil([] { return !UIManager::IsUICanvasOpened<CanvasTransit>(); }, 10));
  ASSERT_EQ(BusLevelSO::active->keyDatas.size(), 2u) << "the fixture is played";
  auto* tut = CanvasSpecialCarTut::cur.get();
  ASSERT_TRUE(tut && CanvasSpecialCarTut::IsOpen);
  EXPECT_TRUE(Shown(tut->itemMoldTutObject)) << "the mould panel on the mould tutorial level";
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("ItemMoldTut"));
  tut->Close();
  h->RunFor(0.5);

  // Each entry pairs a level with a vehicle index. Pointing it at vehicle 2, which holds the key,
  // makes TriggerTut choose the key panel.
  LevelDataFragment::cur->tutDatas = {{6, 2}};  // the key vehicle
  CanvasSpecialCarTut::TriggerTut();
  ASSERT_TRUE(CanvasSpecialCarTut::IsOpen);
  EXPECT_TRUE(Shown(tut->tutObjects[4])) << "the key panel";
  EXPECT_FALSE(Shown(tut->itemMoldTutObject)) << "the mould tutorial was spent";
  EXPECT_TRUE(DataManager::ins->gameData.isKeyTutShowed);
  tut->Close();
  h->RunFor(0.5);
  // The same entry is still in the list, so only the saved flag can keep the screen shut.
  CanvasSpecialCarTut::TriggerTut();
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen) << "once per player";

  // Vehicle 0 is the towing end of the rope. The rope panel still opens after the key tutorial was
  // spent, so the two are remembered separately.
  LevelDataFragment::cur->tutDatas = {{6, 0}};  // the tower
  CanvasSpecialCarTut::TriggerTut();
  ASSERT_TRUE(CanvasSpecialCarTut::IsOpen);
  EXPECT_TRUE(Shown(tut->tutObjects[5])) << "the rope panel";
  EXPECT_TRUE(DataManager::ins->gameData.isRopeTutShowed);
  tut->Close();
  h->RunFor(0.5);
  CanvasSpecialCarTut::TriggerTut();
  EXPECT_FALSE(CanvasSpecialCarTut::IsOpen);
}

}  // namespace
